#pragma once

#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Types a console value row can show and set: truth values, whole and floating-point numbers,
/// and text.
template <class T>
concept ConsoleValueType = std::same_as<T, bool> || std::floating_point<T> ||
    std::same_as<T, std::string> ||
    (NumericInteger<T> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
     !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>);

/// A value row. The console reads the getter each time it shows the row.
template <ConsoleValueType T> struct ConsoleValueDefinition {
    std::string name{};
    std::function<T()> getter{};
    /// Empty for a read-only row.
    std::function<void(T)> setter{};
    std::string category{};
    /// Rows of a category are shown by ascending priority, then in the order they were added.
    int sortPriority = 0;
};

/// A button row.
struct ConsoleButtonDefinition {
    std::string name{};
    std::function<void()> action{};
    std::string category{};
    /// As for value rows.
    int sortPriority = 0;
};

/// One row of the debug console: a value with a getter (and maybe a setter), or a button.
/// Shared-owned: the console and its containers keep the rows they were given.
class ConsoleOption {
public:
    enum class Kind { Value, Button };

    template <ConsoleValueType T>
    static std::shared_ptr<ConsoleOption> Value(ConsoleValueDefinition<T> definition) {
        auto option = std::shared_ptr<ConsoleOption>(
            new ConsoleOption(Kind::Value, std::move(definition.name),
                              std::move(definition.category), definition.sortPriority));
        option->read_ = [getter = std::move(definition.getter)] {
            return getter ? ValueText(getter()) : std::string();
        };
        if (definition.setter) {
            option->write_ = [setter = std::move(definition.setter)](std::string_view text) {
                auto value = ParseValue<T>(text);
                if (value) setter(std::move(*value));
                return value.has_value();
            };
        }
        return option;
    }
    static std::shared_ptr<ConsoleOption> Button(ConsoleButtonDefinition definition);

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Category() const { return category_; }
    int SortPriority() const { return sortPriority_; }
    /// True for buttons and for value rows without a setter.
    bool IsReadOnly() const { return !write_; }

    /// The value as the console shows it (booleans "True"/"False", numbers in the invariant
    /// culture); empty for a button.
    std::string ValueText() const { return read_ ? read_() : std::string(); }
    /// Reads the text as the row's type and hands it to the setter. False, with a warning in the
    /// engine log, for a button, a read-only row or text that is not a value of the type.
    bool SetValueText(std::string_view text);
    /// Runs a button's action; false, with a warning, for a value row.
    bool Press();

private:
    ConsoleOption(Kind kind, std::string name, std::string category, int sortPriority);

    template <class T> static std::string ValueText(const T& value) {
        if constexpr (std::same_as<T, bool>)
            return std::string(TextFormat::BoolText(value));
        else if constexpr (std::same_as<T, std::string>)
            return value;
        else
            return NumberText::Invariant(value);
    }
    template <class T> static std::optional<T> ParseValue(std::string_view text) {
        if constexpr (std::same_as<T, bool>) {
            return ParseBool(text);
        } else if constexpr (std::same_as<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::floating_point<T>) {
            const auto value = NumberText::ParseDouble(text);
            return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
        } else {
            const auto value = NumberText::ParseInteger(text);
            if (!value || !std::in_range<T>(*value)) return std::nullopt;
            return static_cast<T>(*value);
        }
    }
    static std::optional<bool> ParseBool(std::string_view text);

    Kind kind_;
    std::string name_;
    std::string category_;
    int sortPriority_;
    std::function<std::string()> read_;
    std::function<bool(std::string_view)> write_;
    std::function<void()> action_;
};

} // namespace engine
