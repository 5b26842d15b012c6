#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/services/subscription/LocalizationData.h"

#include <string>
#include <vector>

namespace game {

/// A page of the paywall, spawned from its asset under the panel and destroyed when the flow
/// moves on.
class Page : public engine::Component {
public:
    /// Instantiates the page asset at `path` under `parent` with `index`; null (logged) when the
    /// asset is missing or holds no page.
    static engine::Ref<Page> Spawn(const std::string& path, int index,
                                   const engine::Ref<engine::Transform>& parent);
    /// `OnDestroyed`, then the page's object is destroyed.
    void Destroy();
    /// After 1.5 s, two scale beats of the target, looping until `Kill`.
    void PerformHeartBeatEffect(const engine::Ref<engine::Transform>& targetTransform);
    /// Stops the heartbeat and restores the page's scale.
    void Kill();

    int Index() const { return index_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("enableBounceEffectOnNextButton", &Page::enableBounceEffectOnNextButton)
            .Add("useLocalization", &Page::useLocalization)
            .Add("localizationData", &Page::localizationData);
    }

    bool enableBounceEffectOnNextButton = false;
    bool useLocalization = false;
    std::vector<LocalizationData> localizationData;

protected:
    /// Remembers the scale and applies the texts.
    virtual void OnSpawn();
    virtual void OnDestroyed();

private:
    int index_ = 0;
    engine::Sequence sequence_;
    engine::Vector3 scale_{1, 1, 1};
};

} // namespace game
