/*
 * Decodes a TCF consent string into a TcfRecord by reading its first segment as a stream of bits.
 * Decode splits the text at the dots, turns the segments into bytes and reads the fields in their
 * fixed order through one BitReader. Running out of bits is remembered by the reader, while bad
 * values go into a shared error text; both are checked before a record is returned. Reading stops
 * after the second vendor section, and the later segments are checked for their alphabet but add
 * nothing to the record.
 */
#include "services/consent/TcfDecoder.h"

#include "services/consent/TextParts.h"

#include <algorithm>
#include <utility>

namespace services {

// Takes bits from the highest of each byte downwards: on the byte 10110000, Read(3) gives 5.
// Failure is sticky and yields 0, so callers can read several fields and test Failed() once.
std::uint64_t TcfDecoder::BitReader::Read(int bits) {
    if (failed_ || position_ + static_cast<std::size_t>(bits) > bytes_.size() * 8) {
        failed_ = true;
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < bits; ++i, ++position_) {
        const int bit = (bytes_[position_ / 8] >> (7 - position_ % 8)) & 1;
        value = (value << 1) | static_cast<std::uint64_t>(bit);
    }
    return value;
}

std::optional<std::vector<std::uint8_t>> TcfDecoder::DecodeBase64Url(std::string_view segment) {
    // Each character carries 6 bits, so a lone one after full groups of four cannot complete a
    // byte.
    if (segment.empty() || segment.size() % 4 == 1)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(segment.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int buffered = 0;
    for (const char c : segment) {
        int sextet = -1;
        if (c >= 'A' && c <= 'Z')
            sextet = c - 'A';
        else if (c >= 'a' && c <= 'z')
            sextet = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            sextet = c - '0' + 52;
        else if (c == '-')
            sextet = 62;
        else if (c == '_')
            sextet = 63;
        if (sextet < 0)
            return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        buffered += 6;
        // Emits the top 8 bits and keeps the rest: "CA" gives 12 bits, hence the byte 8 and 4
        // leftover bits, which are dropped at the end.
        if (buffered >= 8) {
            buffered -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> buffered));
            buffer &= (1u << buffered) - 1;
        }
    }
    return bytes;
}

// The first bit stands for id 1, so the bits 101 give {1, 3}.
std::set<int> TcfDecoder::ReadFlags(BitReader& reader, int count) {
    std::set<int> ids;
    for (int id = 1; id <= count; ++id)
        if (reader.Read(1) != 0)
            ids.insert(id);
    return ids;
}

std::string TcfDecoder::ReadLetters(BitReader& reader, char first, std::string& error) {
    std::string letters;
    for (int i = 0; i < 2; ++i) {
        const auto letter = reader.Read(6);
        // The first error is kept and the modulo keeps the character a letter; with first 'a', the
        // codes 4 and 13 give "en".
        if (letter > 25 && error.empty())
            error = "a letter code is out of range";
        letters.push_back(static_cast<char>(first + static_cast<int>(letter % 26)));
    }
    return letters;
}

std::set<int> TcfDecoder::ReadVendorSection(BitReader& reader, std::string& error) {
    const int maxVendorId = static_cast<int>(reader.Read(16));
    // This bit picks the encoding: 0 means one flag per vendor id, 1 means a list of single ids
    // and ranges.
    if (reader.Read(1) == 0)
        return ReadFlags(reader, maxVendorId);

    // Ranges may overlap, so they are marked in a bit table before the set is built.
    std::vector<bool> marked(static_cast<std::size_t>(maxVendorId) + 1, false);
    const auto entries = reader.Read(12);
    for (std::uint64_t i = 0; i < entries && !reader.Failed() && error.empty(); ++i) {
        const bool isRange = reader.Read(1) != 0;
        const int start = static_cast<int>(reader.Read(16));
        const int end = isRange ? static_cast<int>(reader.Read(16)) : start;
        // Failed reads return 0, which the next check would mistake for a bad range.
        if (reader.Failed())
            break;
        // These bounds keep the fill inside the table, which has maxVendorId + 1 slots so that ids
        // index it directly.
        if (start < 1 || end < start || end > maxVendorId) {
            error = "a vendor range is outside 1.." + std::to_string(maxVendorId);
            break;
        }
        std::fill(marked.begin() + start, marked.begin() + end + 1, true);
    }
    std::set<int> ids;
    // Ids come in ascending order, so the end() hint makes each insertion cheap.
    for (int id = 1; id <= maxVendorId; ++id)
        if (marked[static_cast<std::size_t>(id)])
            ids.insert(ids.end(), id);
    return ids;
}

TcfDecoder::Result TcfDecoder::Decode(std::string_view text) {
    const auto segments = TextParts::Split(text, '.');
    std::optional<std::vector<std::uint8_t>> core;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        auto bytes = DecodeBase64Url(segments[i]);
        if (!bytes)
            return {std::nullopt, "segment " + std::to_string(i + 1) + " is not base64url"};
        if (i == 0)
            core = std::move(bytes);
    }

    BitReader reader(std::move(*core));
    TcfRecord record;
    std::string error;
    record.Version = static_cast<int>(reader.Read(6));
    // Checked before the other fields, because their positions below hold for version 2.
    if (!reader.Failed() && record.Version != 2)
        return {std::nullopt, "version " + std::to_string(record.Version) + " is not 2"};
    record.Created = static_cast<std::int64_t>(reader.Read(36));
    record.LastUpdated = static_cast<std::int64_t>(reader.Read(36));
    record.CmpId = static_cast<int>(reader.Read(12));
    record.CmpVersion = static_cast<int>(reader.Read(12));
    record.ConsentScreen = static_cast<int>(reader.Read(6));
    record.ConsentLanguage = ReadLetters(reader, 'a', error);
    record.VendorListVersion = static_cast<int>(reader.Read(12));
    record.TcfPolicyVersion = static_cast<int>(reader.Read(6));
    record.IsServiceSpecific = reader.Read(1) != 0;
    record.UseNonStandardTexts = reader.Read(1) != 0;
    record.SpecialFeatureOptIns = ReadFlags(reader, 12);
    record.PurposeConsents = ReadFlags(reader, 24);
    record.PurposeLegitimateInterests = ReadFlags(reader, 24);
    record.PurposeOneTreatment = reader.Read(1) != 0;
    record.PublisherCountryCode = ReadLetters(reader, 'A', error);
    // The second section starts wherever the first one ends, so it can be read only after the
    // first succeeded.
    if (!reader.Failed() && error.empty())
        record.VendorConsents = ReadVendorSection(reader, error);
    if (!reader.Failed() && error.empty())
        record.VendorLegitimateInterests = ReadVendorSection(reader, error);
    // Tested before the error text, since zeros from a truncated segment can themselves cause
    // errors.
    if (reader.Failed())
        return {std::nullopt, "the core segment ends early"};
    if (!error.empty())
        return {std::nullopt, error};
    return {std::move(record), {}};
}

} // namespace services
