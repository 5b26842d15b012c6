/*
 * libFuzzer calls the initialize hook once before any input, so exiting there with 0 keeps a seed
 * run from fuzzing; a seed whose name already exists in the folder is overwritten.
 */
#include "FuzzSeeds.h"

#include <cstdlib>
#include <fstream>

void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::uint8_t path,
               std::string_view body) {
    std::ofstream out(folder / name, std::ios::binary);
    out.put(static_cast<char>(path));
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("QUIMBLY_FUZZ_WRITE_SEEDS")) {
        std::filesystem::create_directories(folder);
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}
