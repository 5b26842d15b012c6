/*
 * Fills the module's debug page from live state: the provider rows ask their provider through a
 * stored callback, and the two buttons read the default and the cached values when pressed,
 * printing both through one log helper.
 */
#include "services/remoteconfig/DorvishDebugger.h"

#include "services/remoteconfig/Dorvish.h"

#include <limits>

namespace services {

void DorvishDebugger::LogValue(const std::string& key, const RemoteValue& value) {
    const auto& logger = Dorvish::Instance().Logger();
    if (value.Is<std::string>())
        logger.Debug(key + " = " + value.As<std::string>());
    else
        logger.DebugFormat("{0} = {1}", {key, value.ToString()});
}

void DorvishDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    for (const auto& [name, provider] : Dorvish::Services()) {
        // The callback holds its own copy of the provider pointer, so it stays usable when the
        // provider list grows and moves its entries.
        AddRequiredView<bool>(
            name, [provider = provider] { return provider->Ready(); }, {},
            std::numeric_limits<int>::min() + 5);
    }
}

void DorvishDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "Log Default Variables",
        [] {
            for (const auto& [key, value] : Dorvish::DefaultRemoteVariables()) LogValue(key, value);
        },
        1);
    AddOptionalButton(
        "Log Cached Variables",
        [] {
            for (const auto& [key, stored] : Dorvish::Cache().storedValues.entries) {
                // Caught per entry, so a stored value that fails to decode costs only its own line
                // and the rest still print.
                try {
                    LogValue(key, RemoteValue::FromStored(stored));
                } catch (const std::exception& error) {
                    Dorvish::Instance().Logger().Debug(key + " = (unreadable)", error);
                }
            }
        },
        2);
}

} // namespace services
