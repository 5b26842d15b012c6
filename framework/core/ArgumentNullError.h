#pragma once

#include <stdexcept>
#include <string>

namespace framework {

/// Misuse: a required argument was null. Carries the parameter's name.
class ArgumentNullError : public std::invalid_argument {
public:
    ArgumentNullError(std::string paramName, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

} // namespace framework
