#include "engine/extras/console/DebugConsole.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <cassert>

namespace engine {

DebugConsole& DebugConsole::Current() {
    return Engine::Current().GetSystem<DebugConsole>();
}

void DebugConsole::AddOption(std::shared_ptr<ConsoleOption> option) {
    assert(option);
    if (std::find(entries_.begin(), entries_.end(), Entry(option)) == entries_.end())
        entries_.emplace_back(std::move(option));
}

bool DebugConsole::RemoveOption(const std::shared_ptr<ConsoleOption>& option) {
    return std::erase(entries_, Entry(option)) > 0;
}

void DebugConsole::AddOptionContainer(std::shared_ptr<ConsoleOptionContainer> container) {
    assert(container);
    if (std::find(entries_.begin(), entries_.end(), Entry(container)) == entries_.end())
        entries_.emplace_back(std::move(container));
}

bool DebugConsole::RemoveOptionContainer(const std::shared_ptr<ConsoleOptionContainer>& container) {
    return std::erase(entries_, Entry(container)) > 0;
}

std::vector<std::shared_ptr<ConsoleOption>> DebugConsole::Shown() const {
    std::vector<std::shared_ptr<ConsoleOption>> shown;
    for (const auto& entry : entries_) {
        if (const auto* option = std::get_if<std::shared_ptr<ConsoleOption>>(&entry)) {
            shown.push_back(*option);
        } else {
            const auto& options =
                std::get<std::shared_ptr<ConsoleOptionContainer>>(entry)->Options();
            shown.insert(shown.end(), options.begin(), options.end());
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (a->Category() != b->Category()) return a->Category() < b->Category();
        return a->SortPriority() < b->SortPriority();
    });
    return shown;
}

std::vector<ConsoleRow> DebugConsole::Rows() const {
    std::vector<ConsoleRow> rows;
    for (const auto& option : Shown()) {
        rows.push_back({option->Category(), option->Name(), option->GetKind(), option->ValueText(),
                        option->IsReadOnly(), option->SortPriority()});
    }
    return rows;
}

std::string DebugConsole::Listing() const {
    std::string listing;
    const std::string* category = nullptr;
    const auto rows = Rows();
    for (const auto& row : rows) {
        if (!category || *category != row.category) {
            category = &row.category;
            listing += "[" + row.category + "]\n";
        }
        if (row.kind == ConsoleOption::Kind::Button)
            listing += "  [" + row.name + "]\n";
        else
            listing += "  " + row.name + ": " + row.value + (row.readOnly ? "\n" : " [editable]\n");
    }
    return listing;
}

std::shared_ptr<ConsoleOption> DebugConsole::Find(std::string_view name, std::string_view category,
                                                  ConsoleOption::Kind kind) const {
    for (auto& option : Shown()) {
        if (option->GetKind() == kind && option->Name() == name &&
            (category.empty() || option->Category() == category))
            return option;
    }
    return nullptr;
}

bool DebugConsole::PressButton(std::string_view name, std::string_view category) {
    // The action may change the console's rows, so it runs on a row held apart from them.
    const auto button = Find(name, category, ConsoleOption::Kind::Button);
    if (!button) {
        EngineLog::Warning("Debug console: no button '" + std::string(name) + "'.");
        return false;
    }
    return button->Press();
}

bool DebugConsole::SetValue(std::string_view name, std::string_view text,
                            std::string_view category) {
    const auto option = Find(name, category, ConsoleOption::Kind::Value);
    if (!option) {
        EngineLog::Warning("Debug console: no value '" + std::string(name) + "'.");
        return false;
    }
    return option->SetValueText(text);
}

std::optional<std::string> DebugConsole::ReadValue(std::string_view name,
                                                   std::string_view category) const {
    const auto option = Find(name, category, ConsoleOption::Kind::Value);
    if (!option) return std::nullopt;
    return option->ValueText();
}

} // namespace engine
