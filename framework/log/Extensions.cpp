#include "framework/log/Extensions.h"

#include "framework/log/LogManager.h"
#include "framework/log/SourcedError.h"

namespace framework::Utilities {

namespace {

std::optional<LogMethod> GateOf(const ILog& log, LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return LogManager::Debug(log);
    case LogLevel::Info:
        return LogManager::Info(log);
    case LogLevel::Warn:
        return LogManager::Warn(log);
    case LogLevel::Error:
        return LogManager::Error(log);
    case LogLevel::Fatal:
        return LogManager::Fatal(log);
    case LogLevel::Off:
        break;
    }
    return std::nullopt;
}

std::string SourceOf(const std::exception& ex) {
    if (const auto* sourced = dynamic_cast<const SourcedError*>(&ex)) return sourced->Source();
    return engine::ReadableTypeName(typeid(ex));
}

} // namespace

void Extensions::Write(const std::string& logger, LogLevel level, const LogContext* context,
                       const TextValue& message) {
    auto log = LogManager::GetLogger(logger);
    if (auto method = GateOf(*log, level)) {
        if (context)
            method->Call(*context, message);
        else
            method->Call(message);
    }
}

void Extensions::WriteFormat(const std::string& logger, LogLevel level, const LogContext& context,
                             std::string_view format, const std::vector<TextValue>& args) {
    WriteFormat(LogManager::GetLogger(logger).get(), level, context, format, args);
}

void Extensions::Write(const ILog* log, LogLevel level, const LogContext& context,
                       const TextValue& message) {
    if (!log) return;
    if (auto method = GateOf(*log, level)) method->Call(context, message);
}

void Extensions::WriteFormat(const ILog* log, LogLevel level, const LogContext& context,
                             std::string_view format, const std::vector<TextValue>& args) {
    if (!log) return;
    if (auto method = GateOf(*log, level)) method->CallFormat(context, format, args);
}

void Extensions::BySceneObject(const LogContext& src, LogLevel level, const LogContext& context,
                               const TextValue& message) {
    if (src) Write(src->Name(), level, &context, message);
}

void Extensions::BySceneObjectFormat(const LogContext& src, LogLevel level,
                                     const LogContext& context, std::string_view format,
                                     const std::vector<TextValue>& args) {
    if (src) WriteFormat(src->Name(), level, context, format, args);
}

void Extensions::Log(const std::exception& ex, const TextValue& message) {
    const auto source = SourceOf(ex);
    if (source.empty()) return;
    auto log = LogManager::GetLogger(source);
    if (auto method = LogManager::Fatal(*log)) method->Call(message, ex);
}

void Extensions::Log(const std::exception& ex, const TextValue& message,
                     const LogContext& context) {
    if (!context) return;
    auto log = LogManager::GetLogger(context->Name());
    if (auto method = LogManager::Fatal(*log)) method->Call(context, message, ex);
}

// clang-format off
void Extensions::Debug(const ILog* l, const LogContext& c, const TextValue& m) { Write(l, LogLevel::Debug, c, m); }
void Extensions::DebugFormat(const ILog* l, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { WriteFormat(l, LogLevel::Debug, c, f, a); }
void Extensions::Info(const ILog* l, const LogContext& c, const TextValue& m) { Write(l, LogLevel::Info, c, m); }
void Extensions::InfoFormat(const ILog* l, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { WriteFormat(l, LogLevel::Info, c, f, a); }
void Extensions::Warn(const ILog* l, const LogContext& c, const TextValue& m) { Write(l, LogLevel::Warn, c, m); }
void Extensions::WarnFormat(const ILog* l, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { WriteFormat(l, LogLevel::Warn, c, f, a); }
void Extensions::Error(const ILog* l, const LogContext& c, const TextValue& m) { Write(l, LogLevel::Error, c, m); }
void Extensions::ErrorFormat(const ILog* l, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { WriteFormat(l, LogLevel::Error, c, f, a); }
void Extensions::Fatal(const ILog* l, const LogContext& c, const TextValue& m) { Write(l, LogLevel::Fatal, c, m); }
void Extensions::FatalFormat(const ILog* l, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { WriteFormat(l, LogLevel::Fatal, c, f, a); }

void Extensions::Debug(const LogContext& s, const TextValue& m) { BySceneObject(s, LogLevel::Debug, s, m); }
void Extensions::DebugFormat(const LogContext& s, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Debug, s, f, a); }
void Extensions::Info(const LogContext& s, const TextValue& m) { BySceneObject(s, LogLevel::Info, s, m); }
void Extensions::InfoFormat(const LogContext& s, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Info, s, f, a); }
void Extensions::Warn(const LogContext& s, const TextValue& m) { BySceneObject(s, LogLevel::Warn, s, m); }
void Extensions::WarnFormat(const LogContext& s, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Warn, s, f, a); }
void Extensions::Error(const LogContext& s, const TextValue& m) { BySceneObject(s, LogLevel::Error, s, m); }
void Extensions::ErrorFormat(const LogContext& s, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Error, s, f, a); }
void Extensions::Fatal(const LogContext& s, const TextValue& m) { BySceneObject(s, LogLevel::Fatal, s, m); }
void Extensions::FatalFormat(const LogContext& s, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Fatal, s, f, a); }

void Extensions::Debug(const LogContext& s, const LogContext& c, const TextValue& m) { BySceneObject(s, LogLevel::Debug, c, m); }
void Extensions::DebugFormat(const LogContext& s, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Debug, c, f, a); }
void Extensions::Info(const LogContext& s, const LogContext& c, const TextValue& m) { BySceneObject(s, LogLevel::Info, c, m); }
void Extensions::InfoFormat(const LogContext& s, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Info, c, f, a); }
void Extensions::Warn(const LogContext& s, const LogContext& c, const TextValue& m) { BySceneObject(s, LogLevel::Warn, c, m); }
void Extensions::WarnFormat(const LogContext& s, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Warn, c, f, a); }
void Extensions::Error(const LogContext& s, const LogContext& c, const TextValue& m) { BySceneObject(s, LogLevel::Error, c, m); }
void Extensions::ErrorFormat(const LogContext& s, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Error, c, f, a); }
void Extensions::Fatal(const LogContext& s, const LogContext& c, const TextValue& m) { BySceneObject(s, LogLevel::Fatal, c, m); }
void Extensions::FatalFormat(const LogContext& s, const LogContext& c, std::string_view f, const std::vector<TextValue>& a) { BySceneObjectFormat(s, LogLevel::Fatal, c, f, a); }
// clang-format on

} // namespace framework::Utilities
