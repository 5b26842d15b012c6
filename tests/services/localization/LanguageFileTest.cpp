/*
 * Runs small texts through LanguageFile::Parse and checks both of its results: the returned map,
 * and the lines handed to the callback because they have a key but no value.
 */
#include "services/localization/LanguageFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace services {
namespace {

using Translations = std::map<std::string, std::string>;

TEST(LanguageFile, ParsesEachLineByItsFirstEqualsSign) {
    struct Row {
        const char* text;
        Translations translations;
        std::vector<std::string> empty;
    };
    // The key ends one character before the sign and the value starts two after it. In "Key=Value"
    // the sign is at index 3, so the key is "Ke" and the value starts at index 5. For a repeated
    // key the first line wins.
    const Row rows[] = {
        {"A = B", {{"A", "B"}}, {}},
        {"A = B = C", {{"A", "B = C"}}, {}},
        {"Key=Value", {{"Ke", "alue"}}, {}}, // the characters around "=" are dropped
        {"A = ", {}, {"A = "}},
        {"A =", {}, {"A ="}},
        {"= B", {}, {}},     // starts with "=": skipped
        {"No sign", {}, {}}, // no "=": skipped
        {"A=xy", {{"", "y"}}, {}},
        {"A = 1\r\nB = 2\rC = 3\n\nD = 4", {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}, {}},
        {"A = first\nA = second", {{"A", "first"}}, {}},
        {"Text = Hoşça kal", {{"Text", "Hoşça kal"}}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> empty;
        const auto parsed =
            LanguageFile::Parse(row.text, [&](std::string_view line) { empty.emplace_back(line); });
        EXPECT_EQ(parsed, row.translations);
        EXPECT_EQ(empty, row.empty);
    }
}

} // namespace
} // namespace services
