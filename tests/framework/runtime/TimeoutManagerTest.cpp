#include "framework/runtime/TimeoutManager.h"

#include "engine/time/Time.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

namespace {

using framework::TimeoutCallback;
using framework::TimeoutManager;
using testing::ElementsAre;
using testing::IsEmpty;

class TimeoutManagerTest : public framework_testing::FrameworkTest {
protected:
    void SetUp() override { timeouts = TimeoutManager::Instance(); }

    /// A listener of owner `who` that records "<who>@<seconds>".
    TimeoutCallback Listener(const std::string& who) {
        return TimeoutCallback{
            .owner = &journal, .operation = who, .action = [this, who] {
                journal.push_back(
                    who + "@" +
                    std::to_string(static_cast<int>(engine::Time::RealtimeSinceStartup() + 0.01)));
            }};
    }

    engine::Ref<TimeoutManager> timeouts;
    std::vector<std::string> journal;
};

TEST_F(TimeoutManagerTest, FirstListenerOpensATenSecondWindowThatServesEveryListenerOnce) {
    const std::string context(TimeoutManager::InitializationContext);
    EXPECT_TRUE(engine::SceneObject::Find("[TimeoutManager]"));
    timeouts->StartListeningForTimeout(context, Listener("first"));
    RunFor(4.f);
    timeouts->StartListeningForTimeout(context, Listener("second"));
    timeouts->StartListeningForTimeout(context, Listener("second"));
    timeouts->StartListeningForTimeout(context, Listener("withdrawn"));
    timeouts->StopListeningForTimeout(context,
                                      TimeoutCallback{.owner = &journal, .operation = "withdrawn"});
    // Real time: the game's time scale does not hold the window open.
    engine::Time::SetScale(0.f);
    RunFor(5.9f);
    EXPECT_FALSE(timeouts->HasTimedOut(context));
    EXPECT_THAT(journal, IsEmpty());
    RunFor(0.2f);
    EXPECT_TRUE(timeouts->HasTimedOut(context));
    EXPECT_THAT(journal, ElementsAre("first@10", "second@10"));

    timeouts->StartListeningForTimeout(context, Listener("late"));
    timeouts->StartListeningForTimeout(context, TimeoutCallback{.owner = &journal});
    RunFor(20.f);
    EXPECT_THAT(journal, ElementsAre("first@10", "second@10", "late@10"));
}

TEST_F(TimeoutManagerTest, ReArmedContextIsRaisedByEachTimer) {
    timeouts->CreateContext("Ads", 10.f);
    RunFor(5.f);
    timeouts->StartListeningForTimeout("Ads", Listener("between"));
    timeouts->CreateContext("Ads", 10.f);
    RunFor(5.1f);
    EXPECT_THAT(journal, ElementsAre("between@10"));
    timeouts->ResetTimeout("Ads");
    EXPECT_FALSE(timeouts->HasTimedOut("Ads"));
    timeouts->StartListeningForTimeout("Ads", Listener("after reset"));
    RunFor(5.f);
    EXPECT_THAT(journal, ElementsAre("between@10", "after reset@15"));
}

TEST_F(TimeoutManagerTest, UnknownNamesAreNeitherTimedOutNorChanged) {
    timeouts->ResetTimeout("Unknown");
    timeouts->StopListeningForTimeout("Unknown", Listener("x"));
    EXPECT_FALSE(timeouts->HasTimedOut("Unknown"));
    RunFor(11.f);
    EXPECT_FALSE(timeouts->HasTimedOut("Unknown"));
}

} // namespace
