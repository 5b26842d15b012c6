/*
 * Takes the shipped privacy policy from start-up to display in a single test. The start-up hook
 * alone leaves the module uninitialized; Initialize then has to finish before a popup is opened,
 * checked and closed at a portrait and a landscape size. The culture is French from the start, so
 * the translated close label can be told apart from the policy title, which stays English.
 */
#include "engine/application/Application.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequests.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/localization/Lingwa.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace services {
namespace {

using ::testing::HasSubstr;

/// The privacy-policy settings and popups the game ships.
using ShippedPrivacyPolicyTest = testing_support::ShippedFrameworkTest;

TEST_F(ShippedPrivacyPolicyTest, WaitsForTheSequencerFetchesItsTextsAndShowsLocalizedPopups) {
    engine::ApplicationFacts facts;
    facts.uiCultureName = "fr-FR";
    engine::Application::Reset(facts);
    framework::GlobalEventsManager::Instance();
    Lingwa::InjectDefault();
    PrivacyPolicy::RunStartupHook();
    EXPECT_EQ(PrivacyPolicy::Instance().State().Value(),
              framework::InitializationResult::NotInitialized)
        << "the start-up sequencer starts it";
    PrivacyPolicy::Instance().Initialize();
    // An assertion rather than an expectation, since the popup checks below mean nothing if the
    // module never reaches Initialized.
    ASSERT_TRUE(Engine().RunUntil(
        [] { return PrivacyPolicy::Instance().State().Value() ==
                    framework::InitializationResult::Initialized; },
        5.f));
    EXPECT_EQ(engine::WebRequests::InFlightCount(), 0);
    // The counts are added, so zero means that neither message was logged.
    EXPECT_EQ(Log().Count("URL is invalid") + Log().Count("couldn't be fetched"), 0)
        << "both texts came from their addresses";

    for (const auto size : {engine::Vector2{1080, 1920}, engine::Vector2{1920, 1080}}) {
        engine::Screen::SetSize(size);
        PrivacyPolicy::DisplayPrivacyPolicy();
        auto view = engine::SceneObject::FindObjectOfType<PrivacyPolicyView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Title(), "Privacy Policy");
        EXPECT_THAT(view->markdownRenderer->text->GetText(), HasSubstr("Privacy Policy"));
        const auto label = view->closeButton->GetSceneObject()->GetTransform()->Find("Label");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Fermer");

        engine::Application::PressBackKey();
        RunFor(0.5f);
        // The handle that was true above turns false once the back key has closed the popup, so
        // the second size gets a view of its own.
        EXPECT_FALSE(view);
    }
}

} // namespace
} // namespace services
