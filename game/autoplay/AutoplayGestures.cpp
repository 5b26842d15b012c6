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

/// The camera `anchor` is seen through: its canvas's (none for an overlay canvas), else the
/// main camera.
engine::Ref<engine::Camera> CameraOf(const engine::Component& anchor) {
    const auto canvas = engine::Canvas::Of(anchor);
    return canvas ? canvas->EventCamera() : engine::Camera::Main();
}

/// The finger of one gesture. It reads how its anchor is seen once, as the gesture starts: a
/// finger stays on the screen, so a gesture whose anchor is released midway (its level
/// replaced under it) still moves and lifts where it would have, touching nothing released.
class Finger {
public:
    explicit Finger(const engine::Component& anchor) : camera_(CameraOf(anchor)) {}

    void Press(engine::Vector3 at) const {
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, Screen(at));
        Settle();
    }

    /// Moves through every point of `points` but the first, where the finger already is, or up
    /// to the first move after which `done` answers true; returns the point it stopped on.
    engine::Vector3 MoveThrough(const std::vector<engine::Vector3>& points,
                                engine::Vector3 offset = {},
                                const std::function<bool()>& done = {}) const {
        for (std::size_t i = 1; i < points.size(); ++i) {
            engine::Input::InjectPointerMove(engine::kPrimaryFinger, Screen(points[i] - offset));
            Settle();
            if (done && done()) return points[i];
        }
        return points.back();
    }

    void Release(engine::Vector3 at) const {
        engine::Input::InjectPointerUp(engine::kPrimaryFinger, Screen(at));
        Settle();
    }

    engine::Vector2 Screen(engine::Vector3 world) const {
        return engine::Camera::WorldToScreen(camera_.Get(), world).XY();
    }

private:
    engine::Ref<engine::Camera> camera_;
};

} // namespace

engine::Vector2 AutoplayGestures::ScreenPoint(const engine::Component& anchor,
                                              engine::Vector3 world) {
    return Finger(anchor).Screen(world);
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
    const Finger finger(anchor);
    finger.Press(at);
    finger.Release(at);
}

void AutoplayGestures::Hold(const engine::Component& anchor, engine::Vector3 at, float seconds) {
    const Finger finger(anchor);
    finger.Press(at);
    // The press took the first step.
    const long steps = std::lround(seconds / kStepSeconds);
    for (long step = 1; step < steps; ++step) Settle();
    finger.Release(at);
}

void AutoplayGestures::Drag(const engine::Component& item,
                            const std::vector<engine::Vector3>& path) {
    if (path.empty()) return;
    const Finger finger(item);
    const auto transform = item.GetTransform();
    const auto pressedAt = transform->Position();
    const auto touching = transform->ChildCount() > 0 ? transform->GetChild(0) : transform;
    finger.Press(pressedAt);
    if (item.IsDestroyed()) {
        // Released with the press (its level replaced): nothing is left to carry.
        finger.Release(pressedAt);
        return;
    }
    const engine::Vector3 lift = touching->Position() - pressedAt;
    // From where the touching part stands now onto the path, then along it.
    std::vector<engine::Vector3> route{touching->Position()};
    route.insert(route.end(), path.begin(), path.end());
    const auto points = Densify(route, kDragStepLength);
    finger.MoveThrough(points, lift);
    finger.Release(points.back() - lift);
}

void AutoplayGestures::Stroke(const engine::Component& anchor,
                              const std::vector<engine::Vector3>& path) {
    if (path.empty()) return;
    const Finger finger(anchor);
    const auto points = Densify(path);
    finger.Press(points.front());
    finger.MoveThrough(points);
    finger.Release(points.back());
}

void AutoplayGestures::Scrub(const engine::Component& anchor,
                             const std::vector<engine::Vector3>& path, int passes,
                             const std::function<bool()>& done) {
    if (path.empty()) return;
    const Finger finger(anchor);
    std::vector<engine::Vector3> route{path.front()};
    for (int pass = 0; pass < passes; ++pass) {
        route.insert(route.end(), path.begin() + 1, path.end());
        route.insert(route.end(), path.rbegin() + 1, path.rend());
    }
    const auto points = Densify(route, kScrubStepLength);
    finger.Press(points.front());
    finger.Release(finger.MoveThrough(points, {}, done));
}

} // namespace game
