/*
 * Sets up the shipped language files and the configuration resource that the localization tests
 * start from, with helpers to alter both and to read files and log lines. The files are written
 * first, because the configuration records the MD5 digest of each as its marker. The language
 * module is not started here, so a test can still change the setup beforehand.
 */
#pragma once

#include "engine/storage/DataPaths.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LocalizationUtility.h"
#include "tests/framework/FrameworkFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace services_testing {

/// A framework test with shipped language files and a language configuration of English,
/// French and Turkish (active) and German (listed, not active); the markers are the files'.
class LocalizationTest : public framework_testing::FrameworkTest {
protected:
    LocalizationTest() {
        // Only English and Turkish have Bye; tests use French to see what happens to a key without
        // a translation.
        WriteShippedLanguage("en", "Hello = Hello\nBye = Goodbye\n");
        WriteShippedLanguage("fr", "Hello = Bonjour\n");
        WriteShippedLanguage("tr", "Hello = Merhaba\nBye = Hoşça kal\n");
        WriteShippedLanguage("de", "Hello = Hallo\n");
        WriteLanguageConfig();
    }

    void WriteShippedLanguage(const std::string& code, const std::string& text) {
        const auto path = services::LocalizationUtility::LocalLanguageFilePath(code);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string ShippedMarker(const std::string& code) const {
        // Computed from the file at each call, so the result changes once the shipped file is
        // rewritten.
        return services::DataUtility::Md5(
            services::LocalizationUtility::LocalLanguageFilePath(code));
    }

    /// The configuration with the shipped files' markers; `changes` replaces members.
    void WriteLanguageConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        // In this brace form a list made up entirely of pairs that begin with a string becomes a
        // JSON object, and other lists become arrays. So "locales" is an array of codes, while the
        // settings, hashes and fonts are objects.
        nlohmann::json config{
            {"locales", {"en", "fr", "tr", "de"}},
            {"ActiveLocaleSettings",
             {{"English", true}, {"French", true}, {"Turkish", true}, {"German", false}}},
            {"Md5Hashes",
             {{"en", ShippedMarker("en")},
              {"fr", ShippedMarker("fr")},
              {"tr", ShippedMarker("tr")},
              {"de", ShippedMarker("de")}}},
            {"SpecialFonts", {{"Turkish", "Roboto"}}},
            {"DefaultFont", "Inter"},
            {"DefaultLanguage", "English"},
            {"DefaultLanguageCode", "en"}};
        // The update is shallow: passing "SpecialFonts" replaces that whole object, so entries to
        // be kept must be repeated.
        config.update(changes);
        WriteResource("Config/LanguageConfig", config);
    }

    /// The warnings and errors of the logger, as "W|..." and "E|...".
    std::vector<std::string> Problems(std::string_view tag) {
        std::vector<std::string> problems;
        for (const auto& line : Journal(tag)) {
            // The first character of a journal line is its severity letter; lines of other
            // severities are left out and the order is kept.
            if (line[0] == 'W' || line[0] == 'E') problems.push_back(line);
        }
        return problems;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened yields an empty string, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace services_testing
