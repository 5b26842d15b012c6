#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

struct BodyBinding;

/// How a rigid body moves. The numbers are those level assets may give; names work too.
enum class BodyType {
    Dynamic = 0,   ///< Moved by gravity, forces and contacts.
    Kinematic = 1, ///< Moved by its velocity (and its transform); contacts do not push it.
    Static = 2,    ///< Does not move on its own; its transform may still place it.
};

/// A body that carries the colliders on its object and its children and moves their object.
///
/// While live it owns a Box2D body. Each physics step first applies a transform that was moved
/// by setting a position or rotation (a teleport: the velocity is kept), then steps, then
/// writes the body's position and z rotation back to its transform. Units: world units
/// (reference pixels), seconds, kilograms, degrees.
class RigidBody final : public Component {
public:
    struct Definition {
        BodyType type = BodyType::Dynamic;
        /// Kilograms, whatever the colliders' areas; non-positive values are refused. Default 1.
        float mass = 1.f;
        /// Multiplies the world's gravity. Default 1.
        float gravityScale = 1.f;
        /// Per second. Defaults 0 and 0.05.
        float linearDamping = 0.f;
        float angularDamping = 0.05f;
        /// Keeps the body from turning.
        bool fixedRotation = false;
    };

    RigidBody();
    explicit RigidBody(Definition definition);

    BodyType Type() const { return type_; }
    /// Switching keeps the velocity, except that a static body stops.
    void SetType(BodyType type);
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float perSecond);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float perSecond);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    /// World units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 unitsPerSecond);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Adds a force (kilogram world units per second squared) at the centre of mass for the
    /// next physics step only; a body that is not live or not dynamic ignores it.
    void AddForce(Vector2 force);
    /// Changes the velocity at once by impulse / mass (kilogram world units per second).
    void AddImpulse(Vector2 impulse);

    static void DescribeFields(FieldList<RigidBody>& list);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    BodyType type_;
    float mass_;
    float gravityScale_;
    float linearDamping_;
    float angularDamping_;
    bool fixedRotation_;
    /// Kept while not live and handed to the body when it is made.
    Vector2 velocity_;
    float angularVelocity_ = 0.f;
    /// Owned by the physics world; null while the body is not registered there.
    BodyBinding* binding_ = nullptr;
};

/// Body types in assets: "Dynamic", "Kinematic", "Static", or the enumeration's numbers.
template <> struct FieldCodec<BodyType> {
    static bool Read(const nlohmann::json& json, BodyType& out, BindContext& context);
    static void Copy(const BodyType& from, BodyType& to, const CloneContext&) { to = from; }
};

} // namespace engine
