#include "game/core/tools/GenericTools.h"

#include "engine/application/Application.h"
#include "engine/input/Screen.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/DateTime.h"
#include "game/core/tools/V2.h"
#include "tests/game/core/tools/ToolsFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using testing_support::ProbeComponent;
using tools_testing::ToolsTest;

// Timers.

TEST_F(ToolsTest, DelayRunsOnceAfterItsDuration) {
    int calls = 0;
    GenericTools::Delay(Counting(calls), 1.f);
    RunFor(0.9f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    RunFor(2.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ToolsTest, DelayFiresAfterItsRequesterWasDestroyed) {
    auto object = engine::SceneObject::Create("requester");
    auto requester = object->AddComponent<ProbeComponent>("requester", nullptr);
    int calls = 0;
    bool requesterAlive = true;
    GenericTools::Delay(
        [requester, &calls, &requesterAlive] {
            ++calls;
            requesterAlive = static_cast<bool>(requester);
            // Reaching the destroyed requester through the engine is harmless.
            GenericTools::SetActive(requester, true);
        },
        0.5f);
    engine::Destroy(object);
    Frame();
    ASSERT_FALSE(object);
    RunFor(1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(requesterAlive);
}

TEST_F(ToolsTest, ASecondRestartDelayCancelsTheFirstWhoeverStartedIt) {
    int first = 0;
    int second = 0;
    GenericTools::RestartDelay(Counting(first), 1.f);
    RunFor(0.5f);
    GenericTools::RestartDelay(Counting(second), 1.f);
    RunFor(0.7f);
    EXPECT_EQ(first, 0) << "the first timer's time has passed but it was dropped";
    EXPECT_EQ(second, 0);
    RunFor(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ToolsTest, KillRestartDelayDropsThePendingActionAndLaterIsHarmless) {
    int calls = 0;
    GenericTools::RestartDelay(Counting(calls), 0.5f);
    GenericTools::KillRestartDelay();
    RunFor(1.f);
    EXPECT_EQ(calls, 0);

    // After the timer fired, a kill changes nothing, and the next timer runs.
    GenericTools::RestartDelay(Counting(calls), 0.5f);
    RunFor(1.f);
    EXPECT_EQ(calls, 1);
    GenericTools::KillRestartDelay();
    GenericTools::KillRestartDelay();
    GenericTools::RestartDelay(Counting(calls), 0.5f);
    RunFor(1.f);
    EXPECT_EQ(calls, 2);
}

TEST_F(ToolsTest, ARestartableActionMayStartTheNextRestartableTimer) {
    int calls = 0;
    GenericTools::RestartDelay(
        [&calls] {
            ++calls;
            GenericTools::RestartDelay([&calls] { calls += 10; }, 0.5f);
        },
        0.5f);
    RunFor(0.7f);
    EXPECT_EQ(calls, 1);
    RunFor(0.6f);
    EXPECT_EQ(calls, 11);
}

TEST_F(ToolsTest, LoopAndRestartDelayKeepSeparateSlots) {
    int restart = 0;
    int firstLoop = 0;
    int secondLoop = 0;
    GenericTools::RestartDelay(Counting(restart), 1.f);
    GenericTools::Loop(Counting(firstLoop), 1.f);
    GenericTools::Loop(Counting(secondLoop), 1.f);
    RunFor(3.f);
    EXPECT_EQ(restart, 1) << "a loop timer does not touch the restartable one";
    EXPECT_EQ(firstLoop, 0);
    EXPECT_EQ(secondLoop, 1) << "a loop timer fires once";
}

TEST_F(ToolsTest, KillDelayAudioKillsOnlyTheTimersOfTheCurrentList) {
    int before = 0;
    int after = 0;
    int plain = 0;
    GenericTools::DelayAudio(Counting(before), 1.f);
    GenericTools::InitDelayedAudioTweens();
    GenericTools::DelayAudio(Counting(after), 1.f);
    GenericTools::Delay(Counting(plain), 1.f);
    GenericTools::KillDelayAudio();
    RunFor(2.f);
    EXPECT_EQ(before, 1) << "a fresh list forgets earlier timers; they keep running";
    EXPECT_EQ(after, 0);
    EXPECT_EQ(plain, 1);

    // The list starts again empty: later audio timers run unless killed.
    GenericTools::DelayAudio(Counting(after), 0.5f);
    RunFor(1.f);
    EXPECT_EQ(after, 1);
    GenericTools::KillDelayAudio(); // finished timers are harmless to kill
}

TEST_F(ToolsTest, CountCallsItsActionOnEveryUpdateOfTheCounter) {
    int updates = 0;
    GenericTools::Count(Counting(updates), 0, 10, 0.5f);
    RunFor(0.25f);
    const int halfway = updates;
    EXPECT_GT(halfway, 5);
    RunFor(1.f);
    EXPECT_GT(updates, halfway);
    const int done = updates;
    RunFor(0.5f);
    EXPECT_EQ(updates, done) << "the counter ends after its duration";
}

TEST_F(ToolsTest, TimersWithoutAnActionDoNothingWhenTheyFire) {
    GenericTools::Delay(nullptr, 0.1f);
    GenericTools::RestartDelay(nullptr, 0.1f);
    GenericTools::Count(nullptr, 0, 3, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

// Debounce.

TEST_F(ToolsTest, DebounceAcceptsAtMostOneCallPerWindowForTheWholeGame) {
    struct Call {
        float at;
        bool accepted;
    };
    // The window is measured from the accepted call; calls inside it do not extend it.
    const Call calls[] = {{0.f, true},   {1.f, false},  {1.9f, false}, {2.5f, true},
                          {2.6f, false}, {4.4f, false}, {4.6f, true}};
    float now = 0.f;
    for (const auto& call : calls) {
        SCOPED_TRACE(call.at);
        RunFor(call.at - now);
        now = call.at;
        EXPECT_EQ(GenericTools::IsWaitingBoolTrue(2.f), call.accepted);
    }
}

TEST_F(ToolsTest, DebounceResetRearmsAndIgnoresTheOldWindow) {
    EXPECT_TRUE(GenericTools::IsWaitingBoolTrue(2.f));
    GenericTools::ResetForTests();
    EXPECT_TRUE(GenericTools::IsWaitingBoolTrue(10.f));
    RunFor(3.f);
    EXPECT_FALSE(GenericTools::IsWaitingBoolTrue(2.f))
        << "the window opened before the reset must not re-arm the new one";
}

// Activation.

TEST_F(ToolsTest, SetActiveSwitchesTheObjectAndIgnoresMissingComponents) {
    auto object = engine::SceneObject::Create("cover");
    auto probe = object->AddComponent<ProbeComponent>("cover", nullptr);
    GenericTools::SetActive(probe, false);
    EXPECT_FALSE(object->ActiveSelf());
    GenericTools::SetAllActivation(std::vector<engine::Ref<ProbeComponent>>{probe, {}});
    EXPECT_TRUE(object->ActiveSelf());

    GenericTools::SetActive(engine::Ref<ProbeComponent>{}, true);
    engine::Destroy(object);
    Frame();
    GenericTools::SetActive(probe, true);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

TEST_F(ToolsTest, SetAllActivationOfSceneObjectsSkipsMissingOnes) {
    auto a = engine::SceneObject::Create("a");
    auto b = engine::SceneObject::Create("b");
    GenericTools::SetAllActivation(std::vector<engine::Ref<engine::SceneObject>>{a, {}, b}, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

/// Stands in for any component with the game's `Initialize(gameManager)`.
class Initializable : public engine::Component {
public:
    void Initialize(const engine::Ref<GameManager>& /*gameManager*/) {
        order->push_back(GetSceneObject()->Name());
    }
    std::vector<std::string>* order = nullptr;
};

TEST_F(ToolsTest, InitializeAllInitializesInOrderAndSkipsMissingElements) {
    std::vector<std::string> order;
    std::vector<engine::Ref<Initializable>> list;
    for (const char* name : {"first", "second"}) {
        auto element = engine::SceneObject::Create(name)->AddComponent<Initializable>();
        element->order = &order;
        list.push_back(element);
    }
    list.insert(list.begin() + 1, engine::Ref<Initializable>{});
    GenericTools::InitializeAll(list, engine::Ref<GameManager>{});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// Lists and random picks.

TEST_F(ToolsTest, RandomPicksStayInRangeAndEmptyListsAnswerTheDefault) {
    const std::vector<int> list{4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const int index = GenericTools::GenerateIntegerFromLength(list);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
        EXPECT_TRUE(GenericTools::IsExist(GenericTools::RandomElement(list), list));
    }
    EXPECT_EQ(GenericTools::RandomLength(0), 0) << "an empty range answers its minimum";
    EXPECT_EQ(GenericTools::LastElement(list), 6);

    EXPECT_EQ(GenericTools::RandomElement(std::vector<int>{}), 0);
    EXPECT_FALSE(GenericTools::LastElement(std::vector<engine::Ref<engine::SceneObject>>{}));
    EXPECT_EQ(Log().Count("empty list"), 2);
}

TEST_F(ToolsTest, ListHelpersKeepOrderAndCompareByEquality) {
    std::vector<int> list{1};
    GenericTools::AddMultiple(list, {2, 3});
    std::vector<int> seen;
    GenericTools::DoForAll(list, [&seen](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(GenericTools::IsExist(2, list));
    EXPECT_FALSE(GenericTools::IsExist(7, list));
    EXPECT_TRUE(GenericTools::IsTrue(std::vector<std::string>{"a", "b"}, std::string("b")));
}

TEST_F(ToolsTest, ShowDuplicatesWritesEachRepeatedValueOnceInOrderOfFirstOccurrence) {
    GenericTools::ShowDuplicatesOfList(std::vector<int>{3, 1, 3, 2, 1, 3, 4});
    EXPECT_EQ(Log().Count("Duplicate elements are: 3,1, "), 1);
    GenericTools::ShowDuplicatesOfList(std::vector<std::string>{"x", "y"});
    EXPECT_EQ(Log().Count("Duplicate elements are: , "), 1);
    GenericTools::ShowDuplicatesOfList(std::vector<V2>{V2(1.f, 2.f), V2::Zero, V2(1.f, 2.f)});
    EXPECT_EQ(Log().Count("Duplicate elements are: (1, 2), "), 1);
}

// Conditions and conversions.

TEST_F(ToolsTest, ConditionsCallTheChosenActionOnly) {
    std::string calls;
    const auto note = [&calls](const char* label) { return [&calls, label] { calls += label; }; };
    GenericTools::Invoke(true, note("false;"), note("true;"));
    GenericTools::Invoke(false, note("false;"), note("true;"));
    GenericTools::DoByBool(true, note("T;"), note("F;"));
    GenericTools::DoByBool(false, note("T;"), nullptr);
    EXPECT_EQ(calls, "true;false;T;");
}

TEST(GenericToolsConversions, IntegersAndFlags) {
    struct Row {
        int value;
        bool asBool;
        int flipped;
    };
    const Row rows[] = {{1, true, 0}, {0, false, 1}, {2, false, 1}, {5, false, 1}, {-1, false, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(GenericTools::ToBool(row.value), row.asBool);
        int value = row.value;
        GenericTools::Flip(value);
        EXPECT_EQ(value, row.flipped);
    }
    EXPECT_EQ(GenericTools::ToInt(true), 1);
    EXPECT_EQ(GenericTools::ToInt(false), 0);
    bool flag = false;
    GenericTools::Flip(flag);
    EXPECT_TRUE(flag);
}

TEST_F(ToolsTest, SystemVersionReadsTheSecondPartWithItsPoint) {
    struct Row {
        const char* text;
        float expected;
        bool warns;
    };
    const Row rows[] = {{"12.4.1", 0.4f, false},
                        {"1.25", 0.25f, false},
                        {"17.0.3", 0.f, false},
                        {"12", 0.f, true},
                        {"a.b.c", 0.f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Log().Clear();
        EXPECT_FLOAT_EQ(GenericTools::SystemVersion(row.text), row.expected);
        EXPECT_EQ(Log().Count(engine::LogSeverity::Warning), row.warns ? 1 : 0);
    }
}

TEST_F(ToolsTest, InternetFollowsTheEngineReachability) {
    using engine::NetworkReachability;
    struct Row {
        NetworkReachability reachability;
        bool expected;
    };
    const Row rows[] = {{NetworkReachability::NotReachable, false},
                        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                        {NetworkReachability::ReachableViaLocalAreaNetwork, true}};
    for (const auto& row : rows) {
        engine::Application::SetInternetReachability(row.reachability);
        EXPECT_EQ(GenericTools::isThereInternet(), row.expected);
    }
}

TEST_F(ToolsTest, ScreenRatioIsOneOnTheReferencePhoneShape) {
    engine::Screen::SetSize({1125.f, 2436.f});
    const float ratio = (1125.f / 2436.f - 0.4618f) / 0.1007f * 0.218f + 1.f;
    EXPECT_FLOAT_EQ(GenericTools::IphoneXToCurrentScreenRatio(), ratio);
    EXPECT_NEAR(ratio, 1.f, 1e-3f);
    engine::Screen::SetSize({1080.f, 1920.f});
    EXPECT_NEAR(GenericTools::IphoneXToCurrentScreenRatio(), 1.2177f, 1e-3f);
}

TEST_F(ToolsTest, TodayRewardReadsTheTextUnderTodaysDayOfTheYear) {
    // Noon of March 1st of a leap year: day 61.
    const auto target = *engine::DateTime::FromParts(
        {.year = 2024, .month = 3, .day = 1, .hour = 12}, engine::DateTimeKind::Local);
    engine::DateTime::SetClockOffset(target - engine::DateTime::Now());
    struct Row {
        const char* key;
        bool asText;
        const char* value;
        bool expected;
    };
    const Row rows[] = {{"Day_61", true, "0", false},
                        {"Day_61", false, "1", false}, // only the text "1" counts
                        {"Day_60", true, "1", false},
                        {"Day_61", true, "1", true}};
    EXPECT_FALSE(GenericTools::HasTodayRewardTaken());
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.value);
        engine::StoredPreferences::DeleteAll();
        if (row.asText) {
            engine::StoredPreferences::SetString(row.key, row.value);
        } else {
            engine::StoredPreferences::SetInt(row.key, std::stoi(row.value));
        }
        EXPECT_EQ(GenericTools::HasTodayRewardTaken(), row.expected);
    }
    engine::DateTime::SetClockOffset({});
}

} // namespace
} // namespace game
