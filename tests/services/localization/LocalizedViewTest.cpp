/*
 * Checks how a LocalizedView carries the active language over to the Text elements bound to its
 * keys. SetUp starts the language module and builds an inactive popup with two bound elements.
 * Enabling the popup applies the current texts and font, and announcements heard while it is
 * enabled apply them again. Other subscribers can follow a single key through the view, and
 * complaints about keys are logged under the object's name.
 */
#include "services/localization/LocalizedView.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/Lingwa.h"
#include "tests/services/localization/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

using ::testing::ElementsAre;

class LocalizedViewTest : public services_testing::LocalizationTest {
protected:
    void SetUp() override {
        Lingwa::InjectDefault();
        object = engine::SceneObject::Create("Popup");
        // The popup is inactive before the view is added, so localizedTexts can be filled in
        // before the first enabling makes use of it.
        object->SetActive(false);
        hello = engine::SceneObject::Create("Hello", object->GetTransform())
                    ->AddComponent<engine::Text>();
        bye = engine::SceneObject::Create("Bye", object->GetTransform())
                  ->AddComponent<engine::Text>();
        view = object->AddComponent<LocalizedView>();
        view->localizedTexts = {{"Hello", hello}, {"Bye", bye}};
    }

    void Change(const std::string& code) {
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // the old language.
        ASSERT_TRUE(Lingwa::Instance()->ChangeLanguageByCode(code));
    }

    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Text> hello;
    engine::Ref<engine::Text> bye;
    engine::Ref<LocalizedView> view;
};

TEST_F(LocalizedViewTest, ShowsTheActiveLanguageAtEnablingWithItsFont) {
    Change("tr");
    object->SetActive(true);
    EXPECT_EQ(hello->GetText(), "Merhaba");
    EXPECT_EQ(bye->GetText(), "Hoşça kal");
    EXPECT_EQ(hello->FontName(), "Roboto");
    EXPECT_EQ(view->ActiveLanguage(), "tr");
}

TEST_F(LocalizedViewTest, MissingKeysKeepTheirTextAndTheDefaultFontApplies) {
    Change("tr");
    object->SetActive(true);
    // French has no Bye, so that element keeps its Turkish text. The font still changes for both
    // elements, from "Roboto" back to the default.
    Change("fr");
    EXPECT_EQ(hello->GetText(), "Bonjour");
    EXPECT_EQ(bye->GetText(), "Hoşça kal");
    EXPECT_EQ(bye->FontName(), "Inter");
}

TEST_F(LocalizedViewTest, EveryAnnouncementReTextsEvenAnUnchangedCode) {
    object->SetActive(true);
    // A font the view would not choose: it can only turn back into "Inter" if the announcement
    // applies the font again, although the language code stays the same.
    hello->SetFontName("Other");
    Lingwa::InvokeLanguageChange();
    EXPECT_EQ(hello->FontName(), "Inter");
}

TEST_F(LocalizedViewTest, WithoutAnyFontTheFontsStay) {
    // With neither a special nor a default font there is nothing to apply, so the authored font
    // must remain while the texts go on changing.
    Lingwa::Config()->SpecialFonts.clear();
    Lingwa::Config()->DefaultFont.clear();
    hello->SetFontName("Authored");
    object->SetActive(true);
    Change("tr");
    EXPECT_EQ(hello->FontName(), "Authored");
    EXPECT_EQ(hello->GetText(), "Merhaba");
}

TEST_F(LocalizedViewTest, ChangesWhileDisabledAppearAtTheNextEnabling) {
    object->SetActive(true);
    object->SetActive(false);
    // The disabled view does not react to this change; it catches up by reading the active
    // language when it is enabled again.
    Change("fr");
    EXPECT_EQ(hello->GetText(), "Hello");
    object->SetActive(true);
    EXPECT_EQ(hello->GetText(), "Bonjour");
}

TEST_F(LocalizedViewTest, ObservableTexts) {
    object->SetActive(true);
    std::vector<std::string> heard;
    // The key is already bound through localizedTexts, so Set only warns and drops the handler.
    // Had it been attached, "Bonjour" would be heard twice and "Merhaba" once.
    view->Set("Hello", [&](bool init, const std::string& text) {
        heard.push_back((init ? "init " : "") + text);
    });
    EXPECT_THAT(Problems("Popup"), ElementsAre("W|" + Plain("Hello already exists.")));
    // Subscribing to an unknown key logs an error and returns the token 0; removing one logs just
    // a warning.
    EXPECT_EQ(view->Subscribe("Missing", [](bool, const std::string&) {}), 0u);
    view->Remove("Missing");

    // The handler is called at once with init true and the current text, then with init false at
    // each change until it is unsubscribed.
    auto token = view->Subscribe("Hello", [&](bool init, const std::string& text) {
        heard.push_back((init ? "init " : "") + text);
    });
    Change("fr");
    view->Unsubscribe("Hello", token);
    Change("tr");
    EXPECT_THAT(heard, ElementsAre("init Hello", "Bonjour"));
    EXPECT_EQ(hello->GetText(), "Merhaba"); // the element's own subscription stays

    // A key without a translation can be added, and no complaint about it appears in the log.
    view->Set("Unknown");
    Change("en");
    // Removing the key also ends the element's own subscription, so its text stays at the English
    // "Hello" when French becomes active.
    view->Remove("Hello");
    Change("fr");
    EXPECT_EQ(hello->GetText(), "Hello");
    EXPECT_THAT(Problems("Popup"), ElementsAre("W|" + Plain("Hello already exists."),
                                               "E|" + Plain("Missing does not exist."),
                                               "W|" + Plain("Missing does not exist.")));
}

TEST_F(LocalizedViewTest, AViewWithoutLocalizerSaysSo) {
    // The view's own localizer is set by its initialisation; a base view that sets none logs.
    class Bare : public LocalizedViewBase {
    protected:
        void Initialize() override {}
        void OnFontChange(const std::string&) override {}
        void OnLanguageChange() override {}
    };
    // No frame runs before the check, so the error is logged while the component is being added.
    auto bare = engine::SceneObject::Create("Bare")->AddComponent<Bare>();
    EXPECT_THAT(Journal("Bare"), ElementsAre("E|" + Plain("localizer is null.")));
}

} // namespace
} // namespace services
