#pragma once

#include <stdexcept>
#include <string>

namespace framework {

/// An error that names its source, the text after which the exception log names its logger
/// (`Utilities::Extensions::Log`). Other exceptions take the name of their type as their source.
class SourcedError : public std::runtime_error {
public:
    SourcedError(std::string source, const std::string& message)
        : std::runtime_error(message), source_(std::move(source)) {}

    /// Empty when the error names no source.
    const std::string& Source() const { return source_; }

private:
    std::string source_;
};

} // namespace framework
