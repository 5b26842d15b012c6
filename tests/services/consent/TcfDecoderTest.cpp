/*
 * Checks the consent-string decoder against strings built by the test encoder, so that the
 * expected values are the very fields that were encoded. Well-formed strings must give a record
 * equal to their source, whichever way the vendor sections are written. Malformed ones must give
 * no record, and those in the malformed-text table must also give an error message. The remaining
 * tests cover extra segments, limits on vendor ranges, and the JSON form of a record.
 */
#include "services/consent/TcfDecoder.h"

#include "tests/services/consent/TcfTestEncoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace services {
namespace {

using testing_consent::TcfTestEncoder;

// Uses `EXPECT_EQ` throughout, so one run reports all differing fields. The explicit vendor ranges
// of `core` are not compared; a test that sets them has to check the result itself.
void ExpectMatches(const TcfTestEncoder::Core& core, const TcfRecord& record) {
    EXPECT_EQ(record.Version, core.version);
    EXPECT_EQ(record.Created, core.created);
    EXPECT_EQ(record.LastUpdated, core.lastUpdated);
    EXPECT_EQ(record.CmpId, core.cmpId);
    EXPECT_EQ(record.CmpVersion, core.cmpVersion);
    EXPECT_EQ(record.ConsentScreen, core.consentScreen);
    EXPECT_EQ(record.ConsentLanguage, core.consentLanguage);
    EXPECT_EQ(record.VendorListVersion, core.vendorListVersion);
    EXPECT_EQ(record.TcfPolicyVersion, core.tcfPolicyVersion);
    EXPECT_EQ(record.IsServiceSpecific, core.isServiceSpecific);
    EXPECT_EQ(record.UseNonStandardTexts, core.useNonStandardTexts);
    EXPECT_EQ(record.PurposeOneTreatment, core.purposeOneTreatment);
    EXPECT_EQ(record.PublisherCountryCode, core.publisherCountryCode);
    EXPECT_EQ(record.SpecialFeatureOptIns, core.specialFeatureOptIns);
    EXPECT_EQ(record.PurposeConsents, core.purposeConsents);
    EXPECT_EQ(record.PurposeLegitimateInterests, core.purposeLegitimateInterests);
    EXPECT_EQ(record.VendorConsents, core.vendorConsents);
    EXPECT_EQ(record.VendorLegitimateInterests, core.vendorLegitimateInterests);
}

TEST(TcfDecoder, RoundTripsBitfieldAndRangeVendorSections) {
    struct Row {
        const char* name;
        std::function<void(TcfTestEncoder::Core&)> change;
    };
    const Row rows[] = {
        {"bitfields", [](auto&) {}},
        {"ranges", [](auto& core) { core.rangeEncoding = true; }},
        {"ranges with runs",
         [](auto& core) {
             core.rangeEncoding = true;
             // Covers both entry kinds: 1 to 4 and 90 to 91 become ranges and 65535 a single
             // entry. 65535 is also the largest id that fits the 16-bit field.
             core.vendorConsents = {1, 2, 3, 4, 90, 91, 65535};
         }},
        {"no vendors", [](auto& core) {
             // An empty set is written with maximum id 0 and no flags after it, so the decoder
             // must cope with a section of zero length.
             core.vendorConsents.clear();
             core.vendorLegitimateInterests.clear();
         }},
        {"every purpose", [](auto& core) {
             // Sets all 24 purpose bits, including the last one, which the default sets leave
             // clear.
             for (int id = 1; id <= 24; ++id) core.purposeConsents.insert(id);
             core.purposeOneTreatment = true;
             // "z" is the highest letter value, 25, in its 6-bit field.
             core.consentLanguage = "zz";
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TcfTestEncoder::Core core;
        row.change(core);
        const auto result = TcfDecoder().Decode(TcfTestEncoder::Encode(core));
        ASSERT_TRUE(result.Record) << result.Error;
        ExpectMatches(core, *result.Record);
    }
}

TEST(TcfDecoder, SkipsFurtherSegmentsOfValidForm) {
    const TcfTestEncoder::Core core;
    // The added segments begin with the bits 001 (0x20) and 011 (0x60), the type field that
    // further segments carry. The record must come from the first segment alone.
    const auto text = TcfTestEncoder::Encode(core) + "." +
                      TcfTestEncoder::Base64Url({0x20, 0x00, 0x45, 0x01}) + "." +
                      TcfTestEncoder::Base64Url({0x60, 0x00});
    const auto result = TcfDecoder().Decode(text);
    ASSERT_TRUE(result.Record) << result.Error;
    ExpectMatches(core, *result.Record);
}

TEST(TcfDecoder, RejectsMalformedText) {
    const auto valid = TcfTestEncoder::Encode({});
    TcfTestEncoder::Core version1;
    version1.version = 1;
    struct Row {
        const char* name;
        std::string text;
    };
    // Cutting at 5 characters leaves one beyond a group of four, 6 bits that cannot complete a
    // byte. Cutting at 30 is valid base64url, but its 180 bits end inside the fixed fields, which
    // take 213. The last row's 0x08 starts with 000010, so it reads as version 2 with nothing
    // behind it.
    const Row rows[] = {
        {"empty", ""},
        {"padding", valid + "="},
        {"standard alphabet", "CP+/"},
        {"one spare character", valid.substr(0, 5)},
        {"cut short", valid.substr(0, 30)},
        {"empty later segment", valid + "."},
        {"bad later segment", valid + ".a*b"},
        {"version 1", TcfTestEncoder::Encode(version1)},
        {"only a version", TcfTestEncoder::Base64Url({0x08})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = TcfDecoder().Decode(row.text);
        EXPECT_FALSE(result.Record);
        EXPECT_FALSE(result.Error.empty());
    }
}

TEST(TcfDecoder, RejectsVendorRangesOutsideTheMaximum) {
    struct Row {
        const char* name;
        int start;
        int end;
        bool valid;
    };
    // The maximum is 10, so 3 to 10 is still valid and 5 to 11 is one too far. Ids start at 1,
    // which rules out a start of 0.
    const Row rows[] = {{"inside", 3, 10, true},     {"start 0", 0, 3, false},
                        {"end before start", 5, 4, false}, {"end past maximum", 5, 11, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TcfTestEncoder::Core core;
        core.vendorConsentMaxId = 10;
        // The leading entry for id 1 is well formed, so the decoder has to check later entries
        // too, not just the first.
        core.vendorConsentRanges = {{1, 1}, {row.start, row.end}};
        const auto result = TcfDecoder().Decode(TcfTestEncoder::Encode(core));
        EXPECT_EQ(result.Record.has_value(), row.valid) << result.Error;
    }
}

TEST(TcfDecoder, OverlappingRangesMergeIntoOneSet) {
    TcfTestEncoder::Core core;
    core.vendorConsentMaxId = 65535;
    // 4095 is the most entries the 12-bit count can hold. One of them is replaced by the single id
    // 7, and the other 4094 each cover all ids; added one by one that would be some 268 million
    // insertions for a set of 65535.
    core.vendorConsentRanges.assign(4095, {1, 65535});
    core.vendorConsentRanges.front() = {7, 7};
    const auto result = TcfDecoder().Decode(TcfTestEncoder::Encode(core));
    ASSERT_TRUE(result.Record) << result.Error;
    EXPECT_EQ(result.Record->VendorConsents.size(), 65535u);
}

TEST(TcfDecoder, RendersTheRecordForTheLog) {
    const auto result = TcfDecoder().Decode(TcfTestEncoder::Encode({}));
    ASSERT_TRUE(result.Record);
    const auto json = result.Record->ToJson();
    EXPECT_EQ(json.at("VendorConsents"), nlohmann::ordered_json({2, 8, 755}));
    EXPECT_EQ(json.at("ConsentLanguage"), "en");
    // Holds only while the JSON keeps its insertion order; with sorted keys "ConsentLanguage"
    // would come before "Version".
    EXPECT_EQ(json.begin().key(), "Version");
}

} // namespace
} // namespace services
