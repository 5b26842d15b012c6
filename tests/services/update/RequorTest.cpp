#include "services/update/Requor.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/update/UpdateRequiredPopup.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(RequorVersions, ComparePartByPartWithMissingPartsBelowZero) {
    struct Row {
        const char* minimum;
        const char* current;
        bool required;
    };
    for (const Row& row : {
             Row{"1.0.51", "1.0.50", true},
             Row{"1.0.50", "1.0.50", false},
             Row{"1.0.49", "1.0.50", false},
             Row{"1.0.50.0", "1.0.50", true},
             Row{"1.0.50", "1.0.50.0", false},
             Row{"1.1", "1.0.99", true},
             Row{"2.0", "1.9.9", true},
             Row{"1.0.0.1", "1.0.0.0", true},
             Row{" +1 . 0 . 51 ", "1.0.50", true},
             Row{"1.0.51", " 1.0.50 ", true},
             Row{"1", "0.1", false},
             Row{"1.0.50-beta", "1.0.0", false},
             Row{"", "1.0.0", false},
             Row{"1..2", "1.0", false},
             Row{"1.2.3.4.5", "1.0", false},
             Row{"-1.0", "0.0", false},
             Row{"9.0", "not a version", false},
         }) {
        SCOPED_TRACE(std::string(row.minimum) + " vs " + row.current);
        EXPECT_EQ(Requor::IsUpdateRequired(row.minimum, row.current), row.required);
    }
}

nlohmann::json UpdatePopupTemplate() {
    return {{"name", "UpdatePopup"},
            {"components",
             {{{"type", "UpdateRequiredPopup"},
               {"fields",
                {{"animator", {{"ref", ""}}},
                 {"updateButton", {{"ref", "Update"}}},
                 {"skipVersionButton", {{"ref", "Skip"}}},
                 {"updateSoftButton", {{"ref", "UpdateSoft"}}}}}},
              {{"type", "Animator"},
               {"fields", {{"clips", {{{"trigger", "close"}, {"seconds", 0.15}}}}}}}}},
            {"children",
             {{{"name", "Update"}, {"components", {{{"type", "Button"}}}}},
              {{"name", "Skip"}, {"components", {{{"type", "Button"}}}}},
              {{"name", "UpdateSoft"}, {"components", {{{"type", "Button"}}}}}}}};
}

class RequorTest : public framework_testing::FrameworkTest {
protected:
    RequorTest() {
        WriteResource("Popups/Update", UpdatePopupTemplate());
        framework::GlobalEventsManager::Instance();
        SetAppVersion("1.0.50");
    }

    static void SetAppVersion(const std::string& version) {
        auto facts = engine::Application::Facts();
        facts.version = version;
        engine::Application::Reset(facts);
    }

    void WriteConfig(const std::string& minimum, bool forced,
                     nlohmann::json changes = nlohmann::json::object()) {
        nlohmann::json config{{"minimumVersion", minimum},
                              {"forceUpdate", forced},
                              {"requorPopupPrefab", "Popups/Update"},
                              {"playStoreLink", "https://store.example/quimbly"}};
        config.update(changes);
        WriteResource("Config/RequorConfig", config);
    }

    /// Remote configuration fails at once without its settings; the check goes on.
    static void Start() {
        Dorvish::Instance().Initialize();
        Requor::Instance().Initialize();
    }

    static InitializationResult State() { return Requor::Instance().State().Value(); }
    static engine::Ref<UpdateRequiredPopup> Popup() {
        return engine::SceneObject::FindObjectOfType<UpdateRequiredPopup>();
    }
    static bool Shown(engine::Ref<engine::Button> UpdateRequiredPopup::*button) {
        return ((*Popup()).*button)->GetSceneObject()->ActiveSelf();
    }
    static void Press(const std::string& button) {
        engine::PointerEventData press;
        engine::SceneObject::Find("UpdatePopup/" + button)
            ->GetComponent<engine::Button>()
            ->OnPointerClick(press);
    }
    static void BackKey(const std::string& activeUi) {
        framework::GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Raise(activeUi);
    }
};

TEST_F(RequorTest, NoUpdateNeededInitializesAtOnceWithoutAPopup) {
    WriteConfig("1.0.50", true);
    Start();
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_FALSE(Popup());
}

TEST_F(RequorTest, SkippingASoftUpdateReportsAfterTheAnswerAndDestroysThePopupLater) {
    WriteConfig("1.0.51", false);
    Start();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(State(), InitializationResult::Initializing);
    EXPECT_FALSE(Shown(&UpdateRequiredPopup::updateButton));
    EXPECT_TRUE(Shown(&UpdateRequiredPopup::updateSoftButton));
    EXPECT_TRUE(Shown(&UpdateRequiredPopup::skipVersionButton));
    EXPECT_EQ(framework::GlobalEventsManager::ActiveUI(), "UpdateRequiredPopup");

    int closed = 0;
    UpdateRequiredPopup::Closed().Subscribe([&] { ++closed; });
    AdvanceDeviceClock(4.0);
    Press("Skip");
    EXPECT_EQ(closed, 1) << "raised at once";
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_DOUBLE_EQ(Requor::Instance().UserResponseDuration(), 4.0);
    RunFor(0.1f);
    EXPECT_TRUE(Popup()) << "destroyed only after 0.15 s";
    RunFor(0.1f);
    EXPECT_FALSE(Popup());
}

TEST_F(RequorTest, TheStoreButtonsOpenTheStorePageAndThePopupStays) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        ResetFramework();
        framework::GlobalEventsManager::Instance();
        WriteConfig("2.0", forced);
        Start();
        Press(forced ? "Update" : "UpdateSoft");
        RunFor(0.5f);
        EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://store.example/quimbly");
        EXPECT_TRUE(Popup());
        EXPECT_EQ(State(), InitializationResult::Initializing);
        if (auto popup = Popup()) engine::Destroy(popup->GetSceneObject());
        RunFor(0.f);
    }
}

TEST_F(RequorTest, AForcedUpdateShowsOnlyTheStoreButtonAndNeverReports) {
    SetAppVersion("1.9.9");
    WriteConfig("2.0", true);
    Start();
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Shown(&UpdateRequiredPopup::updateButton));
    EXPECT_FALSE(Shown(&UpdateRequiredPopup::updateSoftButton));
    EXPECT_FALSE(Shown(&UpdateRequiredPopup::skipVersionButton));
    BackKey("UpdateRequiredPopup");
    RunFor(5.f);
    EXPECT_TRUE(Popup());
    EXPECT_EQ(State(), InitializationResult::Initializing);
    EXPECT_EQ(Requor::Instance().UserResponseDuration(), 0.0);
}

TEST_F(RequorTest, TheBackKeySkipsOnlyWhenThePopupOwnsItAndTheSettingAllows) {
    struct Row {
        const char* name;
        const char* activeUi;
        bool backButtonEnabled;
        bool skips;
    };
    for (const Row& row : {Row{"owner", "UpdateRequiredPopup", true, true},
                           Row{"another interface", "SettingsPopup", true, false},
                           Row{"setting off", "UpdateRequiredPopup", false, false}}) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        framework::GlobalEventsManager::Instance();
        WriteConfig("1.0.51", false, {{"_androidSystemBackButtonEnabled", row.backButtonEnabled}});
        Start();
        BackKey(row.activeUi);
        RunFor(0.5f);
        EXPECT_EQ(State() == InitializationResult::Initialized, row.skips);
        EXPECT_EQ(static_cast<bool>(Popup()), !row.skips);
        if (auto popup = Popup()) engine::Destroy(popup->GetSceneObject());
        RunFor(0.f);
    }
}

TEST_F(RequorTest, AMissingPopupTemplateFailsTheStartWithAnError) {
    WriteConfig("1.0.51", false, {{"requorPopupPrefab", "Popups/Missing"}});
    Start();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Requor::Instance().FailureReason(), FailureReason::InvalidConfig);
    EXPECT_THAT(Journal("Requor"),
                ::testing::Contains(
                    "E|" + Plain("The update popup 'Popups/Missing' could not be created.")));
}

TEST_F(RequorTest, WaitsForRemoteConfigurationBeforeTheCheck) {
    WriteConfig("1.0.50", false);
    Requor::Instance().Initialize();
    EXPECT_EQ(State(), InitializationResult::Initializing);
    EXPECT_THAT(Journal("Requor"),
                ::testing::Contains("W|" + Plain("Dorvish is required for Requor. Will continue "
                                                 "after Dorvish initialization")));
    Dorvish::Instance().Initialize();
    EXPECT_EQ(State(), InitializationResult::Initialized);
}

TEST_F(RequorTest, TheStartupHookListsTheSettingsWithRemoteConfiguration) {
    WriteResource("Config/DorvishConfig", {{"ConfigLists", nlohmann::json::array()}});
    WriteConfig("1.0.50", false);
    Requor::RunStartupHook();
    const auto& listed = Dorvish::Config()->ConfigLists;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "RequorConfig");
    std::vector<std::string> keys;
    for (const auto& field : *listed[0].fields) keys.push_back(field.attribute.Name);
    EXPECT_THAT(keys, ElementsAre("requorEnabled", "forceUpdate", "minimumVersion"));
}

TEST_F(RequorTest, WithoutSettingsTheStartupHookRegistersNothing) {
    WriteResource("Config/DorvishConfig", {{"ConfigLists", nlohmann::json::array()}});
    Requor::RunStartupHook();
    EXPECT_THAT(Dorvish::Config()->ConfigLists, IsEmpty());
    EXPECT_THAT(Journal("Dorvish"), IsEmpty());
}

} // namespace
} // namespace services
