/*
 * Turns a JSON text into a list of level names, or into a reason for refusing it. The checks run
 * from the outside in, and the first one that fails ends the parse.
 */
#include "game/levels/order/LevelOrderStruct.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<LevelOrderStruct> LevelOrderStruct::Parse(std::string_view text, std::string* error) {
    auto fail = [error](const char* reason) -> std::optional<LevelOrderStruct> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("the value is not valid JSON");
    if (!json.is_object()) return fail("the value is not a JSON object");
    const auto list = json.find("NewList");
    if (list == json.end() || !list->is_array()) return fail("\"NewList\" is not an array");
    if (list->empty()) return fail("\"NewList\" is empty");
    LevelOrderStruct order;
    order.NewList.reserve(list->size());
    for (const auto& name : *list) {
        // One wrong entry refuses the whole list: ["LV_1", 2] yields no order at all.
        if (!name.is_string()) return fail("\"NewList\" holds a value that is not a text");
        order.NewList.push_back(name.get<std::string>());
    }
    return order;
}

} // namespace game
