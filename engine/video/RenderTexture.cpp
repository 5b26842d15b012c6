#include "engine/video/RenderTexture.h"

#include <cassert>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(RenderTextureDefinition definition) {
    return std::make_shared<RenderTexture>(std::move(definition));
}

RenderTexture::RenderTexture(RenderTextureDefinition definition)
    : definition_(std::move(definition)) {
    assert(definition_.width > 0 && definition_.height > 0 && "a texture has a positive size");
    assert(definition_.depthBits >= 0);
}

void RenderTexture::Draw(std::string_view source) {
    if (lastSource_ != source) lastSource_ = source;
    ++framesDrawn_;
}

} // namespace engine
