/*
 * Follows translations from tab-separated sheets through DataUtility::Parse and
 * RawDataStore::Import into a single table, and from there through BasicLocalizeHelper to the text
 * for a key. The fixture makes a temporary folder the working directory, so sheets are named by
 * bare file names. Parsing problems arrive as untagged errors in the engine log, which
 * EngineErrors collects in order. Stores are also written as JSON resources and loaded back, and
 * the file digest is compared with fixed values.
 */
#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "services/localization/BasicLocalizeHelper.h"
#include "services/localization/DataUtility.h"
#include "services/localization/RawDataStore.h"
#include "tests/services/localization/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace services {
namespace {

using ::testing::ElementsAre;

class DataStoreTest : public services_testing::LocalizationTest {
protected:
    DataStoreTest() : sheets_(testing_support::MakeTemporaryDirectory("quimbly-sheets")) {
        // The working directory belongs to the whole process, so the old one is saved before the
        // switch and put back by the destructor.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(sheets_);
    }
    ~DataStoreTest() override {
        // The folder must stop being the working directory before it is deleted, since some
        // platforms refuse to remove a current directory. The error-code overload keeps a failed
        // removal from throwing out of the destructor.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(sheets_, ignored);
    }

    void WriteSheet(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // parser opens it. Binary mode keeps "\r\n" and "\n" exactly as the test wrote them.
        std::ofstream(sheets_ / name, std::ios::binary) << text;
    }

    std::vector<std::string> EngineErrors() {
        std::vector<std::string> errors;
        for (const auto& entry : Log().Entries()) {
            // An empty tag singles out messages logged directly to the engine. The log is not
            // cleared here, so a second call in the same test returns the earlier errors too.
            if (entry.tag.empty() && entry.severity == engine::LogSeverity::Error)
                errors.push_back(entry.message);
        }
        return errors;
    }

private:
    std::filesystem::path sheets_;
    std::filesystem::path previous_;
};

TEST_F(DataStoreTest, ImportReadsTheSheetsInOrderIntoOneTable) {
    // This sheet ends its lines with CRLF and the next one with LF. The Back row stops after its
    // English cell, so Back gets no French entry at all rather than an empty one.
    WriteSheet("a.tsv", "key\tEnglish\tFrench\r\nOK\tOK\tValider\r\nBack\tBack\r\n");
    WriteSheet("b.tsv", "key\tFrench\tTurkish\nOK\tD'accord\tTamam\nNext\tSuivant\tİleri\n");
    RawDataStore store;
    // The double comma yields an empty name between the two sheets. It is skipped silently: the
    // only error logged is the one for the duplicate key.
    store.importPaths = "a.tsv,,b.tsv";
    store.Import();

    ASSERT_TRUE(store.Data);
    // OK stands in both sheets and the first row wins as a whole: b.tsv adds neither "D'accord"
    // nor the Turkish "Tamam", although a.tsv has no Turkish column.
    EXPECT_EQ(*store.Data, (LocalizationTable{{"OK", {{"en", "OK"}, {"fr", "Valider"}}},
                                              {"Back", {{"en", "Back"}}},
                                              {"Next", {{"fr", "Suivant"}, {"tr", "İleri"}}}}));
    EXPECT_THAT(EngineErrors(), ElementsAre("OK key not unique."));

    store.importPaths = ",,";
    store.Import();
    EXPECT_EQ(store.Data->size(), 3u); // nothing to import: unchanged

    store.Delete();
    // Delete leaves an empty table, not an unset one; an unset optional would not equal
    // LocalizationTable{}.
    EXPECT_EQ(store.Data, LocalizationTable{});
}

TEST_F(DataStoreTest, SheetTitlesAreLocaleNames) {
    // The second row becomes the header. Its repeated English column is ignored, so "Again"
    // appears nowhere, and the Elvish column is passed over without shifting the others: "Gut" in
    // the fifth cell still lands under "de".
    WriteSheet("titles.tsv", "key\tKlingon\n" // no valid title: not a header yet
                             "key\tEnglish\tEnglish\tElvish\tGerman\n"
                             "OK\tOK\tAgain\tQuel\tGut\n");
    std::optional<LocalizationTable> table;
    DataUtility::Parse("titles.tsv", '\t', false, table);
    EXPECT_EQ(*table, (LocalizationTable{{"OK", {{"en", "OK"}, {"de", "Gut"}}}}));
    EXPECT_THAT(EngineErrors(),
                ElementsAre("Klingon title is not a valid language.", "English title not unique.",
                            "Elvish title is not a valid language."));

    // Only the active languages: German is listed but not offered.
    table.reset();
    WriteSheet("active.tsv", "key\tEnglish\tGerman\nOK\tOK\tGut\n");
    DataUtility::Parse("active.tsv", '\t', true, table);
    EXPECT_EQ(*table, (LocalizationTable{{"OK", {{"en", "OK"}}}}));
}

TEST_F(DataStoreTest, AnUnreadableSheetIsReportedAndAddsNothing) {
    std::optional<LocalizationTable> table;
    DataUtility::Parse("missing.tsv", '\t', false, table);
    // The optional went in unset and comes out holding an empty table, even though no sheet could
    // be read.
    EXPECT_EQ(table, LocalizationTable{});
    ASSERT_EQ(EngineErrors().size(), 1u);
    EXPECT_NE(EngineErrors()[0].find("missing.tsv"), std::string::npos);
}

TEST_F(DataStoreTest, HelperFallsBackToTheDefaultLanguageUnlessItIsActive) {
    auto store = std::make_shared<RawDataStore>();
    store->Data = LocalizationTable{{"OK", {{"en", "OK"}, {"fr", "Valider"}}},
                                    {"Back", {{"en", "Back"}}},
                                    {"Tr", {{"tr", "Tamam"}}}};
    BasicLocalizeHelper helper(store);
    // Back has no French text, so the default language of the configuration, English, answers. Tr
    // has only a Turkish text, which is neither active nor default, so the caller's own fallback
    // comes back.
    helper.Change("fr");
    EXPECT_EQ(helper.Get("OK", "-"), "Valider");
    EXPECT_EQ(helper.Get("Back", "-"), "Back");
    EXPECT_EQ(helper.Get("Tr", "-"), "-");
    EXPECT_EQ(helper.Get("None", "-"), "-");

    // With English active, the default language has nothing further to offer: Get returns the
    // fallback and TryGet returns nullopt.
    helper.Change("en");
    EXPECT_EQ(helper.Get("Tr", "-"), "-");
    EXPECT_EQ(helper.TryGet("Tr"), std::nullopt);

    // The Data of this store was never set; lookups must still end in the fallback.
    BasicLocalizeHelper empty(std::make_shared<RawDataStore>());
    empty.Change("en");
    EXPECT_EQ(empty.Get("OK", "-"), "-");
}

TEST_F(DataStoreTest, HelperStartsWithTheStoredOrTheDeviceLanguage) {
    auto store = std::make_shared<RawDataStore>();
    store->Data = LocalizationTable{{"OK", {{"en", "OK"}, {"fr", "Valider"}, {"de", "Gut"}}}};
    engine::ApplicationFacts facts;
    // No language is stored yet, so the device decides. The region is disregarded: "fr-CA" selects
    // the locale "fr".
    facts.uiCultureName = "fr-CA";
    engine::Application::Reset(facts);
    {
        BasicLocalizeHelper helper(store);
        helper.InitializeDefault();
        EXPECT_EQ(helper.Get("OK"), "Valider");
    }
    // The store does hold a German text, but the configuration lists German as inactive. The
    // helper then goes to the default "en", not to the device's French.
    engine::StoredPreferences::SetString("PrefActiveLanguage", "de"); // not active
    BasicLocalizeHelper helper(store);
    helper.InitializeDefault();
    EXPECT_EQ(helper.ActiveLanguage(), "en");
    EXPECT_EQ(helper.Get("OK"), "OK");
}

TEST_F(DataStoreTest, StoreAssetsLoadAndWriteTheSameForm) {
    RawDataStore store;
    store.importPaths = "a.tsv";
    store.Data = LocalizationTable{{"OK", {{"en", "OK"}}}};
    WriteResource("Localization/Store", store.ToJson());
    auto loaded = RawDataStore::Load("Localization/Store");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->importPaths, "a.tsv");
    EXPECT_EQ(loaded->Data, store.Data);

    // Data that was never set must survive the round trip as nullopt and not turn into an empty
    // table.
    WriteResource("Localization/Empty", RawDataStore{}.ToJson());
    EXPECT_EQ(RawDataStore::Load("Localization/Empty")->Data, std::nullopt);

    // A number stands where the texts by language code belong; Load rejects the whole asset with a
    // null pointer instead of returning a partly filled store.
    WriteResource("Localization/Bad", {{"Data", {{"OK", 3}}}});
    EXPECT_EQ(RawDataStore::Load("Localization/Bad"), nullptr);
}

TEST(DataUtility, Md5IsLowerCaseHexOfTheBytes) {
    const auto folder = testing_support::MakeTemporaryDirectory("quimbly-md5");
    std::ofstream(folder / "abc.txt", std::ios::binary) << "abc";
    EXPECT_EQ(DataUtility::Md5(folder / "abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
    // Opening the stream for writing is enough to create a file of zero bytes.
    std::ofstream(folder / "empty.txt", std::ios::binary);
    EXPECT_EQ(DataUtility::Md5(folder / "empty.txt"), "d41d8cd98f00b204e9800998ecf8427e");
    // A file that cannot be read gives an empty string, which keeps it apart from an empty file
    // with its 32-digit digest.
    EXPECT_EQ(DataUtility::Md5(folder / "missing.txt"), "");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace services
