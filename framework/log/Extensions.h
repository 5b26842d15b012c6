#pragma once

#include "engine/object/TypeNames.h"
#include "framework/log/ILog.h"
#include "framework/log/LogContext.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace framework::Utilities {

/// Logging on behalf of an object or a scene object. Each operation finds its logger, passes it
/// through `LogManager`'s level gate of its level and, when the level is enabled, writes; a
/// missing source, scene object or logger writes nothing.
/// - by object (`src` a pointer): the logger named after the simple type name of `*src`;
/// - by scene object: the logger named after the scene object;
/// - by logger and context: the given logger;
/// - the context forms point the line at `context`.
class Extensions {
public:
    Extensions() = delete;

    template <class T>
    static constexpr bool kIsObject = !std::is_base_of_v<ILog, T> && !std::is_void_v<T>;

    // By object.
    template <class T>
    requires kIsObject<T>
    static void Debug(const T* src, const TextValue& message) {
        ByObject(src, LogLevel::Debug, message);
    }
    template <class T>
    requires kIsObject<T>
    static void Info(const T* src, const TextValue& message) {
        ByObject(src, LogLevel::Info, message);
    }
    template <class T>
    requires kIsObject<T>
    static void Warn(const T* src, const TextValue& message) {
        ByObject(src, LogLevel::Warn, message);
    }
    template <class T>
    requires kIsObject<T>
    static void Error(const T* src, const TextValue& message) {
        ByObject(src, LogLevel::Error, message);
    }
    template <class T>
    requires kIsObject<T>
    static void Fatal(const T* src, const TextValue& message) {
        ByObject(src, LogLevel::Fatal, message);
    }

    // By logger and context.
    static void Debug(const ILog* log, const LogContext& context, const TextValue& message);
    static void DebugFormat(const ILog* log, const LogContext& context, std::string_view message,
                            const std::vector<TextValue>& args);
    static void Info(const ILog* log, const LogContext& context, const TextValue& message);
    static void InfoFormat(const ILog* log, const LogContext& context, std::string_view message,
                           const std::vector<TextValue>& args);
    static void Warn(const ILog* log, const LogContext& context, const TextValue& message);
    static void WarnFormat(const ILog* log, const LogContext& context, std::string_view message,
                           const std::vector<TextValue>& args);
    static void Error(const ILog* log, const LogContext& context, const TextValue& message);
    static void ErrorFormat(const ILog* log, const LogContext& context, std::string_view message,
                            const std::vector<TextValue>& args);
    static void Fatal(const ILog* log, const LogContext& context, const TextValue& message);
    static void FatalFormat(const ILog* log, const LogContext& context, std::string_view message,
                            const std::vector<TextValue>& args);

    // By scene object, pointing the line at it.
    static void Debug(const LogContext& src, const TextValue& message);
    static void DebugFormat(const LogContext& src, std::string_view message,
                            const std::vector<TextValue>& args);
    static void Info(const LogContext& src, const TextValue& message);
    static void InfoFormat(const LogContext& src, std::string_view message,
                           const std::vector<TextValue>& args);
    static void Warn(const LogContext& src, const TextValue& message);
    static void WarnFormat(const LogContext& src, std::string_view message,
                           const std::vector<TextValue>& args);
    static void Error(const LogContext& src, const TextValue& message);
    static void ErrorFormat(const LogContext& src, std::string_view message,
                            const std::vector<TextValue>& args);
    static void Fatal(const LogContext& src, const TextValue& message);
    static void FatalFormat(const LogContext& src, std::string_view message,
                            const std::vector<TextValue>& args);

    // By scene object, pointing the line at another.
    static void Debug(const LogContext& src, const LogContext& context, const TextValue& message);
    static void DebugFormat(const LogContext& src, const LogContext& context,
                            std::string_view message, const std::vector<TextValue>& args);
    static void Info(const LogContext& src, const LogContext& context, const TextValue& message);
    static void InfoFormat(const LogContext& src, const LogContext& context,
                           std::string_view message, const std::vector<TextValue>& args);
    static void Warn(const LogContext& src, const LogContext& context, const TextValue& message);
    static void WarnFormat(const LogContext& src, const LogContext& context,
                           std::string_view message, const std::vector<TextValue>& args);
    static void Error(const LogContext& src, const LogContext& context, const TextValue& message);
    static void ErrorFormat(const LogContext& src, const LogContext& context,
                            std::string_view message, const std::vector<TextValue>& args);
    static void Fatal(const LogContext& src, const LogContext& context, const TextValue& message);
    static void FatalFormat(const LogContext& src, const LogContext& context,
                            std::string_view message, const std::vector<TextValue>& args);

    // By object and context.
    template <class T>
    requires kIsObject<T>
    static void Debug(const T* src, const LogContext& context, const TextValue& message) {
        ByObject(src, LogLevel::Debug, context, message);
    }
    template <class T>
    requires kIsObject<T>
    static void DebugFormat(const T* src, const LogContext& context, std::string_view message,
                            const std::vector<TextValue>& args) {
        ByObjectFormat(src, LogLevel::Debug, context, message, args);
    }
    template <class T>
    requires kIsObject<T>
    static void Info(const T* src, const LogContext& context, const TextValue& message) {
        ByObject(src, LogLevel::Info, context, message);
    }
    template <class T>
    requires kIsObject<T>
    static void InfoFormat(const T* src, const LogContext& context, std::string_view message,
                           const std::vector<TextValue>& args) {
        ByObjectFormat(src, LogLevel::Info, context, message, args);
    }
    template <class T>
    requires kIsObject<T>
    static void Warn(const T* src, const LogContext& context, const TextValue& message) {
        ByObject(src, LogLevel::Warn, context, message);
    }
    template <class T>
    requires kIsObject<T>
    static void WarnFormat(const T* src, const LogContext& context, std::string_view message,
                           const std::vector<TextValue>& args) {
        ByObjectFormat(src, LogLevel::Warn, context, message, args);
    }
    template <class T>
    requires kIsObject<T>
    static void Error(const T* src, const LogContext& context, const TextValue& message) {
        ByObject(src, LogLevel::Error, context, message);
    }

    /// A `Fatal` line with the message and the exception, through the logger named after the
    /// exception's source (a `SourcedError`'s source, else the name of the exception's type); an
    /// exception without a source text writes nothing.
    static void Log(const std::exception& ex, const TextValue& message);
    /// The same through the logger named after `context`; nothing when `context` is missing.
    static void Log(const std::exception& ex, const TextValue& message, const LogContext& context);

private:
    template <class T> static std::string NameOf(const T* src) {
        return engine::ReadableTypeName(typeid(*src));
    }
    template <class T>
    static void ByObject(const T* src, LogLevel level, const TextValue& message) {
        if (src) Write(NameOf(src), level, nullptr, message);
    }
    template <class T>
    static void ByObject(const T* src, LogLevel level, const LogContext& context,
                         const TextValue& message) {
        if (src) Write(NameOf(src), level, &context, message);
    }
    template <class T>
    static void ByObjectFormat(const T* src, LogLevel level, const LogContext& context,
                               std::string_view format, const std::vector<TextValue>& args) {
        if (src) WriteFormat(NameOf(src), level, context, format, args);
    }

    /// Writes through the named logger; without a context, the plain form.
    static void Write(const std::string& logger, LogLevel level, const LogContext* context,
                      const TextValue& message);
    static void WriteFormat(const std::string& logger, LogLevel level, const LogContext& context,
                            std::string_view format, const std::vector<TextValue>& args);
    static void Write(const ILog* log, LogLevel level, const LogContext& context,
                      const TextValue& message);
    static void WriteFormat(const ILog* log, LogLevel level, const LogContext& context,
                            std::string_view format, const std::vector<TextValue>& args);
    static void BySceneObject(const LogContext& src, LogLevel level, const LogContext& context,
                              const TextValue& message);
    static void BySceneObjectFormat(const LogContext& src, LogLevel level,
                                    const LogContext& context, std::string_view format,
                                    const std::vector<TextValue>& args);
};

} // namespace framework::Utilities
