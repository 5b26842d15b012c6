/*
 * Runs the one LingwaData operation the command line names and turns its result into the exit
 * status: 0 for success, 1 for an error text, 2 for unusable arguments.
 */
#include "tools/lingwa/LingwaData.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: lingwa_data markers ASSETS\n"
    "       lingwa_data import ASSETS STORE SHEETS\n"
    "  markers  validate ASSETS/Config/LanguageConfig.json and write the markers of the\n"
    "           language files in ASSETS/streaming/Languages into it\n"
    "  import   import the sheets the data store STORE (a resource path under ASSETS) lists,\n"
    "           read relative to the folder SHEETS, into the store\n";

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    std::optional<std::string> error;
    // argc includes the program name, so "markers ASSETS" makes 3; a missing or extra argument
    // ends in the usage text.
    if (command == "markers" && argc == 3) {
        error = tools::LingwaData::WriteMarkers(argv[2]);
    } else if (command == "import" && argc == 5) {
        error = tools::LingwaData::ImportSheets(argv[2], argv[3], argv[4]);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // An engaged optional means failure, even if its text is empty.
    if (error) {
        std::fprintf(stderr, "lingwa_data %s: %s\n", command.c_str(), error->c_str());
        return 1;
    }
    return 0;
}
