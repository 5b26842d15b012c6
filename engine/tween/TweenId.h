#pragma once

#include "engine/object/Ref.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Object;

/// A caller's label for a group of tweens, to kill or query them together: a number, a text or
/// an object (compared by identity; the id does not keep the object alive). An empty id
/// matches nothing.
class TweenId {
public:
    TweenId() = default;
    template <std::integral Number>
    TweenId(Number number) : value_(static_cast<std::int64_t>(number)) {}
    TweenId(const char* text) : value_(std::string(text)) {}
    TweenId(std::string_view text) : value_(std::string(text)) {}
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const Object* object) : value_(static_cast<const void*>(object)) {}
    template <class T> TweenId(const Ref<T>& object) : TweenId(object.Get()) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId& other) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> value_;
};

} // namespace engine
