// Fuzzes what the consent module reads from outside: an IAB TCF consent string, a Google
// Additional Consent string, and a region-check answer of either endpoint. The first byte picks
// the path; the rest is its input.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_consent_strings writes valid inputs of each
// path into the folder and exits; then ./fuzz_consent_strings <folder>.

#include "FuzzSeeds.h"
#include "services/consent/AdditionalConsentString.h"
#include "services/consent/GeoLocationAnswer.h"
#include "services/consent/TcfDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

enum Path : std::uint8_t { kTcString = 0, kAcString = 1, kGoogleAnswer = 2, kEngineAnswer = 3 };

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

bool InRange(const std::set<int>& ids, int last) {
    return ids.empty() || (*ids.begin() >= 1 && *ids.rbegin() <= last);
}

/// A decoded string has its ids in their fields' ranges; a rejected one says why.
void CheckTcString(std::string_view text) {
    const auto result = services::TcfDecoder().Decode(text);
    if (!result.Record) {
        if (result.Error.empty()) Fail("a rejection without a reason", text);
        return;
    }
    const auto& record = *result.Record;
    if (record.Version != 2) Fail("a version other than 2", text);
    if (!InRange(record.PurposeConsents, 24) || !InRange(record.PurposeLegitimateInterests, 24) ||
        !InRange(record.SpecialFeatureOptIns, 12) || !InRange(record.VendorConsents, 65535) ||
        !InRange(record.VendorLegitimateInterests, 65535))
        Fail("an id out of its range", text);
    const auto letters = [](const std::string& code, char first) {
        return code.size() == 2 && std::all_of(code.begin(), code.end(), [first](char c) {
                   return c >= first && c < first + 26;
               });
    };
    if (!letters(record.ConsentLanguage, 'a') || !letters(record.PublisherCountryCode, 'A'))
        Fail("a letter code out of range", text);
}

/// The provider ids are unique and each one is among the consented ids as written.
void CheckAcString(std::string_view text) {
    const auto parsed = services::AdditionalConsentString::Parse(text);
    if (!parsed) return;
    std::set<std::uint64_t> seen;
    for (const auto id : parsed->AtpIds) {
        if (!seen.insert(id).second) Fail("a provider id twice", text);
        const auto written = std::to_string(id);
        if (std::none_of(parsed->ConsentedIds.begin(), parsed->ConsentedIds.end(),
                         [&written](const std::string& consented) {
                             const auto digits = consented.find_first_not_of('0');
                             return digits == std::string::npos
                                        ? !consented.empty() && written == "0"
                                        : consented.substr(digits) == written;
                         }))
            Fail("a provider id that was not consented", text);
    }
}

void CheckAnswer(services::GeoLocationDetectionURL method, std::string_view text) {
    const auto answer = services::GeoLocationAnswer::Read(method, text);
    if (!answer.Region && answer.Error.empty()) Fail("a failed answer without a reason", text);
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    WriteSeed(folder, "tc", kTcString,
              "COtybn4PA_zT4KjACBENAPCIAEBAAECAAIAAAAAAAAAA.IFoEUQQgAIQwgIwQABAEAOIAACAIAAA");
    WriteSeed(folder, "ac", kAcString, "2~1.35.41.101~dv.9.21.81");
    WriteSeed(folder, "google", kGoogleAnswer, R"({"is_request_in_eea_or_unknown": true})");
    WriteSeed(folder, "engine", kEngineAnswer,
              R"({"identifier": "gdpr", "country": "DE", "region": "BE", "ageGateLimit": 16})");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case kTcString:
        CheckTcString(body);
        break;
    case kAcString:
        CheckAcString(body);
        break;
    case kGoogleAnswer:
        CheckAnswer(services::GeoLocationDetectionURL::Google, body);
        break;
    default:
        CheckAnswer(services::GeoLocationDetectionURL::Engine, body);
        break;
    }
    return 0;
}
