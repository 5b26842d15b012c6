#include "engine/physics/ContactDispatch.h"

#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void ContactDispatch::Deliver(const ContactEvent& event) {
    DeliverTo(event, event.first, event.second);
    DeliverTo(event, event.second, event.first);
}

void ContactDispatch::DeliverTo(const ContactEvent& event, const std::shared_ptr<Collider>& self,
                                const std::shared_ptr<Collider>& other) {
    // A destroyed side has nobody left to hear; asking it for its object would log an error.
    if (!self || self->IsDestroyed()) return;
    auto object = self->GetSceneObject();
    if (!object) return;
    struct Call {
        const ContactEvent& event;
        Component* component;
        const Ref<Collider> other;
    } call{event, nullptr, Ref<Collider>(other)};
    for (const auto& entry : object->AllComponents()) {
        call.component = entry.Get();
        if (!call.component || call.component->IsDestroyed() || !call.component->created_) continue;
        // One captured reference keeps the callable small enough to need no allocation.
        ObjectWorld::Invoke([&call] {
            Component& c = *call.component;
            const bool trigger = call.event.trigger;
            switch (call.event.phase) {
            case ContactPhase::Enter:
                trigger ? c.OnTriggerEnter(call.other) : c.OnCollisionEnter(call.other);
                break;
            case ContactPhase::Stay:
                trigger ? c.OnTriggerStay(call.other) : c.OnCollisionStay(call.other);
                break;
            case ContactPhase::Exit:
                trigger ? c.OnTriggerExit(call.other) : c.OnCollisionExit(call.other);
                break;
            }
        });
    }
}

} // namespace engine
