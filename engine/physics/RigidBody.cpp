#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(RigidBody);

namespace {

using physics_units::kDegreesPerRadian;
using physics_units::kUnits;
using physics_units::ToMetres;

bool SameName(const std::string& text, const char* name) {
    std::size_t i = 0;
    for (; i < text.size() && name[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return i == text.size() && name[i] == '\0';
}

} // namespace

RigidBody::RigidBody() : RigidBody(Definition{}) {}

RigidBody::RigidBody(Definition definition)
    : type_(definition.type), mass_(definition.mass), gravityScale_(definition.gravityScale),
      linearDamping_(definition.linearDamping), angularDamping_(definition.angularDamping),
      fixedRotation_(definition.fixedRotation) {}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().AddBody(*this);
}

void RigidBody::OnDisable() {
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
}

void RigidBody::SetType(BodyType type) {
    if (!CheckAlive("SetType")) return;
    type_ = type;
    if (type == BodyType::Static) {
        velocity_ = {};
        angularVelocity_ = 0.f;
    }
    if (binding_) PhysicsWorld::Configure(*binding_);
}

void RigidBody::SetMass(float kilograms) {
    if (!CheckAlive("SetMass")) return;
    if (!(kilograms > 0.f) || !std::isfinite(kilograms)) {
        EngineLog::Warning("RigidBody on '" + DisplayName() + "' refused the mass " +
                           std::to_string(kilograms) + "; it keeps " + std::to_string(mass_) +
                           " kg.");
        return;
    }
    mass_ = kilograms;
    if (binding_) PhysicsWorld::ApplyMass(*binding_);
}

void RigidBody::SetGravityScale(float scale) {
    if (!CheckAlive("SetGravityScale")) return;
    gravityScale_ = scale;
    if (binding_) binding_->body->SetGravityScale(scale);
}

void RigidBody::SetLinearDamping(float perSecond) {
    if (!CheckAlive("SetLinearDamping")) return;
    linearDamping_ = perSecond;
    if (binding_) binding_->body->SetLinearDamping(perSecond);
}

void RigidBody::SetAngularDamping(float perSecond) {
    if (!CheckAlive("SetAngularDamping")) return;
    angularDamping_ = perSecond;
    if (binding_) binding_->body->SetAngularDamping(perSecond);
}

void RigidBody::SetFixedRotation(bool fixed) {
    if (!CheckAlive("SetFixedRotation")) return;
    fixedRotation_ = fixed;
    if (binding_) PhysicsWorld::Configure(*binding_);
}

Vector2 RigidBody::Velocity() const {
    if (!binding_) return velocity_;
    const b2Vec2 v = binding_->body->GetLinearVelocity();
    return {v.x * kUnits, v.y * kUnits};
}

void RigidBody::SetVelocity(Vector2 unitsPerSecond) {
    if (!CheckAlive("SetVelocity")) return;
    velocity_ = unitsPerSecond;
    if (binding_) binding_->body->SetLinearVelocity(ToMetres(unitsPerSecond));
}

float RigidBody::AngularVelocity() const {
    if (!binding_) return angularVelocity_;
    return binding_->body->GetAngularVelocity() * kDegreesPerRadian;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckAlive("SetAngularVelocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (binding_) binding_->body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void RigidBody::AddForce(Vector2 force) {
    if (CheckAlive("AddForce") && binding_)
        binding_->body->ApplyForceToCenter(ToMetres(force), true);
}

void RigidBody::AddImpulse(Vector2 impulse) {
    if (CheckAlive("AddImpulse") && binding_)
        binding_->body->ApplyLinearImpulseToCenter(ToMetres(impulse), true);
}

void RigidBody::DescribeFields(FieldList<RigidBody>& list) {
    list.Add("bodyType", &RigidBody::type_)
        .Add("mass", &RigidBody::mass_)
        .Add("gravityScale", &RigidBody::gravityScale_)
        .Add("linearDamping", &RigidBody::linearDamping_)
        .Add("angularDamping", &RigidBody::angularDamping_)
        .Add("fixedRotation", &RigidBody::fixedRotation_);
}

bool FieldCodec<BodyType>::Read(const nlohmann::json& json, BodyType& out, BindContext& context) {
    static constexpr std::pair<const char*, BodyType> kNames[] = {
        {"Dynamic", BodyType::Dynamic},
        {"Kinematic", BodyType::Kinematic},
        {"Static", BodyType::Static},
    };
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        for (const auto& [name, type] : kNames) {
            if (SameName(text, name)) {
                out = type;
                return true;
            }
        }
    } else if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        if (number >= 0 && number <= 2) {
            out = static_cast<BodyType>(number);
            return true;
        }
    }
    context.Fail("expects a body type: \"Dynamic\", \"Kinematic\" or \"Static\" (or 0, 1, 2)");
    return false;
}

} // namespace engine
