#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelChaptersData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The special-level chapters: owns the active chapter set, decides how a picked chapter opens
/// (owned item or already unlocked, then a mission unlock bonus, then a rewarded video),
/// switches the level manager into special mode on it and starts its next level. After every
/// level creation it refreshes the offer button's dot and, in the `Free` offer mode, unlocks a
/// chapter at each offer level.
///
/// The current chapter here is the one the player last picked or an offer shows; the level
/// manager's own current chapter follows only the level-type events.
class SpecialLevelsManager : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// The base caching, then the difficulty-mode set when the remote switch is on, else the
    /// normal set; the choice holds until the game restarts.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// Makes `chapter` current, opens it when unlocked or tries to unlock it, then stores this
    /// object's name as the next unlock's ad tag.
    void OnClickChapterButton(const Chapter& chapter);
    /// `OnClickChapterButton` as a list's click action, while this manager lives.
    std::function<void(const Chapter&)> ChapterPickAction();
    /// Opens the current chapter when owned or unlocked, else spends an unlock bonus, else asks
    /// for a rewarded video (the flag stays set when none plays).
    void UnlockSpecialLevelChapter();
    /// Opens the current chapter's next level: reset screen, load, in game, stored unlocked.
    void OpenSpecialChapterLevel();
    /// Starts an unlocked chapter through the level flow's usual start.
    void OpenSpecialLevel(const Chapter& chapter);
    /// The rewarded video's failure: back to the next normal level when in game.
    void CheckAndShowNextLevel();
    /// After every level creation (see the class comment).
    void CheckIsSpecialChapterUnlockedAndNotificate();
    /// Stores as unlocked the chapter at the level manager's current chapter position.
    void UnlockCurrentSpecialChapter();
    /// Opens the chapter offer popup for `chapter`.
    void OpenPopUp(const Chapter& chapter);
    void SetCurrentSpecialChapter(const Chapter& chapter) { currentSpecialLevelChapter = chapter; }

    const std::vector<Chapter>& GetAllSpecialLevelChapters() const;
    /// A new list of the active chapters that are locked, in order.
    std::vector<Chapter> GetAllLockedSpecialLevelChapters() const;
    /// Every active chapter is unlocked (true for an empty set).
    bool IsAllLevelsUnlocked() const;
    /// The first locked chapter in order; false with the last chapter when none is locked.
    bool CheckAndGetNextSpecialChapterLevel(Chapter& chapter) const;
    /// Random draws without repetition until a locked chapter comes up.
    bool CheckAndGetRandomSpecialLevelChapter(Chapter& randomChapter) const;
    /// The locked chapters before `chapter` (matched by `index`); false when it is not listed.
    bool CheckAndGetUnlockedChapterIndex(const Chapter& chapter, int& count) const;
    /// From `start` on, the first locked chapter.
    bool CheckAndGetSpecialChapterWithIndex(int start, Chapter& chapter) const;
    /// In difficulty mode: the label picture, its object shown, and the translated term. The
    /// lowest difficulty has no label picture: its label object is hidden.
    void CheckAndSetDifficultyLabel(const engine::Ref<engine::Image>& label,
                                    const engine::Ref<engine::Text>& labelText,
                                    DifficultyLevel difficulty) const;
    /// Entry difficulty − 1 of the label pictures; none for `NotHard` or a missing entry.
    engine::Sprite GetDifficultyLabelSprite(DifficultyLevel difficulty) const;

    bool IsTryingToUnlockSpecialLevelWithRewarded() const {
        return _isTryingToUnlockSpecialLevelWithRewarded;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("specialLevelChaptersNormal", &SpecialLevelsManager::specialLevelChaptersNormal)
            .Add("specialLevelChaptersOnDifficultMode",
                 &SpecialLevelsManager::specialLevelChaptersOnDifficultMode)
            .Add("difficultyLabelSprites", &SpecialLevelsManager::difficultyLabelSprites);
    }

    /// Raised when a chapter opens after an unlock by rewarded video was requested.
    engine::Event<> OnUnlockSpecialLevelWithRewarded;
    std::shared_ptr<SpecialLevelChaptersData> specialLevelChaptersNormal;
    std::shared_ptr<SpecialLevelChaptersData> specialLevelChaptersOnDifficultMode;
    std::vector<engine::Sprite> difficultyLabelSprites;
    /// The active set, chosen at initialisation.
    std::shared_ptr<SpecialLevelChaptersData> specialLevelChapters;
    Chapter currentSpecialLevelChapter;

    /// The stored ad tag of chapter unlocks.
    static constexpr const char* kButtonNameKey = "Sp_Button_Name";

private:
    bool _isTryingToUnlockSpecialLevelWithRewarded = false;
};

} // namespace game
