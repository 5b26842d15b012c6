#include "game/core/tools/TransformTools.h"

#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "game/core/tools/GenericTools.h"

#include <string>
#include <string_view>

namespace game {
namespace {

bool Present(const engine::Ref<engine::Transform>& tr, std::string_view operation) {
    return detail::Present(static_cast<bool>(tr), "TransformTools." + std::string(operation));
}

/// Replaces one component of a vector.
engine::Vector3 With(engine::Vector3 vector, engine::VectorAxis axis, float value) {
    switch (axis) {
    case engine::VectorAxis::X:
        vector.x = value;
        break;
    case engine::VectorAxis::Y:
        vector.y = value;
        break;
    case engine::VectorAxis::Z:
        vector.z = value;
        break;
    }
    return vector;
}

void SetLocalAxis(const engine::Ref<engine::Transform>& tr, engine::VectorAxis axis, float value) {
    if (!Present(tr, "LocX/LocY/LocZ")) return;
    tr->SetLocalPosition(With(tr->LocalPosition(), axis, value));
}

void SetLocalAngle(const engine::Ref<engine::Transform>& tr, engine::VectorAxis axis, float value) {
    if (!Present(tr, "RotX/RotY/RotZ")) return;
    tr->SetLocalEulerAngles(With(tr->LocalEulerAngles(), axis, value));
}

} // namespace

void TransformTools::LocX(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAxis(tr, engine::VectorAxis::X, value);
}

void TransformTools::LocY(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAxis(tr, engine::VectorAxis::Y, value);
}

void TransformTools::LocZ(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAxis(tr, engine::VectorAxis::Z, value);
}

void TransformTools::GlobeZ(const engine::Ref<engine::Transform>& tr, float value) {
    if (!Present(tr, "GlobeZ")) return;
    tr->SetPosition(With(tr->Position(), engine::VectorAxis::Z, value));
}

void TransformTools::RotX(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAngle(tr, engine::VectorAxis::X, value);
}

void TransformTools::RotY(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAngle(tr, engine::VectorAxis::Y, value);
}

void TransformTools::RotZ(const engine::Ref<engine::Transform>& tr, float value) {
    SetLocalAngle(tr, engine::VectorAxis::Z, value);
}

void TransformTools::SetLocalPosZero(const engine::Ref<engine::Transform>& tr) {
    if (Present(tr, "SetLocalPosZero")) tr->SetLocalPosition({});
}

void TransformTools::PosAndRot(const engine::Ref<engine::Transform>& transform,
                               const engine::Ref<engine::Transform>& target) {
    if (!Present(transform, "PosAndRot") || !Present(target, "PosAndRot")) return;
    transform->SetPosition(target->Position());
    transform->SetEulerAngles(target->EulerAngles());
}

std::vector<engine::Vector3>
TransformTools::ToVector3(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    std::vector<engine::Vector3> positions;
    positions.reserve(transforms.size());
    for (const auto& transform : transforms) {
        positions.push_back(transform ? transform->Position() : engine::Vector3{});
    }
    return positions;
}

engine::Physics3D::RaycastHit
TransformTools::RaycastHit(const engine::Ref<engine::Transform>& origin, engine::Vector3 direction,
                           float distance, int layerMask) {
    if (!Present(origin, "RaycastHit")) return {};
    return engine::Physics3D::Raycast(origin->Position(), direction, distance, layerMask);
}

engine::Tween TransformTools::AddJumpTween(const engine::Ref<engine::Transform>& tr, int endValue,
                                           float duration) {
    if (!Present(tr, "AddJumpTween")) return {};
    return engine::Tween::MoveLocal(tr, engine::VectorAxis::Y,
                                    tr->LocalPosition().y + static_cast<float>(endValue), duration)
        .SetEase(engine::EaseType::OutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Tween TransformTools::AddScaleTween(const engine::Ref<engine::Transform>& tr) {
    return engine::Tween::Scale(tr, 200.f, 1.f)
        .SetEase(engine::EaseType::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Tween TransformTools::AddScaleTween(const engine::Ref<engine::Transform>& tr, float value) {
    return engine::Tween::Scale(tr, value, 1.f)
        .SetEase(engine::EaseType::OutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Sequence TransformTools::DoWavyScale(const engine::Ref<engine::Transform>& tr,
                                             engine::Vector3 firstLocalScale) {
    if (!Present(tr, "DoWavyScale")) return {};
    const float scale = firstLocalScale.x;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::Scale(tr, scale / 1.25f, 0.1f))
        .Append(
            engine::Tween::Scale(tr, scale, 0.75f).SetEase(engine::EaseType::OutElastic, 1.f, 0.f));
    return sequence;
}

engine::Sequence TransformTools::AddWavyScaleTween(const engine::Ref<engine::Transform>& tr) {
    if (!Present(tr, "AddWavyScaleTween")) return {};
    return DoWavyScale(tr, tr->LocalScale());
}

} // namespace game
