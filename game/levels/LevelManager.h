#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelMode.h"
#include "game/levels/creators/LevelCreatorBase.h"
#include "game/levels/order/LevelOrderDepot.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class SpecialLevelChapter;

/// The level list and the player's place in it.
///
/// The main list (`LevelPrefabNames`) is replaced by the remote level order once it has been
/// fetched; every load waits for that. A name is a series prefix, an underscore and a number
/// ("LV_415"): the prefix picks the creator, the number text becomes `currentLevelId`. Past the
/// end of the main list (`CurrentLoopIndex` above 0) names come from `backupLevelsPrefabNames`;
/// in special mode from the open chapter. Progress lives in the stored preferences and is read
/// and written at every access.
class LevelManager : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// Builds the prefix table, subscribes the hub, initialises the four creators (LV, SB, JB,
    /// LOR) and reads the special-offer interval.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// Listener of the hub's load event: starts the load routine (waits for the remote order,
    /// then picks the name and asks its creator). A load asked for while one is still waiting
    /// for the remote order is dropped with a warning: the waiting one serves it.
    void LoadLevelAsset();
    /// Advances (unless the player chose replay), then picks the creator and the number text
    /// for the current name. A name without a known prefix or without a number leaves
    /// `CurrentCreator` empty and logs it.
    void SetCurrentCreatorAndLevelId();
    /// Normal mode: `currentLevelIndex` = `LastPlayedLevelIndex` + 1 and the stored
    /// `PlayerData.CurrentLevelId` + 1; special mode: the chapter's stored last index + 1.
    void IncreaseLevelNo();
    /// `currentLevelIndex` + 1.
    void IncreaseCurrentLevelNo();
    /// The special branch of `IncreaseLevelNo`.
    void IncreaseSpecialChapterLevelNo();

    /// The current name split at every underscore: from the main list, the backup list and the
    /// open chapter. An index outside its list gives no pieces.
    std::vector<std::string> CurrentLevelNameElements() const;
    std::vector<std::string> CurrentBackupLevelNameElements() const;
    std::vector<std::string> CurrentSpecialLevelNameElements() const;
    /// The entry of `LevelPrefabNames` at `currentLevelIndex`; empty past the end of the list.
    std::string CurrentLevelName() const;
    /// The 1-based level number in the current mode.
    int CurrentLevelIndexPO() const;

    void SetLevelTypeToNormal();
    void SetLevelTypeToSpecial(const Chapter& chapter);
    /// Listener of the level-complete event: stores the completed index.
    void SaveLastPlayedLevelIndex();
    /// Listener of the reset-screen event: releases and destroys the running level.
    void DestroyCurrentLevel();
    /// Listener of the next-level panel event: marks the level complete unless the studio
    /// settings' `autoNextLevel` is on.
    void DoOnShowNextLevelPanel();

    /// Opens the special-chapter offer on offer levels (normal mode) or raises the chapter
    /// completion panel once the open chapter is done (special mode).
    void TryOpenSpecialChapterPopup();
    /// (n − F + 1) is a multiple of I and m + 1 ≥ F (see `firstLevelCountInterval`). False
    /// while I is 0 or below: no level offers.
    bool CheckIsSpecialChapterOfferLevel() const;
    /// Raises the chapter completion panel when the open chapter is completed.
    void CheckAndShowSpecialChapterCompletionPanel();
    /// Whether the special-offer button shows its mark, with k = `notificationImageShowInterval`;
    /// false while k is 0 or below.
    bool CheckIsSpecialChapterNotification();
    /// F + chapterIndex × I.
    int GetSpecialChapterUnlockLevel(int chapterIndex) const;
    /// The chapter the current level offers or leads to; 0 while I is 0 or below.
    int GetCurrentSpecialChapterIndex() const;
    /// F: the first offer level's 1-based number, `SpecialRemote_AB.popupPanelFirstShowLevelIndex`.
    int firstLevelCountInterval() const;
    /// In special mode the chapter prompt's translation followed by " -", else empty.
    std::string SpecialLevelPrompt() const;

    /// "LastPlayedLevelIndex", default −1: index of the last completed normal level.
    int LastPlayedLevelIndex() const;
    void SetLastPlayedLevelIndex(int value);
    /// The open chapter's stored last completed index (key: its `chapterPrompt`), default −1;
    /// −1 without a chapter.
    int LastPlayedSpecialChapterLevelIndex() const;
    void SetLastPlayedSpecialChapterLevelIndex(int value);
    /// "CurrentLoopIndex", default 0: laps past the end of the main list.
    int CurrentLoopIndex() const;
    void SetCurrentLoopIndex(int value);
    /// "HasFreeHint", default 0.
    int HasFreeHint() const;
    void SetHasFreeHint(int value);
    /// "IsThreeIndexedSpecialLevelNotificationConsumed", default 0.
    int IsThreeIndexedSpecialLevelNotificationConsumed() const;
    void SetIsThreeIndexedSpecialLevelNotificationConsumed(int value);

    int CurrentLevelIndex() const { return currentLevelIndex; }
    void SetCurrentLevelIndex(int value) { currentLevelIndex = value; }
    int CurrentSpecialChapterLevelIndex() const { return currentSpecialChapterLevelIndex; }
    const engine::Ref<engine::Camera>& DrawCamera() const { return drawCamera; }
    std::vector<std::string>& BackupLevelsPrefabNames() { return backupLevelsPrefabNames; }
    /// Whether the remote level order has been fetched (and replaced `LevelPrefabNames`).
    bool IsFetchedLevels() const;

    // Development tools (the editor's; here `level_tools list` runs them over a level list).
    // The game never calls them.

    /// Inserts "LV_" + each of `folderNames` that `names` lacks at `index` (0 for the top), in
    /// the folders' order; an index past the end appends, a negative one inserts at the top.
    static void InsertLevelFolderNames(std::vector<std::string>& names,
                                       const std::vector<std::string>& folderNames, int index);
    /// The level resources' folder names: the number of every "Level_LV_<n>" asset the
    /// addressables catalog reaches, in its order.
    static std::vector<std::string> LevelResourceFolderNames();
    /// Removes every carriage return (code 13) from every name.
    static void RemoveCarriageReturns(std::vector<std::string>& names);
    /// Logs "level id: " `id` " index : " and the position of `id` in `names` (−1 when absent).
    static void LogLevelIndex(const std::vector<std::string>& names,
                              const std::string& id = "LV_415");
    /// Logs the whole list as one text, one line per name: the 1-based position, ". : ", the
    /// name and ",".
    static void LogLevelList(const std::vector<std::string>& names);
    /// Logs "PAD: Check internet", waits while the network is unreachable (tested once per
    /// frame), then logs "PAD: Connected to internet". Built and never started.
    engine::Routine WaitForInternetConnection();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("LevelCreatorLV", &LevelManager::LevelCreatorLV)
            .Add("LevelCreatorSB", &LevelManager::LevelCreatorSB)
            .Add("LevelCreatorJB", &LevelManager::LevelCreatorJB)
            .Add("LevelCreatorLOR", &LevelManager::LevelCreatorLOR)
            .Add("LevelOrderDepot", &LevelManager::LevelOrderDepot)
            .Add("drawCamera", &LevelManager::drawCamera)
            .Add("LevelPrefabNames", &LevelManager::LevelPrefabNames)
            .Add("backupLevelsPrefabNames", &LevelManager::backupLevelsPrefabNames)
            .Add("lineHelperPrefabObject", &LevelManager::lineHelperPrefabObject);
    }

    engine::Ref<LevelCreatorBase> LevelCreatorLV;
    engine::Ref<LevelCreatorBase> LevelCreatorSB;
    engine::Ref<LevelCreatorBase> LevelCreatorJB;
    engine::Ref<LevelCreatorBase> LevelCreatorLOR;
    /// Kept in the scene; nothing reads it.
    engine::Ref<game::LevelOrderDepot> LevelOrderDepot;
    /// Creator of the level being loaded or played.
    engine::Ref<LevelCreatorBase> CurrentCreator;
    /// The running level; null (or destroyed) before the first one and between release and
    /// the next level's arrival.
    engine::Ref<LevelBase> CurrentLevel;
    /// Number part of the current name.
    std::string currentLevelId;
    /// 0-based index of the current normal level in `LevelPrefabNames`.
    int currentLevelIndex = 0;
    int currentSpecialChapterLevelIndex = 0;
    LevelMode currentLevelMode = LevelMode::Normal;
    /// The open chapter in special mode; null in normal mode.
    Chapter currentSpecialLevelChapter;
    engine::Ref<engine::Camera> drawCamera;
    /// I: levels between special-chapter offers (remote; 20 by default).
    int levelCountInterval = 0;
    /// 15 after initialisation; nothing reads it.
    int currentPackContentIndex = 0;
    /// The main level list; replaced by the remote order.
    std::vector<std::string> LevelPrefabNames;
    /// "LV", "SB", "JB", "LOR" to the four creators.
    std::map<std::string, engine::Ref<LevelCreatorBase>> LevelCreatorPrefixDict;
    /// Names played once the main list is exhausted.
    std::vector<std::string> backupLevelsPrefabNames;
    /// Completion flag of the running level.
    bool IsLevelComplete = false;
    /// Kept in the scene; nothing reads it.
    engine::Ref<engine::SceneObject> lineHelperPrefabObject;

protected:
    void OnDestroy() override;

private:
    engine::Routine RunLoad();
    std::vector<std::string> ChapterLevelNames() const;

    std::vector<engine::ScopedSubscription> subscriptions_;
    engine::RoutineHandle loadRoutine_;
};

} // namespace game
