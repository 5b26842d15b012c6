/*
 * Follows a language choice from a button press to the retranslated game. Pressing a language
 * stores it, moves the outline and raises the localization package's event at once, while the
 * game-wide event waits until the panel closes. The helpers find buttons by name and read the
 * outline from their materials, so the test works through what the player sees and presses.
 */
#include "game/services/language/LanguagesPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class LanguagesPanelTest : public testing_support::GameSceneTest {
protected:
    game::LanguagesPanel& Panel() { return *Ui().LanguagesPanel; }
    static void Press(const engine::Ref<game::CustomButton>& button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // The scene object's name doubles as the language key. An unknown name records a test failure
    // and yields an empty reference.
    engine::Ref<game::CustomButton> Button(const std::string& language) {
        for (const auto& button : Panel().LanguageBtns)
            if (button->GetSceneObject()->Name() == language) return button;
        ADD_FAILURE() << language;
        return {};
    }
    // Collects all buttons that carry the second outline material instead of stopping at the
    // first, so a previous choice left outlined shows up as an extra name.
    std::vector<std::string> Outlined() {
        std::vector<std::string> names;
        for (const auto& button : Panel().LanguageBtns)
            if (button->Image()->GetMaterial() == Panel().BtnOutlines[1])
                names.push_back(button->GetSceneObject()->Name());
        return names;
    }
};

TEST_F(LanguagesPanelTest, ChoosingStoresAndOutlinesAtOnceAndTheGameRetranslatesOnClose) {
    StartGameScene();
    int packageChanges = 0;
    int gameChanges = 0;
    Root().LocalizationManagerFV->OnChangeLanguage.Subscribe([&] { ++packageChanges; });
    Root().OnLanguageChanged.Subscribe([&] { ++gameChanges; });
    Panel().ShowPanel();
    // Opening the panel must already mark the current language, before anything is pressed.
    EXPECT_THAT(Outlined(), testing::ElementsAre(game::LocalizationManagerFV::CurrentLanguage()));

    Press(Button("GERMAN"));
    EXPECT_EQ(engine::StoredPreferences::GetString("CURRENT_LANGUAGE"), "GERMAN");
    EXPECT_EQ(game::LocalizationManagerFV::CurrentLanguage(), "GERMAN");
    EXPECT_THAT(Outlined(), testing::ElementsAre("GERMAN"));
    EXPECT_EQ(packageChanges, 1);
    EXPECT_EQ(gameChanges, 0) << "the rest of the game waits for the panel to close";

    Press(Panel().okBtn);
    EXPECT_FALSE(Panel().IsShown());
    // The count goes from 0 to 1 on closing, so the game is told once for the visit.
    EXPECT_EQ(gameChanges, 1);
    EXPECT_EQ(
        Panel().okBtn->GetSceneObject()->GetComponentInChildren<engine::Text>(true)->GetText(),
        game::LocalizationManagerFV::Translate("OK").value_or("?"));
}

} // namespace
