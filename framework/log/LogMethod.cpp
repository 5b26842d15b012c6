#include "framework/log/LogMethod.h"

#include "framework/log/Logger.h"

#include <array>

namespace framework {

namespace {

/// The member of `level` among the five given (one per level from `Debug`), or null for `Off`.
template <class Member> Member Pick(LogLevel level, const std::array<Member, 5>& members) {
    const auto index = static_cast<std::size_t>(level);
    return index < members.size() ? members[index] : nullptr;
}

using Plain = void (ILog::*)(const TextValue&) const;
using WithError = void (ILog::*)(const TextValue&, const std::exception&) const;
using Formatted = void (ILog::*)(std::string_view, const std::vector<TextValue>&) const;
using PlainAt = void (Logger::*)(const TextValue&, const LogContext&) const;
using WithErrorAt = void (Logger::*)(const TextValue&, const std::exception&,
                                     const LogContext&) const;
using FormattedAt = void (Logger::*)(const LogContext&, std::string_view,
                                     const std::vector<TextValue>&) const;

} // namespace

void LogMethod::Call(const TextValue& message) const {
    auto member =
        Pick<Plain>(logType, {&ILog::Debug, &ILog::Info, &ILog::Warn, &ILog::Error, &ILog::Fatal});
    if (log && member) (log->*member)(message);
}

void LogMethod::Call(const TextValue& message, const std::exception& exception) const {
    auto member = Pick<WithError>(
        logType, {&ILog::Debug, &ILog::Info, &ILog::Warn, &ILog::Error, &ILog::Fatal});
    if (log && member) (log->*member)(message, exception);
}

void LogMethod::CallFormat(std::string_view format, const std::vector<TextValue>& args) const {
    auto member =
        Pick<Formatted>(logType, {&ILog::DebugFormat, &ILog::InfoFormat, &ILog::WarnFormat,
                                  &ILog::ErrorFormat, &ILog::FatalFormat});
    if (log && member) (log->*member)(format, args);
}

void LogMethod::Call(const LogContext& context, const TextValue& message) const {
    auto member = Pick<PlainAt>(
        logType, {&Logger::Debug, &Logger::Info, &Logger::Warn, &Logger::Error, &Logger::Fatal});
    if (const auto* logger = dynamic_cast<const Logger*>(log); logger && member)
        (logger->*member)(message, context);
}

void LogMethod::Call(const LogContext& context, const TextValue& message,
                     const std::exception& exception) const {
    auto member = Pick<WithErrorAt>(
        logType, {&Logger::Debug, &Logger::Info, &Logger::Warn, &Logger::Error, &Logger::Fatal});
    if (const auto* logger = dynamic_cast<const Logger*>(log); logger && member)
        (logger->*member)(message, exception, context);
}

void LogMethod::CallFormat(const LogContext& context, std::string_view format,
                           const std::vector<TextValue>& args) const {
    auto member =
        Pick<FormattedAt>(logType, {&Logger::DebugFormat, &Logger::InfoFormat, &Logger::WarnFormat,
                                    &Logger::ErrorFormat, &Logger::FatalFormat});
    if (const auto* logger = dynamic_cast<const Logger*>(log); logger && member)
        (logger->*member)(context, format, args);
}

} // namespace framework
