#include "framework/core/LazyValue.h"

#include "framework/core/StaticState.h"

namespace framework {

void LazyValueBase::RegisterResetOnce(void (*reset)(LazyValueBase&)) {
    if (registered_) return;
    registered_ = true;
    StaticState::Register([this, reset] { reset(*this); });
}

} // namespace framework
