#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"
#include "framework/core/StaticState.h"

namespace game {

/// The game's scene singleton over the component type T (the game's own, distinct from the
/// framework's singleton base).
///
/// `Instance()` answers the stored instance once created, without further checks. Otherwise it
/// takes the first `T` in the loaded scenes or, when there is none, makes a scene object named
/// after the type that survives scene loads, with a `T` on it. When that component is
/// destroyed, its object goes too and the next access finds or creates a fresh one. A derived
/// type that must survive scene loads also marks its own object when it is created.
///
/// Only the stored instance's destruction clears it. A duplicate's destruction leaves the
/// stored instance alone: a reloaded game scene brings a second `LevelOrder_AB`, and its unload
/// must not take the surviving reader and its fetched order with it.
template <class T> class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        auto& state = State();
        if (state.isCreated) return state.instance;
        if (!state.instance) {
            state.instance = engine::SceneObject::FindObjectOfType<T>();
            if (!state.instance) {
                auto object = engine::SceneObject::Create(engine::ReadableTypeName(typeid(T)));
                engine::KeepAcrossSceneLoads(object);
                state.instance = object->template AddComponent<T>();
            }
        }
        state.isCreated = true;
        return state.instance;
    }
    static bool IsCreated() { return State().isCreated; }

protected:
    /// Overrides call the base.
    void OnDestroy() override {
        auto& state = State();
        if (state.instance.Get() != this) return;
        auto object = state.instance->GetSceneObject();
        if (object) engine::Destroy(object);
        state.instance.Reset();
        state.isCreated = false;
    }

private:
    struct Slot {
        engine::Ref<T> instance;
        bool isCreated = false;
    };
    static Slot& State() {
        static Slot* slot = [] {
            auto* made = new Slot();
            framework::StaticState::Register([made] { *made = Slot{}; });
            return made;
        }();
        return *slot;
    }
};

} // namespace game
