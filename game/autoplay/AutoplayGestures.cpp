#include "game/autoplay/AutoplayGestures.h"

#include "engine/Engine.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void Settle() {
    engine::Engine::Current().Step(AutoplayGestures::kStepSeconds);
}

void Press(const engine::Component& anchor, engine::Vector3 at) {
    engine::Input::InjectPointerDown(engine::kPrimaryFinger,
                                     AutoplayGestures::ScreenPoint(anchor, at));
    Settle();
}

/// Moves through every point of `points` but the first, where the finger already is, or up to
/// the first move after which `done` answers true; returns the point the finger stopped on.
engine::Vector3 MoveThrough(const engine::Component& anchor,
                            const std::vector<engine::Vector3>& points, engine::Vector3 offset = {},
                            const std::function<bool()>& done = {}) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        engine::Input::InjectPointerMove(engine::kPrimaryFinger,
                                         AutoplayGestures::ScreenPoint(anchor, points[i] - offset));
        Settle();
        if (done && done()) return points[i];
    }
    return points.back();
}

void Release(const engine::Component& anchor, engine::Vector3 at) {
    engine::Input::InjectPointerUp(engine::kPrimaryFinger,
                                   AutoplayGestures::ScreenPoint(anchor, at));
    Settle();
}

} // namespace

engine::Vector2 AutoplayGestures::ScreenPoint(const engine::Component& anchor,
                                              engine::Vector3 world) {
    const auto canvas = engine::Canvas::Of(anchor);
    const auto camera = canvas ? canvas->EventCamera() : engine::Camera::Main();
    return engine::Camera::WorldToScreen(camera.Get(), world).XY();
}

std::vector<engine::Vector3> AutoplayGestures::Densify(const std::vector<engine::Vector3>& path,
                                                       float stepLength) {
    if (path.empty()) return {};
    std::vector<engine::Vector3> points{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto from = path[i - 1];
        const auto to = path[i];
        const float length = engine::Vector3::Distance(from, to);
        const int steps =
            std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxStepsPerSegment);
        for (int step = 1; step <= steps; ++step) {
            points.push_back(engine::Vector3::Lerp(from, to, static_cast<float>(step) / steps));
        }
    }
    return points;
}

void AutoplayGestures::Tap(const engine::Component& anchor, engine::Vector3 at) {
    Press(anchor, at);
    Release(anchor, at);
}

void AutoplayGestures::Hold(const engine::Component& anchor, engine::Vector3 at, float seconds) {
    Press(anchor, at);
    // The press took the first step.
    const long steps = std::lround(seconds / kStepSeconds);
    for (long step = 1; step < steps; ++step) Settle();
    Release(anchor, at);
}

void AutoplayGestures::Drag(const engine::Component& item,
                            const std::vector<engine::Vector3>& path) {
    if (path.empty()) return;
    const auto transform = item.GetTransform();
    const auto pressedAt = transform->Position();
    const auto touching = transform->ChildCount() > 0 ? transform->GetChild(0) : transform;
    Press(item, pressedAt);
    const engine::Vector3 lift = touching->Position() - pressedAt;
    // From where the touching part stands now onto the path, then along it.
    std::vector<engine::Vector3> route{touching->Position()};
    route.insert(route.end(), path.begin(), path.end());
    const auto points = Densify(route, kDragStepLength);
    MoveThrough(item, points, lift);
    Release(item, points.back() - lift);
}

void AutoplayGestures::Stroke(const engine::Component& anchor,
                              const std::vector<engine::Vector3>& path) {
    if (path.empty()) return;
    const auto points = Densify(path);
    Press(anchor, points.front());
    MoveThrough(anchor, points);
    Release(anchor, points.back());
}

void AutoplayGestures::Scrub(const engine::Component& anchor,
                             const std::vector<engine::Vector3>& path, int passes,
                             const std::function<bool()>& done) {
    if (path.empty()) return;
    std::vector<engine::Vector3> route{path.front()};
    for (int pass = 0; pass < passes; ++pass) {
        route.insert(route.end(), path.begin() + 1, path.end());
        route.insert(route.end(), path.rbegin() + 1, path.rend());
    }
    const auto points = Densify(route, kScrubStepLength);
    Press(anchor, points.front());
    Release(anchor, MoveThrough(anchor, points, {}, done));
}

} // namespace game
