#include "services/notifications/NotificationEventData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace services {

namespace notification_event_data {

AnalyticsValue ValueOf(const nlohmann::json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
        return json.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned:
        return json.get<std::uint64_t>();
    case nlohmann::json::value_t::number_float:
        return json.get<double>();
    case nlohmann::json::value_t::string:
        return json.get<std::string>();
    case nlohmann::json::value_t::null:
        return nullptr;
    default:
        return json.dump();
    }
}

} // namespace notification_event_data

std::optional<NotificationEventData> NotificationEventData::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::invalid_argument("The notification data is not an object");
    NotificationEventData data;
    if (const auto name = json.find("Name"); name != json.end() && !name->is_null())
        data.Name = name->get<std::string>();
    if (const auto parameters = json.find("Parameters");
        parameters != json.end() && parameters->is_object()) {
        for (const auto& [key, value] : parameters->items())
            data.Parameters.Set(key, notification_event_data::ValueOf(value));
    }
    return data;
}

} // namespace services
