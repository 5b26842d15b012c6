/*
 * Builds consent strings bit by bit: `Encode` appends the fields of a `Core` to a list of bits in
 * the order the format prescribes, packs them into bytes and turns those into base64url. Vendor
 * sections are written as one flag per id or as a list of ranges. Values are not validated, so
 * tests can also produce strings that a decoder must refuse.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace services::testing_consent {

/// Writes IAB TCF v2 core segments for the decoder's tests, as a CMP would.
class TcfTestEncoder {
public:
    // The defaults make a valid version 2 string, so a test changes just the fields it is about.
    struct Core {
        int version = 2;
        // Counted in tenths of a second, as the format does. The value exceeds 32 bits, hence the
        // 64-bit type, and fits the 36-bit field.
        std::int64_t created = 16000000000;
        std::int64_t lastUpdated = 16000000005;
        int cmpId = 5;
        int cmpVersion = 3;
        int consentScreen = 1;
        std::string consentLanguage = "en";
        int vendorListVersion = 120;
        int tcfPolicyVersion = 4;
        bool isServiceSpecific = true;
        bool useNonStandardTexts = false;
        std::set<int> specialFeatureOptIns = {1};
        std::set<int> purposeConsents = {1, 3, 4};
        std::set<int> purposeLegitimateInterests = {2, 7, 10};
        bool purposeOneTreatment = false;
        std::string publisherCountryCode = "DE";
        std::set<int> vendorConsents = {2, 8, 755};
        std::set<int> vendorLegitimateInterests = {8, 21};
        /// Vendor sections as ranges instead of bitfields.
        bool rangeEncoding = false;
        /// When set, the vendor-consent section is written as these ranges under this maximum
        /// id, as given (for malformed strings).
        std::optional<int> vendorConsentMaxId;
        // Ignored unless `vendorConsentMaxId` is set; entries are written in the given order,
        // without sorting or merging.
        std::vector<std::pair<int, int>> vendorConsentRanges;
    };

    /// The core segment as base64url without padding.
    static std::string Encode(const Core& core) {
        // The order and widths of these writes are the format itself: moving or resizing one
        // shifts all the fields after it. The part before the vendor sections takes 213 bits.
        TcfTestEncoder writer;
        writer.Write(core.version, 6);
        writer.Write(core.created, 36);
        writer.Write(core.lastUpdated, 36);
        writer.Write(core.cmpId, 12);
        writer.Write(core.cmpVersion, 12);
        writer.Write(core.consentScreen, 6);
        writer.Letters(core.consentLanguage, 'a');
        writer.Write(core.vendorListVersion, 12);
        writer.Write(core.tcfPolicyVersion, 6);
        writer.Write(core.isServiceSpecific, 1);
        writer.Write(core.useNonStandardTexts, 1);
        writer.Flags(core.specialFeatureOptIns, 12);
        writer.Flags(core.purposeConsents, 24);
        writer.Flags(core.purposeLegitimateInterests, 24);
        writer.Write(core.purposeOneTreatment, 1);
        writer.Letters(core.publisherCountryCode, 'A');
        // The override concerns vendor consents alone; the legitimate-interest section below still
        // follows `rangeEncoding`.
        if (core.vendorConsentMaxId)
            writer.Ranges(*core.vendorConsentMaxId, core.vendorConsentRanges);
        else
            writer.Vendors(core.vendorConsents, core.rangeEncoding);
        writer.Vendors(core.vendorLegitimateInterests, core.rangeEncoding);
        writer.Write(0, 12); // no publisher restrictions
        return writer.Base64Url();
    }

    /// Base64url without padding of raw bytes.
    static std::string Base64Url(const std::vector<std::uint8_t>& bytes) {
        static constexpr char kAlphabet[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::string text;
        std::uint32_t buffer = 0;
        int buffered = 0;
        for (const auto byte : bytes) {
            buffer = (buffer << 8) | byte;
            buffered += 8;
            // Takes six bits at a time from the top of what is buffered. For the single byte 0x08
            // this emits 000010, index 2 or "C", and leaves two bits over.
            while (buffered >= 6) {
                buffered -= 6;
                text.push_back(kAlphabet[(buffer >> buffered) & 63]);
            }
        }
        // Leftover bits are filled with zeros on the right to make a last character, so 0x08 ends
        // up as "CA".
        if (buffered > 0) text.push_back(kAlphabet[(buffer << (6 - buffered)) & 63]);
        return text;
    }

private:
    // Writes the highest bit first, so 5 in 6 bits becomes 000101. Bits above the given width are
    // dropped without notice.
    void Write(std::int64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1) != 0);
    }
    // A letter is stored as its distance from `first`: "en" from 'a' gives 4 and 13. The text must
    // therefore be in the same case as `first`.
    void Letters(const std::string& letters, char first) {
        for (const char letter : letters) Write(letter - first, 6);
    }
    // Id 1 comes first: {1, 3, 4} gives 1011 followed by zeros up to `count`. Ids above `count`
    // are left out.
    void Flags(const std::set<int>& ids, int count) {
        for (int id = 1; id <= count; ++id) Write(ids.contains(id), 1);
    }
    void Vendors(const std::set<int>& ids, bool ranges) {
        // The set is sorted, so its last element is the largest id; {2, 8, 755} as flags takes 16
        // + 1 + 755 bits.
        const int maxId = ids.empty() ? 0 : *ids.rbegin();
        if (!ranges) {
            Write(maxId, 16);
            Write(0, 1);
            Flags(ids, maxId);
            return;
        }
        // Runs of consecutive ids become ranges, lone ids single entries.
        std::vector<std::pair<int, int>> runs;
        // Relies on ascending ids: {1, 2, 3, 4, 90, 91} becomes (1, 4) and (90, 91).
        for (const int id : ids) {
            if (!runs.empty() && runs.back().second + 1 == id)
                runs.back().second = id;
            else
                runs.emplace_back(id, id);
        }
        Ranges(maxId, runs);
    }
    // The 1 after the maximum marks the range form, where `Vendors` writes 0 for flags. A single
    // id takes 17 bits and a range 33. The count has 12 bits, so more than 4095 entries would not
    // be written correctly.
    void Ranges(int maxId, const std::vector<std::pair<int, int>>& runs) {
        Write(maxId, 16);
        Write(1, 1);
        Write(static_cast<std::int64_t>(runs.size()), 12);
        for (const auto& [start, end] : runs) {
            // Compares for inequality, so a reversed pair such as (5, 4) is still written as a
            // range, as the malformed cases need.
            Write(start != end, 1);
            Write(start, 16);
            if (start != end) Write(end, 16);
        }
    }
    std::string Base64Url() const {
        // Rounds up to whole bytes; unused bits at the end stay zero.
        std::vector<std::uint8_t> bytes((bits_.size() + 7) / 8, 0);
        // The first bit goes to the top of the first byte (0x80), matching the order in which
        // `Write` appends.
        for (std::size_t i = 0; i < bits_.size(); ++i)
            if (bits_[i]) bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
        return Base64Url(bytes);
    }

    std::vector<bool> bits_;
};

} // namespace services::testing_consent
