#pragma once

#include "engine/object/Component.h"

#include <functional>

namespace services {

/// A consent prompt the consent module opens: the module calls `Initialize()` right after
/// creating it, then sets `OnPromptDismissed`, which the prompt calls once when it is dismissed.
class ConsentPromptViewBase : public engine::Component {
public:
    std::function<void()> OnPromptDismissed;

    virtual void Initialize() = 0;

protected:
    /// Calls `OnPromptDismissed` when set.
    void NotifyPromptDismissed() {
        if (OnPromptDismissed) OnPromptDismissed();
    }
};

} // namespace services
