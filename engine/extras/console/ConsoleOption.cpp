#include "engine/extras/console/ConsoleOption.h"

#include "engine/log/EngineLog.h"

#include <cctype>

namespace engine {

ConsoleOption::ConsoleOption(Kind kind, std::string name, std::string category, int sortPriority)
    : kind_(kind), name_(std::move(name)), category_(std::move(category)),
      sortPriority_(sortPriority) {}

std::shared_ptr<ConsoleOption> ConsoleOption::Button(ConsoleButtonDefinition definition) {
    auto option = std::shared_ptr<ConsoleOption>(
        new ConsoleOption(Kind::Button, std::move(definition.name), std::move(definition.category),
                          definition.sortPriority));
    option->action_ = std::move(definition.action);
    return option;
}

bool ConsoleOption::SetValueText(std::string_view text) {
    if (kind_ != Kind::Value || !write_) {
        EngineLog::Warning("Debug console: '" + name_ + "' cannot be set.");
        return false;
    }
    if (!write_(text)) {
        EngineLog::Warning("Debug console: '" + std::string(text) + "' is not a value of '" +
                           name_ + "'.");
        return false;
    }
    return true;
}

bool ConsoleOption::Press() {
    if (kind_ != Kind::Button) {
        EngineLog::Warning("Debug console: '" + name_ + "' is not a button.");
        return false;
    }
    if (action_) action_();
    return true;
}

std::optional<bool> ConsoleOption::ParseBool(std::string_view text) {
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

} // namespace engine
