#pragma once

#include "engine/extras/console/ConsoleOption.h"
#include "engine/extras/console/ConsoleOptionContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One row as the console shows it.
struct ConsoleRow {
    std::string category;
    std::string name;
    ConsoleOption::Kind kind = ConsoleOption::Kind::Value;
    /// The value read when the rows were taken; empty for a button.
    std::string value;
    bool readOnly = true;
    int sortPriority = 0;
};

/// The in-game debug console: rows grouped by category, each a value or a button, added one by
/// one or in containers. The game asks whether it has been set up before it builds its pages;
/// tests and the app list the rows as text, press buttons and set values by name.
///
/// Rows are shown by category name (byte order), then by ascending sort priority, then in the
/// order they reached the console (a container's rows at the container's place, in its order).
/// Main thread only; one per engine, reached through `Current()`.
class DebugConsole {
public:
    static DebugConsole& Current();

    /// Marks the console as up; the app does it at start when the console is in the build.
    void SetUp() { isSetUp_ = true; }
    bool IsSetUp() const { return isSetUp_; }

    /// A row or container already in the console is not added again.
    void AddOption(std::shared_ptr<ConsoleOption> option);
    /// False when the row was not added on its own (rows of containers stay).
    bool RemoveOption(const std::shared_ptr<ConsoleOption>& option);
    void AddOptionContainer(std::shared_ptr<ConsoleOptionContainer> container);
    bool RemoveOptionContainer(const std::shared_ptr<ConsoleOptionContainer>& container);

    /// The rows in shown order, values read now.
    std::vector<ConsoleRow> Rows() const;
    /// The rows as text: a "[Category]" line before each category's rows, then one line per row:
    /// "  Name: value" for a read-only value, "  Name: value [editable]" for a settable one,
    /// "  [Name]" for a button.
    std::string Listing() const;

    /// Presses the first shown button of that name (in that category when one is given). False,
    /// with a warning, when there is none.
    bool PressButton(std::string_view name, std::string_view category = {});
    /// Sets the first shown value row of that name from text (see ConsoleOption::SetValueText).
    bool SetValue(std::string_view name, std::string_view text, std::string_view category = {});
    /// The text of the first shown value row of that name; none when there is none.
    std::optional<std::string> ReadValue(std::string_view name,
                                         std::string_view category = {}) const;

private:
    using Entry =
        std::variant<std::shared_ptr<ConsoleOption>, std::shared_ptr<ConsoleOptionContainer>>;

    std::vector<std::shared_ptr<ConsoleOption>> Shown() const;
    std::shared_ptr<ConsoleOption> Find(std::string_view name, std::string_view category,
                                        ConsoleOption::Kind kind) const;

    bool isSetUp_ = false;
    std::vector<Entry> entries_;
};

} // namespace engine
