#pragma once

#include "engine/log/EngineLog.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"
#include "framework/core/LazyValue.h"
#include "framework/core/StaticState.h"

#include <atomic>

namespace framework {

/// A component of which the game uses one, on a persistent scene object.
///
/// The first read of `Instance()` looks it up: after shutdown began (application quit or any
/// instance destroyed) it warns "<Type> has already destroyed, returning null." and answers null;
/// otherwise it takes the first active `T` in the loaded scenes, or makes a scene object "[Type]"
/// with a `T` that survives scene loads. The answer is kept for the rest of the process, even
/// once its object is destroyed. The first read must happen on the main thread; later reads are
/// safe from any thread.
template <class T> class SingletonBehaviour : public engine::Component {
public:
    static engine::Ref<T> Instance() { return Holder().Get(&Lookup); }
    static bool IsShuttingDown() { return ShuttingDown(); }

    /// Run when the application quits. Overrides call the base.
    virtual void MarkShuttingDown() { ShuttingDown() = true; }

protected:
    void OnApplicationQuit() override { MarkShuttingDown(); }
    /// The destruction handler. Overrides call the base.
    void OnDestroy() override { ShuttingDown() = true; }

    static std::string SimpleName() { return engine::ReadableTypeName(typeid(T)); }

private:
    static engine::Ref<T> Lookup() {
        if (ShuttingDown()) {
            engine::EngineLog::Warning(SimpleName() + " has already destroyed, returning null.");
            return {};
        }
        if (auto found = engine::SceneObject::FindObjectOfType<T>()) return found;
        auto object = engine::SceneObject::Create("[" + SimpleName() + "]");
        auto component = object->template AddComponent<T>();
        engine::KeepAcrossSceneLoads(object);
        return component;
    }

    static LazyValue<engine::Ref<T>>& Holder() {
        static auto* holder = new LazyValue<engine::Ref<T>>();
        return *holder;
    }
    static std::atomic<bool>& ShuttingDown() {
        static auto& flag = StaticState::NewFlag();
        return flag;
    }
};

} // namespace framework
