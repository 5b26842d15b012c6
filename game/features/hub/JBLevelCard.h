#pragma once

#include "game/features/hub/BaseLevelCard.h"

#include <memory>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class SpecialLevelChapter;

/// A special-level chapter's hub card: a rewarded badge while locked, a completed badge and no
/// presses once completed.
class JBLevelCard : public BaseLevelCard {
public:
    void SetSpecialLevelChapter(std::shared_ptr<SpecialLevelChapter> chapter);
    /// Unlocked by the ultra pack; the badge only while not completed, not owned and locked.
    void Initialize();
    /// Picks the chapter and hides the hub, unless presses are disabled.
    void Click() override;
    bool IsCompleted() const { return isCompleted_; }
    bool IsClickDisabled() const { return _isClickDisabled; }
    const std::shared_ptr<SpecialLevelChapter>& Chapter() const { return _specialLevelChapter; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseLevelCard::DescribeFields(fields);
        fields.Add("rewardedIcon", &JBLevelCard::rewardedIcon)
            .Add("completeIcon", &JBLevelCard::completeIcon);
    }

    engine::Ref<engine::SceneObject> rewardedIcon;
    engine::Ref<engine::SceneObject> completeIcon;

private:
    std::shared_ptr<SpecialLevelChapter> _specialLevelChapter;
    bool _isUnlocked = false;
    bool _isClickDisabled = false;
    bool isCompleted_ = false;
};

} // namespace game
