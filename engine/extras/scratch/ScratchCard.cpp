#include "engine/extras/scratch/ScratchCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(ScratchCard);

namespace {

constexpr float kCells = static_cast<float>(ScratchCard::kGridCells);

/// The card's grid as the world sees it. Points are taken into the card's unrotated frame,
/// where distances are world distances; there the grid spans the sprite's size times the
/// world scale (negative along a mirrored axis), centred on the card.
class CardGrid {
public:
    explicit CardGrid(const SpriteRenderer* surface) {
        auto transform = surface ? surface->GetTransform() : Ref<Transform>();
        if (!transform) return;
        Vector3 scale = transform->LossyScale();
        Vector2 size = surface->GetSprite().size;
        span_ = {size.x * scale.x, size.y * scale.y};
        position_ = transform->Position();
        inverseRotation_ = transform->Rotation().Inverse();
    }

    /// False without a sprite, or when the card is flattened to nothing.
    bool HasArea() const { return std::abs(span_.x) > 1e-6f && std::abs(span_.y) > 1e-6f; }
    /// Cells per world unit along each axis.
    Vector2 CellsPerUnit() const {
        return {kCells / std::abs(span_.x), kCells / std::abs(span_.y)};
    }

    /// The world point in the card's unrotated frame.
    Vector2 Frame(Vector2 world) const {
        Vector3 offset{world.x - position_.x, world.y - position_.y, 0.f};
        return inverseRotation_.Rotate(offset).XY();
    }
    /// A frame point in cell units: (0, 0) at one corner of the grid, (64, 64) at the other.
    Vector2 Cells(Vector2 frame) const {
        return {(frame.x / span_.x + 0.5f) * kCells, (frame.y / span_.y + 0.5f) * kCells};
    }
    /// The centre of a cell in the card's unrotated frame.
    Vector2 CellCentre(int column, int row) const {
        return {((static_cast<float>(column) + 0.5f) / kCells - 0.5f) * span_.x,
                ((static_cast<float>(row) + 0.5f) / kCells - 0.5f) * span_.y};
    }

private:
    Vector2 span_;
    Vector3 position_;
    Quaternion inverseRotation_;
};

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    Vector2 along = to - from;
    float lengthSquared = Vector2::Dot(along, along);
    float t = lengthSquared > 0.f
                  ? std::clamp(Vector2::Dot(point - from, along) / lengthSquared, 0.f, 1.f)
                  : 0.f;
    return Vector2::Distance(point, from + along * t);
}

/// The cell range [first, last] that an interval in cell units touches, within the grid.
std::pair<int, int> CellRange(float low, float high) {
    int first = std::max(0, static_cast<int>(std::floor(low)));
    int last = std::min(ScratchCard::kGridCells - 1, static_cast<int>(std::floor(high)));
    return {first, last};
}

} // namespace

float ScratchCard::ErasedShare() const {
    return static_cast<float>(erasedCount_) / static_cast<float>(erased_.size());
}

bool ScratchCard::IsErasedAt(Vector2 worldPoint) const {
    CardGrid grid(Surface().Get());
    if (!grid.HasArea()) return false;
    Vector2 cell = grid.Cells(grid.Frame(worldPoint));
    if (cell.x < 0.f || cell.y < 0.f || cell.x >= kCells || cell.y >= kCells) return false;
    return erased_[static_cast<int>(cell.y) * kGridCells + static_cast<int>(cell.x)] != 0;
}

void ScratchCard::ResetProgress() {
    std::fill(erased_.begin(), erased_.end(), 0);
    erasedCount_ = 0;
}

void ScratchCard::SetBrushRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.f) {
        EngineLog::Warning("ScratchCard on " + DisplayName() + ": brush radius " +
                           std::to_string(radius) + " is not a positive number; kept " +
                           std::to_string(brushRadius_));
        return;
    }
    brushRadius_ = radius;
}

void ScratchCard::SetCamera(Ref<Camera> camera) {
    camera_ = std::move(camera);
}

Ref<SpriteRenderer> ScratchCard::Surface() const {
    return surface_ ? surface_ : GetComponent<SpriteRenderer>();
}

void ScratchCard::SetSurface(Ref<SpriteRenderer> surface) {
    surface_ = std::move(surface);
}

void ScratchCard::OnCreate() {
    float radius = std::exchange(brushRadius_, kDefaultBrushRadius);
    SetBrushRadius(radius);
}

void ScratchCard::OnEnable() {
    subscription_ = ScopedSubscription(InputSystem::Current().Applied(),
                                       [this](const PointerEvent& event) { HandlePointer(event); });
}

void ScratchCard::OnDisable() {
    subscription_.Disconnect();
    strokes_.clear();
}

void ScratchCard::HandlePointer(const PointerEvent& event) {
    if (event.kind == PointerEventKind::Scroll) return;
    Vector2 point;
    if (!ToWorld(event.position, point)) return;
    // A finger that went down before the card was live starts its stroke where it is now.
    auto stroke = strokes_.find(event.fingerId);
    bool continues = event.kind != PointerEventKind::Down && stroke != strokes_.end();
    Erase(continues ? stroke->second : point, point);
    if (event.kind == PointerEventKind::Up) {
        strokes_.erase(event.fingerId);
    } else {
        strokes_[event.fingerId] = point;
    }
}

bool ScratchCard::ToWorld(Vector2 screenPosition, Vector2& world) {
    Ref<Camera> camera = camera_ ? camera_ : Camera::Main();
    if (!camera) {
        if (!std::exchange(warnedNoCamera_, true))
            EngineLog::Warning("ScratchCard on " + DisplayName() + ": no camera, nothing erased");
        return false;
    }
    world = camera->ScreenToWorldPoint(Vector3(screenPosition)).XY();
    return true;
}

void ScratchCard::Erase(Vector2 from, Vector2 to) {
    CardGrid grid(Surface().Get());
    if (!grid.HasArea()) return;
    Vector2 start = grid.Frame(from);
    Vector2 end = grid.Frame(to);
    Vector2 startCell = grid.Cells(start);
    Vector2 endCell = grid.Cells(end);
    Vector2 reach{brushRadius_ * grid.CellsPerUnit().x, brushRadius_ * grid.CellsPerUnit().y};
    auto [firstColumn, lastColumn] = CellRange(std::min(startCell.x, endCell.x) - reach.x,
                                               std::max(startCell.x, endCell.x) + reach.x);
    auto [firstRow, lastRow] = CellRange(std::min(startCell.y, endCell.y) - reach.y,
                                         std::max(startCell.y, endCell.y) + reach.y);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            std::uint8_t& cell = erased_[row * kGridCells + column];
            if (cell || DistanceToSegment(grid.CellCentre(column, row), start, end) > brushRadius_)
                continue;
            cell = 1;
            ++erasedCount_;
        }
    }
}

} // namespace engine
