#include "engine/native/NativeValue.h"

#include <sstream>

namespace engine {

bool NativeValue::AsBool(bool fallback) const {
    const auto* value = std::get_if<bool>(&value_);
    return value ? *value : fallback;
}

std::int64_t NativeValue::AsInt(std::int64_t fallback) const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
    if (const auto* value = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*value);
    return fallback;
}

double NativeValue::AsDouble(double fallback) const {
    if (const auto* value = std::get_if<double>(&value_)) return *value;
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    return fallback;
}

std::string NativeValue::AsString(const std::string& fallback) const {
    const auto* value = std::get_if<std::string>(&value_);
    return value ? *value : fallback;
}

NativeObject NativeValue::AsObject() const {
    const auto* value = std::get_if<NativeObject>(&value_);
    return value ? *value : NativeObject{};
}

std::string NativeValue::ToString() const {
    struct Printer {
        std::ostringstream& out;
        void operator()(std::monostate) const { out << "null"; }
        void operator()(bool value) const { out << (value ? "true" : "false"); }
        void operator()(std::int64_t value) const { out << value; }
        void operator()(double value) const { out << value; }
        void operator()(const std::string& value) const { out << '"' << value << '"'; }
        void operator()(const NativeObject& value) const {
            if (value.IsNull())
                out << "null";
            else
                out << value.className << '#' << value.id;
        }
        void operator()(const std::vector<std::int64_t>& values) const {
            out << '[';
            for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
            out << ']';
        }
    };
    std::ostringstream out;
    std::visit(Printer{out}, value_);
    return out.str();
}

} // namespace engine
