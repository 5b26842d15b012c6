// Stands in for the rating prompt's facade with the least its callers need for now.
#pragma once

#include <functional>

namespace services {

/// The rating prompt's facade.
class Plaudo {
public:
    /// With the stored preference "DontAskAgain" set, calls `onDismiss` at once. Otherwise it
    /// asks for the platform's review flow; there is none yet, so the failed request is logged
    /// and `onDismiss` is not called.
    static void RequestJudgement(const std::function<void()>& onDismiss);
};

} // namespace services
