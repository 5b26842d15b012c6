#include "framework/log/LogManager.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "framework/log/LoggerConfig.h"

#include <atomic>
#include <mutex>

namespace framework {

namespace {

struct LoggerRegistry {
    std::mutex mutex;
    bool started = false;
    std::map<std::string, std::shared_ptr<Logger>> loggers;
    std::atomic<LogLevel> globalLevel{LogLevel::Debug};
};

LoggerRegistry& TheRegistry() {
    static auto* registry = [] {
        auto* made = new LoggerRegistry();
        StaticState::Register([made] {
            std::lock_guard lock(made->mutex);
            made->started = false;
            made->loggers.clear();
            made->globalLevel = LogLevel::Debug;
        });
        return made;
    }();
    return *registry;
}

/// The registry with its configured loggers; call with the registry's lock held.
LoggerRegistry& Started() {
    auto& registry = TheRegistry();
    if (!registry.started) {
        registry.started = true;
        if (auto config = TWUtility::LoadConfig<LoggerConfig>()) {
            for (const auto& entry : config->Loggers) {
                if (!registry.loggers.contains(entry.Name))
                    registry.loggers.emplace(entry.Name,
                                             std::make_shared<Logger>(entry.Name, entry.Level));
            }
        }
    }
    return registry;
}

std::optional<LogMethod> Gate(const ILog& log, LogLevel level, bool enabled) {
    if (!enabled) return std::nullopt;
    return LogMethod{.log = &log, .logType = level};
}

} // namespace

std::shared_ptr<Logger> LogManager::GetLogger(const std::string& name,
                                              Logger::LevelFunction levelFunc) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto& loggers = Started().loggers;
    if (auto it = loggers.find(name); it != loggers.end()) return it->second;
    auto logger = std::make_shared<Logger>(name, std::move(levelFunc));
    loggers.emplace(name, logger);
    return logger;
}

std::map<std::string, std::shared_ptr<Logger>> LogManager::Loggers() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return Started().loggers;
}

LogLevel LogManager::GlobalLevel() {
    return TheRegistry().globalLevel;
}

void LogManager::SetGlobalLevel(LogLevel level) {
    TheRegistry().globalLevel = level;
}

std::optional<LogMethod> LogManager::Debug(const ILog& log) {
    return Gate(log, LogLevel::Debug, log.IsDebugEnabled());
}
std::optional<LogMethod> LogManager::Info(const ILog& log) {
    return Gate(log, LogLevel::Info, log.IsInfoEnabled());
}
std::optional<LogMethod> LogManager::Warn(const ILog& log) {
    return Gate(log, LogLevel::Warn, log.IsWarnEnabled());
}
std::optional<LogMethod> LogManager::Error(const ILog& log) {
    return Gate(log, LogLevel::Error, log.IsErrorEnabled());
}
std::optional<LogMethod> LogManager::Fatal(const ILog& log) {
    return Gate(log, LogLevel::Fatal, log.IsFatalEnabled());
}

} // namespace framework
