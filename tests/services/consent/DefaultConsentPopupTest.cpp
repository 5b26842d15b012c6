/*
 * Instantiates a consent popup from a JSON template and checks its texts, its links, its OK button
 * and its authoring checks. The fixture writes the localisation data and the template as
 * resources; a test may overwrite a resource or the config, then calls `Open`, which creates the
 * popup and initialises its view. Results are read from the scene's text components, the opened
 * URLs, the stored answer, the journal and a counter of dismissals. Whatever a test wants to
 * change has to be written before `Open`.
 */
#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "services/consent/DataConsentLocalizedView.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/DetailedConsentView.h"
#include "tests/services/consent/JournalLines.h"
#include "tests/services/localization/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace services {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both link strings are compared character for character with the text the popup builds, so
// colour, bold tags and nesting are part of the expectation.
constexpr const char* kPrivacyLink =
    "<link=\"privacy\"><color=#00C000><b>Privacy Policy</b></color></link>";
constexpr const char* kTermsLink =
    "<link=\"terms\"><color=#00C000><b>Terms of Use</b></color></link>";

// The base fixture supplies resources, journal, log and simulated frames; this one adds the popup
// and the means to tap it.
class DefaultConsentPopupTest : public services_testing::LocalizationTest {
protected:
    // Writes defaults up front so that a test replaces just the resource it is about.
    DefaultConsentPopupTest() {
        WriteTexts({});
        WriteResource("Popups/TestConsent", Template());
    }

    /// The popup's texts in English; `changes` replaces entries (an empty text removes one).
    void WriteTexts(const std::map<std::string, std::string>& changes) {
        // The map is rebuilt on each call, so changes from an earlier call do not pile up.
        // Placeholders differ between texts: in `NativeConsentParagraph` {0} is the game's name,
        // {1} the privacy link and {2} the terms link, while in `DataConsentCheck` {0} and {1} are
        // the links, {2} the company and {3} the age.
        std::map<std::string, std::string> texts{
            {"ThanksForDownloading", "Thanks for downloading {0}!"},
            {"NativeConsentParagraph", "{0} uses data as the {1} and the {2} say."},
            {"DataConsentParagraph", "We use data."},
            {"DataConsentCheck", "Read the {0} and the {1} of {2}. You must be {3}."},
            {"DataConsentCheckPP", "Privacy Policy"},
            {"DataConsentCheckToS", "Terms of Use"},
            {"ConfirmAndPlay", "Confirm and play"},
            {"OK", "Got it"}};
        for (const auto& [key, text] : changes) {
            if (text.empty())
                texts.erase(key);
            else
                texts[key] = text;
        }
        // Each key maps to an object of language codes, here just "en", for example "OK" to {"en":
        // "Got it"}.
        nlohmann::json data = nlohmann::json::object();
        for (const auto& [key, text] : texts) data[key] = {{"en", text}};
        WriteResource("Localization/TestConsentTexts", {{"importPaths", ""}, {"Data", data}});
    }

    // Builds one scene element with a `RectTransform` of the given size ahead of the other
    // components. Leaving out `children` passes a null JSON value, and then no "children" key is
    // written.
    static nlohmann::json Element(const std::string& name, nlohmann::json size,
                                  nlohmann::json components, nlohmann::json children = {}) {
        nlohmann::json all = nlohmann::json::array({{{"type", "RectTransform"},
                                                     {"fields", {{"size", size}}}}});
        for (auto& component : components) all.push_back(component);
        nlohmann::json element{{"name", name}, {"components", all}};
        if (!children.is_null()) element["children"] = children;
        return element;
    }
    // References are paths below the popup's root, such as "Ok/Label". Both views point at the
    // same "Thanks" and "Paragraph" texts, so what the localised view writes is what the prompt
    // shows. The "close" clip lasts 0.3 seconds and fires `OnClose` at its end, which the
    // dismissal test depends on. The label ignores raycasts, leaving the button's image as the
    // pointer target.
    static nlohmann::json Template() {
        auto root = Element(
            "ConsentPopup", {1080, 1920},
            {{{"type", "Canvas"}},
             {{"type", "DetailedConsentView"},
              {"fields",
               {{"popupAnimator", {{"ref", ""}}},
                {"thanksForDownloadingText", {{"ref", "Thanks"}}},
                {"consentText", {{"ref", "Paragraph"}}},
                {"okButton", {{"ref", "Ok"}}}}}},
             {{"type", "Animator"},
              {"fields",
               {{"clips", {{{"trigger", "close"}, {"seconds", 0.3}, {"endEvent", "OnClose"}}}}}}},
             {{"type", "DataConsentLocalizedView"},
              {"fields",
               {{"dataStore", "Localization/TestConsentTexts"},
                {"ThanksForDownloadingText", {{"ref", "Thanks"}}},
                {"DataConsentCheckText", {{"ref", "Paragraph"}}},
                {"ConfirmAndPlayText", {{"ref", "Ok/Label"}}}}}}},
            nlohmann::json::array(
                {Element("Thanks", {600, 60}, {{{"type", "Text"}, {"fields", {{"text", ""}}}}}),
                 Element("Paragraph", {420, 400},
                         {{{"type", "Text"}, {"fields", {{"text", "Built-in paragraph"}}}}}),
                 Element("Ok", {300, 100}, {{{"type", "Image"}}, {{"type", "Button"}}},
                         nlohmann::json::array({Element("Label", {280, 90},
                                                        {{{"type", "Text"},
                                                          {"fields", {{"raycastTarget", false}}}}})}))}));
        return root;
    }

    /// Creates the popup as the consent module does and initialises its prompt.
    void Open() {
        // The `ASSERT_TRUE` checks stop this helper and not the calling test, so after a failure
        // here `root` or `view` may be unset.
        auto made = engine::Resources::Instantiate("Popups/TestConsent");
        ASSERT_TRUE(made.root);
        root = made.root;
        view = root->GetComponent<DetailedConsentView>();
        ASSERT_TRUE(view);
        view->Initialize();
        // Counts calls instead of setting a flag, so a second dismissal would show as 2.
        view->OnPromptDismissed = [this] { ++dismissed; };
    }
    // Looks the element up by path from the popup's name, so a test that opens several popups has
    // to destroy the old one first.
    engine::Ref<engine::Text> TextOf(const std::string& path) {
        return engine::SceneObject::Find("ConsentPopup/" + path)->GetComponent<engine::Text>();
    }
    /// Taps the paragraph at the centre of its visible character `index`.
    void TapParagraph(std::size_t index) {
        // The index counts visible characters, not markup: index 0 of the native paragraph is the
        // "Q" of "Quimbly". The result is checked before use because an index may have no centre.
        const auto local = engine::TextLinks::CharacterCenter(*TextOf("Paragraph"), index);
        ASSERT_TRUE(local);
        Tap(*local);
    }
    void Tap(engine::Vector2 world) {
        // World positions have their origin in the middle of the screen, so the centre is added to
        // get screen coordinates; world (0, 0) becomes the screen's centre.
        const auto screen = world + engine::Screen::Center();
        // Press and release fall in separate frames, so the input code sees a press first and then
        // its release.
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, screen);
        Frame();
        engine::Input::InjectPointerUp(engine::kPrimaryFinger, screen);
        Frame();
    }

    engine::Ref<engine::SceneObject> root;
    engine::Ref<DetailedConsentView> view;
    // Stays 0 until the view calls `OnPromptDismissed`.
    int dismissed = 0;
};

TEST_F(DefaultConsentPopupTest, NativeTextsShowTheGameNameAndBothLinks) {
    // The test writes no config of its own and gets the native texts; the next test has to switch
    // them off explicitly. The button then reads the "OK" entry, not "ConfirmAndPlay".
    Open();
    EXPECT_EQ(TextOf("Thanks")->GetText(), "Thanks for downloading Quimbly!");
    EXPECT_EQ(TextOf("Paragraph")->GetText(), std::string("Quimbly uses data as the ") +
                                                  kPrivacyLink + " and the " + kTermsLink +
                                                  " say.");
    EXPECT_EQ(TextOf("Ok/Label")->GetText(), "Got it");
}

TEST_F(DefaultConsentPopupTest, LegacyTextsAddTheCheckWithCompanyAndAge) {
    // With native texts off, the paragraph is `DataConsentParagraph`, a blank line, then
    // `DataConsentCheck` with its four placeholders filled, and the button takes `ConfirmAndPlay`.
    WriteResource("Config/DataUsageConsentConfig", {{"UseNativeTexts", false}});
    Open();
    EXPECT_EQ(TextOf("Paragraph")->GetText(),
              std::string("We use data.\n\nRead the ") + kPrivacyLink + " and the " + kTermsLink +
                  " of Fernvale. You must be 16.");
    EXPECT_EQ(TextOf("Ok/Label")->GetText(), "Confirm and play");
}

TEST_F(DefaultConsentPopupTest, MissingOrBrokenTextsKeepTheParagraph) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> changes;
        bool formatError;
    };
    // Native texts are in use for all three rows, yet removing `DataConsentCheck` or
    // `DataConsentParagraph` still leaves the template's own paragraph in place: the view needs
    // all the paragraph texts, not just those it would display. Missing entries are silent, while
    // the unclosed "{9" produces one error line.
    const Row rows[] = {
        {"NoCheckText", {{"DataConsentCheck", ""}}, false},
        {"NoLegacyParagraph", {{"DataConsentParagraph", ""}}, false},
        {"BadPlaceholder", {{"NativeConsentParagraph", "{0} uses {9"}}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTexts(row.changes);
        // Remembers the journal's length so that lines from earlier rows are not counted against
        // this one.
        const auto before = Journal(DataUsageConsentManager::kLoggerName).size();
        Open();
        EXPECT_EQ(TextOf("Paragraph")->GetText(), "Built-in paragraph");
        const auto lines = testing_consent::JournalLines(
            Journal(DataUsageConsentManager::kLoggerName), before);
        if (row.formatError)
            EXPECT_THAT(lines, ElementsAre("E|[!] Format error in: Read the {0} and the {1} of "
                                           "{2}. You must be {3}."));
        else
            EXPECT_THAT(lines, IsEmpty());
        // The old popup is destroyed and a frame is run, so that the next row's lookups by name
        // reach the new popup.
        engine::Destroy(root);
        Frame();
    }
}

TEST_F(DefaultConsentPopupTest, LinksOpenTheirDocumentsAndPlainTextDoesNothing) {
    WriteResource("Config/PrivacyPolicyConfig",
                  {{"Mode", 1},
                   {"privacyPolicyURL", {{"url", "https://example.org/privacy"}}},
                   {"termsAndConditionsURL", {{"url", "https://example.org/terms"}}}});
    Open();
    const auto& paragraph = TextOf("Paragraph")->GetText();
    // Links come in text order, so index 0 is the privacy policy and index 1 the terms of use.
    const auto links = engine::TextLinks::Links(paragraph);
    ASSERT_EQ(links.size(), 2u);
    // The first character lies outside both links, so this tap must open nothing.
    TapParagraph(0);
    EXPECT_THAT(engine::Application::OpenedUrls(), IsEmpty());
    // The terms are tapped first, at the link's first character, and the privacy policy second, at
    // its third. The reversed order shows that each tap opens its own document and not simply the
    // next one.
    TapParagraph(links[1].first);
    TapParagraph(links[0].first + 2);
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre("https://example.org/terms", "https://example.org/privacy"));
    // Following a link is not an answer: the popup stays active and nothing is dismissed.
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(dismissed, 0);
}

TEST_F(DefaultConsentPopupTest, OkStoresYesAndDismissesAtTheAnimationsEnd) {
    Open();
    // The click handler is called directly, without the injected pointer input the link test uses.
    engine::PointerEventData press;
    engine::SceneObject::Find("ConsentPopup/Ok")->GetComponent<engine::Button>()->OnPointerClick(
        press);
    // The answer is stored at the click itself, before the closing animation has run, so it does
    // not depend on the animation finishing.
    EXPECT_EQ(engine::StoredPreferences::GetInt(DataUsageConsentManager::kUserConsentKey),
              static_cast<int>(UserResponse::Yes));
    EXPECT_EQ(dismissed, 0);
    // Half a second is longer than the 0.3-second closing clip, so its end event has fired by
    // then.
    RunFor(0.5f);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(DefaultConsentPopupTest, AuthoringChecksNameMissingReferences) {
    // Neither component has any fields here, so all the references they check are null.
    WriteResource("Popups/Bare", {{"name", "Bare"},
                                  {"components",
                                   {{{"type", "DetailedConsentView"}},
                                    {{"type", "DataConsentLocalizedView"}}}}});
    auto made = engine::Resources::Instantiate("Popups/Bare");
    ASSERT_TRUE(made.root);
    const auto before = Log().Entries().size();
    made.root->GetComponent<DetailedConsentView>()->OnValidate();
    made.root->GetComponent<DataConsentLocalizedView>()->OnValidate();
    std::vector<std::string> messages;
    // Keeps the first line of each message; without a line break `find` returns `npos` and
    // `substr` keeps the whole message.
    for (auto i = before; i < Log().Entries().size(); ++i)
        messages.push_back(Log().Entries()[i].message.substr(
            0, Log().Entries()[i].message.find('\n')));
    // The order counts: four messages from `DetailedConsentView`, then four from
    // `DataConsentLocalizedView`, as the two `OnValidate` calls above run.
    EXPECT_THAT(messages, ElementsAre("thanksForDownloadingText is null, is there a missing "
                                      "reference?",
                                      "consentText cannot be null.",
                                      "okButton; 'Confirm Button' cannot be null.",
                                      "popupAnimator component is missing.",
                                      "[!] dataStore is needed for localization, cannot be null.",
                                      "ThanksForDownloadingText is null.",
                                      "ConfirmAndPlayText is null.",
                                      "[!] DataConsentCheckText is needed for localization, "
                                      "cannot be null."));
}

} // namespace
} // namespace services
