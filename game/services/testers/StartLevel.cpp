/*
 * Connects a hidden tester panel to the level flow. Starting fetches the level manager, binds the
 * buttons and shows the level name, which is refreshed whenever a level is created; each frame
 * then watches for the touch that opens the panel. The previous, next and typed jumps each work
 * out a 1-based number and meet in JumpToLevel, which sets the last played level and restarts the
 * flow.
 */
#include "game/services/testers/StartLevel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/testers/TesterAccess.h"

#include <algorithm>
#include <charconv>

namespace game {

QUIMBLY_REGISTER_COMPONENT(StartLevel);

namespace start_level {
constexpr int kTouchesToOpen = 3;
} // namespace start_level

void StartLevel::OnStart() {
    const auto& root = game::GameManager::Instance;
    // Decided once, here: a device marked as a tester after this point does not activate the
    // component.
    isActive_ = TesterAccess::IsOpen() && root;
    if (!isActive_) return;
    LevelManager = root->LevelManager;
    auto bind = [&](const engine::Ref<game::CustomButton>& button, void (StartLevel::*action)()) {
        if (button) button->Initialize(root, WeakAction(*this, action));
    };
    bind(Enter, &StartLevel::JumpToTypedLevel);
    // Bound separately because `bind` accepts only member functions, and closing is a lambda.
    if (closeButton) {
        closeButton->Initialize(root, WeakAction(*this, [](StartLevel& jumper) {
                                    if (jumper.rootPanel) jumper.rootPanel->SetActive(false);
                                }));
    }
    bind(PrevBtn, &StartLevel::JumpToPreviousLevel);
    bind(NextBtn, &StartLevel::JumpToNextLevel);
    bind(DeletePrefsBtn, &StartLevel::DeleteAllPreferences);
    ShowLevelName();
    hub_ = root->EventManager;
    if (hub_)
        levelCreated_ =
            engine::ScopedSubscription(hub_->OnCreateLevel, [this] { ShowLevelName(); });
}

void StartLevel::OnFrame() {
    if (!isActive_) return;
    // The flag changes only on frames with exactly three touches: it is set while none of them was
    // released and cleared when one was. Any other count leaves it as it is.
    if (engine::Input::TouchCount() == start_level::kTouchesToOpen) {
        const auto& touches = engine::Input::Touches();
        isTouched = std::none_of(touches.begin(), touches.end(),
                                 [](const auto& touch) { return touch.releasedThisFrame; });
    }
    if (isTouched && rootPanel && !rootPanel->ActiveSelf()) rootPanel->SetActive(true);
}

void StartLevel::OnDestroy() {
    levelCreated_.Disconnect();
    hub_.Reset();
    LevelManager.Reset();
}

int StartLevel::CurrentLevelNumber() const {
    // The index counts from 0 and the number from 1; without a level manager the answer is level
    // 1.
    return LevelManager ? LevelManager->CurrentLevelIndex() + 1 : 1;
}

std::string StartLevel::LevelName() const {
    if (!LevelManager) return {};
    if (LevelManager->CurrentLoopIndex() <= 0) return LevelManager->CurrentLevelName();
    auto& backup = LevelManager->BackupLevelsPrefabNames();
    if (backup.empty()) return {};
    // The loop index, positive at this point, wraps around the backup list: with 4 entries, loop
    // index 6 gives entry 2. The empty check above keeps the modulo from dividing by zero.
    return backup[static_cast<std::size_t>(LevelManager->CurrentLoopIndex()) % backup.size()];
}

void StartLevel::ShowLevelName() {
    if (CurrentLevelName) CurrentLevelName->SetText(LevelName());
}

void StartLevel::JumpToLevel(int levelNumber) {
    const auto& root = game::GameManager::Instance;
    if (!root || !LevelManager) return;
    // Level 0 and below would point the level list before its first entry.
    const int number = std::max(levelNumber, 1);
    auto& flow = *root->StreamingManager;
    flow.SetLevelTypeToNormal();
    // Stores the 0-based index of the level before the wanted one: level 5 has index 4, so 3 is
    // stored, and level 1 stores -1.
    LevelManager->SetLastPlayedLevelIndex(number - 2);
    flow.ShowGameIn();
    flow.StartMovie();
}

void StartLevel::JumpToTypedLevel() {
    if (!InputField) return;
    const auto& text = InputField->GetText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks are needed: "12a" parses as 12 but stops before the end, while an empty field or
    // a number too large for an int reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return;
    JumpToLevel(std::max(number, 0));
}

void StartLevel::JumpToPreviousLevel() {
    // On level 1 this asks for level 0, which JumpToLevel raises to 1, so the first level starts
    // again.
    JumpToLevel(CurrentLevelNumber() - 1);
}

void StartLevel::JumpToNextLevel() {
    const auto& root = game::GameManager::Instance;
    if (root && root->ChristmasEventManager) {
        auto& mission = *root->ChristmasEventManager;
        mission.SetLevelPastAfterChristmasEventStarted(
            mission.LevelPastAfterChristmasEventStarted() + 1);
    }
    JumpToLevel(CurrentLevelNumber() + 1);
}

void StartLevel::DeleteAllPreferences() {
    engine::StoredPreferences::DeleteAll();
}

} // namespace game
