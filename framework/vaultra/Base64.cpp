#include "framework/vaultra/Base64.h"

#include <array>

namespace framework {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xff;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

VaultraResult<VaultraBytes> Invalid(std::string_view problem, std::size_t offset) {
    return VaultraResult<VaultraBytes>::Failure("invalid Base64 text: " + std::string(problem) +
                                                " at offset " + std::to_string(offset));
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (count > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (count > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return text;
}

VaultraResult<VaultraBytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return Invalid("a length that is not a multiple of 4", text.size());
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    VaultraBytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    const std::size_t digits = text.size() - padding;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        std::size_t count = 0;
        for (std::size_t k = 0; k < 4 && i + k < digits; ++k, ++count) {
            const auto value = kDecode[static_cast<unsigned char>(text[i + k])];
            if (value == kInvalid) return Invalid("a character outside the alphabet", i + k);
            group |= std::uint32_t{value} << (18 - 6 * k);
        }
        // A final group carries two or three digits; a lone digit cannot hold a byte.
        if (count == 1) return Invalid("a lone digit before the padding", i);
        if ((group & (0xffffffu >> (8 * (count - 1)))) != 0 && count < 4)
            return Invalid("non-zero bits after the last byte", i + count - 1);
        for (std::size_t k = 0; k + 1 < count; ++k)
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
    }
    return VaultraResult<VaultraBytes>::Success(std::move(bytes));
}

} // namespace framework
