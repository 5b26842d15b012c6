#include "framework/log/Logger.h"

#include "engine/application/Application.h"
#include "engine/log/EngineLog.h"
#include "engine/object/TypeNames.h"
#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "framework/text/TextValue.h"

#include <mutex>
#include <optional>

namespace framework {

namespace {

constexpr const char* kFatalPrefix = "[!] ";

struct Identifier {
    std::mutex mutex;
    std::optional<std::string> value;
};

Identifier& CachedIdentifier() {
    static auto* identifier = [] {
        auto* made = new Identifier();
        StaticState::Register([made] {
            std::lock_guard lock(made->mutex);
            made->value.reset();
        });
        return made;
    }();
    return *identifier;
}

engine::LogSeverity SeverityOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warn:
        return engine::LogSeverity::Warning;
    case LogLevel::Error:
    case LogLevel::Fatal:
        return engine::LogSeverity::Error;
    default:
        return engine::LogSeverity::Ordinary;
    }
}

} // namespace

Logger::Logger(std::string name, LevelFunction levelFunc)
    : name_(std::move(name)), levelFunc_(std::move(levelFunc)) {
    if (!levelFunc_) levelFunc_ = [] { return LogManager::GlobalLevel(); };
    ApplicationIdentifier();
}

Logger::Logger(std::string name, LogLevel level)
    : Logger(std::move(name), [level] { return level; }) {}

const std::string& Logger::ApplicationIdentifier() {
    auto& identifier = CachedIdentifier();
    std::lock_guard lock(identifier.mutex);
    if (!identifier.value) identifier.value = engine::Application::Identifier();
    return *identifier.value;
}

LogLevel Logger::Level() const {
    return levelFunc_();
}

bool Logger::IsEnabled(LogLevel level) const {
    return LogManager::GlobalLevel() <= level && Level() <= level;
}

void Logger::WriteEntry(LogLevel level, const std::string& text, const LogContext* context) const {
    engine::EngineLog::Write(SeverityOf(level), name_,
                             (level == LogLevel::Fatal ? kFatalPrefix : "") + text,
                             context ? DescribeLogContext(*context) : std::nullopt);
}

void Logger::Write(LogLevel level, const TextValue& message, const std::exception* exception,
                   const LogContext* context) const {
    if (!IsEnabled(level)) return;
    WriteEntry(level, message.Text() + "\n[" + ApplicationIdentifier() + "]", context);
    if (exception) {
        engine::EngineLog::Exception(engine::ReadableTypeName(typeid(*exception)) + ": " +
                                     exception->what());
    }
}

void Logger::WriteFormat(LogLevel level, std::string_view format,
                         const std::vector<TextValue>& args, const LogContext* context) const {
    if (!IsEnabled(level)) return;
    WriteEntry(level, TextValue::Format(format, args) + "\n[" + ApplicationIdentifier() + "] ",
               context);
}

// clang-format off
void Logger::Debug(const TextValue& m) const { Write(LogLevel::Debug, m, nullptr); }
void Logger::Debug(const TextValue& m, const std::exception& e) const { Write(LogLevel::Debug, m, &e); }
void Logger::DebugFormat(std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Debug, f, a); }
void Logger::Info(const TextValue& m) const { Write(LogLevel::Info, m, nullptr); }
void Logger::Info(const TextValue& m, const std::exception& e) const { Write(LogLevel::Info, m, &e); }
void Logger::InfoFormat(std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Info, f, a); }
void Logger::Warn(const TextValue& m) const { Write(LogLevel::Warn, m, nullptr); }
void Logger::Warn(const TextValue& m, const std::exception& e) const { Write(LogLevel::Warn, m, &e); }
void Logger::WarnFormat(std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Warn, f, a); }
void Logger::Error(const TextValue& m) const { Write(LogLevel::Error, m, nullptr); }
void Logger::Error(const TextValue& m, const std::exception& e) const { Write(LogLevel::Error, m, &e); }
void Logger::ErrorFormat(std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Error, f, a); }
void Logger::Fatal(const TextValue& m) const { Write(LogLevel::Fatal, m, nullptr); }
void Logger::Fatal(const TextValue& m, const std::exception& e) const { Write(LogLevel::Fatal, m, &e); }
void Logger::FatalFormat(std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Fatal, f, a); }

void Logger::Debug(const TextValue& m, const LogContext& c) const { Write(LogLevel::Debug, m, nullptr, &c); }
void Logger::Debug(const TextValue& m, const std::exception& e, const LogContext& c) const { Write(LogLevel::Debug, m, &e, &c); }
void Logger::DebugFormat(const LogContext& c, std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Debug, f, a, &c); }
void Logger::Info(const TextValue& m, const LogContext& c) const { Write(LogLevel::Info, m, nullptr, &c); }
void Logger::Info(const TextValue& m, const std::exception& e, const LogContext& c) const { Write(LogLevel::Info, m, &e, &c); }
void Logger::InfoFormat(const LogContext& c, std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Info, f, a, &c); }
void Logger::Warn(const TextValue& m, const LogContext& c) const { Write(LogLevel::Warn, m, nullptr, &c); }
void Logger::Warn(const TextValue& m, const std::exception& e, const LogContext& c) const { Write(LogLevel::Warn, m, &e, &c); }
void Logger::WarnFormat(const LogContext& c, std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Warn, f, a, &c); }
void Logger::Error(const TextValue& m, const LogContext& c) const { Write(LogLevel::Error, m, nullptr, &c); }
void Logger::Error(const TextValue& m, const std::exception& e, const LogContext& c) const { Write(LogLevel::Error, m, &e, &c); }
void Logger::ErrorFormat(const LogContext& c, std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Error, f, a, &c); }
void Logger::Fatal(const TextValue& m, const LogContext& c) const { Write(LogLevel::Fatal, m, nullptr, &c); }
void Logger::Fatal(const TextValue& m, const std::exception& e, const LogContext& c) const { Write(LogLevel::Fatal, m, &e, &c); }
void Logger::FatalFormat(const LogContext& c, std::string_view f, const std::vector<TextValue>& a) const { WriteFormat(LogLevel::Fatal, f, a, &c); }
// clang-format on

} // namespace framework
