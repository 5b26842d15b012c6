#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace engine {

class SceneObject;

/// Groups the UI elements at and below its object: their alpha, whether their controls react,
/// and whether pointer rays hit their graphics (else the rays pass through to what lies below).
/// A group's flags combine with the groups above it unless it ignores its parent groups; a
/// disabled group has no effect.
class CanvasGroup : public Component {
public:
    ~CanvasGroup() override;

    /// 0..1, multiplying the elements' alpha; 1 by default. Values outside are clamped.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    /// Whether the live groups at and above the object let rays hit its graphics.
    static bool AllowsRaycasts(const SceneObject& object);
    /// Whether the live groups at and above the object let its controls react.
    static bool AllowsInteraction(const SceneObject& object);

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("alpha", &CanvasGroup::alpha_)
            .Add("interactable", &CanvasGroup::interactable_)
            .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

protected:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;

private:
    static bool Allows(const SceneObject& object, bool CanvasGroup::*flag);
};

} // namespace engine
