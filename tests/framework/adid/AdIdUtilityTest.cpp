#include "framework/adid/AdIdUtility.h"

#include "engine/native/NativeBridge.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::NativeBridge;
using framework::AdIdUtility;
using testing::ElementsAre;

constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kInfo = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";

/// What the callbacks were answered, and on which thread.
struct Answers {
    std::vector<std::optional<std::string>> ids;
    std::vector<std::thread::id> threads;

    AdIdUtility::Callback Callback() {
        return [this](const std::optional<std::string>& id) {
            ids.push_back(id);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

class AdIdUtilityTest : public framework_testing::FrameworkTest {
protected:
    void SetUp() override { ASSERT_TRUE(framework::MainThreadDispatcher::Instance()); }

    /// A device whose advertising-id client answers `id`.
    static void ScriptDevice(const std::string& id) {
        NativeBridge::Script({.className = AdIdUtility::kPlayerClass,
                              .member = "currentActivity",
                              .objectClass = kActivity});
        NativeBridge::Script({.className = AdIdUtility::kClientClass,
                              .member = "getAdvertisingIdInfo",
                              .objectClass = kInfo});
        NativeBridge::Script({.className = kInfo, .member = "getId", .value = id});
    }

    Answers answers;
};

TEST_F(AdIdUtilityTest, FetchesOnTheMainThreadThroughTheDispatcherAndKeepsTheId) {
    ScriptDevice("ad-id-42");
    std::thread worker([&] { AdIdUtility::FetchAndDo(answers.Callback()); });
    worker.join();
    EXPECT_TRUE(answers.ids.empty());
    EXPECT_TRUE(NativeBridge::Calls().empty());

    Frame();
    EXPECT_THAT(answers.ids, ElementsAre("ad-id-42"));
    EXPECT_THAT(answers.threads, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(NativeBridge::CallLines(),
                ElementsAre("com.quimbly.engine.Player.currentActivity",
                            std::string(AdIdUtility::kClientClass) +
                                ".getAdvertisingIdInfo(android.app.Activity#1)",
                            std::string(kInfo) + "#2.getId()"));

    // Kept: answered at once on the caller's thread, without a native call.
    NativeBridge::ClearCalls();
    std::thread::id caller;
    std::thread again([&] {
        caller = std::this_thread::get_id();
        AdIdUtility::FetchAndDo(answers.Callback());
    });
    again.join();
    EXPECT_THAT(answers.ids, ElementsAre("ad-id-42", "ad-id-42"));
    EXPECT_EQ(answers.threads.back(), caller);
    AdIdUtility::FetchAndDo({});
    Frame();
    EXPECT_TRUE(NativeBridge::Calls().empty());
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(AdIdUtilityTest, TwoCallsBeforeTheFirstFetchEndsEachFetchAndBothGetTheId) {
    ScriptDevice("ad-id-7");
    AdIdUtility::FetchAndDo(answers.Callback());
    AdIdUtility::FetchAndDo(answers.Callback());
    Frame();
    EXPECT_THAT(answers.ids, ElementsAre("ad-id-7", "ad-id-7"));
    // The second fetch reuses the activity and the info object.
    EXPECT_THAT(NativeBridge::CallLines(),
                ElementsAre("com.quimbly.engine.Player.currentActivity",
                            std::string(AdIdUtility::kClientClass) +
                                ".getAdvertisingIdInfo(android.app.Activity#1)",
                            std::string(kInfo) + "#2.getId()", std::string(kInfo) + "#2.getId()"));
}

TEST_F(AdIdUtilityTest, AFailingNativeCallAnswersNoneAndTheNextCallFetchesWhatIsMissing) {
    const std::string activityCall = "com.quimbly.engine.Player.currentActivity";
    const std::string infoCall = std::string(AdIdUtility::kClientClass) + ".getAdvertisingIdInfo(";
    struct Row {
        const char* name;
        /// Scripts the one failing call on a working device.
        std::function<void()> script;
        /// The error the log shows.
        std::string error;
        /// Calls of the retry once the device works, up to their arguments: only what is
        /// still missing is asked again.
        std::vector<std::string> retryCalls;
    };
    const Row rows[] = {
        {"activity throws",
         [] {
             NativeBridge::Script({.className = AdIdUtility::kPlayerClass,
                                   .member = "currentActivity",
                                   .error = "java.lang.IllegalStateException: no activity"});
         },
         "java.lang.IllegalStateException: no activity",
         {activityCall, infoCall, kInfo}},
        {"client throws",
         [] {
             NativeBridge::Script(
                 {.className = AdIdUtility::kClientClass,
                  .member = "getAdvertisingIdInfo",
                  .error = "java.io.IOException: Google Play services not available"});
         },
         "java.io.IOException: Google Play services not available",
         {infoCall, kInfo}},
        {"client answers no info object",
         [] {
             NativeBridge::Script(
                 {.className = AdIdUtility::kClientClass, .member = "getAdvertisingIdInfo"});
         },
         "java.lang.NullPointerException: 'getId' on a null object reference",
         {infoCall, kInfo}},
        {"getId throws",
         [] {
             NativeBridge::Script({.className = kInfo,
                                   .member = "getId",
                                   .error = "java.lang.SecurityException: denied"});
         },
         "java.lang.SecurityException: denied",
         {kInfo}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Log().Clear();
        answers = {};
        ScriptDevice("ad-id-9");
        row.script();
        AdIdUtility::FetchAndDo(answers.Callback());
        Frame();
        EXPECT_THAT(answers.ids, ElementsAre(std::nullopt));
        EXPECT_THAT(Journal(AdIdUtility::kLoggerName),
                    ElementsAre("E|" + Plain("Error while fetching Ad ID")));
        EXPECT_THAT(Journal(""), ElementsAre("X|runtime_error: " + row.error));

        NativeBridge::ClearCalls();
        ScriptDevice("ad-id-9");
        AdIdUtility::FetchAndDo(answers.Callback());
        Frame();
        EXPECT_THAT(answers.ids, ElementsAre(std::nullopt, "ad-id-9"));
        const auto calls = NativeBridge::CallLines();
        ASSERT_EQ(calls.size(), row.retryCalls.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_THAT(calls[i], testing::StartsWith(row.retryCalls[i]));
    }
}

} // namespace
