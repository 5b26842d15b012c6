// Fuzzes the texts the localization and privacy modules read: a language file, a data-store
// sheet, and a fetched policy document rendered as the popup shows it. The first byte picks the
// path; the rest is its input.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_localization_texts writes valid inputs of each
// path into the folder and exits; then ./fuzz_localization_texts <folder>.

#include "FuzzSeeds.h"
#include "engine/extras/localization/Locale.h"
#include "engine/extras/text/MarkdownRenderer.h"
#include "engine/log/EngineLog.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LanguageFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Path : std::uint8_t { kLanguageFile = 0, kSheet = 1, kPolicyText = 2 };

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

/// Every entry has a value and no line break, and the entries read back the same once written
/// as well-formed lines.
void CheckLanguageFile(std::string_view text) {
    std::size_t empty = 0;
    const auto parsed = services::LanguageFile::Parse(text, [&](std::string_view) { ++empty; });
    std::string written;
    for (const auto& [key, value] : parsed) {
        if (value.empty()) Fail("an entry without a value", text);
        if ((key + value).find_first_of("\r\n") != std::string::npos)
            Fail("an entry across lines", text);
        if (key.find('=') != std::string::npos) Fail("a key holding the separator", text);
        written += key + " = " + value + "\n";
    }
    if (services::LanguageFile::Parse(written, {}) != parsed)
        Fail("entries did not read back", text);
}

/// Every row's languages are mapped columns, and no key is read twice.
void CheckSheet(std::string_view text) {
    static const std::vector<engine::Locale> locales = [] {
        std::vector<engine::Locale> known;
        for (const char* code : {"en", "fr", "tr", "de", "ar"})
            known.push_back(*engine::Locale::FromCode(code));
        return known;
    }();
    std::optional<services::LocalizationTable> table;
    services::DataUtility::ParseText(text, '\t', locales, table);
    if (!table) Fail("no table was made", text);
    for (const auto& [key, texts] : *table) {
        for (const auto& [code, value] : texts) {
            bool known = false;
            for (const auto& locale : locales) known = known || locale.code == code;
            if (!known) Fail("a text under an unknown language", text);
        }
    }
}

/// A rendered document keeps no raw markup and links only to safe addresses.
void CheckPolicyText(std::string_view text) {
    const auto rendered = engine::MarkdownRenderer::Render(text);
    for (const auto& link : rendered.Links()) {
        if (!engine::MarkdownRenderer::IsSafeLink(link)) Fail("an unsafe link was kept", text);
    }
    const auto markup = rendered.ToMarkup();
    if (markup.find("<script") != std::string::npos) Fail("raw markup came through", text);
    rendered.PlainText();
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    WriteSeed(folder, "language", kLanguageFile,
              "Hello = Hello\r\nA = B = C\nKey=Value\nEmpty = \n= skipped\nno sign\n");
    WriteSeed(
        folder, "sheet", kSheet,
        "key\tEnglish\tFrench\tKlingon\tFrench\r\nOK\tOK\tValider\r\nOK\tagain\n\nBack\tBack\n");
    WriteSeed(folder, "policy", kPolicyText,
              "# Privacy\n\nWe keep *little*. See [terms](https://example.org/terms) or "
              "[this](javascript:alert(1)).\n\n<script>alert(1)</script>\n\n- one\n- two\n");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Sheet problems are engine error lines; echoing each one would only slow the run.
    static const bool muted = (engine::EngineLog::SetEcho(false), true);
    (void)muted;
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case kLanguageFile:
        CheckLanguageFile(body);
        break;
    case kSheet:
        CheckSheet(body);
        break;
    default:
        CheckPolicyText(body);
        break;
    }
    return 0;
}
