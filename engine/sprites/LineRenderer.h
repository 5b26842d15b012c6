#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <vector>

namespace engine {

/// A polyline through a list of points. Nothing is rendered; the points and widths are kept so
/// game code and tests can read what would show.
class LineRenderer : public Component {
public:
    ~LineRenderer() override;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops points from the end; a negative count is
    /// refused with an error line.
    void SetPositionCount(int count);
    /// The point at `index`, or the origin with an error line when out of range.
    Vector3 GetPosition(int index) const;
    /// Out-of-range indexes are refused with an error line.
    void SetPosition(int index, Vector3 position);
    /// Appends one point.
    void AddPosition(Vector3 position) { positions_.push_back(position); }
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    /// Removes every point.
    void Clear() { positions_.clear(); }

    /// World units; 1 at both ends by default.
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    /// Sets the width at both ends.
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    void SetWidths(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }

    /// True (the default) when the points are world positions, false when they are local to
    /// the object.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("positions", &LineRenderer::positions_)
            .Add("startWidth", &LineRenderer::startWidth_)
            .Add("endWidth", &LineRenderer::endWidth_)
            .Add("useWorldSpace", &LineRenderer::useWorldSpace_);
    }

protected:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.f;
    float endWidth_ = 1.f;
    bool useWorldSpace_ = true;
};

} // namespace engine
