#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/input/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class SpriteRenderer;

/// A cover that the finger scratches off: its surface is a sprite renderer's sprite, and
/// every pointer stroke erases the surface within the brush radius of its path (each segment
/// between two successive pointer positions, so a fast stroke leaves no gaps). Strokes away
/// from the card erase nothing, and strokes count only while the card is live.
///
/// The erased share is measured on a grid of `kGridCells` x `kGridCells` cells over the
/// sprite's rect, placed by the surface's transform (position, rotation, scale): a cell is
/// erased once the brush covers its centre. The share moves in steps of one cell (1/4096),
/// so shares such as 0.5 and 0.75 are reached exactly. What happens at a share is its progress
/// meter's (`EraseProgress`).
class ScratchCard : public Component {
public:
    static constexpr int kGridCells = 64;
    static constexpr float kDefaultBrushRadius = 40.f;

    /// The erased share of the surface, 0..1.
    float ErasedShare() const;
    /// Whether the surface is erased at the world point; false off the card.
    bool IsErasedAt(Vector2 worldPoint) const;
    /// Redraws the whole surface, so the erased share is 0 again.
    void ResetProgress();

    /// World units from the stroke's path that the brush erases; 40 by default. A value that is
    /// not a positive number is refused with a warning.
    float BrushRadius() const { return brushRadius_; }
    void SetBrushRadius(float radius);
    /// The camera that turns pointer positions into world points; the main camera when empty.
    Ref<Camera> GetCamera() const { return camera_; }
    void SetCamera(Ref<Camera> camera);
    /// The renderer whose sprite is the surface; the one on the card's object when empty.
    Ref<SpriteRenderer> Surface() const;
    void SetSurface(Ref<SpriteRenderer> surface);

    static void DescribeFields(FieldList<ScratchCard>& fields) {
        fields.Add("camera", &ScratchCard::camera_)
            .Add("surface", &ScratchCard::surface_)
            .Add("brushRadius", &ScratchCard::brushRadius_);
    }

protected:
    /// Checks the brush radius an asset gave.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandlePointer(const PointerEvent& event);
    /// The pointer's world point; false when no camera is there to see it.
    bool ToWorld(Vector2 screenPosition, Vector2& world);
    /// Erases the cells within the brush radius of the world segment.
    void Erase(Vector2 from, Vector2 to);

    Ref<Camera> camera_;
    Ref<SpriteRenderer> surface_;
    float brushRadius_ = kDefaultBrushRadius;

    std::vector<std::uint8_t> erased_ = std::vector<std::uint8_t>(kGridCells * kGridCells, 0);
    int erasedCount_ = 0;
    /// The latest world point of each finger that is stroking.
    std::map<int, Vector2> strokes_;
    ScopedSubscription subscription_;
    bool warnedNoCamera_ = false;
};

} // namespace engine
