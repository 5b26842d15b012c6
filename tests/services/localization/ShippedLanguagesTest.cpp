/*
 * Checks the shipped localization data from three sides: the language files against the hashes
 * kept in the configuration, the consent sheet against the list of active languages, and a start
 * on a German device that reads both. The first two walk the configuration's active locales, so a
 * newly activated language is covered without a change here. The third sets the device facts
 * before injecting the default instance, because the language is chosen from them.
 */
#include "engine/application/Application.h"
#include "services/localization/BasicLocalizeHelper.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/Lingwa.h"
#include "services/localization/LocalizationUtility.h"
#include "services/localization/RawDataStore.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace services {
namespace {

/// The localization data the build ships: the language files with their markers and the consent
/// texts imported from their sheet.
using ShippedLanguagesTest = testing_support::ShippedFrameworkTest;

TEST_F(ShippedLanguagesTest, EveryActiveLanguageShipsAFileWithItsMarker) {
    auto config = Lingwa::Config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->validationError, "");
    // An empty list would let the loop below pass without having compared a single file.
    ASSERT_FALSE(config->ActiveLocales().empty());
    for (const auto& locale : config->ActiveLocales()) {
        SCOPED_TRACE(locale.code);
        const auto marker =
            DataUtility::Md5(LocalizationUtility::LocalLanguageFilePath(locale.code));
        // Checked on its own because two empty strings would satisfy the comparison that follows.
        EXPECT_NE(marker, "");
        EXPECT_EQ(config->Md5Hashes[locale.code], marker);
    }
}

TEST_F(ShippedLanguagesTest, TheConsentTextsHaveEveryActiveLanguage) {
    auto store = RawDataStore::Load("Localization/ConsentTexts");
    ASSERT_TRUE(store && store->Data);
    for (const char* key : {"ThanksForDownloading", "NativeConsentParagraph",
                            "DataConsentParagraph", "DataConsentCheck", "DataConsentCheckPP",
                            "DataConsentCheckToS", "ConfirmAndPlay", "OK"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store->Data->contains(key));
        for (const auto& locale : Lingwa::Config()->ActiveLocales())
            EXPECT_FALSE(store->Data->at(key).at(locale.code).empty()) << locale.code;
    }
}

TEST_F(ShippedLanguagesTest, AFreshInstallLoadsTheDevicesLanguage) {
    engine::ApplicationFacts facts;
    // A regional culture on purpose: "de-AT" has to end up as the language "de", so the region
    // part must not get in the way.
    facts.uiCultureName = "de-AT";
    engine::Application::Reset(facts);
    Lingwa::InjectDefault();

    ASSERT_TRUE(Lingwa::Instance()->IsReady());
    EXPECT_EQ(Lingwa::ActiveLanguageCode(), "de");
    EXPECT_EQ(Lingwa::Instance()->MainService()->Get("Close"), "Schließen");

    // The consent texts come from their own store through a separate helper, which has to arrive
    // at German by itself.
    BasicLocalizeHelper consent(RawDataStore::Load("Localization/ConsentTexts"));
    consent.InitializeDefault();
    EXPECT_EQ(consent.Get("ConfirmAndPlay"), "Bestätigen und spielen");
}

} // namespace
} // namespace services
