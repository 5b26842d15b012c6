#pragma once

#include <stb_image_write.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// A PNG file's bytes: an image of that size filled with one RGBA colour.
inline std::string EncodedPng(int width, int height, std::array<std::uint8_t, 4> color) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), color.begin(), color.end());
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

} // namespace testing_support
