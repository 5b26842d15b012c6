/*
 * Turns a hint's mechanic or kind and its location transforms into an endless hand tween. Both
 * SetAnimation overloads first collect world points and then meet in Animate, which picks the path
 * or the pulse by kind. Path kinds put the hand on the first point before the loop is added, while
 * a tap prefers the position of the mechanic held in CurrentMechanic. That reference is shared by
 * the whole game and is written by the overload that takes a mechanic, so it has to be set before
 * Animate runs.
 */
#include "game/levels/hints/HintTools.h"

#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/StaticState.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/mechanics/MechanicBase.h"

namespace game {

namespace {

constexpr int kPathResolution = 10;
constexpr float kTapScale = 0.75f;
constexpr float kTapSeconds = 0.5f;

// Serves the error lines, which can be reached without a hand, so a null hand gives a placeholder
// instead of being dereferenced.
std::string HandName(const engine::Ref<engine::Transform>& hand) {
    auto object = hand ? hand->GetSceneObject() : engine::Ref<engine::SceneObject>();
    return object ? object->Name() : std::string("(no hand)");
}

/// World positions of the locations; a missing entry is an authoring fault of the hint and is
/// left out of the path.
std::vector<engine::Vector3>
WorldPath(const engine::Ref<engine::Transform>& hand,
          const std::vector<engine::Ref<engine::Transform>>& locations) {
    std::vector<engine::Vector3> path;
    path.reserve(locations.size());
    for (const auto& location : locations) {
        if (location) {
            path.push_back(location->Position());
        } else {
            // A skipped entry also shortens the pass, because the duration comes from the points
            // that remain: four locations with one missing leave 3 points and 1 s instead of 2 s.
            engine::EngineLog::Error(HandName(hand) + ": a hint location is missing");
        }
    }
    return path;
}

/// The hand on the first path point; false (with an error) when there is no hand or no point.
bool PlaceOnStart(const engine::Ref<engine::Transform>& hand,
                  const std::vector<engine::Vector3>& path) {
    if (!hand || path.empty()) {
        engine::EngineLog::Error(HandName(hand) + ": a hint needs a hand and a path point");
        return false;
    }
    hand->SetPosition(path.front());
    return true;
}

} // namespace

engine::Ref<MechanicBase>& HintTools::CurrentMechanic() {
    static auto* current = [] {
        // The reference lives on the heap and is not deleted here, so the reset action registered
        // below can keep using the raw pointer. The static initialiser runs once, hence a single
        // registration.
        auto* made = new engine::Ref<MechanicBase>();
        framework::StaticState::Register([made] { made->Reset(); });
        return made;
    }();
    return *current;
}

void HintTools::SetAnimation(const engine::Ref<MechanicBase>& mechanic,
                             const engine::Ref<engine::Transform>& hand,
                             const std::vector<engine::Ref<engine::Transform>>& locations) {
    // Stored before the kind is checked, so a null or unknown mechanic also replaces the previous
    // one. SetForTap reads it later in this same call.
    CurrentMechanic() = mechanic;
    auto path = WorldPath(hand, locations);
    MechanicType type;
    if (!KnownType(mechanic, type)) return;
    Animate(type, hand, path);
}

void HintTools::SetAnimation(MechanicType type, const engine::Ref<engine::Transform>& hand,
                             const std::vector<engine::Ref<engine::Transform>>& locations) {
    auto path = WorldPath(hand, locations);
    Animate(type, hand, path);
}

void HintTools::Animate(MechanicType type, const engine::Ref<engine::Transform>& hand,
                        const std::vector<engine::Vector3>& path) {
    switch (type) {
    case MechanicType::Draw:
        SetForDraw(hand, path);
        break;
    case MechanicType::Tap:
        SetForTap(hand, path);
        break;
    case MechanicType::Eraser:
    case MechanicType::XRay:
    case MechanicType::Drag:
        SetForDrag(hand, path);
        break;
    default:
        break;
    }
}

void HintTools::SetForDraw(const engine::Ref<engine::Transform>& hand,
                           const std::vector<engine::Vector3>& path) {
    if (PlaceOnStart(hand, path)) AddLoop(hand, path);
}

void HintTools::SetForDrag(const engine::Ref<engine::Transform>& hand,
                           const std::vector<engine::Vector3>& path) {
    if (PlaceOnStart(hand, path)) AddLoop(hand, path);
}

void HintTools::SetForTap(const engine::Ref<engine::Transform>& hand,
                          const std::vector<engine::Vector3>& path) {
    // With a mechanic set the path is not looked at, so a tap hint may then have no locations.
    // Without one, the first path point is required.
    const auto& mechanic = CurrentMechanic();
    if (mechanic && hand) {
        hand->SetPosition(mechanic->GetTransform()->Position());
    } else if (!PlaceOnStart(hand, path)) {
        return;
    }
    engine::Tween::Scale(hand, kTapScale, kTapSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void HintTools::AddLoop(const engine::Ref<engine::Transform>& hand,
                        const std::vector<engine::Vector3>& path) {
    // Repeats the check of PlaceOnStart without an error line, since AddLoop is public and can be
    // called directly.
    if (!hand || path.empty()) return;
    auto parent = hand->Parent();
    std::vector<engine::Vector3> points;
    points.reserve(path.size());
    for (const auto& point : path) {
        // LocalPath works in the parent's space, so world points are converted once here; a parent
        // that moves later carries the path along. A hand without a parent uses the world points
        // as they are.
        points.push_back(parent ? parent->InverseTransformPoint(point) : point);
    }
    // The duration is taken from path, not from points, because points is moved from in the same
    // call.
    engine::Tween::LocalPath(hand, std::move(points), PathSeconds(path.size()), kPathResolution)
        .SetLoops(-1, engine::LoopType::Restart);
}

float HintTools::PathSeconds(std::size_t pointCount) {
    // The division is done on integers before the cast, which is what drops the remainder.
    return static_cast<float>(pointCount / 2);
}

int HintTools::GetMechanicTypeIndex(const engine::Ref<MechanicBase>& mechanic) {
    MechanicType type;
    // The result 0 stands for both the draw mechanic and no known mechanic, so callers cannot tell
    // the two apart by it.
    return KnownType(mechanic, type) ? static_cast<int>(type) : 0;
}

bool HintTools::KnownType(const engine::Ref<MechanicBase>& mechanic, MechanicType& type) {
    // Here type is left unwritten, so callers may read it only after a true result.
    if (!mechanic) return false;
    type = mechanic->GetMechanicType();
    // The base answers Draw for a mechanic of no known kind; only the draw mechanic draws.
    if (type == MechanicType::Draw) return static_cast<bool>(mechanic.As<DrawUtility>());
    // The range test relies on the enum order: Eraser must stay the first and Drag the last of the
    // kinds after Draw.
    return type >= MechanicType::Eraser && type <= MechanicType::Drag;
}

} // namespace game
