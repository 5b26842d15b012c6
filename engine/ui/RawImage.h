#pragma once

#include "engine/texture/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <utility>

namespace engine {

/// A UI picture drawn straight from a texture (a decoded image or a render texture) over its
/// rect, tinted by its colour. It refers to the texture; whoever made the texture owns it.
class RawImage : public Graphic {
public:
    ~RawImage() override;

    /// None by default.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Graphic::DescribeFields(fields);
    }

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
