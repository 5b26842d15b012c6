#include "framework/text/TextValue.h"

namespace framework {

std::string EnumName(engine::NetworkReachability reachability) {
    switch (reachability) {
    case engine::NetworkReachability::NotReachable:
        return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    return std::to_string(static_cast<int>(reachability));
}

engine::FormatArgument TextValue::Argument() const {
    return std::visit(
        [](const auto& value) -> engine::FormatArgument {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                return std::string_view();
            else
                return value;
        },
        value_);
}

std::string TextValue::Text() const {
    return Argument().Format({}, engine::Culture::Current()).value_or(std::string());
}

std::string TextValue::Format(std::string_view format, const std::vector<TextValue>& values) {
    std::vector<engine::FormatArgument> arguments;
    arguments.reserve(values.size());
    for (const auto& value : values) arguments.push_back(value.Argument());
    return engine::TextFormat::FormatList(engine::Culture::Current(), format, arguments);
}

} // namespace framework
