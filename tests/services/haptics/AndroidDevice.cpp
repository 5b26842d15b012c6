/*
 * Sets up scripted answers for the Java calls made by the haptics code and turns the recorded
 * calls into short text. Script goes first and registers the device's properties with the native
 * bridge; the code under test then runs, and Actions reads what it called. Both work on the
 * bridge's static state, so calls pile up across devices until a test clears them.
 */
#include "tests/services/haptics/AndroidDevice.h"

#include "engine/native/NativePlayer.h"
#include "services/haptics/android/CommonClasses.h"
#include "services/haptics/android/VibrationEffectComposition.h"

#include <set>
#include <variant>

namespace testing_haptics {

// Each answer names the class of the object it returns, and the next answer is registered for that
// class. The view is reached this way: activity, then frame layout, then player view.
void AndroidDevice::Script() const {
    using engine::NativeBridge;
    using services::CommonClasses;
    const std::string effect = CommonClasses::kVibrationEffectClass;
    NativeBridge::Script({.className = engine::NativePlayer::kClass,
                          .member = "currentActivity",
                          .objectClass = "android.app.Activity"});
    NativeBridge::Script({.className = "android.app.Activity",
                          .member = "getSystemService",
                          .objectClass = kVibratorClass});
    NativeBridge::Script(
        {.className = CommonClasses::kRIdClass, .member = "content", .value = 16908290});
    NativeBridge::Script({.className = "android.app.Activity",
                          .member = "findViewById",
                          .objectClass = "android.widget.FrameLayout"});
    NativeBridge::Script({.className = "android.widget.FrameLayout",
                          .member = "getChildAt",
                          .objectClass = kPlayerViewClass});
    NativeBridge::Script({.className = kPlayerViewClass,
                          .member = "performHapticFeedback",
                          .value = viewPerformsFeedback,
                          .error = feedbackError});
    NativeBridge::Script(
        {.className = CommonClasses::kBuildVersionClass, .member = "SDK_INT", .value = apiLevel});
    NativeBridge::Script(
        {.className = kVibratorClass, .member = "hasVibrator", .value = hasVibrator});
    NativeBridge::Script({.className = kVibratorClass,
                          .member = "hasAmplitudeControl",
                          .value = hasAmplitudeControl});
    // The factories answer with an object of the effect class itself, so a later vibrate call
    // shows that class as its argument.
    for (const char* factory : {"createPredefined", "createOneShot", "createWaveform"})
        NativeBridge::Script({.className = effect, .member = factory, .objectClass = effect});
    NativeBridge::Script({.className = effect,
                          .member = "startComposition",
                          .objectClass = services::VibrationEffectComposition::kCompositionClass});
    NativeBridge::Script({.className = services::VibrationEffectComposition::kCompositionClass,
                          .member = "compose",
                          .objectClass = "android.os.VibrationEffect$Composed"});
    NativeBridge::Script(
        {.className = "java.lang.Class", .member = "forName", .objectClass = "java.lang.Class"});
    // The composed effect has a class of its own; the cast turns it into the plain effect class,
    // so composed effects also read as "vibrate(android.os.VibrationEffect)".
    NativeBridge::Script({.className = "java.lang.Class", .member = "cast", .objectClass = effect});
}

// Keeps the order of the calls, since the tests compare whole sequences.
std::vector<std::string> AndroidDevice::Actions() {
    // Queries such as hasVibrator or getSystemService are left out, so a test does not depend on
    // how often the code asks.
    static const std::set<std::string> acting{
        "createPredefined",      "createOneShot", "createWaveform",
        "performHapticFeedback", "vibrate",       "cancel",
        "startComposition",      "addPrimitive",  "compose"};
    std::vector<std::string> actions;
    for (const auto& call : engine::NativeBridge::Calls()) {
        if (!acting.contains(call.member)) continue;
        std::string text = call.member + "(";
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            if (i) text += ", ";
            const auto& arg = call.args[i];
            // Objects are shown by class because they have no value to compare; other arguments
            // use their own text, as in "createOneShot(150, -1)".
            text += std::holds_alternative<engine::NativeObject>(arg.Raw())
                        ? arg.AsObject().className
                        : arg.ToString();
        }
        actions.push_back(text + ")");
    }
    return actions;
}

} // namespace testing_haptics
