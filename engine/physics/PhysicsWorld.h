#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/ContactDispatch.h"
#include "engine/physics/Physics2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider;
class RigidBody;
class Transform;
class PhysicsContactFilter;

/// A 2D placement in world units: an origin and the images of the local x and y axes (so it
/// holds rotation, scale and mirroring).
struct Placement {
    Vector2 origin;
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};

    Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    bool operator==(const Placement&) const = default;
};

/// A transform's world values, composed as `Transform` composes them.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    bool operator==(const WorldPose&) const = default;
};

/// What the physics world keeps for a live rigid body.
struct BodyBinding {
    std::shared_ptr<RigidBody> component;
    /// The component's transform, which lives as long as the component is registered.
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    std::size_t index = 0;
    /// The transform's world position and z angle (degrees) as last applied to or read from
    /// the body; a difference at the next sync is a move made by game code.
    Vector2 syncedPosition;
    float syncedAngle = 0.f;
    /// The body's pose (metres, radians) when it was last written to the transform.
    Vector2 writtenPosition;
    float writtenAngle = 0.f;
    bool moved = true;
    bool massDirty = true;
};

/// What the physics world keeps for a live collider.
struct ColliderBinding {
    std::shared_ptr<Collider> component;
    Transform* transform = nullptr;
    /// Order in which colliders became live; contact reports and query results follow it.
    std::uint64_t sequence = 0;
    std::size_t index = 0;
    /// The static body of a collider that no rigid body carries.
    b2Body* ownBody = nullptr;
    BodyBinding* carrier = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// Its object's world pose at the last sync.
    WorldPose pose;
    /// What the fixtures were built from: the placement relative to the body, the shape version.
    Placement builtPlacement;
    std::uint32_t builtVersion = 0;
    bool built = false;
    /// Changed since the last contact update, so its trigger overlaps must be tested again.
    bool moved = true;
    bool reportedNoShape = false;
};

/// The engine's 2D physics on Box2D: one per engine (`Engine::GetSystem<PhysicsWorld>()`),
/// made on first use; it hooks `FrameStage::PhysicsStep` (sync and step) and
/// `FrameStage::TriggerDispatch` (delivery).
///
/// Units: one world unit per reference pixel, origin at the screen centre; Box2D works in
/// metres at `kUnitsPerMetre`. Sleeping is off, so a body moved or pushed always reacts.
///
/// Every live collider has a Box2D body: its rigid body's, or a static one of its own placed by
/// its transform. Solid contacts come from Box2D's contact list after each step (so only pairs
/// with a dynamic body collide, as Box2D decides). Trigger overlaps are tested here, with
/// Box2D's broad phase and distance test, between any two colliders of which one is a trigger:
/// Box2D would report a sensor only against a moving body, and level items are often moved by
/// setting positions with no rigid body at all. Only colliders that moved since the last step
/// are tested again; the others keep their overlaps.
///
/// Contact rules: a pair reports an enter at the first step with an overlap (also when it was
/// present as the collider was created or activated), a stay at each later step, an exit at the
/// first step without it. Moving a transform ends a touch only at the next step. A collider that
/// stops being live (disabled, its object or a parent switched off, destroyed) ends its touches
/// at once and the exits go to both sides at the next delivery; when it is being destroyed they
/// are delivered at once, while both sides still exist. Box2D's own callbacks are not used.
class PhysicsWorld {
public:
    static constexpr float kUnitsPerMetre = 100.f;
    /// 9.81 m/s² downwards.
    static constexpr Vector2 kDefaultGravity{0.f, -981.f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's physics world.
    static PhysicsWorld& Current();

    /// World units per second squared.
    Vector2 Gravity() const;
    void SetGravity(Vector2 unitsPerSecondSquared);

    /// Brings Box2D up to date with the live colliders and bodies: builds new or changed shapes
    /// and applies moved transforms. Every step and query does it first.
    void SyncTransforms();
    /// One physics step: sync, Box2D step, bodies written back to their transforms, contacts
    /// compared with the previous step's and their reports queued.
    void Step(float seconds);
    /// Delivers the queued contact reports in order: each step's exits, then enters, then stays,
    /// by collider order. Reports caused by the callbacks are delivered in the same pass.
    void DeliverContacts();

    /// Colliders containing the point, in the order they became live.
    std::vector<Ref<Collider>> OverlapPointAll(Vector2 worldPoint, int layerMask,
                                               const std::vector<const Collider*>& skip = {});
    /// See `Physics2D::Raycast`.
    Physics2D::RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                  const std::vector<const Collider*>& skip);
    /// Whether a live collider contains the point.
    bool Contains(const Collider& collider, Vector2 worldPoint);

    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t BodyCount() const { return bodies_.size(); }

private:
    friend class Collider;
    friend class RigidBody;

    struct Contact {
        ColliderBinding* first = nullptr;
        ColliderBinding* second = nullptr;
        bool trigger = false;
    };

    void AddCollider(Collider& collider);
    /// `deliverNow` hands the exits over at once (the collider is being destroyed).
    void RemoveCollider(Collider& collider, bool deliverNow);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    /// Applies the component's type, damping, gravity scale, rotation lock and mass.
    static void Configure(BodyBinding& binding);
    static void ApplyMass(BodyBinding& binding);

    void SyncBody(BodyBinding& binding);
    void SyncCollider(ColliderBinding& binding);
    void RebuildFixtures(ColliderBinding& binding, b2Body& body, const Placement& placement);
    void DestroyFixtures(ColliderBinding& binding);
    BodyBinding* FindCarrier(const Collider& collider) const;
    void WriteBackBodies();
    void UpdateContacts();
    void FindTriggerOverlaps(ColliderBinding& binding, std::vector<Contact>& out) const;
    bool HasMoved(const ColliderBinding& binding) const;
    void QueueExit(const Contact& contact);

    Vector2 gravity_ = kDefaultGravity;
    std::unique_ptr<PhysicsContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<ColliderBinding>> colliders_;
    std::vector<std::unique_ptr<BodyBinding>> bodies_;
    /// Touching pairs as of the last step, sorted by the pair's collider order.
    std::vector<Contact> contacts_;
    std::vector<ContactEvent> pending_;
    std::uint64_t nextSequence_ = 1;
    bool delivering_ = false;
};

} // namespace engine
