#pragma once

#include "engine/texture/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A picture held as 8-bit RGBA pixels, rows from the top. Shared-owned: whoever made it holds
/// it, widgets refer to it. `Destroy` frees the pixels of a texture its owner no longer shows.
class Texture2D final : public Texture {
public:
    /// Folder-relative file type of an image among the shipped assets.
    static constexpr std::string_view kResourceExtension = ".png";

    /// A texture of that size (at least 1 x 1), every pixel transparent black.
    static std::shared_ptr<Texture2D> Create(int width, int height);
    /// The image at "<assets>/<path>.png", decoded once per engine and shared by every caller;
    /// null when the path is unsafe, or the file is missing or not an image.
    static std::shared_ptr<Texture2D> LoadResource(std::string_view path);

    Texture2D(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    /// The pixel at column `x`, row `y` from the top, as red, green, blue, alpha.
    std::array<std::uint8_t, 4> Pixel(int x, int y) const;

    /// Decodes an encoded image (PNG, JPEG, BMP, GIF, TGA, PSD, PNM): the texture takes its size
    /// and pixels. Bytes that are not an image answer false and leave the texture as it was.
    bool LoadImage(std::string_view bytes);

    /// Frees the pixels; the texture then has no size.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    bool destroyed_ = false;
};

} // namespace engine
