/*
 * Sends a feedback constant to the player view and turns a `std::exception` on the way into a log
 * entry and false, so callers need no handler.
 */
#include "services/haptics/android/HapticFeedback.h"

#include "framework/log/Extensions.h"
#include "framework/log/SourcedError.h"
#include "services/haptics/android/CommonClasses.h"

namespace services {

bool HapticFeedback::Feedback(HapticFeedbackConstants key) {
    constexpr const char* kMethod = "performHapticFeedback";
    const int code = static_cast<int>(key);
    try {
        // The view lookup can throw as well, so it sits inside the try block.
        const auto view = CommonClasses::PlayerView();
        // An API level that could not be read counts as 0 and takes the flagged call.
        const auto answer =
            CommonClasses::SupportOverrideGlobalSetting()
                ? engine::NativeBridge::Call(view, kMethod, code, kFlagIgnoreGlobalSetting)
                : engine::NativeBridge::Call(view, kMethod, code);
        return CommonClasses::Checked(answer).AsBool();
    } catch (const std::exception& error) {
        framework::Utilities::Extensions::Log(framework::SourcedError("Vibrator", error.what()),
                                              std::string("Error occurred while calling \"") +
                                                  kMethod + "\"");
        return false;
    }
}

} // namespace services
