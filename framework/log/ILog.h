#pragma once

#include "framework/log/LogLevel.h"
#include "framework/text/TextValue.h"

#include <exception>
#include <string_view>
#include <vector>

namespace framework {

/// A named publisher logger. The plain forms write the message's text; the Format forms use the
/// message as a composite format over the values ("{0}"); the exception forms also write the
/// exception to the engine log.
class ILog {
public:
    virtual ~ILog() = default;

    virtual LogLevel Level() const = 0;

    virtual void Debug(const TextValue& message) const = 0;
    virtual void Debug(const TextValue& message, const std::exception& exception) const = 0;
    virtual void DebugFormat(std::string_view format, const std::vector<TextValue>& args) const = 0;
    virtual void Info(const TextValue& message) const = 0;
    virtual void Info(const TextValue& message, const std::exception& exception) const = 0;
    virtual void InfoFormat(std::string_view format, const std::vector<TextValue>& args) const = 0;
    virtual void Warn(const TextValue& message) const = 0;
    virtual void Warn(const TextValue& message, const std::exception& exception) const = 0;
    virtual void WarnFormat(std::string_view format, const std::vector<TextValue>& args) const = 0;
    virtual void Error(const TextValue& message) const = 0;
    virtual void Error(const TextValue& message, const std::exception& exception) const = 0;
    virtual void ErrorFormat(std::string_view format, const std::vector<TextValue>& args) const = 0;
    virtual void Fatal(const TextValue& message) const = 0;
    virtual void Fatal(const TextValue& message, const std::exception& exception) const = 0;
    virtual void FatalFormat(std::string_view format, const std::vector<TextValue>& args) const = 0;

    virtual bool IsDebugEnabled() const = 0;
    virtual bool IsInfoEnabled() const = 0;
    virtual bool IsWarnEnabled() const = 0;
    virtual bool IsErrorEnabled() const = 0;
    virtual bool IsFatalEnabled() const = 0;
};

} // namespace framework
