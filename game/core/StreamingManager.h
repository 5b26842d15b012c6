// Stands in for the flow driver with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"
#include "game/core/GameState.h"

#include <memory>

namespace game {

class LevelManager;
class SpecialLevelChapter;

/// The flow driver: knows whether the player is on the home page or in the game and starts the
/// current level.
class StreamingManager : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// In the game, then the hub's show-game event.
    void ShowGameIn();
    /// On the home page, then the hub's normal-mode, reset-screen and home-page events.
    void ShowHomePage();
    /// Starts the current level: raises the hub's level-load events for a normal level.
    void StartMovie();

    void SetLevelTypeToNormal();
    void SetLevelTypeToSpecial(const Chapter& chapter);
    void ShowOfferPopUpPanel(const Chapter& chapter);
    void UnlockSpecialLevelChapter(const Chapter& chapter);
    void NotificateSpecialChapterOfferButton(bool isEnable);
    void SetActivePrivacyPolicyPanel(bool isActive);
    void ShowSpecialChapterCompletionPanel();

    GameState GetGameState() const { return gameState; }
    engine::Ref<game::LevelManager> LevelManager() const;
    bool IsReturningFromSpecialLevelPanel() const { return isReturningFromSpecialLevelPanel_; }
    void SetIsReturningFromSpecialLevelPanel(bool value) {
        isReturningFromSpecialLevelPanel_ = value;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    GameState gameState = GameState::HomePage;

private:
    bool isReturningFromSpecialLevelPanel_ = false;
};

} // namespace game
