/*
 * Covers the privacy module from configuration to popup: where the two documents' texts come from,
 * when the start succeeds, and how the popups open and close. Texts are taken from the
 * configuration and replaced by fetched ones; a loopback server supplies real answers and
 * failures, and a simulated network supplies exact delays. Popups are built from templates written
 * by the fixture and looked up in the scene after a display call. Closing plays an animation
 * first, so those tests run some time before they expect a view to be gone.
 */
#include "services/privacy/PrivacyPolicy.h"

#include "engine/application/Application.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/web/SimulatedNetwork.h"
#include "engine/web/WebRequests.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Serves the policy texts on 127.0.0.1: "/privacy.md", "/terms.md", "/missing" (404), "/big"
/// (over the size cap).
class TextServer {
public:
    // The routes are added before the server starts, so they are in place for the first request.
    TextServer() {
        auto& routes = http_.Routes();
        routes.Get("/privacy.md", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("# Privacy\nWe keep <script>x</script>little.", "text/markdown");
        });
        routes.Get("/terms.md", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("# Terms\nPlay fair.", "text/markdown");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // One byte over the cap, the smallest size that has to be refused.
            response.set_content(std::string(PrivacyPolicy::kMaxTextBytes + 1, 'x'),
                                 "text/markdown");
        });
        http_.Start();
    }

    std::string Url(const std::string& path) const { return http_.Url(path); }

private:
    testing_support::LoopbackHttpServer http_;
};

// Builds a minimal popup whose view finds its title, body and close button by the names of the
// children below. The name is the part that differs between templates, which lets a test see which
// one was opened. The close clip lasts 0.2 seconds and ends with OnClosed, so a closing popup
// stays in the scene for that long.
nlohmann::json PopupTemplate(const std::string& name) {
    return {{"name", name},
            {"components",
             {{{"type", "PrivacyPolicyView"},
               {"fields",
                {{"title", {{"ref", "Title"}}},
                 {"markdownRenderer", {{"ref", "Body"}}},
                 {"closeButton", {{"ref", "Close"}}},
                 {"animator", {{"ref", ""}}}}}},
              {{"type", "Animator"},
               {"fields",
                {{"clips",
                  {{{"trigger", "close"},
                    {"seconds", 0.2},
                    {"scale", {0, 0, 0}},
                    {"endEvent", "OnClosed"}}}}}}}}},
            {"children",
             {{{"name", "Title"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Body"},
               {"components",
                {{{"type", "Text"}},
                 {{"type", "MarkdownText"}, {"fields", {{"text", {{"ref", "Body"}}}}}}}}},
              {{"name", "Close"}, {"components", {{{"type", "Button"}}}}}}}};
}

// Provides both popup templates, a configuration writer and the text server. The configuration is
// not written by the constructor, so each test calls WriteConfig itself before it uses the module.
class PrivacyPolicyTest : public framework_testing::FrameworkTest {
protected:
    PrivacyPolicyTest() {
        WriteResource("Popups/PrivacyPortrait", PopupTemplate("Portrait"));
        WriteResource("Popups/PrivacyWide", PopupTemplate("Wide"));
        framework::GlobalEventsManager::Instance();
    }

    // Top-level keys in the changes replace or extend the two template paths, so a test names just
    // what it cares about.
    void WriteConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"portraitTemplate", "Popups/PrivacyPortrait"},
                              {"wideScreenTemplate", "Popups/PrivacyWide"}};
        config.update(changes);
        WriteResource("Config/PrivacyPolicyConfig", config);
    }
    static nlohmann::json Address(const std::string& url) { return {{"url", url}}; }

    PrivacyPolicy& Module() { return PrivacyPolicy::Instance(); }
    InitializationResult State() { return Module().State().Value(); }

    /// Starts the module and runs until it answers (at most `limit` seconds).
    void StartAndSettle(float limit = 5.f) {
        // A limit of 0 gives the module no time to wait, so tests that pass it also show that the
        // result is there without any fetch.
        Module().Initialize();
        Engine().RunUntil([this] { return State() != InitializationResult::Initializing; }, limit);
    }

    // Returns one view even when several are open; tests with more than one popup use the search
    // for all of them.
    engine::Ref<PrivacyPolicyView> ShownView() {
        return engine::SceneObject::FindObjectOfType<PrivacyPolicyView>();
    }

    /// The module's lines as "W|..." / "E|...", leaving out the lifecycle's own lines.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        for (const auto& line : Journal("PrivacyPolicy")) {
            // Lines about initialization are left out by the part of the word common to its forms,
            // so a failed start does not add to the list.
            if ((line[0] == 'W' || line[0] == 'E') && line.find("Initializ") == std::string::npos)
                problems.push_back(line);
        }
        return problems;
    }

    TextServer server;
};

// An address of blanks counts as missing, just like one that is not configured. With a built-in
// text to fall back on, that is a warning, and the start still succeeds.
TEST_F(PrivacyPolicyTest, WithoutAddressesTheBuiltInTextsStay) {
    WriteConfig({{"privacyPolicyText", "Our policy"},
                 {"termsAndConditionsText", "Our terms"},
                 {"privacyPolicyTextFetchURL", Address("  ")}});
    StartAndSettle(0.f);

    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(
        Problems(),
        ElementsAre("W|" + Plain("Privacy Policy URL is invalid, using default text"),
                    "W|" + Plain("Terms and conditions URL is invalid, using default text")));
    PrivacyPolicy::DisplayPrivacyPolicy();
    auto view = ShownView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Title(), "Privacy Policy");
    EXPECT_EQ(view->Text(), "Our policy");
    // The text must have reached the visible component too, not just the view's own property.
    EXPECT_EQ(view->markdownRenderer->text->GetText(), "Our policy");
}

// With neither an address nor a text the same condition is logged as an error, yet the module
// initializes and the popup opens with an empty body.
TEST_F(PrivacyPolicyTest, WithoutAddressesOrTextsTheDocumentsAreEmpty) {
    WriteConfig();
    StartAndSettle(0.f);

    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(Problems(), ElementsAre("E|" + Plain("Privacy Policy URL is invalid"),
                                        "E|" + Plain("Terms and conditions URL is invalid")));
    PrivacyPolicy::DisplayTermsAndConditions();
    ASSERT_TRUE(ShownView());
    EXPECT_EQ(ShownView()->Title(), "Terms & Conditions");
    EXPECT_EQ(ShownView()->Text(), "");
}

TEST_F(PrivacyPolicyTest, FetchedTextsReplaceTheBuiltInOnesAndRenderSafely) {
    WriteConfig({{"privacyPolicyText", "Our policy"},
                 {"privacyPolicyTextFetchURL", Address(server.Url("/privacy.md"))},
                 {"termsAndConditionsTextFetchURL", Address(server.Url("/terms.md"))}});
    StartAndSettle();

    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(Problems(), ElementsAre());
    // The stored text keeps the markup exactly as it was served; tags are dealt with when the text
    // is rendered, as the last check shows.
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Privacy\nWe keep <script>x</script>little.");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "# Terms\nPlay fair.");
    PrivacyPolicy::DisplayPrivacyPolicy();
    const auto shown = ShownView()->markdownRenderer->text->GetText();
    // Checked along with the missing tag, because an empty rendering would also contain no
    // "script".
    EXPECT_THAT(shown, HasSubstr("Privacy"));
    EXPECT_THAT(shown, Not(HasSubstr("script")));
}

// A failed fetch costs an error line and nothing more: the built-in text stays and the start
// succeeds. The two rows fail differently, one by status 404 and one by an answer that arrives but
// is too long.
TEST_F(PrivacyPolicyTest, FailedFetchesKeepTheBuiltInTextsAndStillInitialize) {
    struct Row {
        const char* path;
    };
    for (const Row row : {Row{"/missing"}, Row{"/big"}}) {
        SCOPED_TRACE(row.path);
        ResetFramework();
        // The reset removes what the fixture's constructor set up, so the events manager is
        // created again here.
        framework::GlobalEventsManager::Instance();
        // Each row expects exactly two errors, so the lines of the row before must go.
        Log().Clear();
        WriteConfig({{"privacyPolicyText", "Our policy"},
                     {"termsAndConditionsText", "Our terms"},
                     {"privacyPolicyTextFetchURL", Address(server.Url(row.path))},
                     {"termsAndConditionsTextFetchURL", Address(server.Url("/missing"))}});
        StartAndSettle();

        EXPECT_EQ(State(), InitializationResult::Initialized);
        EXPECT_THAT(Problems(),
                    ElementsAre("E|" + Plain("Privacy Policy couldn't be fetched"),
                                "E|" + Plain("Terms and conditions couldn't be fetched")));
        EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "Our policy");
        EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "Our terms");
    }
}

TEST_F(PrivacyPolicyTest, BothRequestsStartAtOnceAndTheTimeOutKeepsWhatArrived) {
    // The terms answer after the module's 2.5-second time-out.
    const std::string privacy = "https://legal.quimbly.example/privacy.md";
    const std::string terms = "https://legal.quimbly.example/terms.md";
    // The delays lie on both sides of the time-out: the policy arrives after 0.3 seconds, the
    // terms would need 3. Simulated answers make this exact, which the loopback server could not.
    engine::SimulatedNetwork::Install(
        {.answers = {{privacy,
                      {.body = "# Privacy\nWe keep <script>x</script>little.", .delaySeconds = 0.3}},
                     {terms, {.body = "late", .delaySeconds = 3.0}}}});
    WriteConfig({{"termsAndConditionsText", "Our terms"},
                 {"privacyPolicyTextFetchURL", Address(privacy)},
                 {"termsAndConditionsTextFetchURL", Address(terms)}});
    Module().Initialize();
    // Counted before any frame has run, so the second request cannot have waited for the first.
    EXPECT_EQ(engine::WebRequests::InFlightCount(), 2);
    EXPECT_EQ(State(), InitializationResult::Initializing);

    // Just past the 2.5 seconds. The start fails as a whole, but the policy that came in time
    // stays in use, and the terms fall back to the built-in text.
    RunFor(2.6f);
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Module().FailureReason(), FailureReason::Timeout);
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Privacy\nWe keep <script>x</script>little.");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "Our terms");

    // 2.6 plus 1 second is 3.6, well past the 3 seconds at which the terms would answer.
    RunFor(1.f); // a late answer changes nothing
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "Our terms");
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
}

// In this mode the documents are web pages, so being offline does not stop the start. As no texts
// are configured, warnings take their place, and displaying a document opens its address instead
// of a popup.
TEST_F(PrivacyPolicyTest, WebModeStoresTheWarningTextsAndOpensThePages) {
    WriteConfig({{"Mode", 1},
                 {"privacyPolicyURL", Address("https://example.org/privacy")},
                 {"termsAndConditionsURL", Address("https://example.org/terms")}});
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartAndSettle(0.f);

    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(),
              "WARNING: YOU ARE IN OFFLINE MODE AND\nNO PRIVACY POLICY TEXT FOUND IN CONFIG\n"
              "PLEASE ENTER PP TEXT");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(),
              "WARNING: YOU ARE IN OFFLINE MODE AND\nNO TERMS AND CONDITIONS TEXT FOUND IN "
              "CONFIG\nPLEASE ENTER TC TEXT");
    PrivacyPolicy::DisplayPrivacyPolicy();
    PrivacyPolicy::DisplayTermsAndConditions();
    // The addresses appear in the order of the two calls, one for each.
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre("https://example.org/privacy", "https://example.org/terms"));
    EXPECT_FALSE(ShownView());
}

TEST_F(PrivacyPolicyTest, InGameModeNeedsTheInternet) {
    WriteConfig();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The state is read right after the call with no frame in between: the missing connection is
    // noticed at once, not through a request that fails.
    Module().Initialize();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Module().FailureReason(), FailureReason::NoInternet);
}

TEST_F(PrivacyPolicyTest, TheScreenShapePicksTheTemplate) {
    WriteConfig();
    struct Row {
        engine::Vector2 size;
        const char* popup;
    };
    // A square screen gets the portrait template, so the wide one needs a width greater than the
    // height. Displaying works from the configuration alone; the module is never started here.
    for (const auto& row : {Row{{1920, 1080}, "Wide"}, Row{{1080, 1920}, "Portrait"},
                            Row{{1000, 1000}, "Portrait"}}) {
        SCOPED_TRACE(row.popup);
        engine::Screen::SetSize(row.size);
        PrivacyPolicy::DisplayPrivacyPolicy();
        EXPECT_EQ(ShownView()->GetSceneObject()->Name(), row.popup);
        // The popup is removed and a frame is run before the next row, so that the lookup finds
        // the new popup and not the old one.
        engine::Destroy(ShownView()->GetSceneObject());
        Frame();
    }
}

TEST_F(PrivacyPolicyTest, OneBackPressClosesEveryOpenPopup) {
    WriteConfig();
    PrivacyPolicy::DisplayPrivacyPolicy();
    PrivacyPolicy::DisplayTermsAndConditions();
    // These references are kept to the end, where they turn false once the views are destroyed.
    const auto views = engine::SceneObject::FindObjectsOfType<PrivacyPolicyView>();
    ASSERT_EQ(views.size(), 2u);
    int closing = 0;
    PrivacyPolicyView::OnClosing().Subscribe([&] { ++closing; });
    EXPECT_EQ(framework::GlobalEventsManager::ActiveUI(), "PrivacyPolicyView");

    engine::Application::PressBackKey();
    Frame(); // the key goes down at the end of this frame and is seen in the next
    Frame();
    // Both popups react to the same key press, and the event is raised when closing begins, before
    // the animation has finished.
    EXPECT_EQ(closing, 2);
    // The active UI is given up at the start of closing as well, while the views are still in the
    // scene.
    EXPECT_EQ(framework::GlobalEventsManager::ActiveUI(), std::nullopt);
    // Long enough for the 0.2-second close clip, after which the views are destroyed.
    RunFor(0.5f);
    EXPECT_FALSE(views[0]);
    EXPECT_FALSE(views[1]);
}

TEST_F(PrivacyPolicyTest, WithTheBackKeyOffOnlyTheCloseButtonCloses) {
    WriteConfig({{"_androidSystemBackButtonEnabled", false}});
    PrivacyPolicy::DisplayPrivacyPolicy();
    auto view = ShownView();

    engine::Application::PressBackKey();
    // The same time that is enough to close a popup elsewhere, so a view that is still there was
    // not merely slow to go.
    RunFor(0.5f);
    EXPECT_TRUE(view);

    // Raises the button's event directly; this path has to work whatever the back key setting
    // says.
    view->closeButton->Clicked().Raise();
    RunFor(0.5f);
    EXPECT_FALSE(view);
}

// The second call comes when the popup has already been destroyed, so the module must cope with a
// last popup that no longer exists.
TEST_F(PrivacyPolicyTest, CloseActivePopupClosesTheLastOne) {
    WriteConfig();
    PrivacyPolicy::DisplayPrivacyPolicy();
    auto view = ShownView();
    PrivacyPolicy::CloseActivePopup();
    RunFor(0.5f);
    EXPECT_FALSE(view);
    PrivacyPolicy::CloseActivePopup(); // gone: nothing
}

TEST_F(PrivacyPolicyTest, TheDebugPageShowsBothDocuments) {
    WriteConfig({{"privacyPolicyText", "Our policy"}});
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    // The hook adds the module's options to a console that is already set up; the module itself is
    // not started, and both buttons work without it.
    PrivacyPolicy::RunStartupHook();
    RunFor(5.2f);
    ASSERT_TRUE(console.PressButton("ExpandOptions"));
    ASSERT_TRUE(console.PressButton("DisplayPrivacyPolicy", "PrivacyPolicy"));
    ASSERT_TRUE(ShownView());
    EXPECT_EQ(ShownView()->Text(), "Our policy");
    ASSERT_TRUE(console.PressButton("DisplayTermsAndConditions", "PrivacyPolicy"));
    // The second document opens on top of the first instead of replacing it, so two views are
    // present.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<PrivacyPolicyView>().size(), 2u);
}

} // namespace
} // namespace services
