#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

/// Base of the side-mode autoplayers: hands their timeline lines to the autoplayer's sink.
class AutoplayNarrator {
public:
    /// Receives one timeline line per action; may be empty.
    using Sink = std::function<void(const std::string&)>;

protected:
    explicit AutoplayNarrator(Sink sink) : sink_(std::move(sink)) {}

    void Narrate(const std::string& line) const {
        if (sink_) sink_(line);
    }

private:
    Sink sink_;
};

} // namespace game
