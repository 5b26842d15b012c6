#include "engine/texture/Texture2D.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"

#include <stb_image.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <string>

namespace engine {

namespace texture2d {

/// The shipped images decoded so far on this engine, by resource path.
struct ResourceTextures {
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> loaded;
};

} // namespace texture2d

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::LoadResource(std::string_view path) {
    if (!Resources::IsSafePath(path)) return nullptr;
    auto& cache = Engine::Current().GetSystem<texture2d::ResourceTextures>().loaded;
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = Files::Read(DataPaths::AssetsPath() /
                                  (std::string(path) + std::string(kResourceExtension)));
    if (!file.Ok()) return nullptr;
    auto texture = Create(2, 2);
    if (!texture->LoadImage(file.bytes)) return nullptr;
    cache.emplace(std::string(path), texture);
    return texture;
}

std::array<std::uint8_t, 4> Texture2D::Pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "a pixel inside the texture");
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

bool Texture2D::LoadImage(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &width, &height,
                                             &channels, STBI_rgb_alpha);
    if (!decoded) return false;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    pixels_.assign(decoded, decoded + size);
    stbi_image_free(decoded);
    width_ = width;
    height_ = height;
    destroyed_ = false;
    return true;
}

void Texture2D::Destroy() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
    destroyed_ = true;
}

} // namespace engine
