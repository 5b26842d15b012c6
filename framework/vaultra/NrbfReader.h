#pragma once

#include "framework/vaultra/VaultraResult.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace framework {

class VaultraValue;

/// Bounds on what one stream may make the reader build.
struct NrbfReadLimits {
    /// Objects nested inside objects, and type arguments inside type names.
    int maxDepth = 32;
    /// Objects, members, array elements and libraries in the whole stream.
    std::size_t maxValues = std::size_t{1} << 18;
};

/// Reads one object graph in the .NET Remoting Binary Format, as NrbfWriter writes it, from data
/// that may be damaged or hostile (stored preferences, files a user can edit). Every length and
/// count is checked against the bytes left, depth and size are capped (NrbfReadLimits), unknown
/// or unsupported record kinds and unknown type names are refused, and objects may be referred to
/// only once (so a graph cannot share or cycle). Each failure is an error text; nothing throws.
class NrbfReader {
public:
    NrbfReader() = delete;

    /// The root value: a dictionary, a list, a record, or null for the stream of a null root.
    /// Bytes after the end record are ignored.
    static VaultraResult<VaultraValue> Read(std::span<const std::uint8_t> bytes,
                                            const NrbfReadLimits& limits = {});
};

} // namespace framework
