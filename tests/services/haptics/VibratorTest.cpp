/*
 * Checks which Android calls each kind of vibration leads to, for API levels from 25 to 33 and for
 * devices that lack a vibrator, amplitude control or haptic feedback. A test scripts an
 * AndroidDevice, calls the vibration code and compares the recorded actions in order. Further
 * tests cover the settings switch, timed presets, compositions and the debug lines on other
 * platforms. The recorded calls are shared state, so tests with several rounds either clear them
 * or expect the sum.
 */
#include "services/haptics/Vibrator.h"

#include "engine/application/Application.h"
#include "engine/native/NativeBridge.h"
#include "services/haptics/android/HapticFeedback.h"
#include "services/haptics/android/VibrationEffect.h"
#include "services/haptics/android/VibrationEffectComposition.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/haptics/AndroidDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_haptics::AndroidDevice;

class VibratorTest : public framework_testing::FrameworkTest {
protected:
    // An empty settings object: the tests run with the defaults unless they write the file again
    // before the first vibration.
    VibratorTest() { WriteResource("Config/VibratorConfig", nlohmann::json::object()); }

    // Changes the platform alone and keeps the other facts, as Reset takes a complete set.
    static void SetPlatform(engine::RuntimePlatform platform) {
        auto facts = engine::Application::Facts();
        facts.platform = platform;
        engine::Application::Reset(facts);
    }
};

// One device, one vibration type and the full list of calls expected from them; an empty list
// means that nothing may act.
struct CallRow {
    const char* name;
    AndroidDevice device;
    VibrationType type;
    std::vector<std::string> actions;
};

// Found by GoogleTest through the namespace of CallRow; a failing case is then reported by its
// name.
void PrintTo(const CallRow& row, std::ostream* os) {
    *os << row.name;
}

class VibratorCalls : public VibratorTest, public ::testing::WithParamInterface<CallRow> {};

TEST_P(VibratorCalls, FollowTheApiLevelsPath) {
    GetParam().device.Script();
    Vibrator::Vibrate(GetParam().type);
    EXPECT_EQ(AndroidDevice::Actions(), GetParam().actions);
}

// A std::string rather than a literal, so that + can join it with the text around it.
const std::string kVibrationEffect = "android.os.VibrationEffect";

// From API 29 on a predefined effect plays and no view feedback is asked for. From 26 to 28 the
// view feedback comes first and a one-shot of 150 follows, with amplitude -1, or 255 when the
// device has no amplitude control. At 25 the plain vibrate(150) replaces the one-shot. If the
// feedback is refused or throws, the sequence ends there. Without a vibrator, API 29 does nothing
// at all, while API 25 still gives the feedback.
INSTANTIATE_TEST_SUITE_P(
    Vibrator, VibratorCalls,
    ::testing::Values(CallRow{"Api29HeavyPlaysThePredefinedHeavyClick",
                              {.apiLevel = 29},
                              VibrationType::Heavy,
                              {"createPredefined(5)", "vibrate(" + kVibrationEffect + ")"}},
                      CallRow{"Api33LightPlaysThePredefinedTick",
                              {.apiLevel = 33},
                              VibrationType::Light,
                              {"createPredefined(2)", "vibrate(" + kVibrationEffect + ")"}},
                      CallRow{"Api29WithoutVibratorDoesNotFallBack",
                              {.apiLevel = 29, .hasVibrator = false},
                              VibrationType::Heavy,
                              {}},
                      CallRow{"Api28MediumFeedbackThenOneShot",
                              {.apiLevel = 28},
                              VibrationType::Medium,
                              {"performHapticFeedback(1, 2)", "createOneShot(150, -1)",
                               "vibrate(" + kVibrationEffect + ")"}},
                      CallRow{"Api27WithoutAmplitudeControlSends255",
                              {.apiLevel = 27, .hasAmplitudeControl = false},
                              VibrationType::Medium,
                              {"performHapticFeedback(1, 2)", "createOneShot(150, 255)",
                               "vibrate(" + kVibrationEffect + ")"}},
                      CallRow{"Api27RefusedFeedbackVibratesNothing",
                              {.apiLevel = 27, .viewPerformsFeedback = false},
                              VibrationType::Soft,
                              {"performHapticFeedback(0, 2)"}},
                      CallRow{"Api26RigidFeedbackThenOneShot",
                              {.apiLevel = 26},
                              VibrationType::Rigid,
                              {"performHapticFeedback(1, 2)", "createOneShot(150, -1)",
                               "vibrate(" + kVibrationEffect + ")"}},
                      CallRow{"Api25FeedbackThenLegacyVibration",
                              {.apiLevel = 25},
                              VibrationType::Selection,
                              {"performHapticFeedback(0, 2)", "vibrate(150)"}},
                      CallRow{"Api25WithoutVibratorOnlyTheFeedback",
                              {.apiLevel = 25, .hasVibrator = false},
                              VibrationType::Light,
                              {"performHapticFeedback(0, 2)"}},
                      CallRow{"FailingFeedbackVibratesNothing",
                              {.apiLevel = 27, .feedbackError = "view gone"},
                              VibrationType::Medium,
                              {"performHapticFeedback(1, 2)"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The second argument, the flag to ignore the global setting, is sent at API 32 and left out at
// 33, where the call has one argument.
TEST_F(VibratorTest, TheFeedbackIgnoresTheGlobalSettingUpToApi32) {
    for (const auto& [api, expected] : {std::pair{32, "performHapticFeedback(1, 2)"},
                                        std::pair{33, "performHapticFeedback(1)"}}) {
        SCOPED_TRACE(api);
        ResetFramework();
        // Without this the second round would also see the call of the first, and ElementsAre
        // expects exactly one.
        engine::NativeBridge::ClearCalls();
        AndroidDevice{.apiLevel = api}.Script();
        EXPECT_TRUE(HapticFeedback::Feedback(HapticFeedbackConstants::VIRTUAL_KEY));
        EXPECT_THAT(AndroidDevice::Actions(), ElementsAre(expected));
    }
}

// The error thrown by the view must not reach the caller; it becomes a log line and a false
// result.
TEST_F(VibratorTest, AFailingFeedbackIsLoggedAtFatalAndAnswersFalse) {
    AndroidDevice{.apiLevel = 27, .feedbackError = "view gone"}.Script();
    EXPECT_FALSE(HapticFeedback::Feedback(HapticFeedbackConstants::LONG_PRESS));
    // A Fatal line is an error line marked "[!]".
    EXPECT_THAT(
        Journal("Vibrator"),
        Contains("E|[!] " + Plain("Error occurred while calling \"performHapticFeedback\"")));
}

// The result tells whether the API level offers predefined effects, not whether anything vibrated:
// at 29 it is true even without a vibrator, at 28 it is false.
TEST_F(VibratorTest, PredefinedAnswersTrueWhateverTheInnerCallDidAndFalseBelowApi29) {
    AndroidDevice{.apiLevel = 29, .hasVibrator = false}.Script();
    EXPECT_TRUE(VibrationEffect::VibratePredefined(0));
    ResetFramework();
    AndroidDevice{.apiLevel = 28}.Script();
    EXPECT_FALSE(VibrationEffect::VibratePredefined(0));
    EXPECT_THAT(AndroidDevice::Actions(), IsEmpty());
}

TEST_F(VibratorTest, TheOneShotAmplitudeMustLieBetweenMinusOneAnd255) {
    AndroidDevice{}.Script();
    // The nearest values outside the range; both limits themselves are accepted further down.
    for (int amplitude : {-2, 256}) {
        SCOPED_TRACE(amplitude);
        try {
            VibrationEffect::VibrateOneShot(100, amplitude);
            // Reached only if no exception came, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "amplitude: amplitude must be between -1 and 255");
        }
    }
    EXPECT_TRUE(VibrationEffect::VibrateOneShot(100, -1));
    EXPECT_TRUE(VibrationEffect::VibrateOneShot(100, 255));
    // One bad entry is enough: 100 is in range, 300 is not, and the whole waveform is rejected.
    EXPECT_THROW(VibrationEffect::VibrateWaveform({10, 20}, {100, 300}, -1), std::out_of_range);
}

TEST_F(VibratorTest, WaveformsSendAmplitudesOnlyWithAmplitudeControl) {
    AndroidDevice{.hasAmplitudeControl = false}.Script();
    // The 300 that is rejected on a device with amplitude control passes here, because the
    // amplitudes are dropped and only the timings and the repeat index are sent.
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({10, 20}, {100, 300}, -1));
    // The new script replaces the earlier answer without a reset, and the calls of both rounds
    // stay in the list.
    AndroidDevice{}.Script();
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({10, 20}, {100, 200}, 0));
    EXPECT_THAT(AndroidDevice::Actions(),
                ElementsAre("createWaveform([10, 20], -1)", "vibrate(" + kVibrationEffect + ")",
                            "createWaveform([10, 20], [100, 200], 0)",
                            "vibrate(" + kVibrationEffect + ")"));
}

// The legacy service takes no amplitude, so the 10 of the one-shot is dropped and "vibrate(40)"
// remains.
TEST_F(VibratorTest, EffectsBelowApi26UseTheLegacyService) {
    AndroidDevice{.apiLevel = 25}.Script();
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({10, 20}, 1));
    EXPECT_TRUE(VibrationEffect::VibrateOneShot(40, 10));
    EXPECT_THAT(AndroidDevice::Actions(), ElementsAre("vibrate([10, 20], 1)", "vibrate(40)"));
}

TEST_F(VibratorTest, TheSwitchIsReadOnceFromTheSettings) {
    WriteResource("Config/VibratorConfig", {{"Enabled", false}});
    AndroidDevice{}.Script();
    // The first use reads the settings. Writing Enabled as true afterwards changes nothing,
    // because the value is kept.
    Vibrator::Vibrate(VibrationType::Heavy);
    WriteResource("Config/VibratorConfig", {{"Enabled", true}});
    Vibrator::Vibrate(VibrationType::Heavy);
    Vibrator::VibratePreset(VibrationPreset::Success);
    // A preset can play steps later, so time has to pass before the empty list proves that none
    // was scheduled.
    RunFor(1.f);
    EXPECT_THAT(AndroidDevice::Actions(), IsEmpty());
    // The setter overrides the value kept from the settings, and the next vibration plays.
    Vibrator::SetEnabled(true);
    Vibrator::Vibrate(VibrationType::Heavy);
    EXPECT_THAT(AndroidDevice::Actions(),
                ElementsAre("createPredefined(5)", "vibrate(" + kVibrationEffect + ")"));
}

// The first step plays within the call itself. The second is still missing after 0.1 seconds and
// has played after 0.2, so its delay lies between the two.
TEST_F(VibratorTest, APresetPlaysItsStepsAfterTheirDelays) {
    AndroidDevice{}.Script();
    Vibrator::VibratePreset(VibrationPreset::Success);
    EXPECT_THAT(AndroidDevice::Actions(),
                ElementsAre("createPredefined(2)", "vibrate(" + kVibrationEffect + ")"));
    RunFor(0.1f);
    EXPECT_EQ(AndroidDevice::Actions().size(), 2u);
    RunFor(0.1f);
    // The list holds both steps, since nothing was cleared in between: two calls for each step
    // make four.
    EXPECT_THAT(AndroidDevice::Actions(),
                ElementsAre("createPredefined(2)", "vibrate(" + kVibrationEffect + ")",
                            "createPredefined(5)", "vibrate(" + kVibrationEffect + ")"));
    engine::NativeBridge::ClearCalls();
    // An empty sequence is allowed and makes no calls, even after a second.
    Vibrator::VibrateSequence({});
    RunFor(1.f);
    EXPECT_THAT(AndroidDevice::Actions(), IsEmpty());
}

// A preset is written as one line with its name, not as the vibrations it consists of.
TEST_F(VibratorTest, OtherPlatformsWriteADebugLine) {
    SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Vibrator::Vibrate(VibrationType::Light);
    Vibrator::VibratePreset(VibrationPreset::Error);
    EXPECT_THAT(Lines("Vibrator"),
                ElementsAre(Plain("Vibrated: Light"), Plain("Vibration preset: Error")));
    EXPECT_FALSE(Vibrator::CanVibrate());
    EXPECT_THAT(AndroidDevice::Actions(), IsEmpty());
}

// The four steps cover each mix of scale and delay. A scale can go alone, but a delay needs a
// scale before it in the argument list, so the 30 of the last step is dropped and
// "addPrimitive(3)" is sent.
TEST_F(VibratorTest, ACompositionSendsScaleAndDelayOnlyTogether) {
    AndroidDevice{.apiLevel = 30}.Script();
    EXPECT_TRUE(Vibrator::CanVibrate());
    // Taken after CanVibrate, so objects that call may keep are already counted. The equal number
    // at the end shows that the composition releases the native objects it makes.
    const int liveBefore = engine::NativeBridge::LiveObjectCount();
    VibrationEffectComposition::VibrateComposite(
        {{VibrationEffectCompositionConstants::PRIMITIVE_CLICK, std::nullopt, std::nullopt},
         {VibrationEffectCompositionConstants::PRIMITIVE_THUD, 0.5f, std::nullopt},
         {VibrationEffectCompositionConstants::PRIMITIVE_TICK, 0.25f, 20},
         {VibrationEffectCompositionConstants::PRIMITIVE_SPIN, std::nullopt, 30}});
    EXPECT_THAT(AndroidDevice::Actions(),
                ElementsAre("startComposition()", "addPrimitive(1)", "addPrimitive(2, 0.5)",
                            "addPrimitive(7, 0.25, 20)", "addPrimitive(3)", "compose()",
                            "vibrate(" + kVibrationEffect + ")"));
    EXPECT_EQ(engine::NativeBridge::LiveObjectCount(), liveBefore);
    ResetFramework();
    engine::NativeBridge::ClearCalls();
    // Compositions are not used at API 29: not even startComposition may be called.
    AndroidDevice{.apiLevel = 29}.Script();
    VibrationEffectComposition::VibrateComposite({{}});
    EXPECT_THAT(AndroidDevice::Actions(), IsEmpty());
}

// No frame runs between the two calls, so the module must be ready when Initialize returns.
TEST_F(VibratorTest, StartsAtOnce) {
    Vibrator::Instance().Initialize();
    EXPECT_TRUE(Vibrator::Instance().Ready());
}

} // namespace
} // namespace services
