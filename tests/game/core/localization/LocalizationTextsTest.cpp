#include "engine/application/Application.h"
#include "engine/extras/localization/Localization.h"
#include "engine/extras/text/RightToLeftFixer.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Text.h"
#include "game/core/localization/FontSwapper.h"
#include "game/core/localization/LevelNoLocalization.h"
#include "game/core/localization/LevelPromptLocalization.h"
#include "game/core/localization/LocalizationByLetter.h"
#include "game/core/localization/LocalizationForLevelNo.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/localization/LocalizationPinnedFree.h"
#include "game/core/localization/RightToLeftTextFixer.h"
#include "game/core/localization/ThaiFont.h"
#include "game/core/localization/TitlePanel.h"
#include "game/features/leftorright/LevelCreatorLOR.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/LevelCreatorJB.h"
#include "game/levels/creators/LevelCreatorLV.h"
#include "game/levels/creators/LevelCreatorSB.h"
#include "tests/support/AudioTextRootFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Text;
using game::LocalizationManagerFV;

// "שלב" is "level" in Hebrew and "المستوى" in Arabic.
const char* kTerms = R"({
  "languages": [{"name": "ENGLISH", "code": "en"}, {"name": "FRENCH", "code": "fr"},
                {"name": "ARABIC", "code": "ar"}, {"name": "HEBREW", "code": "he"},
                {"name": "THAI", "code": "th"}],
  "defaultLanguage": "ENGLISH",
  "terms": {
    "LEVEL": {"ENGLISH": "LEVEL", "FRENCH": "NIVEAU", "ARABIC": "\u0627\u0644\u0645\u0633\u062A\u0648\u0649",
              "HEBREW": "\u05E9\u05DC\u05D1", "THAI": "\u0E14\u0E48\u0E32\u0E19"},
    "OK": {"ENGLISH": "OK", "FRENCH": "D'accord"},
    "LETTER": {"ENGLISH": "Name: ", "FRENCH": "Nom : "},
    "LV_7": {"ENGLISH": "Find the cat", "FRENCH": "Trouve le chat"},
    "LV_3": {"ENGLISH": "Open the door"},
    "LV_5": {"ENGLISH": "Pet the dog"},
    "SB_7": {"ENGLISH": "Fill the shape"},
    "JB_3": {"ENGLISH": "", "FRENCH": "Ouvre"},
    "JB_7": {"FRENCH": "Trouve"},
    "LOR_PROMPT": {"ENGLISH": "Left or right?"}
  }
})";

constexpr Color kDefaultPrompt{0.1f, 0.2f, 0.3f, 1.f};
constexpr Color kLeftOrRightPrompt{0.9f, 0.5f, 0.1f, 1.f};

class LocalizationTextsTest : public testing_support::AudioTextRootTest {
protected:
    LocalizationTextsTest() {
        package.Load(nlohmann::json::parse(kTerms), "test");
        levels = SceneObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        root->LevelManager = levels;
        localization = root->LocalizationManagerFV;
    }

    /// A text with a component of type T beside it; inactive objects stay
    /// unstarted.
    template <class T> Ref<T> TextWith(const char* name, bool active = true) {
        auto object = SceneObject::Create(name);
        object->SetActive(active);
        object->AddComponent<Text>();
        return object->AddComponent<T>();
    }
    static const std::string& TextOf(const Ref<engine::Component>& component) {
        return component->GetComponent<Text>()->GetText();
    }
    static std::string Translated(const char* term) {
        return engine::Localization::Current().Translate(term).value_or("<none>");
    }
    /// A level of the series ("LV", "SB", "JB"; anything else: a creator of no
    /// series) and number is running.
    void Running(const std::string& series, const char* id) {
        auto object = SceneObject::Create("Creator " + series);
        if (series == "LV")
            levels->CurrentCreator = object->AddComponent<game::LevelCreatorLV>();
        else if (series == "SB")
            levels->CurrentCreator = object->AddComponent<game::LevelCreatorSB>();
        else if (series == "JB")
            levels->CurrentCreator = object->AddComponent<game::LevelCreatorJB>();
        else if (series == "LOR")
            levels->CurrentCreator = object->AddComponent<game::LevelCreatorLOR>();
        else
            levels->CurrentCreator = object->AddComponent<game::LevelCreatorBase>();
        levels->currentLevelId = id;
    }
    /// A text with a Thai-font switch, its font set before the switch first
    /// looks.
    Ref<game::ThaiFont> ThaiText(const char* name, const char* font, bool active = true) {
        auto object = SceneObject::Create(name);
        object->SetActive(active);
        object->AddComponent<Text>()->SetFontName(font);
        return object->AddComponent<game::ThaiFont>();
    }
    /// A title panel with its prompt and number texts under its content,
    /// initialised by the UI root's path.
    Ref<game::TitlePanel> TitleWithTexts() {
        auto panel = SceneObject::Create("TitlePanel");
        auto title = panel->AddComponent<game::TitlePanel>();
        title->SubMain = SceneObject::Create("SubMain", panel->GetTransform())
                             ->AddComponent<game::CustomBehaviour>();
        const auto content = title->SubMain->GetTransform();
        auto promptObject = SceneObject::Create("Prompt", content);
        promptObject->AddComponent<Text>();
        title->LevelPromptLocalization =
            promptObject->AddComponent<game::LevelPromptLocalization>();
        auto numberObject = SceneObject::Create("LevelNo", content);
        numberObject->AddComponent<Text>();
        title->LevelNoLocalization = numberObject->AddComponent<game::LevelNoLocalization>();
        title->defaultPromptColor = kDefaultPrompt;
        title->leftOrRightPromptColor = kLeftOrRightPrompt;
        root->UiManager->TitlePanel = title;
        title->InitializePanel(root);
        return title;
    }

    engine::Localization& package = engine::Localization::Current();
    Ref<game::LevelManager> levels;
    Ref<LocalizationManagerFV> localization;
};

TEST_F(LocalizationTextsTest, TheLevelNumberPutsTheNumberFirstInArabicAndHebrew) {
    auto number = TextWith<game::LevelNoLocalization>("LevelNo");
    number->Initialize(root);
    levels->currentLevelIndex = 6;
    root->EventManager->DoAfterCreatingLevel();
    EXPECT_EQ(TextOf(number), "LEVEL 7");

    struct Row {
        const char* language;
        bool numberFirst;
    };
    for (Row row : {Row{"FRENCH", false}, Row{"ARABIC", true}, Row{"HEBREW", true},
                    Row{"THAI", false}, Row{"ENGLISH", false}}) {
        SCOPED_TRACE(row.language);
        localization->SelectLanguage(row.language);
        const std::string word = Translated("LEVEL");
        EXPECT_EQ(TextOf(number), row.numberFirst ? "7 " + word : word + " 7");
    }
    // The word comes from the package in display order.
    localization->SelectLanguage("HEBREW");
    EXPECT_EQ(TextOf(number), "7 " + engine::RightToLeftFixer::Fix(
                                         "\u05E9\u05DC\u05D1", engine::TextDirection::RightToLeft));
}

TEST_F(LocalizationTextsTest, ThePromptFollowsTheCreatorsSeries) {
    auto title = TitleWithTexts();
    auto prompt = title->LevelPromptLocalization->Text();
    struct Row {
        const char* name;
        const char* series;
        const char* id;
        const char* language;
        const char* prompt;
        Color color = kDefaultPrompt;
    };
    // In play order: the colour each level leaves is the one the next finds.
    const Row rows[] = {
        {"main series", "LV", "7", "ENGLISH", "Find the cat"},
        {"left-or-right level", "LOR", "2", "ENGLISH", "Left or right?", kLeftOrRightPrompt},
        {"the next normal level restores the colour", "SB", "7", "ENGLISH", "Fill the shape"},
        {"JB term translated", "JB", "3", "FRENCH", "Ouvre"},
        {"JB term missing: the LV term of the id", "JB", "5", "ENGLISH", "Pet the dog"},
        {"JB term empty: shown empty, no fallback", "JB", "3", "ENGLISH", ""},
        {"JB term without this language: empty", "JB", "7", "ENGLISH", ""},
        {"JB and LV terms missing", "JB", "9", "ENGLISH", ""},
        {"term unknown", "SB", "99", "ENGLISH", ""},
        {"left-or-right prompt without this language", "LOR", "3", "FRENCH", "",
         kLeftOrRightPrompt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        package.SetCurrentLanguage(row.language);
        Running(row.series, row.id);
        prompt->SetText("before");
        root->EventManager->DoAfterCreatingLevel();
        EXPECT_EQ(prompt->GetText(), row.prompt);
        EXPECT_EQ(prompt->GetColor(), row.color);
    }
}

TEST_F(LocalizationTextsTest, WithoutAKnownCreatorThePromptStaysAsItWas) {
    auto title = TitleWithTexts();
    auto prompt = title->LevelPromptLocalization->Text();
    prompt->SetText("set by a level");
    prompt->SetColor(kLeftOrRightPrompt);
    root->EventManager->DoAfterCreatingLevel(); // no creator yet
    Running("other", "7");
    localization->SelectLanguage("FRENCH");
    EXPECT_EQ(prompt->GetText(), "set by a level");
    EXPECT_EQ(prompt->GetColor(), kLeftOrRightPrompt);
    // A language change rewrites a prompt a level script overwrote.
    Running("LV", "7");
    localization->SelectLanguage("ENGLISH");
    EXPECT_EQ(prompt->GetText(), "Find the cat");
}

TEST_F(LocalizationTextsTest, TheTitlePanelShowsThePromptWithItsOwnShowOnly) {
    auto title = TitleWithTexts();
    auto promptObject = title->LevelPromptLocalization->GetSceneObject();
    promptObject->SetActive(false);
    static_cast<game::UIPanel&>(*title).ShowPanel();
    EXPECT_TRUE(title->IsShown());
    EXPECT_FALSE(promptObject->ActiveSelf());
    title->HideTitlePanel();
    EXPECT_FALSE(title->IsShown());
    title->ShowTitlePanel();
    EXPECT_TRUE(title->IsShown());
    EXPECT_TRUE(promptObject->ActiveSelf());
}

TEST_F(LocalizationTextsTest, ChoosingALanguageRetranslatesEveryRegisteredTextOnce) {
    auto shown = TextWith<game::LocalizationPinned>("Shown");
    shown->InitializeForLocalization(root, "OK");
    auto hidden = TextWith<game::LocalizationPinned>("Hidden", false);
    hidden->InitializeForLocalization(root, "OK");
    auto free = TextWith<game::LocalizationPinnedFree>("Free");
    free->Key = "OK";
    auto unknown = TextWith<game::LocalizationPinned>("Unknown");
    unknown->InitializeForLocalization(root, "NOT_A_TERM");
    unknown->GetComponent<Text>()->SetText("placeholder");
    Frame(); // the pinned texts write themselves when they start
    EXPECT_EQ(TextOf(shown), "OK");
    EXPECT_EQ(TextOf(free), "OK");
    EXPECT_EQ(TextOf(hidden), "");
    EXPECT_EQ(TextOf(unknown), "");

    int raised = 0;
    localization->OnChangeLanguage.Subscribe([&raised] { ++raised; });
    localization->SelectLanguage("FRENCH");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(package.CurrentLanguage(), "FRENCH");
    EXPECT_EQ(engine::StoredPreferences::GetString("CURRENT_LANGUAGE"), "FRENCH");
    for (const auto& text : {Ref<engine::Component>(shown), Ref<engine::Component>(hidden),
                             Ref<engine::Component>(free)})
        EXPECT_EQ(TextOf(text), "D'accord");
    // A known term without a text in the language writes empty text.
    localization->SelectLanguage("THAI");
    EXPECT_EQ(TextOf(shown), "");
    EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationTextsTest, AnUnlistedLanguageIsStoredButChangesNothing) {
    localization->SelectLanguage("KLINGON");
    EXPECT_EQ(engine::StoredPreferences::GetString("CURRENT_LANGUAGE"), "KLINGON");
    EXPECT_EQ(package.CurrentLanguage(), "ENGLISH");
    localization->ChangeLanguage(); // raised without subscribers: nothing happens
}

TEST_F(LocalizationTextsTest, DestroyedTextsStopListening) {
    auto pinned = TextWith<game::LocalizationPinned>("Pinned");
    pinned->InitializeForLocalization(root, "OK");
    auto free = TextWith<game::LocalizationPinnedFree>("Free");
    auto thai = TextWith<game::ThaiFont>("Thai");
    auto letter = TextWith<game::LocalizationByLetter>("Letter");
    letter->InitializeForLocalization(root, "LETTER");
    auto number = TextWith<game::LevelNoLocalization>("Number");
    number->Initialize(root);
    Frame();
    EXPECT_EQ(localization->OnChangeLanguage.Count(), 5u);
    EXPECT_EQ(root->EventManager->OnCreateLevel.Count(), 1u);
    for (const auto& component : {Ref<engine::Component>(pinned), Ref<engine::Component>(free),
                                  Ref<engine::Component>(thai), Ref<engine::Component>(letter),
                                  Ref<engine::Component>(number)})
        engine::Destroy(component->GetSceneObject());
    Frame();
    EXPECT_EQ(localization->OnChangeLanguage.Count(), 0u);
    EXPECT_EQ(root->EventManager->OnCreateLevel.Count(), 0u);
    EXPECT_EQ(root->EventManager->OnDoAfterCreatingLevel.Count(), 0u);
    localization->SelectLanguage("FRENCH");
}

TEST_F(LocalizationTextsTest, LevelBoundTextsRewriteThemselvesWhenALevelIsCreated) {
    levels->LevelPrefabNames = {"LV_415", "SB_3"};
    auto letter = TextWith<game::LocalizationByLetter>("Letter");
    letter->InitializeForLocalization(root, "LETTER");
    auto number = TextWith<game::LocalizationForLevelNo>("Number");
    number->InitializeForLocalization(root, "ignored");
    struct Row {
        int index;
        const char* letter;
        const char* number;
    };
    for (Row row : {Row{0, "Name: LV_415", "LEVEL 1"}, Row{1, "Name: SB_3", "LEVEL 2"},
                    Row{2, "Name: ", "LEVEL 3"}}) {
        SCOPED_TRACE(row.index);
        levels->currentLevelIndex = row.index;
        root->EventManager->LoadLevelAsset(game::CurrentLevelType::Normal);
        EXPECT_EQ(TextOf(letter), row.letter);
        EXPECT_EQ(TextOf(number), row.number);
    }
    localization->SelectLanguage("HEBREW"); // this one never puts the number first
    EXPECT_EQ(TextOf(number), Translated("LEVEL") + " 3");
    EXPECT_EQ(TextOf(letter), ""); // "LETTER" has no Hebrew text
}

TEST_F(LocalizationTextsTest, TheThaiFontFollowsTheLanguageAndRestoresEachTextsFont) {
    auto rounded = ThaiText("Rounded", "Rounded");
    auto serif = ThaiText("Serif", "Serif", false);
    EXPECT_EQ(*rounded->previousFont, "Rounded");
    EXPECT_FALSE(serif->previousFont);

    localization->SelectLanguage("THAI");
    EXPECT_EQ(rounded->GetComponent<Text>()->FontName(), game::ThaiFont::kThaiFont);
    // A text enabled while the language is Thai gets the Thai font at once.
    serif->GetSceneObject()->SetActive(true);
    EXPECT_EQ(serif->GetComponent<Text>()->FontName(), "Thai");
    localization->SelectLanguage("ENGLISH");
    EXPECT_EQ(rounded->GetComponent<Text>()->FontName(), "Rounded");
    EXPECT_EQ(serif->GetComponent<Text>()->FontName(), "Serif");

    // Each subscribes once for its life, however often it is enabled.
    for (int i = 0; i < 3; ++i) {
        serif->GetSceneObject()->SetActive(false);
        serif->GetSceneObject()->SetActive(true);
    }
    EXPECT_EQ(localization->OnChangeLanguage.Count(), 2u);
    EXPECT_TRUE(serif->IsRegistered);
}

TEST_F(LocalizationTextsTest, ThaiFontOutsideTheGameSceneAppliesTheFontWithoutListening) {
    game::GameManager::Instance = {};
    package.SetCurrentLanguage("THAI");
    auto text = ThaiText("Boot", "Serif");
    EXPECT_EQ(text->GetComponent<Text>()->FontName(), "Thai");
    EXPECT_FALSE(text->IsRegistered);
    auto free = TextWith<game::LocalizationPinnedFree>("BootText");
    free->Key = "LEVEL";
    Frame();
    EXPECT_EQ(TextOf(free), Translated("LEVEL"));
    engine::Destroy(text->GetSceneObject());
    Frame();
}

TEST_F(LocalizationTextsTest, LanguageByCultureUsesTheCulturesLanguagePart) {
    struct Row {
        const char* culture;
        const char* language;
    };
    const Row rows[] = {
        {"en-US", "ENGLISH"},      {"th-TH", "THAI"},       {"ar", "ARABIC"},
        {"he-IL", "HEBREW"},       {"pt-BR", "PORTUGUESE"}, {"ja-JP", "JAPAN"},
        {"zh-Hans-CN", "CHINESE"}, {"id-ID", "INDONESIAN"}, {"hi-IN", "HINDI"},
        {"sv-SE", "ENGLISH"},      {"", "ENGLISH"},         {"TH-th", "ENGLISH"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.culture);
        engine::ApplicationFacts facts;
        facts.uiCultureName = row.culture;
        engine::Application::Reset(facts);
        EXPECT_EQ(LocalizationManagerFV::LanguageByCulture(), row.language);
    }
}

TEST_F(LocalizationTextsTest, TranslationsOfUnknownTermsAreEmptyOrNothing) {
    EXPECT_EQ(localization->GetTranslationByKey("LV_7"), "Find the cat");
    EXPECT_EQ(localization->GetTranslationByKey("NOT_A_TERM"), "");
    EXPECT_EQ(LocalizationManagerFV::Translate("NOT_A_TERM"), std::nullopt);
    EXPECT_EQ(LocalizationManagerFV::Translate("JB_3"), "");
}

TEST_F(LocalizationTextsTest, ArrangeRtlAddsOneFixerThatPutsLogicalTextInDisplayOrder) {
    auto object = SceneObject::Create("Label");
    auto text = object->AddComponent<Text>();
    LocalizationManagerFV::ArrangeRTLTextForUI(text);
    LocalizationManagerFV::ArrangeRTLTextForUI(text);
    LocalizationManagerFV::ArrangeRTLTextForUI({});
    EXPECT_EQ(object->GetComponents<game::RightToLeftTextFixer>().size(), 1u);

    const std::string logical = "\u05E9\u05DC\u05D1 7";
    text->SetText(logical);
    Frame();
    const std::string display = engine::RightToLeftFixer::Fix(logical);
    EXPECT_NE(display, logical);
    EXPECT_EQ(text->GetText(), display);
    Frame(); // its own text is not fixed again
    EXPECT_EQ(text->GetText(), display);
    text->SetText("Level 7");
    Frame();
    EXPECT_EQ(text->GetText(), "Level 7");
}

TEST_F(LocalizationTextsTest, FontSwapperGivesTheFontToTextsWithoutOneFrameByFrame) {
    game::FontSwapper swapper;
    swapper.swapFont = "Thai";
    std::vector<Ref<Text>> texts;
    for (const char* font : {"", "Serif", ""}) {
        auto label = SceneObject::Create(std::string("Label") + font)->AddComponent<Text>();
        label->SetFontName(font);
        texts.push_back(label);
    }
    swapper.texts = texts;
    swapper.FindMatchTexts();
    ASSERT_EQ(swapper.matchedTexts.size(), 2u);
    engine::RoutineRunner::Start(swapper.Swap());
    EXPECT_EQ(texts[0]->FontName(), "");
    Frame();
    EXPECT_EQ(texts[0]->FontName(), "Thai");
    EXPECT_EQ(texts[2]->FontName(), "");
    Frame();
    EXPECT_EQ(texts[2]->FontName(), "Thai");
    EXPECT_EQ(texts[1]->FontName(), "Serif");
    EXPECT_EQ(Log().Count(" is swapped"), 2);
    EXPECT_EQ(Log().Count("Swapped completed"), 1);
    EXPECT_TRUE(swapper.texts.empty());
    EXPECT_TRUE(swapper.matchedTexts.empty());
}

} // namespace
