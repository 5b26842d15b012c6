#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace sdk {

/// Where the simulated SDKs report each call they receive, beside what each records for its
/// own tests: the SDK's name, the method and its arguments in order. Nothing listens unless a
/// sink is set (the app's trace file).
class SdkTrace {
public:
    using Sink = std::function<void(std::string_view sdk, std::string_view call,
                                    const nlohmann::json& args)>;

    /// Replaces the sink; an empty one stops the reports.
    static void SetSink(Sink sink);
    /// Hands one call to the sink; `args` is a JSON array.
    static void Record(std::string_view sdk, std::string_view call,
                       const nlohmann::json& args = nlohmann::json::array());
    /// The same for a call an SDK keeps as a text line: "Method(a, b)" gives the method and its
    /// arguments, "method rest" the method and the rest as one argument.
    static void RecordLine(std::string_view sdk, std::string_view line);
};

} // namespace sdk
