/*
 * Turns the program's arguments into a CommandLine, or into one error text for the first thing
 * that is wrong. ParseCommandLine walks the arguments once from left to right, checks each value
 * as it meets it, and leaves the rules that span several options until the walk is over. Names of
 * ad services are checked by AdsServiceOption, and the text after --date by ParseDeviceStart,
 * which accepts a single fixed-width form and can be called on its own.
 */
#include "app/CommandLine.h"

#include "app/AdsServiceOption.h"

#include <charconv>
#include <chrono>
#include <sstream>

namespace app {

// This text is kept by hand apart from the parser, so an option added to one must be added to the
// other. It also repeats defaults held elsewhere, such as the 10 seconds of CommandLine::seconds
// and the service in AdsServiceOption::kDefault.
const char* UsageText() {
    return "Usage: quimbly [options]\n"
           "       quimbly autoplay (--levels LIST | --all | --tour | --visit NAME)\n"
           "                        [--report FILE] [--trace FILE] [--log FILE] [--verbose]\n"
           "                        [options]\n"
           "  --fast             run on the simulated clock, as fast as possible\n"
           "  --seconds N        how long to run (10 by default)\n"
           "  --data-dir DIR     where stored preferences and files go\n"
           "  --assets-dir DIR   the shipped assets folder\n"
           "  --remote-config FILE\n"
           "                     remote values (a JSON object from key to value) that the\n"
           "                     simulated Firebase and Admost remote configurations serve,\n"
           "                     over the shipped defaults (assets/remote/defaults.json)\n"
           "  --scenario FILE    how the simulated SDKs and, on the simulated clock, the\n"
           "                     simulated network answer (a JSON object of sections, laid\n"
           "                     over assets/scenarios/default.json; examples in\n"
           "                     assets/scenarios/)\n"
           "  --ads-service NAME the ad mediation service: applovin (the default) or simulated\n"
           "  --boot init        start through the studio's own boot scene and consent screen\n"
           "  --date INSTANT     with --fast or autoplay: the simulated device's start time and\n"
           "                     time zone, as 2026-12-24T18:00:00+01:00 (or ...Z for UTC); by\n"
           "                     default 2026-01-05T09:00:00Z\n"
           "  --help             show this text\n"
           "autoplay: follows each level's hints until it completes, on the simulated clock,\n"
           "  from a fresh install: in a temporary data folder unless --data-dir names one;\n"
           "  prints its timeline and closing line, and the log lines from Warning up to\n"
           "  standard error\n"
           "  --levels LIST      the levels as the remote order names them (LV_1,JB_6)\n"
           "  --all              every shipped level asset\n"
           "  --chapter N        then open the special-level chapter numbered N and play it\n"
           "  --tour             visit every mode through the scene's own controls, each visit\n"
           "                     from a fresh install in a subfolder of the data folder and\n"
           "                     served the remote values it needs; fails when a visit fails\n"
           "  --visit NAME       one visit of the tour (chapter, decision, trivia, pre-event,\n"
           "                     challenge, cross-promotion, left-or-right, mission,\n"
           "                     soft-update, forced-update, consent-region)\n"
           "  --report FILE      one JSON line per level\n"
           "  --trace FILE       one JSON line per module start result and simulated SDK call\n"
           "  --log FILE         every line: the timeline and every log line, in order\n"
           "  --verbose          print every log line too, as plain quimbly does\n";
}

// `out` is filled along the way, so after an error it holds the options read before it; use it
// only when the answer is empty. Options that are not given leave their fields untouched. When an
// option is repeated the last value wins, except for --levels, whose names add up.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out) {
    std::size_t first = 0;
    // The mode word counts only in first place; later on it is an unknown option. The
    // autoplay-only options below test out.autoplay, so without the mode word they are unknown
    // too.
    if (!arguments.empty() && arguments.front() == "autoplay") {
        out.autoplay = true;
        first = 1;
    }
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the current option's value and moves `i` past it, so that the
        // loop does not read it as an option. The argument is taken as it stands, even if it
        // begins with dashes. Nothing is left after the last argument, and the answer is then
        // empty.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after --help, so a wrong option behind it is still an error.
            out.help = true;
        } else if (argument == "--fast") {
            out.fast = true;
        } else if (argument == "--seconds") {
            auto text = value();
            if (!text) return "--seconds needs a number";
            double seconds = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
            // from_chars stops at the first character it cannot use. For "5s" it reads 5 and
            // leaves `end` at the "s", so the test for the end of the text refuses it.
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
        } else if (argument == "--scenario") {
            auto text = value();
            if (!text || text->empty()) return "--scenario needs a file";
            out.scenarioFile = *text;
        } else if (argument == "--ads-service") {
            auto text = value();
            if (!text) return "--ads-service needs a name";
            if (auto error = AdsServiceOption::Check(*text)) return *error;
            out.adsService = *text;
        } else if (argument == "--boot") {
            auto text = value();
            // A missing value and any word but "init" get the same error.
            if (!text || *text != "init") return "--boot takes 'init'";
            out.bootThroughInit = true;
        } else if (argument == "--date") {
            auto text = value();
            // A missing value takes the same path as an unreadable one, and the message then
            // quotes an empty text.
            const auto start = text ? ParseDeviceStart(*text) : std::nullopt;
            if (!start) {
                return "--date needs an instant with its offset from UTC such as "
                       "2026-12-24T18:00:00+01:00, not '" +
                       text.value_or("") + "'";
            }
            out.deviceStart = start;
        } else if (out.autoplay && argument == "--levels") {
            auto text = value();
            if (!text || text->empty()) return "--levels needs a list such as LV_1,JB_6";
            std::istringstream list(*text);
            // "LV_1,JB_6" gives two names in that order. "LV_1,,JB_6" gives an empty one in the
            // middle and is refused.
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
            // A number too large for an int sets `error`, and "3x" leaves `end` short of the
            // text's end. 0 is refused because the field uses it for "no chapter".
            if (error != std::errc() || end != text->data() + text->size() || number < 1) {
                return "--chapter needs a chapter number of at least 1, not '" + *text + "'";
            }
            out.chapter = number;
        } else if (out.autoplay && argument == "--tour") {
            out.tour = true;
        } else if (out.autoplay && argument == "--visit") {
            auto text = value();
            if (!text || text->empty()) return "--visit needs a visit's name";
            out.visit = *text;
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
    // Counts the kinds of play that were asked for, not the options: two --levels lists are one
    // kind, while --levels with --all makes 2 and is refused. --chapter is not counted, so it
    // cannot stand alone.
    const int plays = (out.allLevels ? 1 : 0) + (out.levels.empty() ? 0 : 1) + (out.tour ? 1 : 0) +
                      (out.visit.empty() ? 0 : 1);
    // With --help there is no need to choose what to play.
    if (out.autoplay && !out.help && plays != 1) {
        return "autoplay needs one of --levels LIST, --all, --tour or --visit NAME";
    }
    // Tested after the loop because --fast may come after --date.
    if (out.deviceStart && !out.fast && !out.autoplay) {
        return "--date sets the simulated device's clock: it needs --fast or autoplay";
    }
    return std::nullopt;
}

// Reads each field at its fixed place, checks the ranges, then takes the offset away from the
// local time to get the instant. Anything out of form or range gives an empty answer.
std::optional<engine::DeviceStart> ParseDeviceStart(std::string_view text) {
    using namespace std::chrono;
    // Fixed-width fields: 2026-12-24T18:00:00 then Z or +hh:mm / -hh:mm.
    auto number = [&text](std::size_t at, std::size_t digits) -> std::optional<int> {
        // Refuses a field that runs past the end, so a short text is never read beyond its last
        // character.
        if (at + digits > text.size()) return std::nullopt;
        int parsed = 0;
        const char* first = text.data() + at;
        auto [end, error] = std::from_chars(first, first + digits, parsed);
        // All the digits must be used: "1-" in the month's place stops after one and is refused.
        // from_chars takes a leading minus for an int, so a sign is turned away separately, or
        // "-5" would pass as two digits.
        if (error != std::errc() || end != first + digits || *first == '-' || *first == '+')
            return std::nullopt;
        return parsed;
    };
    auto separator = [&text](std::size_t at, char expected) {
        return at < text.size() && text[at] == expected;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The fields must all be known to be there before the range tests below read them.
    if (!year || !month || !day || !hour || !minute || !second || !separator(4, '-') ||
        !separator(7, '-') || !separator(10, 'T') || !separator(13, ':') || !separator(16, ':'))
        return std::nullopt;
    // A second of 60, as in a leap second, is refused.
    if (*year < 1970 || *year > 2199 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    // The local year, month and day hide the chrono types of the same names, hence the full
    // spelling.
    const year_month_day date{std::chrono::year{*year}, std::chrono::month(*month),
                              std::chrono::day(*day)};
    // Catches what the ranges above do not, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;

    minutes offset{0};
    // The date and time fill 19 characters, so the whole text is 20 long with Z and 25 with an
    // offset. The exact lengths also refuse anything trailing.
    if (text.size() == 20 && separator(19, 'Z')) {
        // UTC.
    } else if (text.size() == 25 && (separator(19, '+') || separator(19, '-')) &&
               separator(22, ':')) {
        const auto offsetHours = number(20, 2), offsetMinutes = number(23, 2);
        if (!offsetHours || !offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59)
            return std::nullopt;
        offset = hours(*offsetHours) + minutes(*offsetMinutes);
        // The sign covers hours and minutes together: -03:30 becomes -210 minutes.
        if (separator(19, '-')) offset = -offset;
    } else {
        return std::nullopt;
    }
    // `local` is the device's wall time counted as if it were UTC. For 2026-12-24T18:00:00+01:00
    // the offset is 60 minutes, so the instant is 17:00 UTC on that day.
    const auto local = sys_days{date} + hours(*hour) + minutes(*minute) + seconds(*second);
    return engine::DeviceStart{.instant = local - offset, .utcOffset = offset};
}

} // namespace app
