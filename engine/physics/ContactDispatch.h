#pragma once

#include <memory>

namespace engine {

class Collider;

enum class ContactPhase { Enter, Stay, Exit };

/// One contact report between two colliders, waiting for delivery.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    /// A trigger report (either collider is a trigger) or a collision report.
    bool trigger = false;
    std::shared_ptr<Collider> first;
    std::shared_ptr<Collider> second;
};

/// Hands contact reports to the trigger and collision callbacks of components.
class ContactDispatch {
public:
    /// Calls the event's callback on the components of both colliders' objects, the first's
    /// then the second's, each passing the other collider. Components that were never created
    /// or were destroyed are passed over; disabled components and components of inactive
    /// objects still hear, so that switching an object off reaches it as an exit.
    static void Deliver(const ContactEvent& event);

private:
    static void DeliverTo(const ContactEvent& event, const std::shared_ptr<Collider>& self,
                          const std::shared_ptr<Collider>& other);
};

} // namespace engine
