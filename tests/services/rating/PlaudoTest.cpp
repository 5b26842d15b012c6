/*
 * Checks the rating request from the call to its dismissal callback. Depending on the biased
 * switch, a request either goes straight to the platform review flow or shows a prompt whose
 * answer decides what follows: a review, nothing, or a stored wish not to be asked again. The
 * tests build prompts from JSON templates, press buttons by path, simulate the device's replies
 * and let time run so that the closing clip and the review calls can finish. Failures are expected
 * to be logged and still dismiss.
 */
#include "services/rating/Plaudo.h"

#include "engine/native/NativeBridge.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/PointerEventData.h"
#include "sdk/playreview/PlayReview.h"
#include "services/rating/StarredRatingPrompt.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A prompt with an animator whose close clip ends with "OnClosed", the three buttons and,
/// for the starred prompt, five stars.
nlohmann::json RatingPromptTemplate(bool starred) {
    // References are paths from the prompt's root, so an empty one means the root object itself,
    // which carries the animator.
    nlohmann::json fields{{"animator", {{"ref", ""}}},
                          {"rateButton", {{"ref", "Rate"}}},
                          {"askLaterButton", {{"ref", "Later"}}},
                          {"dontAskMeAgainButton", {{"ref", "Never"}}}};
    nlohmann::json children =
        nlohmann::json::array({{{"name", "Rate"}, {"components", {{{"type", "Button"}}}}},
                               {{"name", "Later"}, {"components", {{{"type", "Button"}}}}},
                               {{"name", "Never"}, {"components", {{{"type", "Button"}}}}}});
    if (starred) {
        fields["starButtons"] = nlohmann::json::array();
        for (int i = 1; i <= 5; ++i) {
            const auto name = "Star" + std::to_string(i);
            // Listed in the order 1 to 5, which is what lets choosing star 2 fill the first two
            // entries.
            fields["starButtons"].push_back({{"ref", name}});
            // The star sits below the root but its references still start there, hence
            // "Star3/Fill" and not "Fill" for the third star.
            children.push_back(
                {{"name", name},
                 {"components",
                  {{{"type", "Button"}},
                   {{"type", "StarRatingButton"},
                    {"fields",
                     {{"prompt", {{"ref", ""}}},
                      {"button", {{"ref", name}}},
                      {"fill", {{"ref", name + "/Fill"}}}}}}}},
                 {"children", {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}});
        }
    }
    // The clip lasts 0.2 seconds and then raises OnClosed, so a test has to run time before an
    // answer takes effect.
    return {
        {"name", "RatingPrompt"},
        {"components",
         {{{"type", starred ? "StarredRatingPrompt" : "SimpleRatingPrompt"}, {"fields", fields}},
          {{"type", "Animator"},
           {"fields",
            {{"clips", {{{"trigger", "close"}, {"seconds", 0.2}, {"endEvent", "OnClosed"}}}}}}}}},
        {"children", children}};
}

class PlaudoTest : public framework_testing::FrameworkTest {
protected:
    PlaudoTest() {
        WriteResource("Prompts/Simple", RatingPromptTemplate(false));
        WriteResource("Prompts/Starred", RatingPromptTemplate(true));
    }

    void WriteConfig(bool biased, const std::string& prompt = "Prompts/Starred") {
        // MinimumStarsRequired is left out, so its default applies; the path cases show it to be
        // 4, as four stars lead to a review and three don't.
        WriteResource("Config/PlaudoConfig",
                      {{"UseBiasedRequestAndroid", biased}, {"promptPrefab", prompt}});
    }

    void Request() {
        Plaudo::RequestJudgement([this] {
            ++dismissed;
            // Read inside the callback to catch the moment of dismissal, because the preference is
            // stored after it and a later read couldn't show the order.
            storedAtDismiss = Plaudo::DontAskAgain();
        });
    }

    static engine::Ref<RatingPromptBase> ShownPrompt() {
        return engine::SceneObject::FindObjectOfType<RatingPromptBase>();
    }

    static void Press(const std::string& path) {
        engine::PointerEventData press;
        // The click goes through the button's own handler, so one that isn't interactable ignores
        // it. The path must lead to a button in the shown prompt, since the lookups are
        // dereferenced directly.
        engine::SceneObject::Find("RatingPrompt/" + path)
            ->GetComponent<engine::Button>()
            ->OnPointerClick(press);
    }

    /// The review-flow operations the device was asked for.
    static std::vector<std::string> ReviewCalls() {
        std::vector<std::string> calls;
        for (const auto& call : engine::NativeBridge::Calls())
            if (call.member == "requestReviewFlow" || call.member == "launchReviewFlow")
                calls.push_back(call.member);
        return calls;
    }

    /// The module's Error lines.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : Journal("Plaudo"))
            if (line[0] == 'E') errors.push_back(line);
        return errors;
    }

    int dismissed = 0;
    bool storedAtDismiss = false;
};

struct PathRow {
    const char* name;
    bool biased;
    /// Prompt buttons pressed in order, before the closing clip ends.
    std::vector<std::string> presses;
    // An empty scenario is a device on which request and launch both succeed.
    sdk::PlayReview::Scenario device;
    bool dontAskAgainAfter;
    std::vector<std::string> reviewCalls;
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument type and prints the case name on a failure instead of the
// struct's raw bytes.
void PrintTo(const PathRow& row, std::ostream* os) {
    *os << row.name;
}

class PlaudoPaths : public PlaudoTest, public ::testing::WithParamInterface<PathRow> {};

TEST_P(PlaudoPaths, DismissOnceAndStoreOnlyDontAskAgain) {
    const auto& row = GetParam();
    WriteConfig(row.biased);
    sdk::PlayReview::Simulate(row.device);
    Request();
    // No time runs between presses, so a second press still comes before the closing clip ends and
    // replaces the first answer.
    for (const auto& press : row.presses) Press(press);
    RunFor(1.f);

    // Exactly one dismissal is expected on the failing paths too, so a caller waiting for the
    // callback isn't left hanging.
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(ShownPrompt()) << "the prompt is destroyed";
    EXPECT_EQ(Plaudo::DontAskAgain(), row.dontAskAgainAfter);
    EXPECT_FALSE(storedAtDismiss) << "the preference is stored after the dismissal";
    EXPECT_EQ(ReviewCalls(), row.reviewCalls);
    std::vector<std::string> expectedErrors;
    for (const auto& error : row.errors) expectedErrors.push_back("E|" + Plain(error));
    EXPECT_EQ(Errors(), expectedErrors);
    EXPECT_EQ(engine::NativeBridge::LiveObjectCount(), 0) << "every handle is released";
}

const std::vector<std::string> kReviewRequestAndLaunch{"requestReviewFlow", "launchReviewFlow"};
// A failed request ends the flow before a launch is tried.
const std::vector<std::string> kReviewRequestOnly{"requestReviewFlow"};

INSTANTIATE_TEST_SUITE_P(
    Plaudo, PlaudoPaths,
    ::testing::Values(
        PathRow{"PlatformFlow", false, {}, {}, false, kReviewRequestAndLaunch, {}},
        PathRow{"FailedRequest",
                false,
                {},
                {.requestError = -100},
                false,
                kReviewRequestOnly,
                {"ErrorRequestingFlow"}},
        PathRow{"NoStore",
                false,
                {},
                {.requestError = -1},
                false,
                kReviewRequestOnly,
                {"PlayStoreNotFound"}},
        PathRow{"FailedLaunch",
                false,
                {},
                {.launchError = -100},
                false,
                kReviewRequestAndLaunch,
                {"ErrorLaunchingFlow"}},
        PathRow{"FourStarsRate", true, {"Star4", "Rate"}, {}, false, kReviewRequestAndLaunch, {}},
        PathRow{"FiveStarsRateFailedRequest",
                true,
                {"Star5", "Rate"},
                {.requestError = -100},
                false,
                kReviewRequestOnly,
                {"ErrorRequestingFlow"}},
        PathRow{"ThreeStarsRateMeansDontAskAgain", true, {"Star3", "Rate"}, {}, true, {}, {}},
        PathRow{"AskLater", true, {"Later"}, {}, false, {}, {}},
        PathRow{"DontAskAgain", true, {"Never"}, {}, true, {}, {}},
        PathRow{"SecondPressReplacesTheAnswer", true, {"Never", "Later"}, {}, false, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlaudoTest, StoredDontAskAgainDismissesAtOnceInBothModes) {
    for (bool biased : {false, true}) {
        SCOPED_TRACE(biased);
        dismissed = 0;
        WriteConfig(biased);
        // Written under the raw key, so this also fixes the name and the value 1 that mean don't
        // ask again.
        engine::StoredPreferences::SetInt("DontAskAgain", 1);
        Request();
        EXPECT_EQ(dismissed, 1);
        EXPECT_FALSE(ShownPrompt());
        EXPECT_THAT(ReviewCalls(), IsEmpty());
    }
}

TEST_F(PlaudoTest, ThePlatformFlowDismissesOnlyWhenItsLaunchHasEnded) {
    WriteConfig(false);
    sdk::PlayReview::Simulate({.launchCompletes = false});
    Request();
    RunFor(1.f);
    EXPECT_EQ(dismissed, 0);
    // Switching to a scenario that completes lets the launch already under way finish in the next
    // 0.1 seconds.
    sdk::PlayReview::Simulate({});
    RunFor(0.1f);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PlaudoTest, WithoutADeviceTheFailedRequestStillDismisses) {
    WriteConfig(false);
    // No scenario is simulated, which ends in the same error as a failed request.
    Request();
    RunFor(0.1f);
    EXPECT_EQ(dismissed, 1);
    EXPECT_THAT(Errors(), ElementsAre("E|" + Plain("ErrorRequestingFlow")));
}

TEST_F(PlaudoTest, TheStarredPromptRatesOnlyOnceAStarIsChosenAndFillsUpToIt) {
    WriteConfig(true);
    Request();
    auto prompt = ShownPrompt().As<StarredRatingPrompt>();
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->rateButton->Interactable());
    Press("Rate");
    RunFor(1.f);
    EXPECT_EQ(dismissed, 0) << "the rate button cannot be pressed yet";

    Press("Star5");
    // The later choice wins, so stars 3 to 5 lose the fill that Star5 gave them, and 2 is below
    // the default minimum of 4.
    Press("Star2");
    std::vector<bool> filled;
    for (const auto& star : prompt->starButtons)
        filled.push_back(star->fill->GetSceneObject()->ActiveSelf());
    EXPECT_THAT(filled, ElementsAre(true, true, false, false, false));
    EXPECT_TRUE(prompt->rateButton->Interactable());
    EXPECT_FALSE(prompt->allowReview);
}

TEST_F(PlaudoTest, TheMinimumStarsComeFromTheSettings) {
    // Written directly because WriteConfig has no parameter for the minimum. With 2 required, the
    // same Star2 that falls short under the default allows a review.
    WriteResource("Config/PlaudoConfig", {{"UseBiasedRequestAndroid", true},
                                          {"promptPrefab", "Prompts/Starred"},
                                          {"MinimumStarsRequired", 2}});
    Request();
    Press("Star2");
    // The flag is set by choosing the star; the rate button hasn't been pressed.
    EXPECT_TRUE(ShownPrompt().As<StarredRatingPrompt>()->allowReview);
}

TEST_F(PlaudoTest, TheSimplePromptSendsRatersToTheStore) {
    WriteConfig(true, "Prompts/Simple");
    sdk::PlayReview::Simulate({});
    Request();
    // There are no stars here, so Rate alone leads to the review flow.
    Press("Rate");
    RunFor(1.f);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(ReviewCalls(), kReviewRequestAndLaunch);
}

TEST_F(PlaudoTest, AMissingPromptTemplateIsAnErrorAndDismisses) {
    WriteConfig(true, "Prompts/Missing");
    Request();
    // No time has run, so the dismissal comes from within the request itself.
    EXPECT_EQ(dismissed, 1);
    EXPECT_THAT(
        Errors(),
        ElementsAre("E|" + Plain("The rating prompt 'Prompts/Missing' could not be created.")));
}

TEST_F(PlaudoTest, StartsAtOnceWhenOnline) {
    WriteConfig(false);
    Plaudo::Instance().Initialize();
    EXPECT_TRUE(Plaudo::Instance().Ready());
}

} // namespace
} // namespace services
