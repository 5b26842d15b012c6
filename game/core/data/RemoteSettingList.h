#pragma once

#include "engine/assets/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// How remote configuration carries a remote-bound field's value.
enum class RemoteSettingParser {
    None = 0, ///< The value unchanged (enumerations as 32-bit integers).
    JSON = 1, ///< The value as JSON text, parsed back into the field's type.
};

/// The remote-bound fields of a configuration type, beside its `DescribeFields`: each names
/// the field (as `DescribeFields` does), its remote key, its parser and whether its value
/// replaces a provider default of the same key. Remote configuration reads a field's current
/// value as JSON (to hand it to the providers as their default) and writes the fetched value
/// back through the same reader the asset loader uses.
///
/// A configuration type lists them in `static void DescribeRemoteSettings(
/// RemoteSettingList<T>&)`.
template <class Owner> class RemoteSettingList {
public:
    struct Field {
        std::string name;
        std::string key;
        RemoteSettingParser parser = RemoteSettingParser::None;
        bool useAsDefault = false;
        /// The field's current value.
        std::function<nlohmann::json(const Owner&)> extract;
        /// Reads a value into the field; false (with the reason in the context) when it does not
        /// fit, and the field keeps its value.
        std::function<bool(Owner&, const nlohmann::json&, engine::BindContext&)> assign;
    };

    template <class Value, class Base>
    RemoteSettingList& Add(std::string name, Value Base::*member, std::string key,
                           RemoteSettingParser parser = RemoteSettingParser::None,
                           bool useAsDefault = false) {
        static_assert(std::is_base_of_v<Base, Owner>);
        fields_.push_back(
            Field{std::move(name), std::move(key), parser, useAsDefault,
                  [member](const Owner& owner) { return nlohmann::json(owner.*member); },
                  [member](Owner& owner, const nlohmann::json& json, engine::BindContext& context) {
                      Value value = owner.*member;
                      if (!engine::FieldCodec<Value>::Read(json, value, context)) return false;
                      owner.*member = std::move(value);
                      return true;
                  }});
        return *this;
    }

    const std::vector<Field>& Fields() const { return fields_; }

    /// The type's list, described once.
    static const RemoteSettingList& Of() {
        static const RemoteSettingList list = [] {
            RemoteSettingList made;
            Owner::DescribeRemoteSettings(made);
            return made;
        }();
        return list;
    }

private:
    std::vector<Field> fields_;
};

} // namespace game
