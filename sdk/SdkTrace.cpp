/*
 * Forwards calls to one replaceable sink and drops them while it is empty. RecordLine splits a
 * text line into method and arguments, then goes through Record.
 */
#include "sdk/SdkTrace.h"

namespace sdk {

namespace SdkTraceState {

SdkTrace::Sink& Sink() {
    static SdkTrace::Sink sink;
    return sink;
}

} // namespace SdkTraceState

void SdkTrace::SetSink(Sink sink) {
    SdkTraceState::Sink() = std::move(sink);
}

void SdkTrace::Record(std::string_view sdk, std::string_view call, const nlohmann::json& args) {
    if (auto& sink = SdkTraceState::Sink()) sink(sdk, call, args);
}

void SdkTrace::RecordLine(std::string_view sdk, std::string_view line) {
    if (!SdkTraceState::Sink()) return;
    auto args = nlohmann::json::array();
    const auto open = line.find('(');
    if (open != std::string_view::npos && line.ends_with(')')) {
        // In "Method(a, b)" the bracket is at 6 and the size is 12, so 12 - 6 - 2 = 4 characters
        // remain: "a, b".
        std::string_view inside = line.substr(open + 1, line.size() - open - 2);
        // "()" has no argument; "(a, )" ends with an empty one.
        for (bool more = !inside.empty(); more;) {
            // Only a comma followed by a space separates, so "a,b" stays one argument.
            const auto comma = inside.find(", ");
            args.push_back(std::string(inside.substr(0, comma)));
            more = comma != std::string_view::npos;
            if (more) inside.remove_prefix(comma + 2);
        }
        Record(sdk, line.substr(0, open), args);
        return;
    }
    const auto space = line.find(' ');
    if (space != std::string_view::npos) args.push_back(std::string(line.substr(space + 1)));
    // Without a space, npos makes the whole line the method, with no arguments.
    Record(sdk, line.substr(0, space), args);
}

} // namespace sdk
