#pragma once

namespace engine {

/// Anything a widget can show as a picture: a decoded image or a render texture.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// Pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace engine
