#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/remoteconfig/RemoteSettingAttribute.h"
#include "services/remoteconfig/RemoteValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace services {

/// A field of a settings asset's type that carries a `RemoteSettingAttribute`, with what remote
/// configuration needs to read and write it on an asset of that type (passed untyped).
struct RemoteSettingField {
    /// The field's own name.
    std::string name;
    RemoteSettingAttribute attribute;
    RemoteValueType type = RemoteValueType::Other;
    /// The field's value as the cache and the providers carry it: an enumeration's member as a
    /// 32-bit integer, for `JSON` the value as compact JSON text, anything else unchanged.
    std::function<RemoteValue(const void* asset, RemoteSettingAttribute::Parser)> extract;
    /// Stores a plain value: an enumeration takes a member or any integer its underlying type
    /// holds, every other field only a value of its own type (a text field also takes null, as
    /// the empty text). Throws std::invalid_argument, the field unchanged, for a value that does
    /// not fit.
    std::function<void(void* asset, const RemoteValue&)> store;
    /// Parses JSON text into the field; throws (the field unchanged) for text that is not JSON or
    /// does not fit the field's type.
    std::function<void(void* asset, const std::string& text)> parse;

    /// A field reached through `access` on the asset.
    template <class Value>
    static RemoteSettingField Of(std::string name, RemoteSettingAttribute attribute,
                                 std::function<Value&(void* asset)> access);

    /// The type of `Value` as the providers read it.
    template <class Value> static constexpr RemoteValueType TypeOf() {
        if constexpr (std::is_same_v<Value, bool>) return RemoteValueType::Boolean;
        else if constexpr (std::is_enum_v<Value>) return RemoteValueType::Enumeration;
        else if constexpr (std::is_same_v<Value, std::int32_t>) return RemoteValueType::Int32;
        else if constexpr (std::is_same_v<Value, std::int64_t>) return RemoteValueType::Int64;
        else if constexpr (std::is_same_v<Value, float>) return RemoteValueType::Single;
        else if constexpr (std::is_same_v<Value, double>) return RemoteValueType::Double;
        else if constexpr (std::is_same_v<Value, std::string>) return RemoteValueType::Text;
        else return RemoteValueType::Other;
    }
};

template <class Value>
RemoteSettingField RemoteSettingField::Of(std::string name, RemoteSettingAttribute attribute,
                                          std::function<Value&(void* asset)> access) {
    constexpr RemoteValueType type = TypeOf<Value>();
    auto extract = [access](const void* asset, RemoteSettingAttribute::Parser parser) {
        const Value& value = access(const_cast<void*>(asset));
        if constexpr (std::is_enum_v<Value>) {
            return RemoteValue(static_cast<std::int32_t>(value));
        } else {
            if (parser == RemoteSettingAttribute::Parser::JSON) {
                if constexpr (std::is_constructible_v<nlohmann::json, const Value&>)
                    return RemoteValue(nlohmann::json(value).dump());
                else
                    throw std::logic_error("the field's type has no JSON form");
            }
            if constexpr (type == RemoteValueType::Other)
                throw std::logic_error("the field's type is carried only as JSON");
            else
                return RemoteValue(value);
        }
    };
    auto store = [access, name](void* asset, const RemoteValue& value) {
        Value& field = access(asset);
        if constexpr (std::is_enum_v<Value>) {
            const auto number = value.Integer();
            if (number && std::in_range<std::underlying_type_t<Value>>(*number)) {
                field = static_cast<Value>(*number);
                return;
            }
        } else if constexpr (std::is_same_v<Value, std::string>) {
            if (value.IsNull()) {
                field.clear();
                return;
            }
            if (value.Is<std::string>()) {
                field = value.As<std::string>();
                return;
            }
        } else if constexpr (type != RemoteValueType::Other) {
            if (value.Is<Value>()) {
                field = value.As<Value>();
                return;
            }
        }
        throw std::invalid_argument("A " + value.TypeName() + " value does not fit the field " +
                                    name);
    };
    auto parse = [access, name](void* asset, const std::string& text) {
        const auto json = nlohmann::json::parse(text);
        engine::BindContext context("remote value '" + name + "'",
                                    [](std::string_view) { return nullptr; });
        context.Enter("", "", name);
        Value read{};
        if (!engine::FieldCodec<Value>::Read(json, read, context)) {
            std::string errors;
            for (const auto& error : context.Errors())
                errors += (errors.empty() ? "" : "; ") + error;
            throw std::invalid_argument(errors.empty() ? "the value does not fit the field"
                                                       : errors);
        }
        access(asset) = std::move(read);
    };
    return {std::move(name), std::move(attribute), type, std::move(extract), std::move(store),
            std::move(parse)};
}

} // namespace services
