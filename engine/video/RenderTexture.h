#pragma once

#include "engine/texture/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct RenderTextureDefinition {
    std::string name;
    /// Pixels, above 0.
    int width = 256;
    int height = 256;
    /// Bits of the depth buffer; 0 for none.
    int depthBits = 0;
};

/// A texture that players draw into; headless it keeps its size and what was drawn last.
/// Shared-owned: whoever created it holds it, players and widgets refer to it.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(RenderTextureDefinition definition);

    explicit RenderTexture(RenderTextureDefinition definition);

    const std::string& Name() const { return definition_.name; }
    int Width() const override { return definition_.width; }
    int Height() const override { return definition_.height; }
    int DepthBits() const { return definition_.depthBits; }

    /// Called by a player for each frame it draws; `source` names what it plays.
    void Draw(std::string_view source);
    /// What the last drawn frame showed; empty before the first.
    const std::string& LastSource() const { return lastSource_; }
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    RenderTextureDefinition definition_;
    std::string lastSource_;
    std::uint64_t framesDrawn_ = 0;
};

} // namespace engine
