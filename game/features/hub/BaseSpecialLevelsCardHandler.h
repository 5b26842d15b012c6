#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// One group of cards in the special-levels hub; each kind fills its group on `Initialize`.
class BaseSpecialLevelsCardHandler : public engine::Component {
public:
    /// `IsInitialized`, then `Translate`.
    virtual void Initialize();
    /// Description and header from their keys, where a key is set.
    void Translate();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("baseLevelCardPrefab", &BaseSpecialLevelsCardHandler::baseLevelCardPrefab)
            .Add("content", &BaseSpecialLevelsCardHandler::content)
            .Add("descriptionText", &BaseSpecialLevelsCardHandler::descriptionText)
            .Add("headerText", &BaseSpecialLevelsCardHandler::headerText)
            .Add("descriptionKey", &BaseSpecialLevelsCardHandler::descriptionKey)
            .Add("headerKey", &BaseSpecialLevelsCardHandler::headerKey);
    }

    /// Resource path of the card template.
    std::string baseLevelCardPrefab;
    /// Parent of the cards.
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> headerText;
    std::string descriptionKey;
    std::string headerKey;
    bool IsInitialized = false;

protected:
    /// A card of type T made from the template under `content`; none (logged) when the
    /// template holds no such card.
    template <class T> engine::Ref<T> MakeCard();
    /// The card template made under `content`; none (logged) when it does not instantiate.
    engine::Ref<engine::SceneObject> MakeCardObject();
};

template <class T> engine::Ref<T> BaseSpecialLevelsCardHandler::MakeCard() {
    const auto object = MakeCardObject();
    auto card = object ? object->GetComponent<T>() : engine::Ref<T>();
    if (object && !card) engine::Destroy(object);
    return card;
}

} // namespace game
