#include "framework/runtime/PauseStateManager.h"

#include "framework/core/ArgumentNullError.h"

namespace framework {

Subject<bool>& PauseStateManager::Paused() {
    static auto* holder = new LazyValue<std::shared_ptr<Subject<bool>>>();
    return *holder->Get([] { return std::make_shared<Subject<bool>>(false); });
}

void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> getter) {
    if (!getter)
        throw ArgumentNullError("externalPauseStateGetter",
                                "You cannot set a null external pause state getter");
    externalPauseStateGetter_ = std::move(getter);
}

void PauseStateManager::RunStartupHook() {
    if (auto manager = Instance()) manager->externalPauseStateGetter_ = [] { return true; };
}

void PauseStateManager::OnApplicationFocus(bool hasFocus) {
    Paused().SetValue(hasFocus ? false : externalPauseStateGetter_());
}

void PauseStateManager::OnApplicationPause(bool paused) {
    Paused().SetValue(paused ? externalPauseStateGetter_() : false);
}

} // namespace framework
