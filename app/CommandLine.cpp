#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* UsageText() {
    return "Usage: quimbly [options]\n"
           "  --fast             run on the simulated clock, as fast as possible\n"
           "  --seconds N        how long to run (10 by default)\n"
           "  --data-dir DIR     where stored preferences and files go\n"
           "  --assets-dir DIR   the shipped assets folder\n"
           "  --remote-config FILE\n"
           "                     remote values (a JSON object from key to value) that the\n"
           "                     simulated Firebase and Admost remote configurations serve,\n"
           "                     over the shipped defaults (assets/remote/defaults.json)\n"
           "  --help             show this text\n";
}

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            out.help = true;
        } else if (argument == "--fast") {
            out.fast = true;
        } else if (argument == "--seconds") {
            auto text = value();
            if (!text) return "--seconds needs a number";
            double seconds = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
            if (error != std::errc() || end != text->data() + text->size() || seconds < 0) {
                return "--seconds needs a number of at least 0, not '" + *text + "'";
            }
            out.seconds = seconds;
        } else if (argument == "--data-dir") {
            auto text = value();
            if (!text || text->empty()) return "--data-dir needs a folder";
            out.dataDirectory = *text;
        } else if (argument == "--assets-dir") {
            auto text = value();
            if (!text || text->empty()) return "--assets-dir needs a folder";
            out.assetsDirectory = *text;
        } else if (argument == "--remote-config") {
            auto text = value();
            if (!text || text->empty()) return "--remote-config needs a file";
            out.remoteConfigFile = *text;
        } else {
            return "unknown option '" + argument + "'";
        }
    }
    return std::nullopt;
}

} // namespace app
