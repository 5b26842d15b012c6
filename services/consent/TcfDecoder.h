#pragma once

#include "services/consent/TcfRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Decodes an IAB TCF v2 consent string: segments separated by ".", each base64url without
/// padding; the first is the core segment, the others are checked for form and skipped. Vendor
/// sections may be bitfields or ranges. Malformed text fails with a reason; nothing throws.
class TcfDecoder {
public:
    struct Result {
        std::optional<TcfRecord> Record;
        /// Empty on success.
        std::string Error;
    };

    Result Decode(std::string_view text);

private:
    /// Reads big-endian bit fields; reading past the end marks the reader failed and yields 0.
    class BitReader {
    public:
        explicit BitReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
        std::uint64_t Read(int bits);
        bool Failed() const { return failed_; }

    private:
        std::vector<std::uint8_t> bytes_;
        std::size_t position_ = 0;
        bool failed_ = false;
    };

    static std::optional<std::vector<std::uint8_t>> DecodeBase64Url(std::string_view segment);
    static std::set<int> ReadFlags(BitReader& reader, int count);
    static std::string ReadLetters(BitReader& reader, char first, std::string& error);
    static std::set<int> ReadVendorSection(BitReader& reader, std::string& error);
};

} // namespace services
