#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

class Canvas;

/// Base of the visible UI elements (images, texts): a colour, and whether pointer rays stop on
/// it. Its area is the rect transform on its object; without one it covers nothing.
class Graphic : public Component {
public:
    /// White by default.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Sets the colour's alpha alone.
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// True by default: the graphic catches pointer rays over its area, however transparent.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// The name of the material it is drawn with; empty for the default one.
    const std::string& GetMaterial() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    /// The nearest canvas at or above the object; null when there is none.
    Ref<Canvas> GetCanvas() const;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("color", &Graphic::color_)
            .Add("raycastTarget", &Graphic::raycastTarget_)
            .Add("material", &Graphic::material_);
    }

protected:
    Graphic() = default;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::string material_;
};

} // namespace engine
