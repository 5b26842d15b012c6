/*
 * Works out which level comes next, hands it to the creator for its series and keeps the player's
 * progress in stored preferences. Initialize ties the methods to the event hub, so most of the
 * flow is driven by events: a load request waits for the fetched order, picks the creator and
 * level id and starts the load, and a completion saves the index from which the next load counts
 * on. The level mode decides whether the main index or the chapter index is used throughout. The
 * same indices also drive the special-chapter popup and the notification mark.
 */
#include "game/levels/LevelManager.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/data/PlayerData.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/UIManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/assets/LevelCatalog.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/creators/AssetDeliveryManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "game/levels/order/LevelOrderDepot.h"
#include "game/levels/order/LevelOrder_AB.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelManager);

namespace {

// These strings are the keys of saved values; changing one makes the game read the default instead
// of what players have stored.
constexpr const char* kLastPlayedLevelIndexKey = "LastPlayedLevelIndex";
constexpr const char* kCurrentLoopIndexKey = "CurrentLoopIndex";
constexpr const char* kHasFreeHintKey = "HasFreeHint";
constexpr const char* kNotificationConsumedKey = "IsThreeIndexedSpecialLevelNotificationConsumed";

// "LV_12" gives "LV" and "12". A name without an underscore comes back as one piece, and an empty
// name as one empty piece, so the result is never an empty list.
std::vector<std::string> SplitAtUnderscores(const std::string& name) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (true) {
        const auto underscore = name.find('_', begin);
        // On the last piece underscore is npos; the subtraction then gives a huge length, which
        // substr cuts to the end of the string.
        pieces.push_back(name.substr(begin, underscore - begin));
        if (underscore == std::string::npos) return pieces;
        begin = underscore + 1;
    }
}

/// The entry at `index`, or null when the index lies outside the list.
const std::string* EntryAt(const std::vector<std::string>& names, long long index) {
    // The index is signed and wide so that negative and oversized values are caught before the
    // cast. The returned pointer is good only while the list is unchanged.
    if (index < 0 || index >= static_cast<long long>(names.size())) return nullptr;
    return &names[static_cast<std::size_t>(index)];
}

// Turns the null of EntryAt into an empty list, which callers read as "no level here".
std::vector<std::string> ElementsOf(const std::string* name) {
    return name ? SplitAtUnderscores(*name) : std::vector<std::string>{};
}

// A missing root or configuration counts as off, so the manual next-level flow is the default.
bool IsAutoNextLevel(const engine::Ref<game::GameManager>& root) {
    return root && root->FernvaleConfig() && root->FernvaleConfig()->autoNextLevel;
}

} // namespace

void LevelManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // Maps the part of a level name before the first underscore to its creator; a new series needs
    // an entry here before its levels can load.
    LevelCreatorPrefixDict = {{"LV", LevelCreatorLV},
                              {"SB", LevelCreatorSB},
                              {"JB", LevelCreatorJB},
                              {"LOR", LevelCreatorLOR}};
    auto self = Self<LevelManager>();
    // Wraps a member function without parameters as a hub handler that tests its reference to this
    // manager before calling.
    auto call = [self](void (LevelManager::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    auto& hub = *EventManager;
    // Emptied before refilling, so a repeated Initialize leaves one set of subscriptions in the
    // list.
    subscriptions_.clear();
    subscriptions_.emplace_back(hub.OnLoadLevelAsset, call(&LevelManager::LoadLevelAsset));
    subscriptions_.emplace_back(hub.OnResetScreen, call(&LevelManager::DestroyCurrentLevel));
    subscriptions_.emplace_back(hub.OnShowNextLevelPanel,
                                call(&LevelManager::DoOnShowNextLevelPanel));
    subscriptions_.emplace_back(hub.OnSetLevelTypeToNormal,
                                call(&LevelManager::SetLevelTypeToNormal));
    subscriptions_.emplace_back(hub.OnSetLevelTypeToSpecial, [self](const Chapter& chapter) {
        if (self) self->SetLevelTypeToSpecial(chapter);
    });
    // Saving on completion rather than on load means a level left unfinished is offered again next
    // time.
    subscriptions_.emplace_back(hub.OnCompleteLevel, call(&LevelManager::SaveLastPlayedLevelIndex));
    for (const auto& creator : {LevelCreatorLV, LevelCreatorSB, LevelCreatorJB, LevelCreatorLOR}) {
        if (creator) {
            creator->Initialize(gameManager);
        } else {
            engine::EngineLog::Error("LevelManager: a level creator is not set in the scene.");
        }
    }
    const long long interval = RemoteConfigManager::NotificationPopupShowInterval();
    // The remote value is wider than int. One that does not fit becomes 0, which
    // CheckIsSpecialChapterOfferLevel treats as no offers, instead of being cut to an arbitrary
    // number.
    levelCountInterval =
        interval < std::numeric_limits<int>::min() || interval > std::numeric_limits<int>::max()
            ? 0
            : static_cast<int>(interval);
    currentPackContentIndex = 15;
    const auto offer = call(&LevelManager::TryOpenSpecialChapterPopup);
    // The offer goes with the next-level panel in the manual flow. With automatic advance it waits
    // until the transition or the special sequence has completed.
    if (!IsAutoNextLevel(gameManager)) {
        subscriptions_.emplace_back(hub.OnShowNextLevelPanel, offer);
    } else {
        subscriptions_.emplace_back(hub.OnLevelTransitionCompleted, offer);
        subscriptions_.emplace_back(hub.OnCurrentSpecialLevelSequenceCompleted, offer);
    }
}

void LevelManager::OnDestroy() {
    // The hub stays allocated through the cached reference until the base drops it.
    subscriptions_.clear();
    CustomBehaviour::OnDestroy();
}

bool LevelManager::IsFetchedLevels() const {
    return LevelOrder_AB::Instance()->IsFetchedLevels;
}

void LevelManager::LoadLevelAsset() {
    if (loadRoutine_.IsRunning()) {
        engine::EngineLog::Warning(
            "LevelManager: a level load is already waiting for the level order; this one is "
            "dropped.");
        return;
    }
    // The routine is kept in a member so that the check above can tell whether a load is still in
    // progress.
    loadRoutine_ = StartRoutine(RunLoad());
}

engine::Routine LevelManager::RunLoad() {
    engine::EngineLog::Log("Check and waiting for fetch complete....");
    // The rest must wait for this: choosing a level earlier would use the list held before the
    // fetched order arrived.
    co_await engine::Until([] { return LevelOrder_AB::Instance()->IsFetchedLevels; });
    engine::EngineLog::Log("Fetch completed and now creating levels...");
    // A game scene built after the fetch still plays the fetched order.
    const auto& fetched = LevelOrder_AB::Instance()->levelPrefabNames;
    // An empty fetched order leaves the list already held here in place.
    if (!fetched.empty()) LevelPrefabNames = fetched;
    // Comes before the load because it sets both CurrentCreator and currentLevelId; when no level
    // can be chosen, CurrentCreator stays empty and nothing is loaded.
    SetCurrentCreatorAndLevelId();
    if (CurrentCreator) CurrentCreator->LoadLevelAsset();
    IsLevelComplete = false;
}

// Chooses a level name by mode and progress, then splits it into series and id. A special chapter
// has no fallback: an index past its end finds no name and ends in the error below.
void LevelManager::SetCurrentCreatorAndLevelId() {
    const auto& ui = UiManager;
    const bool isReplay = ui && ui->NextLevelPanel &&
                          ui->NextLevelPanel->LevelEndChoice() == LevelEndChoice::ReplayLevel;
    // A replay keeps the current index, so the same name is looked up again.
    if (!isReplay) IncreaseLevelNo();

    std::vector<std::string> pieces;
    if (currentLevelMode == LevelMode::Special) {
        pieces = CurrentSpecialLevelNameElements();
    } else if (CurrentLoopIndex() > 0 || !EntryAt(LevelPrefabNames, currentLevelIndex)) {
        // Past the end of the main list (also when the list shrank since the last run).
        pieces = CurrentBackupLevelNameElements();
        if (pieces.empty() && !LevelPrefabNames.empty()) {
            engine::EngineLog::Warning(
                "LevelManager: the backup level list is empty; the main list plays again.");
            const auto count = static_cast<long long>(LevelPrefabNames.size());
            // Wraps the index into the main list: index 12 of 10 names plays entry 2. Adding count
            // before the second modulo keeps a negative index in range, so -1 gives 9.
            pieces = ElementsOf(
                EntryAt(LevelPrefabNames, ((currentLevelIndex % count) + count) % count));
        }
    } else {
        pieces = CurrentLevelNameElements();
    }

    // Cleared before the checks, so a failed choice does not leave the previous level's creator
    // and id in place.
    CurrentCreator = {};
    currentLevelId.clear();
    // Two pieces are the minimum, series and id; this also catches a name without an underscore.
    if (pieces.size() < 2) {
        engine::EngineLog::Error("LevelManager: no level name to play at index " +
                                 std::to_string(currentLevelIndex) + ".");
        return;
    }
    const auto creator = LevelCreatorPrefixDict.find(pieces[0]);
    if (creator == LevelCreatorPrefixDict.end() || !creator->second) {
        engine::EngineLog::Error("LevelManager: no level creator for the series '" + pieces[0] +
                                 "'.");
        return;
    }
    CurrentCreator = creator->second;
    currentLevelId = pieces[1];
}

// The main index is derived from the saved one, not from its own last value, so calling again
// without a completion in between gives the same level.
void LevelManager::IncreaseLevelNo() {
    if (currentLevelMode == LevelMode::Special) {
        IncreaseSpecialChapterLevelNo();
        return;
    }
    currentLevelIndex = LastPlayedLevelIndex() + 1;
    PlayerData::SetCurrentLevelId(PlayerData::CurrentLevelId() + 1);
}

// Moves the index in memory only; the next IncreaseLevelNo in normal mode derives it from the
// saved one again.
void LevelManager::IncreaseCurrentLevelNo() {
    ++currentLevelIndex;
}

void LevelManager::IncreaseSpecialChapterLevelNo() {
    currentSpecialChapterLevelIndex = LastPlayedSpecialChapterLevelIndex() + 1;
}

std::vector<std::string> LevelManager::CurrentLevelNameElements() const {
    return ElementsOf(EntryAt(LevelPrefabNames, currentLevelIndex));
}

std::vector<std::string> LevelManager::CurrentBackupLevelNameElements() const {
    if (backupLevelsPrefabNames.empty()) return {};
    const auto count = static_cast<long long>(backupLevelsPrefabNames.size());
    const long long loop = CurrentLoopIndex();
    // The list repeats without end: loop 7 over 5 names plays entry 2.
    return ElementsOf(EntryAt(backupLevelsPrefabNames, ((loop % count) + count) % count));
}

std::vector<std::string> LevelManager::CurrentSpecialLevelNameElements() const {
    // ChapterLevelNames returns a temporary and EntryAt points into it. That holds because
    // ElementsOf copies the text within the same expression; storing the pointer first would leave
    // it dangling.
    return ElementsOf(EntryAt(ChapterLevelNames(), currentSpecialChapterLevelIndex));
}

std::vector<std::string> LevelManager::ChapterLevelNames() const {
    return currentSpecialLevelChapter ? currentSpecialLevelChapter->specialLevelids
                                      : std::vector<std::string>{};
}

// Reads the main list in either mode and is empty when the index lies past its end.
std::string LevelManager::CurrentLevelName() const {
    const auto* name = EntryAt(LevelPrefabNames, currentLevelIndex);
    return name ? *name : std::string();
}

// The number counted from one: index 0 gives 1.
int LevelManager::CurrentLevelIndexPO() const {
    return currentLevelMode == LevelMode::Special ? currentSpecialChapterLevelIndex + 1
                                                  : currentLevelIndex + 1;
}

void LevelManager::SetLevelTypeToNormal() {
    currentLevelMode = LevelMode::Normal;
    // With the chapter dropped, the chapter lookups answer an empty list and a last index of -1.
    currentSpecialLevelChapter.reset();
}

void LevelManager::SetLevelTypeToSpecial(const Chapter& chapter) {
    currentLevelMode = LevelMode::Special;
    currentSpecialLevelChapter = chapter;
}

// This is what moves the player on, since the next load starts from the saved index plus one.
void LevelManager::SaveLastPlayedLevelIndex() {
    if (currentLevelMode == LevelMode::Normal) {
        SetLastPlayedLevelIndex(currentLevelIndex);
        return;
    }
    SetLastPlayedSpecialChapterLevelIndex(currentSpecialChapterLevelIndex);
    if (currentSpecialLevelChapter) {
        // The chapter counts finished levels, so completing index 0 reports 1.
        currentSpecialLevelChapter->SetCompletedLevelNumber(currentSpecialChapterLevelIndex + 1);
    }
}

void LevelManager::DestroyCurrentLevel() {
    // A level destroyed some other way counts as none; its load is still released.
    if (CurrentLevel.Get()) AssetDeliveryManager::Instance()->ReleaseLevel(CurrentLevel);
}

void LevelManager::DoOnShowNextLevelPanel() {
    // With automatic advance the flag is left untouched here.
    if (!IsAutoNextLevel(GameManager)) IsLevelComplete = true;
}

// In normal mode it offers a random chapter on offer levels, provided the remote setting is the
// popup variant. In special mode it checks instead whether the running chapter is finished.
void LevelManager::TryOpenSpecialChapterPopup() {
    const bool isOfferLevel = CheckIsSpecialChapterOfferLevel();
    engine::EngineLog::Log("currentLevelMode " + std::string(LevelModeName(currentLevelMode)) +
                           " CheckIsSpecialChapterOfferLevel() " +
                           (isOfferLevel ? "True" : "False"));
    if (currentLevelMode == LevelMode::Normal) {
        if (!isOfferLevel) return;
        if (SpecialRemote_AB::Instance()->SpecialRemoteType != SpecialRemoteType::PopupIntersBlock)
            return;
        const auto& root = GameManager;
        if (!root || !root->SpecialLevelsManager) return;
        Chapter chapter;
        // Both the result and the chapter are tested, so the popup does not open with an empty
        // chapter.
        if (root->SpecialLevelsManager->CheckAndGetRandomSpecialLevelChapter(chapter) && chapter) {
            StreamingManager->ShowPopUpPanel(chapter);
            engine::EngineLog::Log("show popup");
        }
        return;
    }
    CheckAndShowSpecialChapterCompletionPanel();
}

void LevelManager::CheckAndShowSpecialChapterCompletionPanel() {
    if (currentSpecialLevelChapter && currentSpecialLevelChapter->IsCompleted()) {
        EventManager->ShowSpecialChapterCompletionPanel();
    }
}

int LevelManager::firstLevelCountInterval() const {
    return SpecialRemote_AB::Instance()->popupPanelFirstShowLevelIndex;
}

bool LevelManager::CheckIsSpecialChapterOfferLevel() const {
    // A remote interval of 0 or below offers on no level (the test divides by it).
    if (levelCountInterval <= 0) return false;
    const long long first = firstLevelCountInterval();
    const long long n = currentLevelIndex;
    // In special mode the lower bound is tested against the position within the chapter, while the
    // interval test stays on the main index.
    const long long m =
        currentLevelMode == LevelMode::Special ? currentSpecialChapterLevelIndex : n;
    // In normal mode, with first 5 and interval 3, index 4 (level 5) gives 0 % 3 and is an offer,
    // as are levels 8 and 11. Level 2 gives -3 % 3 = 0 too, and only the second condition rules it
    // out.
    return (n - first + 1) % levelCountInterval == 0 && m + 1 >= first;
}

// With first 5 and interval 3, chapters 0, 1 and 2 unlock at levels 5, 8 and 11, the same levels
// that the offer test accepts in normal mode.
int LevelManager::GetSpecialChapterUnlockLevel(int chapterIndex) const {
    return firstLevelCountInterval() + chapterIndex * levelCountInterval;
}

int LevelManager::GetCurrentSpecialChapterIndex() const {
    if (levelCountInterval <= 0) return 0;
    const long long offset =
        static_cast<long long>(currentLevelIndex) - firstLevelCountInterval() + 1;
    if (offset < 0) return 0;
    // Rounds up to the chapter at or after the current level. In normal mode, with first 5 and
    // interval 3, level 5 gives 0, level 6 gives 0 + 1 = 1, level 8 gives 1 + 0 = 1 and level 9
    // gives 2.
    return static_cast<int>(offset / levelCountInterval) +
           (CheckIsSpecialChapterOfferLevel() ? 0 : 1);
}

bool LevelManager::CheckIsSpecialChapterNotification() {
    const long long k = SpecialRemote_AB::Instance()->notificationImageShowInterval;
    // A remote interval of 0 or below never shows the mark (the test takes a modulo by it).
    if (k <= 0) return false;
    // The long long 1 widens the sum before it is compared with k and divided by it.
    const long long number =
        (currentLevelMode == LevelMode::Special ? currentSpecialChapterLevelIndex
                                                : currentLevelIndex) +
        1LL;
    if (number < k) return false;
    const long long r = number % k;
    // With k at 5, levels 5, 6 and 7 show the mark and 8 and 9 do not. The exact multiple also
    // resets the stored consumed value, so this query writes to the preferences on that level.
    if (r == 0) {
        SetIsThreeIndexedSpecialLevelNotificationConsumed(0);
        return true;
    }
    return r == 1 || r == 2;
}

std::string LevelManager::SpecialLevelPrompt() const {
    if (currentLevelMode != LevelMode::Special || !currentSpecialLevelChapter) return {};
    const auto& prompt = currentSpecialLevelChapter->chapterPrompt;
    // Falls back to the untranslated prompt when there is no translation, so the text is never
    // just the dash unless the prompt is empty.
    return LocalizationManagerFV::Translate(prompt).value_or(prompt) + " -";
}

// The default of -1 means nothing played yet, so adding one starts a new player at index 0.
int LevelManager::LastPlayedLevelIndex() const {
    return engine::StoredPreferences::GetInt(kLastPlayedLevelIndexKey, -1);
}

void LevelManager::SetLastPlayedLevelIndex(int value) {
    engine::StoredPreferences::SetInt(kLastPlayedLevelIndexKey, value);
}

int LevelManager::LastPlayedSpecialChapterLevelIndex() const {
    if (!currentSpecialLevelChapter) return -1;
    // The prompt doubles as the storage key, so progress is kept per prompt, and a changed prompt
    // starts again from -1.
    return engine::StoredPreferences::GetInt(currentSpecialLevelChapter->chapterPrompt, -1);
}

void LevelManager::SetLastPlayedSpecialChapterLevelIndex(int value) {
    if (!currentSpecialLevelChapter) return;
    engine::StoredPreferences::SetInt(currentSpecialLevelChapter->chapterPrompt, value);
}

int LevelManager::CurrentLoopIndex() const {
    return engine::StoredPreferences::GetInt(kCurrentLoopIndexKey, 0);
}

void LevelManager::SetCurrentLoopIndex(int value) {
    engine::StoredPreferences::SetInt(kCurrentLoopIndexKey, value);
}

int LevelManager::HasFreeHint() const {
    return engine::StoredPreferences::GetInt(kHasFreeHintKey, 0);
}

void LevelManager::SetHasFreeHint(int value) {
    engine::StoredPreferences::SetInt(kHasFreeHintKey, value);
}

int LevelManager::IsThreeIndexedSpecialLevelNotificationConsumed() const {
    return engine::StoredPreferences::GetInt(kNotificationConsumedKey, 0);
}

void LevelManager::SetIsThreeIndexedSpecialLevelNotificationConsumed(int value) {
    engine::StoredPreferences::SetInt(kNotificationConsumedKey, value);
}

// Negative positions become 0 and those past the end append. With names LV_1 and LV_2, folders 2
// and 3 and index 1, LV_2 is skipped as present and LV_3 goes in, giving LV_1, LV_3, LV_2.
void LevelManager::InsertLevelFolderNames(std::vector<std::string>& names,
                                          const std::vector<std::string>& folderNames, int index) {
    auto at = static_cast<std::size_t>(std::max(index, 0));
    at = std::min(at, names.size());
    for (const auto& folder : folderNames) {
        const std::string name = "LV_" + folder;
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        // The position advances only after an insertion, which keeps the new names together and in
        // folder order.
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(at++), name);
    }
}

// Keeps the part after the series prefix, so "Level_LV_12" gives "12", the form to which
// InsertLevelFolderNames adds "LV_".
std::vector<std::string> LevelManager::LevelResourceFolderNames() {
    constexpr std::string_view kSeries = "Level_LV_";
    std::vector<std::string> folders;
    for (const auto& key : LevelCatalogKeys()) {
        if (key.starts_with(kSeries)) folders.push_back(key.substr(kSeries.size()));
    }
    return folders;
}

// A trailing carriage return would otherwise end up in the level id, as the last piece of the
// split name.
void LevelManager::RemoveCarriageReturns(std::vector<std::string>& names) {
    for (auto& name : names) std::erase(name, '\r');
}

// The logged index counts from 0 and is -1 for an unknown name, whereas LogLevelList numbers its
// entries from 1.
void LevelManager::LogLevelIndex(const std::vector<std::string>& names, const std::string& id) {
    const auto found = std::find(names.begin(), names.end(), id);
    const auto index = found == names.end() ? -1 : static_cast<int>(found - names.begin());
    engine::EngineLog::Log("level id: " + id + " index : " + std::to_string(index));
}

void LevelManager::LogLevelList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::to_string(i + 1) + ". : " + names[i] + ",\n";
    engine::EngineLog::Log(text);
}

// Checks once per frame and has no time limit, so whatever awaits it stays suspended for as long
// as the device is offline.
engine::Routine LevelManager::WaitForInternetConnection() {
    engine::EngineLog::Log("PAD: Check internet");
    while (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::NextFrame();
    engine::EngineLog::Log("PAD: Connected to internet");
}

} // namespace game
