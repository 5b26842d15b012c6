/*
 * Parses the command line, boots an engine on the chosen assets folder and runs one command
 * against it. The list commands share one path: the file is read into a ListFile plus a plain
 * vector of names, the level manager works on that vector, and insert and strip put it back into
 * the same document before saving. Results go to `out` and complaints to `err`, so output can be
 * piped. Helpers answer an error text, or nothing on success, and their callers turn that into an
 * exit status.
 */
#include "tools/leveltools/LevelTools.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "game/levels/LevelManager.h"
#include "game/levels/assets/LevelMechanicsFinderTool.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>

namespace leveltools {

namespace {

using Json = nlohmann::ordered_json;

/// A level list file: the names and where in the file they stand.
struct ListFile {
    // Kept whole, so an object's members other than the list survive a write; the ordered JSON
    // type also keeps their order.
    Json document;
    /// Whether the names are the document's "NewList" rather than the document itself.
    bool inNewList = false;

    // The reference points into document. On an object, operator[] would add a missing "NewList",
    // so the flag may be set only once the key is known to exist.
    Json& Array() { return inNewList ? document["NewList"] : document; }
};

// Answers an error text, or nullopt on success. Names are appended as they are checked, so after a
// failure the vector may hold part of the list and must not be used.
std::optional<std::string> ReadList(const std::string& path, ListFile& file,
                                    std::vector<std::string>& names) {
    std::ifstream in(path);
    if (!in) return "cannot read '" + path + "'";
    // With exceptions off, malformed text yields a discarded value. That is neither an object nor
    // an array, so it ends in the message below about holding no list.
    file.document = Json::parse(in, nullptr, false);
    if (file.document.is_object() && file.document.contains("NewList")) file.inNewList = true;
    const Json& array = file.Array();
    if (!array.is_array()) return "'" + path + "' holds neither a list nor a \"NewList\" list";
    for (const auto& name : array) {
        if (!name.is_string()) return "'" + path + "' lists a name that is not a text";
        names.push_back(name.get<std::string>());
    }
    return std::nullopt;
}

std::optional<std::string> WriteList(const std::string& path, ListFile& file,
                                     const std::vector<std::string>& names) {
    // Replaces just the array, at the place it was read from; the rest of the document is written
    // as it was.
    file.Array() = names;
    std::ofstream out(path, std::ios::trunc);
    out << file.document.dump(4) << '\n';
    if (!out) return "cannot write '" + path + "'";
    return std::nullopt;
}

/// Runs `write` with the engine log captured and not echoed, and prints the untagged lines it
/// wrote to `out`, each ending with a line break.
void PrintLogLines(std::ostream& out, const std::function<void()>& write) {
    // The earlier echo setting is remembered and put back afterwards, as it is shared by the whole
    // engine.
    const bool echo = engine::EngineLog::Echo();
    engine::EngineLog::SetEcho(false);
    std::vector<engine::LogEntry> entries;
    {
        engine::LogCapture capture;
        write();
        // Copied out while the capture still exists; it ends with this block, before anything is
        // printed.
        entries = capture.Entries();
    }
    engine::EngineLog::SetEcho(echo);
    for (const auto& entry : entries) {
        if (!entry.tag.empty()) continue;
        out << entry.message;
        if (!entry.message.ends_with('\n')) out << '\n';
    }
}

// A level that fails to load is reported on `err` but does not stop the run: the JSON is still
// printed, and the status becomes 1.
int RunMechanics(std::ostream& out, std::ostream& err) {
    const auto tool = game::LevelMechanicsFinderTool::FindInCatalog();
    int failed = 0;
    for (const auto& level : tool.levels) {
        if (level.error.empty()) continue;
        err << "level_tools: " << level.key << ": " << level.error << '\n';
        ++failed;
    }
    out << tool.ToJson().dump(4) << '\n';
    return failed ? 1 : 0;
}

// `rest` holds the file, the command and at most one argument, the program's own options and the
// word "list" already removed. The file is read before the command is matched, so a bad file is
// reported ahead of an unknown command.
int RunList(const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
    if (rest.size() < 2) {
        err << "level_tools: list needs a file and a command\n" << UsageText();
        return 2;
    }
    const std::string& path = rest[0];
    const std::string& command = rest[1];
    const std::optional<std::string> argument =
        rest.size() > 2 ? std::optional<std::string>(rest[2]) : std::nullopt;
    // Only insert and find have a use for a third word; strip and dump refuse it rather than
    // ignore it.
    if (rest.size() > 3 || (argument && (command == "strip" || command == "dump"))) {
        err << "level_tools: too many arguments for list " << command << '\n';
        return 2;
    }
    ListFile file;
    std::vector<std::string> names;
    if (auto error = ReadList(path, file, names)) {
        err << "level_tools: " << *error << '\n';
        return 2;
    }
    if (command == "insert") {
        int index = 0;
        if (argument) {
            const auto* end = argument->data() + argument->size();
            auto [stop, problem] = std::from_chars(argument->data(), end, index);
            // Both tests are needed: "3x" parses as 3 but stops before the end, while "abc" or a
            // number too large for an int sets the error code.
            if (problem != std::errc() || stop != end) {
                err << "level_tools: insert needs a whole-number index, not '" << *argument
                    << "'\n";
                return 2;
            }
        }
        // The insertion works on the vector in place, so the count reported is the growth in size:
        // 10 names before and 12 after prints 2.
        const auto before = names.size();
        game::LevelManager::InsertLevelFolderNames(
            names, game::LevelManager::LevelResourceFolderNames(), index);
        out << "inserted " << names.size() - before << " names\n";
    } else if (command == "strip") {
        game::LevelManager::RemoveCarriageReturns(names);
    } else if (command == "find") {
        PrintLogLines(out, [&] {
            if (argument) {
                game::LevelManager::LogLevelIndex(names, *argument);
            } else {
                game::LevelManager::LogLevelIndex(names);
            }
        });
        // find and dump return here and below, so they never reach WriteList; insert and strip
        // fall through to it.
        return 0;
    } else if (command == "dump") {
        PrintLogLines(out, [&] { game::LevelManager::LogLevelList(names); });
        return 0;
    } else {
        err << "level_tools: unknown list command '" << command << "'\n" << UsageText();
        return 2;
    }
    if (auto error = WriteList(path, file, names)) {
        err << "level_tools: " << *error << '\n';
        return 2;
    }
    return 0;
}

} // namespace

const char* UsageText() {
    return "Usage: level_tools [--assets DIR] COMMAND\n"
           "  mechanics               the mechanics of every shipped level asset, as JSON:\n"
           "                          {\"Level_LV_1\": {\"mechanics\": [\"Tap\"]}, ...}\n"
           "  list FILE insert [N]    inserts \"LV_<n>\" for each shipped Level_LV_<n> asset the\n"
           "                          list lacks, at index N (0, the top)\n"
           "  list FILE strip         removes carriage returns from every name\n"
           "  list FILE find [ID]     prints the index of ID (LV_415) in the list\n"
           "  list FILE dump          prints the list, one numbered name a line\n"
           "  --assets DIR            the shipped assets folder (the build's by default)\n"
           "FILE is a JSON list of level names or an object with one (\"NewList\"); insert and\n"
           "strip write it back.\n";
}

// Options may stand before, between or after the command's words, and whatever is not an option is
// collected in order. A repeated --assets replaces the earlier one, and --help ends the run before
// the folder is checked or an engine started.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> rest;
    std::string assets = QUIMBLY_DEFAULT_ASSETS;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            out << UsageText();
            return 0;
        }
        if (arguments[i] == "--assets") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                err << "level_tools: --assets needs a folder\n";
                return 2;
            }
            // Steps over the folder name too, so it is not taken for a command word.
            assets = arguments[++i];
            continue;
        }
        rest.push_back(arguments[i]);
    }
    if (rest.empty()) {
        err << UsageText();
        return 2;
    }
    if (!std::filesystem::is_directory(assets)) {
        err << "level_tools: no assets folder '" << assets << "'\n";
        return 2;
    }
    const std::string command = rest.front();
    // Leaves the command's own words, so for "list FILE find LV_415" RunList sees FILE at index 0.
    rest.erase(rest.begin());
    engine::EngineSettings settings;
    // The folder reaches the commands through the engine alone, as neither runner takes it as a
    // parameter; the engine must therefore be booted before them and outlive them.
    settings.assetsDirectory = assets;
    engine::Engine engine(settings);
    engine.Boot("");
    if (command == "mechanics" && rest.empty()) return RunMechanics(out, err);
    if (command == "list") return RunList(rest, out, err);
    err << "level_tools: unknown command '" << command << "'\n" << UsageText();
    return 2;
}

} // namespace leveltools
