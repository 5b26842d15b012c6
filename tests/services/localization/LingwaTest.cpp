/*
 * Drives the language module through starts, restarts and language changes, and checks the outcome
 * in files, stored preferences, announcements and the log. At a start the module picks a language,
 * copies its shipped file into the persistent folder when needed, lets the helpers load texts and
 * announces the code. Restart imitates a later run within one process, keeping files and
 * preferences, so tests can tell what carries over. Locale records, validation of the
 * configuration and special fonts are checked as well.
 */
#include "services/localization/Lingwa.h"

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/DefaultLocalizeService.h"
#include "services/localization/Extensions.h"
#include "services/localization/LanguageConfig.h"
#include "tests/services/localization/LocalizationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace services {
namespace {

using framework::InitializationResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LingwaTest : public services_testing::LocalizationTest {
protected:
    // Subscribing before the module starts lets the tests hear the announcement made during the
    // start itself.
    LingwaTest() { ListenToAnnouncements(); }

    void ListenToAnnouncements() {
        announced.clear();
        // Restart calls this again after resetting the framework. The tests that expect exactly
        // one code after a restart depend on the former subscription being gone by then.
        Lingwa::OnLanguageChange().Subscribe(
            [this](const std::string& code) { announced.push_back(code); });
    }

    /// A later run of the app: the module's object and the process's state are gone, the data
    /// folder and the stored preferences stay.
    void Restart(const nlohmann::json& configChanges = nlohmann::json::object()) {
        // There is no instance if the test has not started the module yet, as in the first row of
        // the device-language table. The object is destroyed, and a frame run, while the framework
        // is still in place; only then is it reset.
        if (auto lingwa = Lingwa::Instance()) engine::Destroy(lingwa->GetSceneObject());
        Frame();
        ResetFramework();
        // The markers are computed anew here, so a shipped file rewritten before Restart appears
        // with its new marker, as after an update.
        WriteLanguageConfig(configChanges);
        ListenToAnnouncements();
        // Clearing comes last, so that Problems reports only what the next start logs.
        Log().Clear();
    }

    void SetDeviceCulture(const std::string& name) {
        engine::ApplicationFacts facts;
        // Only the culture is set; the other facts return to their defaults. The module reads the
        // culture while starting, so this has to come before Start.
        facts.uiCultureName = name;
        engine::Application::Reset(facts);
    }

    /// The load hook, as the engine runs it before the first scene.
    void Start() { Lingwa::InjectDefault(); }

    std::string Text(const std::string& key) {
        return Lingwa::Instance()->MainService()->Get(key, "<none>");
    }

    std::vector<std::string> announced;
};

TEST_F(LingwaTest, FirstStartEmptiesTheFolderCopiesTheDeviceLanguageAndAnnouncesItOnce) {
    SetDeviceCulture("fr-FR");
    // A leftover from before the first start; its Hello must neither survive nor be read.
    const auto stale = LocalizationUtility::PersistentLanguagesFolder() / "old.txt";
    std::filesystem::create_directories(stale.parent_path());
    std::ofstream(stale) << "Hello = stale\n";

    Start();

    auto lingwa = Lingwa::Instance();
    ASSERT_TRUE(lingwa->IsReady());
    EXPECT_EQ(lingwa->State().Value(), InitializationResult::Initialized);
    EXPECT_FALSE(std::filesystem::exists(stale));
    // This preference outlasts Restart, and a start that finds it leaves the folder as it is.
    EXPECT_EQ(engine::StoredPreferences::GetInt("PlayerPrefsFirstLangInitialization"), 1);
    EXPECT_EQ(ReadFile(LocalizationUtility::PersistentLanguageFilePath("fr")), "Hello = Bonjour\n");
    // The marker kept with the copy is the MD5 digest of the shipped file it came from.
    EXPECT_EQ(engine::StoredPreferences::GetString("PlayerPrefsLangImported_fr"),
              ShippedMarker("fr"));
    EXPECT_EQ(Text("Hello"), "Bonjour");
    EXPECT_EQ(engine::StoredPreferences::GetString("PrefActiveLanguage"), "fr");
    EXPECT_EQ(Lingwa::ActiveLanguageCode(), "fr");
    EXPECT_THAT(announced, ElementsAre("fr"));
}

TEST_F(LingwaTest, LaterStartsKeepTheFolderAndReadTheCopy) {
    Start();
    const auto kept = LocalizationUtility::PersistentLanguagesFolder() / "kept.txt";
    std::ofstream(kept) << "x";
    // The copy is what a later start reads while the marker stands.
    std::ofstream(LocalizationUtility::PersistentLanguageFilePath("en")) << "Hello = Copied\n";

    Restart();
    Start();

    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(Text("Hello"), "Copied");
}

TEST_F(LingwaTest, DeviceLanguagesWithoutAnActiveLocaleLoadTheDefault) {
    struct Row {
        const char* culture;
        std::string configChange;
        const char* announced;
        const char* hello;
    };
    // The German file says "Hallo", so "Hello" in the last row proves that the English texts were
    // loaded although "de" was announced.
    const Row rows[] = {
        {"ja-JP", "{}", "en", "Hello"},                                 // no locale at all
        {"ja-JP", R"({"DefaultLanguageCode": "tr"})", "tr", "Merhaba"}, // the asset's default
        {"de-DE", "{}", "de", "Hello"}, // a locale, but not active: the default's texts
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.culture + std::string(" ") + row.configChange);
        Restart(nlohmann::json::parse(row.configChange));
        // Preferences survive Restart, so without this the language stored by the previous row
        // would win over this row's culture. It also makes each row a first start again.
        engine::StoredPreferences::DeleteAll();
        SetDeviceCulture(row.culture);

        Start();

        EXPECT_THAT(announced, ElementsAre(row.announced));
        EXPECT_EQ(Text("Hello"), row.hello);
    }
}

TEST_F(LingwaTest, AStoredLanguageWinsOverTheDevicesAndIsNotChecked) {
    SetDeviceCulture("fr-FR");
    engine::StoredPreferences::SetString("PrefActiveLanguage", "tr");
    Start();
    EXPECT_EQ(Text("Hello"), "Merhaba");

    Restart();
    // Set after Restart and before Start, so that the start finds a code no locale has. The module
    // does not turn to the device's French instead: it logs an error and announces nothing, yet
    // still ends as Initialized.
    engine::StoredPreferences::SetString("PrefActiveLanguage", "xx");
    Start();
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_THAT(Problems("[Lingwa]"),
                ElementsAre("E|" + Plain("Cannot find a xx in existing locales.")));
    EXPECT_EQ(Lingwa::Instance()->State().Value(), InitializationResult::Initialized);
}

TEST_F(LingwaTest, ChangingLanguage) {
    Start();
    auto lingwa = Lingwa::Instance();
    ASSERT_THAT(announced, ElementsAre("en"));

    EXPECT_TRUE(lingwa->ChangeLanguageByCode("tr"));
    EXPECT_EQ(Text("Bye"), "Hoşça kal");

    // The active code again: no load, no announcement.
    std::ofstream(LocalizationUtility::PersistentLanguageFilePath("tr")) << "Bye = changed\n";
    EXPECT_TRUE(lingwa->ChangeLanguageByCode("tr"));
    EXPECT_THAT(announced, ElementsAre("en", "tr"));

    // No such locale: an error, nothing loaded or announced.
    EXPECT_FALSE(lingwa->ChangeLanguageByCode("xx"));
    // Still the text from before the copy was overwritten, so neither the repeated "tr" nor the
    // unknown "xx" made a helper read a file.
    EXPECT_EQ(Text("Bye"), "Hoşça kal");
    EXPECT_THAT(Problems("[Lingwa]"),
                ElementsAre("E|" + Plain("Cannot find a xx in existing locales.")));

    // A locale that is not active: the helpers load the default, the code is the asked one.
    EXPECT_TRUE(lingwa->ChangeLanguageByCode("de"));
    EXPECT_EQ(Text("Hello"), "Hello");
    EXPECT_EQ(Lingwa::ActiveLanguageCode(), "de");
    EXPECT_THAT(announced, ElementsAre("en", "tr", "de"));
    EXPECT_THAT(
        Problems("DefaultLocalizeService"),
        ElementsAre("W|" + Plain("Selected Language de is not among active locales, resetting "
                                 "to default en.")));
    // The asked code and the loaded one part ways here: the module reports "de", while the stored
    // preference names "en", the language whose texts are in use.
    EXPECT_EQ(engine::StoredPreferences::GetString("PrefActiveLanguage"), "en");
}

TEST_F(LingwaTest, CopiesAgainWhenTheMarkerChangesOrTheCopyIsGone) {
    Start();
    auto lingwa = Lingwa::Instance();
    ASSERT_EQ(Text("Hello"), "Hello");

    ASSERT_TRUE(lingwa->ChangeLanguageByCode("fr"));
    ASSERT_EQ(Text("Hello"), "Bonjour");

    // An update ships a new file with a new marker.
    WriteShippedLanguage("fr", "Hello = Salut\n");
    // Rewrites the configuration with the digest of the new French file. The preference still
    // holds the digest of the old one, and this mismatch causes the new copy.
    Restart();
    Start();
    lingwa = Lingwa::Instance();
    // No change is requested after the restart: "fr" is still the stored language, so the start
    // loads it by itself.
    EXPECT_EQ(Text("Hello"), "Salut");
    EXPECT_EQ(engine::StoredPreferences::GetString("PlayerPrefsLangImported_fr"),
              ShippedMarker("fr"));

    // Same marker, same copy: the copy is read as it is.
    std::ofstream(LocalizationUtility::PersistentLanguageFilePath("en")) << "Hello = Edited\n";
    lingwa->ChangeLanguageByCode("en");
    EXPECT_EQ(Text("Hello"), "Edited");

    // The copy was deleted: copied again although the marker matches.
    std::filesystem::remove(LocalizationUtility::PersistentLanguageFilePath("fr"));
    lingwa->ChangeLanguageByCode("fr");
    EXPECT_EQ(Text("Hello"), "Salut");
}

TEST_F(LingwaTest, AFailedCopyLogsItsMessageAndStoresTheMarkerAnyway) {
    // Taken while the file exists, because the digest of a missing file is an empty string. The
    // configuration written by the fixture already holds this same value.
    const auto marker = ShippedMarker("en");
    std::filesystem::remove(LocalizationUtility::LocalLanguageFilePath("en"));
    Start();

    EXPECT_EQ(Lingwa::Instance()->State().Value(), InitializationResult::Initialized);
    EXPECT_EQ(Text("Hello"), "<none>");
    EXPECT_EQ(engine::StoredPreferences::GetString("PlayerPrefsLangImported_en"), marker);
    bool plainCopyLine = false;
    // The failed copy is logged as an ordinary entry without a tag, which Problems would filter
    // out, so the raw entries are searched for the file name.
    for (const auto& entry : Log().Entries()) {
        plainCopyLine = plainCopyLine ||
                        (entry.tag.empty() && entry.severity == engine::LogSeverity::Ordinary &&
                         entry.message.find("en.txt") != std::string::npos);
    }
    EXPECT_TRUE(plainCopyLine);
}

TEST_F(LingwaTest, StartFailures) {
    // The configuration has to be gone before Start, which is when the module looks for it.
    RemoveResource("Config/LanguageConfig");
    Start();
    auto lingwa = Lingwa::Instance();
    // Being ready only means that the start is over; State tells whether it succeeded.
    EXPECT_TRUE(lingwa->IsReady());
    EXPECT_EQ(lingwa->State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_THAT(Problems("[Lingwa]"), ElementsAre("E|" + Plain("LanguageConfig does not exist.")));

    // Services can be registered only before the start, and a failed start counts too. The journal
    // was not cleared, so the first error is listed again ahead of the new one.
    Lingwa::SetService("Other", std::make_shared<DefaultLocalizeService>());
    EXPECT_THAT(
        Problems("[Lingwa]"),
        ElementsAre("E|" + Plain("LanguageConfig does not exist."),
                    "E|" + Plain("Cannot register Other, localization service has already been "
                                 "initialized.")));
}

/// A helper whose loads finish only when the test says so.
class SlowHelper : public BaseLocalizeHelper {
public:
    std::optional<std::string> TryGet(const std::string&) const override { return {}; }
    std::string Get(const std::string&, const std::string& fallback) const override {
        return fallback;
    }
    // FinishLoading is protected in the base class; this opens it to the tests, which thereby
    // decide when a load ends.
    void Finish() { FinishLoading(); }

    std::vector<std::string> loads;

protected:
    // Records the code and returns without finishing, so the helper counts as loading until Finish
    // is called.
    void LoadData(const std::string& code) override { loads.push_back(code); }
    void UnloadData() override {}
};

TEST_F(LingwaTest, HelpersIgnoreChangesWhileLoadingAndChangesToTheirOwnLanguage) {
    Start();
    SlowHelper slow;
    SlowHelper settled;
    // This helper ends its load at once and rests at "en", while the other is held in the middle
    // of a load.
    settled.Change("en");
    settled.Finish();
    ASSERT_THAT(settled.loads, ElementsAre("en"));

    slow.Change("fr");
    // The change is dropped without reaching LoadData, so the list of loads keeps "fr" alone until
    // the helper has finished.
    slow.Change("tr"); // still loading fr
    settled.Change("en");
    EXPECT_THAT(slow.loads, ElementsAre("fr"));
    EXPECT_THAT(settled.loads, ElementsAre("en"));

    slow.Finish();
    slow.Change("tr");
    EXPECT_THAT(slow.loads, ElementsAre("fr", "tr"));
}

TEST_F(LingwaTest, ADestroyedHelperIsSkipped) {
    Start();
    { SlowHelper gone; }
    // The helper registered itself when constructed. Its destruction leaves a null entry in the
    // list rather than removing it, so code that walks the helpers has to check each pointer.
    EXPECT_EQ(Lingwa::ActiveHelpers().back(), nullptr);
    EXPECT_TRUE(Lingwa::Instance()->ChangeLanguageByCode("fr"));
    EXPECT_EQ(Text("Hello"), "Bonjour");
}

TEST_F(LingwaTest, LocaleRecordsAndTheirReadings) {
    auto config = Lingwa::Config();
    const auto* french = config->GetLocale("fr");
    EXPECT_EQ(config->GetLocaleByName("French"), french);
    EXPECT_EQ(Localization::Extensions::Name(french), "French");
    EXPECT_EQ(Localization::Extensions::NativeName(french), "français");
    EXPECT_EQ(Localization::Extensions::Code(french), "fr");
    // A code without a locale can be passed straight on: its name reads as an empty string.
    EXPECT_EQ(Localization::Extensions::Name(config->GetLocale("xx")), "");

    std::vector<std::string> active;
    for (const auto& locale : Lingwa::ActiveLocales()) active.push_back(locale.code);
    EXPECT_THAT(active, ElementsAre("en", "fr", "tr")); // German is listed, not offered

    EXPECT_TRUE(config->RemoveLocale(*french));
    EXPECT_FALSE(config->RemoveLocale(*french));
    config->AddLocale(*french);
    EXPECT_FALSE(config->ActiveLocaleSettings.at("French"));
}

TEST(LanguageConfig, ValidationDerivesTheDefaultCodeAndRebuildsTheSettings) {
    LanguageConfig config;
    for (const char* code : {"en", "fr", "tr"})
        config.locales.push_back(*engine::Locale::FromCode(code));
    // English and Turkish are missing and Klingon has no locale. Validation adds English as false
    // and Turkish as true, because it is the default language, keeps French as it was and drops
    // Klingon.
    config.ActiveLocaleSettings = {{"French", true}, {"Klingon", true}};
    config.SpecialFonts = {{"Turkish", "Roboto"}, {"Elvish", "Tengwar"}};
    config.DefaultLanguage = "Turkish";
    config.Validate();
    EXPECT_EQ(config.DefaultLanguageCode, "tr");
    EXPECT_EQ(
        config.ActiveLocaleSettings,
        (std::map<std::string, bool>{{"English", false}, {"French", true}, {"Turkish", true}}));
    EXPECT_EQ(config.validationError, "Font Elvish does not exist\n");

    // With an unknown default the code derived earlier, "tr", stays in place. The message replaces
    // the one from the previous validation instead of being appended to it.
    config.DefaultLanguage = "Klingon";
    config.Validate();
    EXPECT_EQ(config.validationError, "Default Language Does Not Exist!");
    EXPECT_EQ(config.DefaultLanguageCode, "tr");
}

TEST_F(LingwaTest, SpecialFontOfTheActiveLanguage) {
    Start();
    auto lingwa = Lingwa::Instance();
    // SpecialFonts has an entry for Turkish only, so English gets the DefaultFont, "Inter".
    EXPECT_EQ(Lingwa::SpecialFont(), "Inter");
    lingwa->ChangeLanguageByCode("tr");
    EXPECT_EQ(Lingwa::SpecialFont(), "Roboto");
}

} // namespace
} // namespace services
