#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

#include <memory>
#include <type_traits>

namespace engine {

/// Connects a button's click to a handler of a component, or disconnects it. The component is
/// held weakly, so a click after it is gone does nothing. `token` holds the connection; a
/// missing button connects nothing.
template <class T>
void BindButtonClick(const Ref<Button>& button, SubscriptionToken& token, T& owner,
                     void (std::type_identity_t<T>::*handler)(), bool connect) {
    if (!button) return;
    button->Clicked().Unsubscribe(token);
    token = 0;
    if (!connect) return;
    const std::weak_ptr<T> weak = owner.template Self<T>().Shared();
    token = button->Clicked().Subscribe([weak, handler] {
        if (auto alive = weak.lock()) (alive.get()->*handler)();
    });
}

} // namespace engine
