#include "engine/extras/localization/Localization.h"

#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/extras/localization/Locale.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// "רמה" is "level" in Hebrew.
const char* kTerms = R"({
  "languages": [{"name": "ENGLISH", "code": "en"},
                {"name": "FRENCH", "code": "fr"},
                {"name": "HEBREW", "code": "he"}],
  "defaultLanguage": "FRENCH",
  "terms": {
    "LEVEL": {"ENGLISH": "LEVEL", "FRENCH": "NIVEAU", "HEBREW": "\u05E8\u05DE\u05D4 7"},
    "JB_3": {"ENGLISH": "", "FRENCH": "Trouve"},
    "OK": {"ENGLISH": "OK"}
  }
})";

class LocalizationTest : public testing_support::EngineTest {
protected:
    LocalizationTest() { Load(kTerms); }

    void Load(const std::string& text) {
        ASSERT_TRUE(localization.Load(nlohmann::json::parse(text), "test"));
    }
    void SetDeviceCulture(const std::string& name) {
        ApplicationFacts facts;
        facts.uiCultureName = name;
        Application::Reset(facts);
    }

    Localization& localization = Localization::Current();
};

TEST_F(LocalizationTest, UnknownTermsTranslateToNothingUnlikeEmptyTranslations) {
    ASSERT_EQ(localization.CurrentLanguage(), "ENGLISH"); // the device's language
    EXPECT_EQ(localization.Translate("LEVEL"), "LEVEL");
    // The game falls back from a missing prompt term, never from an empty one.
    EXPECT_EQ(localization.Translate("JB_3"), "");
    EXPECT_EQ(localization.Translate("JB_4"), std::nullopt);
    EXPECT_TRUE(localization.HasTerm("JB_3"));
    EXPECT_FALSE(localization.HasTerm("JB_4"));
    ASSERT_TRUE(localization.SetCurrentLanguage("FRENCH"));
    EXPECT_EQ(localization.Translate("JB_3"), "Trouve");
    // A known term without a text in this language is empty, not unknown.
    EXPECT_EQ(localization.Translate("OK"), "");
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesOneEvent) {
    std::vector<std::string> heard;
    localization.LanguageChanged().Subscribe([&](const std::string& name) {
        heard.push_back(name);
        heard.push_back(*localization.Translate("LEVEL"));
    });
    EXPECT_TRUE(localization.SetCurrentLanguage("FRENCH"));
    EXPECT_TRUE(localization.SetCurrentLanguage("FRENCH")); // no change, no event
    EXPECT_FALSE(localization.SetCurrentLanguage("KLINGON"));
    EXPECT_FALSE(localization.SetCurrentLanguage("french")); // names are exact
    EXPECT_EQ(heard, (std::vector<std::string>{"FRENCH", "NIVEAU"}));
    EXPECT_EQ(localization.CurrentLanguage(), "FRENCH");
    EXPECT_EQ(Log().Count("no language KLINGON"), 1);
}

TEST_F(LocalizationTest, StartLanguageIsTheLastChoiceThenTheDeviceThenTheDefault) {
    struct Row {
        const char* name;
        const char* stored; ///< Null when nothing is stored.
        const char* deviceCulture;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"stored choice wins", "HEBREW", "fr-FR", "HEBREW"},
        {"unknown stored choice is ignored", "KLINGON", "fr-CA", "FRENCH"},
        {"device language", nullptr, "he-IL", "HEBREW"},
        {"default language", nullptr, "ja-JP", "FRENCH"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.stored)
            StoredPreferences::SetString(std::string(Localization::kChosenLanguageKey), row.stored);
        else
            StoredPreferences::DeleteKey(std::string(Localization::kChosenLanguageKey));
        SetDeviceCulture(row.deviceCulture);
        Load(kTerms);
        EXPECT_EQ(localization.CurrentLanguage(), row.expected);
    }
    StoredPreferences::DeleteKey(std::string(Localization::kChosenLanguageKey));
    SetDeviceCulture("ja-JP");
    Load(R"({"languages": [{"name": "GERMAN", "code": "de"}, {"name": "DUTCH", "code": "nl"}]})");
    EXPECT_EQ(localization.CurrentLanguage(), "GERMAN"); // the first listed
}

TEST_F(LocalizationTest, TheChosenLanguageOutlivesThePackage) {
    ASSERT_TRUE(localization.SetCurrentLanguage("HEBREW"));
    Localization next;
    next.Load(nlohmann::json::parse(kTerms), "test");
    EXPECT_EQ(next.CurrentLanguage(), "HEBREW");
}

TEST_F(LocalizationTest, RightToLeftLanguagesTranslateInDisplayOrder) {
    ASSERT_TRUE(localization.SetCurrentLanguage("HEBREW"));
    ASSERT_TRUE(localization.CurrentLanguageRecord());
    EXPECT_TRUE(localization.CurrentLanguageRecord()->rightToLeft);
    EXPECT_EQ(localization.Translate("LEVEL"), "7 \u05D4\u05DE\u05E8");
    EXPECT_EQ(localization.Translate("LEVEL", {.fixRightToLeft = false}), "\u05E8\u05DE\u05D4 7");

    // The data may say otherwise than the locale.
    Load(R"({"languages": [{"name": "HEBREW", "code": "he", "rightToLeft": false},
                           {"name": "PIRATE", "code": "xx", "rightToLeft": true}],
             "terms": {"HI": {"HEBREW": "\u05D0\u05D1", "PIRATE": "\u05D0\u05D1"}}})");
    ASSERT_TRUE(localization.SetCurrentLanguage("HEBREW"));
    EXPECT_EQ(localization.Translate("HI"), "\u05D0\u05D1");
    ASSERT_TRUE(localization.SetCurrentLanguage("PIRATE"));
    EXPECT_EQ(localization.Translate("HI"), "\u05D1\u05D0");
}

TEST_F(LocalizationTest, BadEntriesAreSkippedWithAWarning) {
    Log().Clear();
    Load(R"({"languages": [{"name": "ENGLISH", "code": "en"}, {"name": ""}, 7,
                           {"name": "ENGLISH", "code": "en"}],
             "terms": {"A": {"ENGLISH": "a", "KLINGON": "x"}, "B": "b", "C": {"ENGLISH": 3}}})");
    EXPECT_EQ(localization.Languages().size(), 1u);
    EXPECT_EQ(localization.Translate("A"), "a");
    EXPECT_FALSE(localization.HasTerm("B"));
    EXPECT_EQ(localization.Translate("C"), "");
    EXPECT_EQ(Log().Count(LogSeverity::Warning), 6);

    EXPECT_FALSE(localization.Load(nlohmann::json::array(), "broken"));
    EXPECT_EQ(Log().Count("'broken' is not a JSON object"), 1);
    EXPECT_TRUE(localization.Languages().empty());
    EXPECT_EQ(localization.CurrentLanguage(), "");
    EXPECT_EQ(localization.Translate("A"), std::nullopt);
}

TEST_F(LocalizationTest, ReadsShippedTermsThroughResources) {
    const auto assets = testing_support::MakeTemporaryDirectory("quimbly-localization");
    DataPaths::Configure(DataDirectory(), assets);
    Resources::ClearCache();
    std::filesystem::create_directories(assets / "Localization");
    std::ofstream(assets / "Localization" / "Terms.json") << kTerms;

    Localization shipped;
    EXPECT_EQ(shipped.Translate("LEVEL"), "LEVEL");
    EXPECT_TRUE(localization.LoadResource("Localization/Terms"));
    EXPECT_FALSE(localization.LoadResource("Localization/Missing"));
    EXPECT_EQ(Log().Count("'Localization/Missing' was not found"), 1);
    EXPECT_TRUE(localization.Languages().empty());

    Resources::ClearCache();
    std::filesystem::remove_all(assets);
}

TEST(Locale, KnowsTheGameLanguagesAndWhichReadRightToLeft) {
    struct Row {
        const char* code;
        const char* englishName;
        bool rightToLeft;
    };
    const std::vector<Row> rows = {
        {"en", "English", false},       {"ar", "Arabic", true},      {"he", "Hebrew", true},
        {"pt-BR", "Portuguese", false}, {"zh_CN", "Chinese", false}, {"TR", "Turkish", false},
        {"th", "Thai", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const auto locale = Locale::FromCode(row.code);
        ASSERT_TRUE(locale);
        EXPECT_EQ(locale->code, row.code);
        EXPECT_EQ(locale->englishName, row.englishName);
        EXPECT_EQ(locale->rightToLeft, row.rightToLeft);
        EXPECT_FALSE(locale->nativeName.empty());
    }
    EXPECT_EQ(Locale::FromCode("ar")->nativeName, "\u0627\u0644\u0639\u0631\u0628\u064A\u0629");
    EXPECT_FALSE(Locale::FromCode("xx"));
    EXPECT_FALSE(Locale::FromCode(""));
}

} // namespace
} // namespace engine
