#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How numbers and dates are written in one culture. Date and time patterns use the custom
/// specifiers of `DateTime::Format`, with the separators spelled out in the pattern.
struct Culture {
    /// "" for the invariant culture, otherwise a name such as "en-US".
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    std::string shortTimePattern = "HH:mm";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";

    /// The culture that writes the same text on every device: "." decimals, dates as
    /// MM/dd/yyyy HH:mm:ss.
    static const Culture& Invariant();
    /// The culture of the device's user interface (`Application::UiCultureName()`, invariant when
    /// the engine does not know it), unless `SetCurrent` chose another. Safe from any thread.
    static const Culture& Current();
    /// Makes `culture` current; null follows the device again. The culture must outlive its use
    /// (the ones `Find` answers always do).
    static void SetCurrent(const Culture* culture);
    /// The known culture of that name, else the first known one of the same language ("de-AT"
    /// finds "de-DE"); null when none matches. "" finds the invariant culture.
    static const Culture* Find(std::string_view name);
};

} // namespace engine
