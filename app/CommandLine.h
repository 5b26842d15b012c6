#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool fast = false;
    double seconds = 10.0;
    std::string dataDirectory;
    std::string assetsDirectory;
    /// The remote-values file the simulated remote configurations serve; empty for the shipped
    /// defaults alone.
    std::string remoteConfigFile;
};

/// Parses the arguments; answers the error text when they are not understood.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out);

const char* UsageText();

} // namespace app
