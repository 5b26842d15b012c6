#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

/// A drop shadow under the graphic on its object. Nothing is rendered; the settings are kept.
class Shadow : public Component {
public:
    ~Shadow() override;

    /// Black at half alpha by default.
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    /// Offset of the shadow in local units; (1, -1) by default.
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }
    /// Whether the graphic's alpha multiplies the shadow's; true by default.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("effectColor", &Shadow::effectColor_)
            .Add("effectDistance", &Shadow::effectDistance_)
            .Add("useGraphicAlpha", &Shadow::useGraphicAlpha_);
    }

protected:
    Color effectColor_{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance_{1.f, -1.f};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
