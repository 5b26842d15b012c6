#pragma once

#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraCodec.h"
#include "framework/vaultra/VaultraResult.h"
#include "framework/vaultra/VaultraValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace framework {

/// The encrypted stores' plaintext and files. The plaintext is the NRBF stream of the stored
/// value followed by zero bytes up to the capacity of the growing buffer it was written into:
/// 256 bytes at least, doubling as it grows, so always a multiple of 32 bytes.
class VaultraUtils {
public:
    static constexpr std::size_t kMinimumCapacity = 256;

    VaultraUtils() = delete;

    /// The stream of `value` (a dictionary, list, record or null), zero-filled to the buffer's
    /// capacity. Fails as NrbfWriter::Write does.
    static VaultraResult<VaultraBytes> Serialize(const VaultraValue& value);
    template <class T> static VaultraResult<VaultraBytes> Serialize(const T& value) {
        return Serialize(VaultraCodec<T>::ToValue(value));
    }

    /// The value of the graph at the start of `bytes`; what follows its end record is ignored.
    /// Fails as NrbfReader::Read does.
    static VaultraResult<VaultraValue> Deserialize(std::span<const std::uint8_t> bytes);
    /// As above, cast to `T` (see VaultraCodec); a value of another type fails too.
    template <class T> static VaultraResult<T> Deserialize(std::span<const std::uint8_t> bytes) {
        auto value = Deserialize(bytes);
        if (!value.Ok()) return VaultraResult<T>::FailureOf(value);
        try {
            return VaultraResult<T>::Success(VaultraCodec<T>::FromValue(value.Value()));
        } catch (const InvalidCastError& error) {
            return VaultraResult<T>::Failure(error.what());
        }
    }

    /// The file's bytes; none for a missing file. Fails when the file exists but cannot be read.
    static VaultraResult<VaultraBytes> ReadFromDisk(const std::filesystem::path& path);

    /// Where the file store `id` lives: the persistent data folder, the directory separator, the
    /// id and ".vaultra".
    static std::string GetPersistentPath(std::string_view id);
};

} // namespace framework
