#pragma once

// Seed files of the fuzz targets. An input's first byte picks the path it takes through the
// target; the rest is that path's input. QUIMBLY_FUZZ_WRITE_SEEDS=<folder> makes a target write
// its seeds into the folder and exit, before any input runs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Writes one seed: the path byte, then `body`.
void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::uint8_t path,
               std::string_view body);

/// The target's own seeds; each target defines it.
void WriteSeeds(const std::filesystem::path& folder);
