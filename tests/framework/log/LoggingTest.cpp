#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/DebugLine.h"
#include "framework/log/Extensions.h"
#include "framework/log/LogManager.h"
#include "framework/log/Logger.h"
#include "framework/log/SourcedError.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using engine::LogEntryContext;
using engine::LogSeverity;
using framework::Logger;
using framework::LogLevel;
using framework::LogManager;
using framework::SourcedError;
using framework::Utilities::Extensions;
using testing::ElementsAre;

class LoggingTest : public framework_testing::FrameworkTest {};

TEST_F(LoggingTest, WritesOneTaggedEntryPerLineWithTheIdentifierOnASecondLine) {
    struct Row {
        const char* name;
        std::function<void(const Logger&)> write;
        LogSeverity severity;
        std::string text;
    };
    const std::vector<Row> rows{
        {"plain info", [](auto& l) { l.Info("Initializing..."); }, LogSeverity::Ordinary,
         Plain("Initializing...")},
        {"format info ends with a blank",
         [](auto& l) {
             l.InfoFormat("{0} of {1}", {1, 2.5});
         },
         LogSeverity::Ordinary, Formatted("1 of 2.5")},
        {"debug", [](auto& l) { l.Debug("d"); }, LogSeverity::Ordinary, Plain("d")},
        {"absent message", [](auto& l) { l.Debug(nullptr); }, LogSeverity::Ordinary, Plain("")},
        {"warn", [](auto& l) { l.Warn("w"); }, LogSeverity::Warning, Plain("w")},
        {"error has no prefix", [](auto& l) { l.Error("e"); }, LogSeverity::Error, Plain("e")},
        {"fatal is an error with a prefix", [](auto& l) { l.Fatal("f"); }, LogSeverity::Error,
         "[!] " + Plain("f")},
        {"fatal format", [](auto& l) { l.FatalFormat("{0}!", {"x"}); }, LogSeverity::Error,
         "[!] " + Formatted("x!")},
        {"context forms write the same text",
         [](auto& l) { l.Warn("c", engine::SceneObject::Create("context")); }, LogSeverity::Warning,
         Plain("c")},
    };
    auto logger = LogManager::GetLogger("Holdra");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        row.write(*logger);
        auto entries = Entries("Holdra");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].severity, row.severity);
        EXPECT_EQ(entries[0].message, row.text);
    }
}

TEST_F(LoggingTest, WritesOnlyWhenGlobalAndOwnLevelsAreBothAtOrBelowTheLine) {
    struct Row {
        LogLevel global;
        LogLevel own;
        LogLevel line;
        bool written;
    };
    const std::vector<Row> rows{
        {LogLevel::Debug, LogLevel::Debug, LogLevel::Debug, true},
        {LogLevel::Debug, LogLevel::Warn, LogLevel::Info, false},
        {LogLevel::Debug, LogLevel::Warn, LogLevel::Warn, true},
        {LogLevel::Warn, LogLevel::Debug, LogLevel::Info, false},
        {LogLevel::Warn, LogLevel::Debug, LogLevel::Error, true},
        {LogLevel::Debug, LogLevel::Off, LogLevel::Fatal, false},
        {LogLevel::Off, LogLevel::Debug, LogLevel::Fatal, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << EnumName(row.global) << " " << EnumName(row.own) << " "
                                        << EnumName(row.line));
        LogManager::SetGlobalLevel(row.global);
        Logger logger("Gated", row.own);
        Log().Clear();
        const std::vector<std::function<void()>> writers{
            [&] { logger.Debug("x"); }, [&] { logger.Info("x"); }, [&] { logger.Warn("x"); },
            [&] { logger.Error("x"); }, [&] { logger.Fatal("x"); }};
        writers[static_cast<int>(row.line)]();
        EXPECT_EQ(Entries("Gated").size(), row.written ? 1u : 0u);
        EXPECT_EQ(LogManager::Debug(logger).has_value(),
                  row.global <= LogLevel::Debug && row.own <= LogLevel::Debug);
    }
}

TEST_F(LoggingTest, ConfiguredLevelsFixLoggersByNameAndTheFirstEntryWins) {
    WriteResource("Config/LoggerConfig", {{"Loggers",
                                           {{{"Name", "Holdra"}, {"Level", 2}},
                                            {{"Name", "Quiet"}, {"Level", 5}},
                                            {{"Name", "Holdra"}, {"Level", 0}}}}});
    auto holdra = LogManager::GetLogger("Holdra");
    holdra->Debug("debug");
    holdra->Info("info");
    holdra->Warn("warn");
    holdra->Error("error");
    EXPECT_THAT(Lines("Holdra"), ElementsAre(Plain("warn"), Plain("error")));

    LogManager::GetLogger("Quiet")->Fatal("fatal");
    EXPECT_TRUE(Lines("Quiet").empty());

    auto other = LogManager::GetLogger("Other");
    other->Debug("debug");
    EXPECT_EQ(Lines("Other").size(), 1u);
}

TEST_F(LoggingTest, GetLoggerAnswersTheExistingLoggerWhateverTheLevelFunction) {
    auto first = LogManager::GetLogger("Shared");
    auto second = LogManager::GetLogger("Shared", [] { return LogLevel::Off; });
    EXPECT_EQ(first, second);
    second->Debug("still written");
    EXPECT_EQ(Lines("Shared").size(), 1u);
}

TEST_F(LoggingTest, TheIdentifierIsReadOnceAtTheFirstUse) {
    auto logger = LogManager::GetLogger("Holdra");
    const auto identifier = engine::Application::Identifier();
    engine::ApplicationFacts facts;
    facts.identifier = "com.example.other";
    engine::Application::Reset(facts);
    logger->Info("x");
    EXPECT_THAT(Lines("Holdra"), ElementsAre("x\n[" + identifier + "]"));
}

TEST_F(LoggingTest, ExceptionFormsWriteTheLineThenTheExceptionUnlessTheLevelIsOff) {
    auto logger = LogManager::GetLogger("Holdra");
    logger->Debug("failed", std::runtime_error("boom"));
    auto entries = Log().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, Plain("failed"));
    EXPECT_EQ(entries[1].severity, LogSeverity::Exception);
    EXPECT_THAT(entries[1].message, testing::HasSubstr("boom"));

    Log().Clear();
    Logger silent("Silent", LogLevel::Info);
    silent.Debug("failed", std::runtime_error("boom"));
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(LoggingTest, ContextFormsTellWhichObjectWroteTheLine) {
    auto root = engine::SceneObject::Create("GameManager");
    auto panel = engine::SceneObject::Create("NextLevelPanel", root->GetTransform());
    auto logger = LogManager::GetLogger("Holdra");
    struct Row {
        const char* name;
        std::function<void()> write;
        std::optional<LogEntryContext> context;
    };
    const LogEntryContext atPanel{"NextLevelPanel", "GameManager/NextLevelPanel"};
    const std::vector<Row> rows{
        {"plain form", [&] { logger->Info("i"); }, std::nullopt},
        {"format form", [&] { logger->InfoFormat("{0}", {1}); }, std::nullopt},
        {"context form", [&] { logger->Warn("w", panel); }, atPanel},
        {"context format form", [&] { logger->ErrorFormat(panel, "{0}", {1}); }, atPanel},
        {"a root object's path is its name", [&] { logger->Debug("d", root); },
         LogEntryContext{"GameManager", "GameManager"}},
        {"an empty context is left out",
         [&] { logger->Info("i", engine::Ref<engine::SceneObject>()); }, std::nullopt},
        {"by scene object: the object itself", [&] { Extensions::Debug(panel, "d"); }, atPanel},
        {"by logger and context", [&] { Extensions::Info(logger.get(), panel, "i"); }, atPanel},
        {"by scene object and context", [&] { Extensions::Warn(root, panel, "w"); }, atPanel},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        row.write();
        auto entries = Log().Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].context, row.context);
    }

    // The exception entry of an exception form carries no context.
    Log().Clear();
    logger->Error("e", std::runtime_error("x"), panel);
    auto entries = Log().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].context, atPanel);
    EXPECT_EQ(entries[1].severity, LogSeverity::Exception);
    EXPECT_FALSE(entries[1].context.has_value());

    // The echo names the path beside the tag.
    EXPECT_EQ(engine::EngineLog::Format(entries[0]),
              "[Error] Holdra (GameManager/NextLevelPanel): " + Plain("e"));
    EXPECT_EQ(engine::EngineLog::Format({LogSeverity::Ordinary, "", "m", atPanel}),
              "[Log] (GameManager/NextLevelPanel): m");
}

TEST_F(LoggingTest, TheConfigMarkerListsItsLevelsAsLoggerSettings) {
    constexpr framework::AddToLoggerConfigAttribute plain{"Plain"};
    EXPECT_EQ(plain.Name, "Plain");
    EXPECT_EQ(plain.LoggerSettings.ConsoleLogLevel, LogLevel::Info);
    EXPECT_EQ(plain.LoggerSettings.FileLogLevel, LogLevel::Off);
    EXPECT_EQ(plain.LoggerSettings.ReportLogLevel, LogLevel::Off);
    constexpr framework::AddToLoggerConfigAttribute module{"Holdra", LogLevel::Info, LogLevel::Info,
                                                           LogLevel::Error};
    EXPECT_EQ(module.LoggerSettings.FileLogLevel, LogLevel::Info);
    EXPECT_EQ(module.LoggerSettings.ReportLogLevel, LogLevel::Error);
}

struct Widget {
    virtual ~Widget() = default;
};
struct FancyWidget : Widget {};

TEST_F(LoggingTest, ExtensionsNameTheLoggerAfterTheObjectTypeOrTheSceneObject) {
    FancyWidget fancy;
    const Widget* widget = &fancy;
    Extensions::Warn(widget, "by type");
    EXPECT_THAT(Lines("FancyWidget"), ElementsAre(Plain("by type")));
    EXPECT_EQ(Entries("FancyWidget")[0].severity, LogSeverity::Warning);

    auto object = engine::SceneObject::Create("[InternetConnectionManager]");
    Extensions::Debug(object, "by scene object");
    Extensions::ErrorFormat(object, "{0} failed", {"it"});
    EXPECT_THAT(Lines("[InternetConnectionManager]"),
                ElementsAre(Plain("by scene object"), Formatted("it failed")));
    EXPECT_EQ(LogManager::Loggers().at("[InternetConnectionManager]")->Level(), LogLevel::Debug);

    Log().Clear();
    Extensions::Error(static_cast<const Widget*>(nullptr), "missing source");
    Extensions::Debug(engine::Ref<engine::SceneObject>(), "missing scene object");
    Extensions::Info(static_cast<const framework::ILog*>(nullptr), object, "missing logger");
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(LoggingTest, TheExceptionLogWritesFatalThroughTheLoggerOfTheSource) {
    Extensions::Log(SourcedError("Firebase.App", "no app"), "Failed to initialize Firebase SDK.");
    auto entries = Log().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tag, "Firebase.App");
    EXPECT_EQ(entries[0].message, "[!] " + Plain("Failed to initialize Firebase SDK."));
    EXPECT_EQ(entries[1].severity, LogSeverity::Exception);

    Log().Clear();
    Extensions::Log(std::runtime_error("x"), "typed");
    EXPECT_THAT(Lines("runtime_error"), ElementsAre("[!] " + Plain("typed")));

    Log().Clear();
    Extensions::Log(SourcedError("", "x"), "no source");
    Extensions::Log(std::runtime_error("x"), "no context", engine::Ref<engine::SceneObject>());
    EXPECT_TRUE(Log().Entries().empty());

    Extensions::Log(std::runtime_error("x"), "at context", engine::SceneObject::Create("Popup"));
    EXPECT_THAT(Lines("Popup"), ElementsAre("[!] " + Plain("at context")));
}

TEST_F(LoggingTest, DebugLineWritesEachValueFollowedByACommaAndABlank) {
    struct Row {
        const char* name;
        std::function<void()> write;
        std::string line;
    };
    const std::vector<Row> rows{
        {"text and number", [] { framework::DebugLine::Log("CounterCurrentLevel", 3); },
         "CounterCurrentLevel, 3, "},
        {"no values", [] { framework::DebugLine::Log(); }, ""},
        {"absent value", [] { framework::DebugLine::Log(nullptr, "a"); }, ", a, "},
        {"double and flag", [] { framework::DebugLine::Log(0.5, true); }, "0.5, True, "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        row.write();
        auto entries = Log().Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].tag, "");
        EXPECT_EQ(entries[0].severity, LogSeverity::Ordinary);
        EXPECT_EQ(entries[0].message, row.line);
    }
}

} // namespace
