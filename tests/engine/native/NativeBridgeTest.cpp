#include "engine/native/NativeBridge.h"

#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr const char* kPlayer = "com.quimbly.engine.Player";
constexpr const char* kVersion = "android.os.Build$VERSION";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kVibrator = "android.os.Vibrator";

class NativeBridgeTest : public testing_support::EngineTest {
protected:
    /// A device at an API level with a vibrator, as the haptics module sees it.
    void ScriptDevice(int apiLevel) {
        NativeBridge::Script({.className = kVersion, .member = "SDK_INT", .value = apiLevel});
        NativeBridge::Script(
            {.className = kPlayer, .member = "currentActivity", .objectClass = kActivity});
        NativeBridge::Script({.className = kActivity,
                              .member = "getSystemService",
                              .args = std::vector<NativeValue>{"vibrator"},
                              .objectClass = kVibrator});
        NativeBridge::Script({.className = kVibrator, .member = "hasVibrator", .value = true});
    }
};

TEST_F(NativeBridgeTest, AnswersScriptedFieldsAndMethodsAndRecordsEveryCall) {
    ScriptDevice(29);
    EXPECT_EQ(NativeBridge::GetStaticField(kVersion, "SDK_INT").value.AsInt(), 29);
    auto activity = NativeBridge::GetStaticField(kPlayer, "currentActivity").value.AsObject();
    ASSERT_FALSE(activity.IsNull());
    EXPECT_EQ(activity.className, kActivity);
    auto vibrator = NativeBridge::Call(activity, "getSystemService", "vibrator").value.AsObject();
    EXPECT_EQ(vibrator.className, kVibrator);
    EXPECT_TRUE(NativeBridge::Call(vibrator, "hasVibrator").value.AsBool());
    // Other arguments do not match the scripted answer.
    EXPECT_TRUE(NativeBridge::Call(activity, "getSystemService", "audio").value.IsNull());
    auto effect = NativeBridge::CallStatic("android.os.VibrationEffect", "createOneShot",
                                           std::int64_t{150}, -1);
    ASSERT_TRUE(effect.Ok());

    EXPECT_THAT(NativeBridge::CallLines(),
                ElementsAre("android.os.Build$VERSION.SDK_INT",
                            "com.quimbly.engine.Player.currentActivity",
                            "android.app.Activity#1.getSystemService(\"vibrator\")",
                            "android.os.Vibrator#2.hasVibrator()",
                            "android.app.Activity#1.getSystemService(\"audio\")",
                            "android.os.VibrationEffect.createOneShot(150, -1)"));
    auto calls = NativeBridge::Calls();
    EXPECT_EQ(calls[2].kind, NativeCallKind::Call);
    EXPECT_EQ(calls[2].object, activity);
    EXPECT_EQ(calls[5].args, (std::vector<NativeValue>{std::int64_t{150}, -1}));
}

TEST_F(NativeBridgeTest, UnscriptedCallsSucceedWithNothing) {
    struct Row {
        const char* name;
        NativeResult result;
    };
    const Row rows[] = {
        {"static field", NativeBridge::GetStaticField("android.R$id", "content")},
        {"static method", NativeBridge::CallStatic("android.os.Looper", "prepare")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.result.Ok());
        EXPECT_TRUE(row.result.value.IsNull());
        EXPECT_EQ(row.result.value.AsInt(7), 7);
    }
    auto created = NativeBridge::New("android.os.Handler", 1);
    ASSERT_TRUE(created.Ok());
    EXPECT_EQ(created.value.AsObject().className, "android.os.Handler");
    EXPECT_EQ(NativeBridge::CallLines().back(), "new android.os.Handler(1)");
}

TEST_F(NativeBridgeTest, ScriptedThrowsAreFailureResults) {
    NativeBridge::Script({.className = "com.google.android.gms.ads.identifier.AdvertisingIdClient",
                          .member = "getAdvertisingIdInfo",
                          .error = "java.io.IOException: Google Play services not available"});
    NativeBridge::Script({.className = "android.os.VibrationEffect",
                          .member = NativeBridge::kConstructor,
                          .error = "java.lang.ClassNotFoundException"});
    auto info =
        NativeBridge::CallStatic("com.google.android.gms.ads.identifier.AdvertisingIdClient",
                                 "getAdvertisingIdInfo", NativeObject{});
    EXPECT_FALSE(info.Ok());
    EXPECT_EQ(info.error, "java.io.IOException: Google Play services not available");
    EXPECT_TRUE(info.value.IsNull());
    auto effect = NativeBridge::New("android.os.VibrationEffect");
    EXPECT_FALSE(effect.Ok());
    EXPECT_EQ(NativeBridge::LiveObjectCount(), 0);
    EXPECT_EQ(NativeBridge::Calls().size(), 2u);
}

TEST_F(NativeBridgeTest, TheLatestMatchingAnswerWins) {
    const char* client = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    NativeBridge::Script({.className = client,
                          .member = "getAdvertisingIdInfo",
                          .error = "java.io.IOException: not yet"});
    EXPECT_FALSE(NativeBridge::CallStatic(client, "getAdvertisingIdInfo").Ok());
    NativeBridge::Script({.className = client,
                          .member = "getAdvertisingIdInfo",
                          .objectClass = "AdvertisingIdClient$Info"});
    NativeBridge::Script(
        {.className = "AdvertisingIdClient$Info", .member = "getId", .value = "ad-id-42"});
    auto info = NativeBridge::CallStatic(client, "getAdvertisingIdInfo").value.AsObject();
    EXPECT_EQ(NativeBridge::Call(info, "getId").value.AsString(), "ad-id-42");
}

TEST_F(NativeBridgeTest, CallsOnNullOrReleasedObjectsFail) {
    auto effect = NativeBridge::New("android.os.VibrationEffect").value.AsObject();
    EXPECT_EQ(NativeBridge::LiveObjectCount(), 1);
    NativeBridge::Release(effect);
    EXPECT_EQ(NativeBridge::LiveObjectCount(), 0);
    struct Row {
        const char* name;
        NativeResult result;
    };
    const Row rows[] = {
        {"released object", NativeBridge::Call(effect, "describeContents")},
        {"null object", NativeBridge::Call(NativeObject{}, "getId")},
        {"field of a null object", NativeBridge::GetField(NativeObject{}, "id")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.result.Ok());
        EXPECT_THAT(row.result.error, ::testing::HasSubstr("NullPointerException"));
    }
    EXPECT_EQ(NativeBridge::CallLines()[1], "release android.os.VibrationEffect#1");
}

TEST_F(NativeBridgeTest, ValuesReadAsTheirKindOrTheFallback) {
    EXPECT_EQ(NativeValue(2.9).AsInt(), 2);
    EXPECT_EQ(NativeValue(3).AsDouble(), 3.0);
    EXPECT_EQ(NativeValue("text").AsInt(-1), -1);
    EXPECT_FALSE(NativeValue(1).AsBool());
    EXPECT_EQ(NativeValue(std::vector<std::int64_t>{0, 150, 100}).ToString(), "[0, 150, 100]");
    EXPECT_EQ(NativeValue().ToString(), "null");
}

TEST_F(NativeBridgeTest, ClearingTheRecordKeepsTheAnswers) {
    ScriptDevice(27);
    NativeBridge::GetStaticField(kVersion, "SDK_INT");
    NativeBridge::ClearCalls();
    EXPECT_TRUE(NativeBridge::Calls().empty());
    EXPECT_EQ(NativeBridge::GetStaticField(kVersion, "SDK_INT").value.AsInt(), 27);
}

} // namespace
} // namespace engine
