#include "app/CommandLine.h"

#include "app/AdsServiceOption.h"

#include <charconv>
#include <sstream>

namespace app {

const char* UsageText() {
    return "Usage: quimbly [options]\n"
           "       quimbly autoplay (--levels LIST | --all) [--report FILE] [--trace FILE]\n"
           "                        [--log FILE] [--verbose] [options]\n"
           "  --fast             run on the simulated clock, as fast as possible\n"
           "  --seconds N        how long to run (10 by default)\n"
           "  --data-dir DIR     where stored preferences and files go\n"
           "  --assets-dir DIR   the shipped assets folder\n"
           "  --remote-config FILE\n"
           "                     remote values (a JSON object from key to value) that the\n"
           "                     simulated Firebase and Admost remote configurations serve,\n"
           "                     over the shipped defaults (assets/remote/defaults.json)\n"
           "  --ads-service NAME the ad mediation service: applovin (the default) or simulated\n"
           "  --boot init        start through the studio's own boot scene and consent screen\n"
           "  --help             show this text\n"
           "autoplay: follows each level's hints until it completes, on the simulated clock,\n"
           "  from a fresh install: in a temporary data folder unless --data-dir names one;\n"
           "  prints its timeline and closing line, and the log lines from Warning up to\n"
           "  standard error\n"
           "  --levels LIST      the levels as the remote order names them (LV_1,JB_6)\n"
           "  --all              every shipped level asset\n"
           "  --chapter N        then open the special-level chapter numbered N and play it\n"
           "  --report FILE      one JSON line per level\n"
           "  --trace FILE       one JSON line per module start result and simulated SDK call\n"
           "  --log FILE         every line: the timeline and every log line, in order\n"
           "  --verbose          print every log line too, as plain quimbly does\n";
}

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out) {
    std::size_t first = 0;
    if (!arguments.empty() && arguments.front() == "autoplay") {
        out.autoplay = true;
        first = 1;
    }
    for (std::size_t i = first; i < arguments.size(); ++i) {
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
        } else if (argument == "--ads-service") {
            auto text = value();
            if (!text) return "--ads-service needs a name";
            if (auto error = AdsServiceOption::Check(*text)) return *error;
            out.adsService = *text;
        } else if (argument == "--boot") {
            auto text = value();
            if (!text || *text != "init") return "--boot takes 'init'";
            out.bootThroughInit = true;
        } else if (out.autoplay && argument == "--levels") {
            auto text = value();
            if (!text || text->empty()) return "--levels needs a list such as LV_1,JB_6";
            std::istringstream list(*text);
            for (std::string name; std::getline(list, name, ',');) {
                if (name.empty()) return "--levels has an empty name in '" + *text + "'";
                out.levels.push_back(name);
            }
        } else if (out.autoplay && argument == "--all") {
            out.allLevels = true;
        } else if (out.autoplay && argument == "--chapter") {
            auto text = value();
            if (!text) return "--chapter needs a chapter number";
            int number = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
            if (error != std::errc() || end != text->data() + text->size() || number < 1) {
                return "--chapter needs a chapter number of at least 1, not '" + *text + "'";
            }
            out.chapter = number;
        } else if (out.autoplay && argument == "--report") {
            auto text = value();
            if (!text || text->empty()) return "--report needs a file";
            out.reportFile = *text;
        } else if (out.autoplay && argument == "--trace") {
            auto text = value();
            if (!text || text->empty()) return "--trace needs a file";
            out.traceFile = *text;
        } else if (out.autoplay && argument == "--log") {
            auto text = value();
            if (!text || text->empty()) return "--log needs a file";
            out.logFile = *text;
        } else if (out.autoplay && argument == "--verbose") {
            out.verbose = true;
        } else {
            return "unknown option '" + argument + "'";
        }
    }
    if (out.autoplay && !out.help && out.allLevels == !out.levels.empty()) {
        return "autoplay needs either --levels LIST or --all";
    }
    return std::nullopt;
}

} // namespace app
