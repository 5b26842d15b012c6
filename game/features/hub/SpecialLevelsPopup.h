#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupBase.h"

#include <string>

namespace game {

class AnimalLevelsCardHandler;
class JBLevelsCardHandler;
class LeftOrRightLevelCardHandler;
class TriviaLevelsCardHandler;

/// The special-levels hub: one group of cards per side mode. Opening it sends the game to the
/// home page (the running level is released); closing it starts the main list's next level.
class SpecialLevelsPopup : public PopupBase {
public:
    SpecialLevelsPopup() { appearDuration = 0.15f; }

    /// Builds the groups; a group whose mode is off or has nothing to show is hidden.
    void Initialize() override;
    /// Back to the main list: the next level starts without its creation delay.
    void ClickExit() override;
    void UpdateLanguage() override;
    /// Plays the trivia group's playable card, when the group is initialised.
    void PlayDirectlyTrivia();
    /// At a decision level's offer level: unless the save's next decision level is the one
    /// after the revealed offer of this level, plays the decision level the manager picks.
    void CheckAnimalLevel();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("scrollRect", &SpecialLevelsPopup::scrollRect)
            .Add("jbLevelsCardHandler", &SpecialLevelsPopup::jbLevelsCardHandler)
            .Add("triviaLevelsCardHandler", &SpecialLevelsPopup::triviaLevelsCardHandler)
            .Add("animalLevelsCardHandler", &SpecialLevelsPopup::animalLevelsCardHandler)
            .Add("leftOrRightLevelCardHandler", &SpecialLevelsPopup::leftOrRightLevelCardHandler)
            .Add("specialText", &SpecialLevelsPopup::specialText)
            .Add("specialKey", &SpecialLevelsPopup::specialKey);
    }

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<JBLevelsCardHandler> jbLevelsCardHandler;
    engine::Ref<TriviaLevelsCardHandler> triviaLevelsCardHandler;
    engine::Ref<AnimalLevelsCardHandler> animalLevelsCardHandler;
    engine::Ref<LeftOrRightLevelCardHandler> leftOrRightLevelCardHandler;
    engine::Ref<engine::Text> specialText;
    std::string specialKey;
};

} // namespace game
