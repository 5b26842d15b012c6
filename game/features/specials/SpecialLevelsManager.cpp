/*
 * Owns the list of special chapters and decides how a picked one is opened: directly, by
 * ownership, by a mission bonus or by a rewarded video. The picked chapter is kept as current and
 * serves as the link between the steps, since the unlock and its video callback take no chapter
 * argument. Opening then runs through the event hub and streaming manager, which switch the level
 * type and load the level. The remaining methods search the list for locked chapters, notify the
 * offer button and fill the difficulty label.
 */
#include "game/features/specials/SpecialLevelsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/localization/Localization.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/RandomSource.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelViews.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "game/services/ads/AdManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsManager);

void SpecialLevelsManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // The chapter queries below all read the list picked here, so indexes and counts refer to the
    // current mode's list. The mode is read at this point only; a later change needs another
    // Initialize to swap lists.
    specialLevelChapters = RemoteConfigManager::IsDifficultyModeOn()
                               ? specialLevelChaptersOnDifficultMode
                               : specialLevelChaptersNormal;
}

void SpecialLevelsManager::OnClickChapterButton(const Chapter& chapter) {
    // Set before either branch, because UnlockSpecialLevelChapter reads the chapter from this
    // field.
    currentSpecialLevelChapter = chapter;
    engine::EngineLog::Log("OnClickChapterButton " + (chapter ? chapter->chapterPrompt : ""));
    if (chapter && chapter->IsUnlocked()) {
        OpenSpecialLevel(chapter);
    } else {
        UnlockSpecialLevelChapter();
    }
    // After the pick: an unlock started above carries the previous pick's name.
    const auto owner = GetSceneObject();
    engine::StoredPreferences::SetString(kButtonNameKey, owner ? owner->Name() : std::string());
}

std::function<void(const SpecialLevelsManager::Chapter&)>
SpecialLevelsManager::ChapterPickAction() {
    // Lets a list hand over its picked chapter without knowing the manager's type.
    return WeakHandler(*this, [](SpecialLevelsManager& self, const Chapter& chapter) {
        self.OnClickChapterButton(chapter);
    });
}

// Tries the ways to open in a fixed order: ownership or an already unlocked chapter first, then a
// bonus, then a video. The order matters because an earlier way must not use up a later one.
void SpecialLevelsManager::UnlockSpecialLevelChapter() {
    const std::string adTag = engine::StoredPreferences::GetString(kButtonNameKey, "");
    if (SpecialLevelViews::IsSpecialLevelsItemOwned(GameManager) ||
        (currentSpecialLevelChapter && currentSpecialLevelChapter->IsUnlocked())) {
        OpenSpecialChapterLevel();
        return;
    }
    const int bonus = ChristmasEventManager::SpecialLevelUnlockBonus();
    if (bonus >= 1) {
        // One unlock costs one bonus: 2 becomes 1, and at 0 the next locked chapter goes on to the
        // video.
        ChristmasEventManager::SetSpecialLevelUnlockBonus(bonus - 1);
        engine::EngineLog::Log("Opening SpecialLevel with unlock bonus remaining" +
                               std::to_string(bonus - 1));
        OpenSpecialChapterLevel();
        return;
    }
    // Set before the request: a video may grant while it is being requested.
    _isTryingToUnlockSpecialLevelWithRewarded = true;
    if (GameManager && GameManager->AdManager) {
        // The first callback opens the current chapter, the second returns to normal play. Neither
        // carries a chapter, so the one opened is whichever is current when the callback runs.
        GameManager->AdManager->ShowRewardedVideo(
            WeakAction(*this, &SpecialLevelsManager::OpenSpecialChapterLevel),
            WeakAction(*this, &SpecialLevelsManager::CheckAndShowNextLevel), adTag);
    }
    engine::EngineLog::Log("Opening SpecialLevel with Rewarded" +
                           std::to_string(ChristmasEventManager::SpecialLevelUnlockBonus()));
}

void SpecialLevelsManager::OpenSpecialChapterLevel() {
    // The flag tells a video unlock from the other ways that lead here, so the event is raised for
    // the video alone. It is cleared before the chapter check, so an early return does not leave
    // it set for the next opening.
    if (_isTryingToUnlockSpecialLevelWithRewarded) OnUnlockSpecialLevelWithRewarded.Raise();
    _isTryingToUnlockSpecialLevelWithRewarded = false;
    if (!currentSpecialLevelChapter) {
        engine::EngineLog::Warning("SpecialLevelsManager: no chapter to open.");
        return;
    }
    // Held here: the events below may change the current chapter.
    const Chapter chapter = currentSpecialLevelChapter;
    EventManager->NotificateSpecialChapterOfferButton(false);
    EventManager->SetLevelTypeToSpecial(chapter);
    EventManager->ResetScreen();
    EventManager->LoadLevelAsset(CurrentLevelType::Special);
    StreamingManager->ShowGameIn();
    EventManager->PlayScreen();
    // Set after the load and screen events, so their listeners still see a newly opened chapter as
    // locked.
    chapter->SetIsUnlocked(true);
    EventManager->SetInteractableHomePageButton(true);
    EventManager->OpenSpecialLevelEvent();
    SpecialLevelViews::ReportClick(GameManager,
                                   "SpecialLevel_" + chapter->chapterPrompt + "_OpenedByPopup");
}

// The path for a chapter already unlocked: it neither changes the unlock state nor raises the
// unlock event.
void SpecialLevelsManager::OpenSpecialLevel(const Chapter& chapter) {
    StreamingManager->SetLevelTypeToSpecial(chapter);
    StreamingManager->ShowGameIn();
    StreamingManager->StartMovie();
}

void SpecialLevelsManager::CheckAndShowNextLevel() {
    // Outside the game there is no level to continue, so a callback arriving there, for example on
    // another screen, changes nothing.
    if (StreamingManager->GetGameState() != GameState::GameIn) return;
    StreamingManager->SetLevelTypeToNormal();
    StreamingManager->CheckAndPlayNewLevel();
}

void SpecialLevelsManager::CheckIsSpecialChapterUnlockedAndNotificate() {
    const auto mode = SpecialRemote_AB::Instance()->SpecialRemoteType;
    if (mode != SpecialRemoteType::PopupIntersBlock && mode != SpecialRemoteType::Free) return;
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) return;
    // The unlock comes before the notification is computed, so that check runs with the chapter
    // already open.
    if (mode == SpecialRemoteType::Free && levels->CheckIsSpecialChapterOfferLevel()) {
        UnlockCurrentSpecialChapter();
    }
    EventManager->NotificateSpecialChapterOfferButton(levels->CheckIsSpecialChapterNotification());
}

void SpecialLevelsManager::UnlockCurrentSpecialChapter() {
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) return;
    const auto& chapters = GetAllSpecialLevelChapters();
    const int position = levels->GetCurrentSpecialChapterIndex();
    // An offer level past the last chapter has no chapter to unlock.
    if (position < 0 || position >= static_cast<int>(chapters.size())) return;
    // List slots may be empty, which is why the entry is tested as well as the position.
    if (chapters[position]) chapters[position]->SetIsUnlocked(true);
}

void SpecialLevelsManager::OpenPopUp(const Chapter& chapter) {
    StreamingManager->ShowPopUpPanel(chapter);
}

const std::vector<SpecialLevelsManager::Chapter>&
SpecialLevelsManager::GetAllSpecialLevelChapters() const {
    // Static, so the returned reference stays valid when there is no list; callers can loop over
    // it without a null check.
    static const std::vector<Chapter> kNone;
    return specialLevelChapters ? specialLevelChapters->SpecialLevelChapters : kNone;
}

std::vector<SpecialLevelsManager::Chapter>
SpecialLevelsManager::GetAllLockedSpecialLevelChapters() const {
    std::vector<Chapter> locked;
    for (const auto& chapter : GetAllSpecialLevelChapters()) {
        // Empty slots are skipped, so they never count as locked.
        if (chapter && !chapter->IsUnlocked()) locked.push_back(chapter);
    }
    return locked;
}

// True for a missing or empty list as well, which keeps the offer button from being shown with
// nothing to offer.
bool SpecialLevelsManager::IsAllLevelsUnlocked() const {
    return GetAllLockedSpecialLevelChapters().empty();
}

// Finds the first locked chapter in list order. On false the output is not cleared: it holds the
// last entry, or nothing for an empty list. Example: with A unlocked and B locked it gives B and
// true; with both unlocked it gives B and false, so callers must go by the result.
bool SpecialLevelsManager::CheckAndGetNextSpecialChapterLevel(Chapter& chapter) const {
    const auto& chapters = GetAllSpecialLevelChapters();
    chapter = chapters.empty() ? Chapter() : chapters.front();
    for (const auto& entry : chapters) {
        chapter = entry;
        if (entry && !entry->IsUnlocked()) return true;
    }
    return false;
}

bool SpecialLevelsManager::CheckAndGetRandomSpecialLevelChapter(Chapter& randomChapter) const {
    // A copy, because drawn entries are erased from it. Each draw removes one, so no chapter is
    // tried twice and the search ends after at most the list's size.
    auto remaining = GetAllSpecialLevelChapters();
    const std::size_t draws = remaining.size();
    randomChapter.reset();
    for (std::size_t i = 0; i < draws; ++i) {
        // The result is used as an index, so the upper bound has to be exclusive. With 3 entries
        // left, `at` must be 0, 1 or 2.
        const int at = RandomSource::Range(0, static_cast<int>(remaining.size()));
        randomChapter = remaining[static_cast<std::size_t>(at)];
        remaining.erase(remaining.begin() + at);
        if (randomChapter && !randomChapter->IsUnlocked()) return true;
    }
    return false;
}

// Counts the locked chapters that stand before the given one, matching by its index field and not
// by pointer. Example: with entries unlocked, locked, locked, then the asked one, count is 2 and
// the result true. If there is no match, count covers every locked chapter and the result is
// false; an empty chapter gives 0 and false.
bool SpecialLevelsManager::CheckAndGetUnlockedChapterIndex(const Chapter& chapter,
                                                           int& count) const {
    count = 0;
    if (chapter) {
        for (const auto& entry : GetAllSpecialLevelChapters()) {
            if (!entry) continue;
            if (entry->index == chapter->index) return true;
            if (!entry->IsUnlocked()) ++count;
        }
    }
    engine::EngineLog::Log("There is no such data:" + (chapter ? chapter->chapterPrompt : ""));
    return false;
}

bool SpecialLevelsManager::CheckAndGetSpecialChapterWithIndex(int start, Chapter& chapter) const {
    engine::EngineLog::Log("index " + std::to_string(start));
    const auto& chapters = GetAllSpecialLevelChapters();
    chapter.reset();
    // A negative start begins at 0, and one past the end skips the loop, leaving the output empty.
    // If the loop runs without finding a locked chapter, the output is the last entry looked at.
    for (int i = std::max(start, 0); i < static_cast<int>(chapters.size()); ++i) {
        chapter = chapters[static_cast<std::size_t>(i)];
        if (chapter && !chapter->IsUnlocked()) return true;
    }
    return false;
}

void SpecialLevelsManager::CheckAndSetDifficultyLabel(const engine::Ref<engine::Image>& label,
                                                      const engine::Ref<engine::Text>& labelText,
                                                      DifficultyLevel difficulty) const {
    // Outside difficulty mode the label and text keep whatever state they have.
    if (!RemoteConfigManager::IsDifficultyModeOn()) return;
    const auto sprite = GetDifficultyLabelSprite(difficulty);
    if (label) {
        label->SetSprite(sprite);
        // A level without a sprite hides the label instead of showing an empty picture.
        if (const auto object = label->GetSceneObject())
            object->SetActive(static_cast<bool>(sprite));
    }
    if (labelText) {
        const std::string term = DifficultyLevelTerm(difficulty);
        labelText->SetText(engine::Localization::Current().Translate(term).value_or(term));
    }
}

engine::Sprite SpecialLevelsManager::GetDifficultyLabelSprite(DifficultyLevel difficulty) const {
    // Levels count from 1 and sprites from 0. Example with 3 sprites: level 1 takes entry 0 and
    // level 3 entry 2, while 0 and 4 fall outside and give an empty sprite.
    const int entry = static_cast<int>(difficulty) - 1;
    if (entry < 0 || entry >= static_cast<int>(difficultyLabelSprites.size())) return {};
    return difficultyLabelSprites[static_cast<std::size_t>(entry)];
}

} // namespace game
