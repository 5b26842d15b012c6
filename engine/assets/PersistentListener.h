#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>

namespace engine {

/// A call that an asset binds to an event, such as a button's click: one named operation of a
/// component of the same asset. In an asset it reads
/// `{"ref": "path/to/object", "component": "Type", "operation": "Name"}`, with `"index": n` to
/// pick the n-th component of that type on the object. The component must be of the registered
/// type (or derive from it) and the type must declare the operation; anything else is an error
/// of the asset naming the path.
struct PersistentListener {
    Ref<Component> target;
    /// The operation's name, as the asset gave it.
    std::string operation;
    std::function<void(Component&)> invoke;

    /// Runs the operation; does nothing once the target is gone.
    void Invoke() const {
        if (target && invoke) invoke(*target);
    }
};

template <> struct FieldCodec<PersistentListener> {
    static bool Read(const nlohmann::json& json, PersistentListener& out, BindContext& context);
    static void Copy(const PersistentListener& from, PersistentListener& to,
                     const CloneContext& context);
};

} // namespace engine
