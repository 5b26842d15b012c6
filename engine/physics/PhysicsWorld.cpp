#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace engine {

/// Box2D makes contacts only between solid fixtures; trigger overlaps are the world's own.
class PhysicsContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor();
    }
};

namespace {

using physics_units::kDegreesPerRadian;
using physics_units::kUnits;
using physics_units::ToMetres;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// The reach of a ray given no length limit, in world units.
constexpr float kUnlimitedRayLength = 1.0e6f;
/// Box2D welds polygon points closer than half its linear slop; ours is a little stricter so
/// that every polygon handed over survives Box2D's own checks.
constexpr float kWeldDistance = 0.6f * b2_linearSlop;
/// Square metres; Box2D refuses polygons with almost no area.
constexpr float kMinimumArea = 1.0e-5f;
constexpr float kFriction = 0.4f;

Vector2 ToUnits(b2Vec2 v) {
    return {v.x * kUnits, v.y * kUnits};
}
Vector2 Raw(b2Vec2 v) {
    return {v.x, v.y};
}

/// The transform keeps its world values until a placement above or at it changes.
WorldPose WorldPoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

Placement PlacementOf(const WorldPose& pose) {
    return {pose.position.XY(), pose.rotation.Rotate({pose.scale.x, 0.f, 0.f}).XY(),
            pose.rotation.Rotate({0.f, pose.scale.y, 0.f}).XY()};
}

/// `world` seen from a body at `position` (units) turned by `angle` (radians).
Placement RelativeTo(const Placement& world, Vector2 position, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    auto unrotate = [c, s](Vector2 v) { return Vector2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
    return {unrotate(world.origin - position), unrotate(world.axisX), unrotate(world.axisY)};
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1.0e-4f * std::max({1.f, std::fabs(a), std::fabs(b)});
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(const Placement& a, const Placement& b) {
    return Near(a.origin, b.origin) && Near(a.axisX, b.axisX) && Near(a.axisY, b.axisY);
}

ColliderBinding* BindingOf(const b2Fixture* fixture) {
    // Box2D offers the user data only through a mutable fixture.
    return reinterpret_cast<ColliderBinding*>(
        const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool IsLiveBody(const Component* component) {
    const auto* body = dynamic_cast<const RigidBody*>(component);
    return body && body->IsLive();
}

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        break;
    }
    return b2_staticBody;
}

/// The points of a convex polygon in metres, welded and checked; empty when Box2D would refuse
/// them.
std::vector<b2Vec2> UsablePolygon(const std::vector<Vector2>& local, const Placement& placement) {
    std::vector<b2Vec2> points;
    for (Vector2 p : local) {
        const b2Vec2 m = ToMetres(placement.Apply(p));
        const bool welded = std::any_of(points.begin(), points.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(m, q) < kWeldDistance * kWeldDistance;
        });
        if (!welded) points.push_back(m);
    }
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return {};
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twiceArea += b2Cross(points[i], points[(i + 1) % points.size()]);
    if (std::fabs(twiceArea) * 0.5f < kMinimumArea) return {};
    return points;
}

/// Overlap of two fixtures' shapes at their bodies' current placement. Polygons count without
/// Box2D's collision skin, so that a trigger touches exactly what lies inside it.
bool ShapesOverlap(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0;
    if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0;
    input.transformA = a.GetBody()->GetTransform();
    input.transformB = b.GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.f * b2_epsilon;
}

bool LayerSelected(const Collider& collider, int layerMask) {
    auto object = collider.GetSceneObject();
    const int layer = object ? object->Layer() : -1;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

bool Selected(const ColliderBinding& binding, int layerMask,
              const std::vector<const Collider*>& skip) {
    return std::find(skip.begin(), skip.end(), binding.component.get()) == skip.end() &&
           LayerSelected(*binding.component, layerMask);
}

template <class Binding>
void SwapRemove(std::vector<std::unique_ptr<Binding>>& list, Binding& item) {
    const std::size_t index = item.index;
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

auto ContactKey(const ColliderBinding* first, const ColliderBinding* second, bool trigger) {
    return std::make_tuple(first->sequence, second->sequence, trigger);
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<PhysicsContactFilter>()),
      world_(std::make_unique<b2World>(ToMetres(kDefaultGravity))) {
    world_->SetContactFilter(filter_.get());
    world_->SetAllowSleeping(false);
    auto& engine = Engine::Current();
    engine.AddStageHook(FrameStage::PhysicsStep, [this] { Step(Time::PhysicsStep()); });
    engine.AddStageHook(FrameStage::TriggerDispatch, [this] { DeliverContacts(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world; they must not reach into it afterwards.
    for (auto& binding : colliders_) binding->component->binding_ = nullptr;
    for (auto& binding : bodies_) binding->component->binding_ = nullptr;
    pending_.clear();
    contacts_.clear();
    world_.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().GetSystem<PhysicsWorld>();
}

Vector2 PhysicsWorld::Gravity() const {
    return gravity_;
}

void PhysicsWorld::SetGravity(Vector2 unitsPerSecondSquared) {
    gravity_ = unitsPerSecondSquared;
    world_->SetGravity(ToMetres(unitsPerSecondSquared));
}

// Registration.

void PhysicsWorld::AddCollider(Collider& collider) {
    auto binding = std::make_unique<ColliderBinding>();
    binding->component = collider.Self<Collider>().Shared();
    binding->transform = collider.GetTransform().Get();
    binding->sequence = nextSequence_++;
    binding->index = colliders_.size();
    collider.binding_ = binding.get();
    colliders_.push_back(std::move(binding));
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool deliverNow) {
    ColliderBinding* binding = collider.binding_;
    if (!binding) return;
    auto involved = [binding](const Contact& c) {
        return c.first == binding || c.second == binding;
    };
    for (const Contact& contact : contacts_) {
        if (involved(contact)) QueueExit(contact);
    }
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involved), contacts_.end());
    DestroyFixtures(*binding);
    if (binding->ownBody) world_->DestroyBody(binding->ownBody);
    collider.binding_ = nullptr;
    auto keep = std::move(colliders_[binding->index]);
    SwapRemove(colliders_, *binding);
    keep.reset();
    if (deliverNow) DeliverContacts();
}

void PhysicsWorld::AddBody(RigidBody& component) {
    auto binding = std::make_unique<BodyBinding>();
    binding->component = component.Self<RigidBody>().Shared();
    binding->index = bodies_.size();
    binding->transform = component.GetTransform().Get();
    const WorldPose pose = WorldPoseOf(*binding->transform);
    binding->syncedPosition = pose.position.XY();
    binding->syncedAngle = pose.rotation.ToEuler().z;

    b2BodyDef definition;
    definition.type = ToBox2D(component.type_);
    definition.position = ToMetres(binding->syncedPosition);
    definition.angle = binding->syncedAngle / kDegreesPerRadian;
    definition.linearVelocity = ToMetres(component.velocity_);
    definition.angularVelocity = component.angularVelocity_ / kDegreesPerRadian;
    binding->body = world_->CreateBody(&definition);
    binding->writtenPosition = Raw(binding->body->GetPosition());
    binding->writtenAngle = binding->body->GetAngle();
    component.binding_ = binding.get();
    Configure(*binding);
    bodies_.push_back(std::move(binding));
}

void PhysicsWorld::RemoveBody(RigidBody& component) {
    BodyBinding* binding = component.binding_;
    if (!binding) return;
    // Its colliders stay live and become static at the next sync.
    for (auto& collider : colliders_) {
        if (collider->carrier != binding) continue;
        DestroyFixtures(*collider);
        collider->carrier = nullptr;
    }
    component.velocity_ = ToUnits(binding->body->GetLinearVelocity());
    component.angularVelocity_ = binding->body->GetAngularVelocity() * kDegreesPerRadian;
    world_->DestroyBody(binding->body);
    component.binding_ = nullptr;
    auto keep = std::move(bodies_[binding->index]);
    SwapRemove(bodies_, *binding);
}

void PhysicsWorld::Configure(BodyBinding& binding) {
    RigidBody& component = *binding.component;
    b2Body& body = *binding.body;
    if (body.GetType() != ToBox2D(component.type_)) body.SetType(ToBox2D(component.type_));
    body.SetGravityScale(component.gravityScale_);
    body.SetLinearDamping(component.linearDamping_);
    body.SetAngularDamping(component.angularDamping_);
    body.SetFixedRotation(component.fixedRotation_);
    body.SetAwake(true);
    ApplyMass(binding);
    binding.moved = true;
}

void PhysicsWorld::ApplyMass(BodyBinding& binding) {
    binding.massDirty = false;
    b2Body& body = *binding.body;
    if (body.GetType() != b2_dynamicBody) return;
    RigidBody& component = *binding.component;
    if (!(component.mass_ > 0.f) || !std::isfinite(component.mass_)) {
        EngineLog::Warning("RigidBody on '" + component.DisplayName() +
                           "' has an unusable mass; it weighs 1 kg.");
        component.mass_ = 1.f;
    }
    // The shapes give the centre and the spread of the mass; the component gives its amount.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float scale = data.mass > 0.f ? component.mass_ / data.mass : 0.f;
    data.mass = component.mass_;
    data.I *= scale;
    body.SetMassData(&data);
}

// Sync.

void PhysicsWorld::SyncTransforms() {
    for (auto& body : bodies_) SyncBody(*body);
    for (auto& collider : colliders_) SyncCollider(*collider);
    for (auto& body : bodies_) {
        if (body->massDirty) ApplyMass(*body);
    }
}

void PhysicsWorld::SyncBody(BodyBinding& binding) {
    const WorldPose pose = WorldPoseOf(*binding.transform);
    const Vector2 position = pose.position.XY();
    const float angle = pose.rotation.ToEuler().z;
    if (position == binding.syncedPosition && angle == binding.syncedAngle) return;
    binding.body->SetTransform(ToMetres(position), angle / kDegreesPerRadian);
    binding.body->SetAwake(true);
    binding.syncedPosition = position;
    binding.syncedAngle = angle;
    binding.writtenPosition = Raw(binding.body->GetPosition());
    binding.writtenAngle = binding.body->GetAngle();
    binding.moved = true;
}

BodyBinding* PhysicsWorld::FindCarrier(const Collider& collider) const {
    if (bodies_.empty()) return nullptr;
    auto object = collider.GetSceneObject();
    auto found = object ? object->FindInParent(&IsLiveBody, false) : nullptr;
    return found ? static_cast<RigidBody&>(*found).binding_ : nullptr;
}

void PhysicsWorld::SyncCollider(ColliderBinding& binding) {
    Collider& collider = *binding.component;
    BodyBinding* carrier = FindCarrier(collider);
    if (carrier != binding.carrier) {
        DestroyFixtures(binding);
        if (carrier && binding.ownBody) {
            world_->DestroyBody(binding.ownBody);
            binding.ownBody = nullptr;
        }
        binding.carrier = carrier;
    }
    const WorldPose pose = WorldPoseOf(*binding.transform);
    const bool placedAsBefore = pose == binding.pose;
    binding.pose = pose;
    b2Body* body = carrier ? carrier->body : binding.ownBody;
    // Most colliders of a level keep still: nothing to do for them.
    if (!carrier && body && placedAsBefore && binding.built &&
        binding.builtVersion == collider.shapeVersion_) {
        return;
    }
    const Placement world = PlacementOf(pose);
    if (!carrier) {
        const float angle = pose.rotation.ToEuler().z / kDegreesPerRadian;
        if (!body) {
            b2BodyDef definition;
            definition.type = b2_staticBody;
            definition.position = ToMetres(world.origin);
            definition.angle = angle;
            body = binding.ownBody = world_->CreateBody(&definition);
            binding.moved = true;
        } else if (!placedAsBefore) {
            body->SetTransform(ToMetres(world.origin), angle);
            binding.moved = true;
        }
    }
    const Placement relative = RelativeTo(world, ToUnits(body->GetPosition()), body->GetAngle());
    if (binding.built && binding.builtVersion == collider.shapeVersion_ &&
        Near(relative, binding.builtPlacement)) {
        return;
    }
    RebuildFixtures(binding, *body, relative);
}

void PhysicsWorld::RebuildFixtures(ColliderBinding& binding, b2Body& body,
                                   const Placement& placement) {
    DestroyFixtures(binding);
    Collider& collider = *binding.component;
    const ColliderShape shape = collider.Shape();

    b2FixtureDef definition;
    definition.isSensor = collider.IsTrigger();
    definition.density = 1.f;
    definition.friction = kFriction;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&binding);
    for (const auto& polygon : shape.polygons) {
        const std::vector<b2Vec2> points = UsablePolygon(polygon, placement);
        if (points.empty()) continue;
        b2PolygonShape box2dShape;
        box2dShape.Set(points.data(), static_cast<int32>(points.size()));
        definition.shape = &box2dShape;
        binding.fixtures.push_back(body.CreateFixture(&definition));
    }
    const float radiusScale = std::max(placement.axisX.Length(), placement.axisY.Length());
    for (const auto& circle : shape.circles) {
        b2CircleShape box2dShape;
        box2dShape.m_p = ToMetres(placement.Apply(circle.centre));
        box2dShape.m_radius = circle.radius * radiusScale / kUnits;
        definition.shape = &box2dShape;
        binding.fixtures.push_back(body.CreateFixture(&definition));
    }
    if (binding.fixtures.empty() && !binding.reportedNoShape) {
        EngineLog::Warning(collider.TypeName() + " on '" + collider.DisplayName() +
                           "' is too small or flat to have a shape; it touches nothing.");
        binding.reportedNoShape = true;
    }
    binding.builtPlacement = placement;
    binding.builtVersion = collider.shapeVersion_;
    binding.built = true;
    binding.moved = true;
    if (binding.carrier) binding.carrier->massDirty = true;
}

void PhysicsWorld::DestroyFixtures(ColliderBinding& binding) {
    if (!binding.fixtures.empty()) {
        b2Body* body = binding.fixtures.front()->GetBody();
        for (b2Fixture* fixture : binding.fixtures) body->DestroyFixture(fixture);
        binding.fixtures.clear();
        if (binding.carrier) binding.carrier->massDirty = true;
    }
    binding.built = false;
    binding.moved = true;
}

// Step.

void PhysicsWorld::Step(float seconds) {
    SyncTransforms();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBackBodies();
    UpdateContacts();
}

void PhysicsWorld::WriteBackBodies() {
    for (auto& binding : bodies_) {
        const b2Body& body = *binding->body;
        if (body.GetType() == b2_staticBody) continue;
        const Vector2 position = Raw(body.GetPosition());
        const float angle = body.GetAngle();
        if (position == binding->writtenPosition && angle == binding->writtenAngle) continue;
        Transform* transform = binding->transform;
        const float z = transform->Position().z;
        transform->SetPosition({position.x * kUnits, position.y * kUnits, z});
        if (angle != binding->writtenAngle) {
            const Vector3 euler = transform->EulerAngles();
            transform->SetEulerAngles({euler.x, euler.y, angle * kDegreesPerRadian});
        }
        binding->writtenPosition = position;
        binding->writtenAngle = angle;
        // Read back the way the next sync reads, so that only a later move counts as one.
        const WorldPose pose = WorldPoseOf(*transform);
        binding->syncedPosition = pose.position.XY();
        binding->syncedAngle = pose.rotation.ToEuler().z;
    }
}

bool PhysicsWorld::HasMoved(const ColliderBinding& binding) const {
    if (binding.moved) return true;
    const BodyBinding* carrier = binding.carrier;
    return carrier && (carrier->moved || carrier->body->GetType() != b2_staticBody);
}

void PhysicsWorld::FindTriggerOverlaps(ColliderBinding& binding, std::vector<Contact>& out) const {
    class Query final : public b2QueryCallback {
    public:
        Query(ColliderBinding& self, const b2Fixture& fixture, std::vector<Contact>& found)
            : self_(self), fixture_(fixture), found_(found) {}
        bool ReportFixture(b2Fixture* other) override {
            ColliderBinding* binding = BindingOf(other);
            if (binding == &self_ || other->GetBody() == fixture_.GetBody()) return true;
            if (!fixture_.IsSensor() && !other->IsSensor()) return true;
            // The tree answers with its padded boxes; the tight ones rule most out cheaply.
            if (!b2TestOverlap(fixture_.GetAABB(0), other->GetAABB(0)) ||
                !ShapesOverlap(fixture_, *other))
                return true;
            if (self_.sequence < binding->sequence)
                found_.push_back({&self_, binding, true});
            else
                found_.push_back({binding, &self_, true});
            return true;
        }

    private:
        ColliderBinding& self_;
        const b2Fixture& fixture_;
        std::vector<Contact>& found_;
    };
    for (const b2Fixture* fixture : binding.fixtures) {
        Query query(binding, *fixture, out);
        world_->QueryAABB(&query, fixture->GetAABB(0));
    }
}

void PhysicsWorld::UpdateContacts() {
    std::vector<Contact> now;
    now.reserve(contacts_.size() + 8);
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (a == b) continue;
        if (a->sequence > b->sequence) std::swap(a, b);
        now.push_back({a, b, false});
    }
    // Overlaps between colliders that both kept still cannot have changed.
    for (const Contact& contact : contacts_) {
        if (contact.trigger && !HasMoved(*contact.first) && !HasMoved(*contact.second))
            now.push_back(contact);
    }
    for (auto& binding : colliders_) {
        if (HasMoved(*binding)) FindTriggerOverlaps(*binding, now);
    }
    auto less = [](const Contact& x, const Contact& y) {
        return ContactKey(x.first, x.second, x.trigger) < ContactKey(y.first, y.second, y.trigger);
    };
    auto same = [](const Contact& x, const Contact& y) {
        return x.first == y.first && x.second == y.second && x.trigger == y.trigger;
    };
    std::sort(now.begin(), now.end(), less);
    now.erase(std::unique(now.begin(), now.end(), same), now.end());

    std::vector<const Contact*> entered;
    std::vector<const Contact*> stayed;
    auto old = contacts_.begin();
    auto fresh = now.begin();
    while (old != contacts_.end() || fresh != now.end()) {
        if (fresh == now.end() || (old != contacts_.end() && less(*old, *fresh))) {
            QueueExit(*old++);
        } else if (old == contacts_.end() || less(*fresh, *old)) {
            entered.push_back(&*fresh++);
        } else {
            stayed.push_back(&*fresh++);
            ++old;
        }
    }
    auto queue = [this](ContactPhase phase, const Contact& contact) {
        pending_.push_back(
            {phase, contact.trigger, contact.first->component, contact.second->component});
    };
    for (const Contact* contact : entered) queue(ContactPhase::Enter, *contact);
    for (const Contact* contact : stayed) queue(ContactPhase::Stay, *contact);
    contacts_ = std::move(now);

    for (auto& binding : colliders_) binding->moved = false;
    for (auto& binding : bodies_) binding->moved = false;
}

void PhysicsWorld::QueueExit(const Contact& contact) {
    pending_.push_back(
        {ContactPhase::Exit, contact.trigger, contact.first->component, contact.second->component});
}

void PhysicsWorld::DeliverContacts() {
    if (delivering_) return;
    delivering_ = true;
    // Callbacks may queue more reports (by switching colliders off); they join this pass.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const ContactEvent event = pending_[i];
        ContactDispatch::Deliver(event);
    }
    pending_.clear();
    delivering_ = false;
}

// Queries.

std::vector<Ref<Collider>> PhysicsWorld::OverlapPointAll(Vector2 worldPoint, int layerMask,
                                                         const std::vector<const Collider*>& skip) {
    SyncTransforms();
    class Query final : public b2QueryCallback {
    public:
        explicit Query(b2Vec2 point) : point_(point) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->TestPoint(point_)) found.push_back(BindingOf(fixture));
            return true;
        }
        std::vector<ColliderBinding*> found;

    private:
        b2Vec2 point_;
    };
    const b2Vec2 point = ToMetres(worldPoint);
    Query query(point);
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&query, box);

    auto& found = query.found;
    std::sort(found.begin(), found.end(), [](const ColliderBinding* a, const ColliderBinding* b) {
        return a->sequence < b->sequence;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Ref<Collider>> result;
    for (const ColliderBinding* binding : found) {
        if (Selected(*binding, layerMask, skip)) result.emplace_back(binding->component);
    }
    return result;
}

Physics2D::RaycastHit PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                            int layerMask,
                                            const std::vector<const Collider*>& skip) {
    const float length = direction.Length();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(length) ||
        std::isnan(distance)) {
        return {};
    }
    const Vector2 unit = length > 0.f ? direction / length : Vector2{};
    // A ray that starts inside a collider hits it where it starts.
    auto inside = OverlapPointAll(origin, layerMask, skip);
    if (!inside.empty()) return {inside.front(), origin, -unit, 0.f};
    if (length <= 0.f || !(distance > 0.f)) return {};

    class Closest final : public b2RayCastCallback {
    public:
        Closest(int mask, const std::vector<const Collider*>& skipped)
            : mask_(mask), skip_(skipped) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            const ColliderBinding* binding = BindingOf(fixture);
            if (!Selected(*binding, mask_, skip_)) return -1.f;
            if (fraction <= bestFraction) {
                best = binding;
                bestPoint = point;
                bestNormal = normal;
                bestFraction = fraction;
            }
            return fraction;
        }
        const ColliderBinding* best = nullptr;
        b2Vec2 bestPoint;
        b2Vec2 bestNormal;
        float bestFraction = std::numeric_limits<float>::max();

    private:
        int mask_;
        const std::vector<const Collider*>& skip_;
    };
    const float reach = std::min(distance, kUnlimitedRayLength);
    Closest closest(layerMask, skip);
    world_->RayCast(&closest, ToMetres(origin), ToMetres(origin + unit * reach));
    if (!closest.best) return {};
    return {Ref<Collider>(closest.best->component), ToUnits(closest.bestPoint),
            Raw(closest.bestNormal), closest.bestFraction * reach};
}

bool PhysicsWorld::Contains(const Collider& collider, Vector2 worldPoint) {
    SyncTransforms();
    const ColliderBinding* binding = collider.binding_;
    if (!binding) return false;
    const b2Vec2 point = ToMetres(worldPoint);
    return std::any_of(binding->fixtures.begin(), binding->fixtures.end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(point); });
}

} // namespace engine
