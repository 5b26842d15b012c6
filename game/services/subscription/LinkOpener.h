#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/util/Event.h"
#include "game/services/subscription/TextLinkHandler.h"

#include <string>
#include <vector>

namespace game {

/// A link id and the page asset it opens.
struct LinkObject {
    std::string id;
    /// Resource path of the object shown for the link.
    std::string linkedObject;

    static void DescribeFields(engine::FieldList<LinkObject>& fields) {
        fields.Add("id", &LinkObject::id).Add("linkedObject", &LinkObject::linkedObject);
    }
};

/// Opens the object of a tapped legal link under `parent`: made the first time, shown again
/// after.
class LinkOpener : public engine::Component {
public:
    /// Shows the object opened for `id` before, else makes the first listed one.
    void Open(const std::string& id);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("parent", &LinkOpener::parent)
            .Add("linkHandler", &LinkOpener::linkHandler)
            .Add("linkObjects", &LinkOpener::linkObjects);
    }

    engine::Ref<engine::Transform> parent;
    engine::Ref<game::TextLinkHandler> linkHandler;
    std::vector<LinkObject> linkObjects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct CaughtLink {
        std::string id;
        engine::Ref<engine::SceneObject> object;
    };
    std::vector<CaughtLink> caughtLinkObjects_;
    engine::ScopedSubscription linkClicked_;
};

} // namespace game
