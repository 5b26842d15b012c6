#include "framework/vaultra/VaultraUtils.h"

#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"
#include "framework/vaultra/NrbfReader.h"
#include "framework/vaultra/NrbfWriter.h"

#include <system_error>

namespace framework {

VaultraResult<VaultraBytes> VaultraUtils::Serialize(const VaultraValue& value) {
    auto written = NrbfWriter::Write(value);
    if (!written.Ok()) return written;
    auto bytes = std::move(written).Value();
    std::size_t capacity = kMinimumCapacity;
    while (capacity < bytes.size()) capacity *= 2;
    bytes.resize(capacity, 0);
    return VaultraResult<VaultraBytes>::Success(std::move(bytes));
}

VaultraResult<VaultraValue> VaultraUtils::Deserialize(std::span<const std::uint8_t> bytes) {
    return NrbfReader::Read(bytes);
}

VaultraResult<VaultraBytes> VaultraUtils::ReadFromDisk(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return VaultraResult<VaultraBytes>::Success({});
    const auto read = engine::Files::Read(path);
    if (!read.Ok()) return VaultraResult<VaultraBytes>::Failure(read.error);
    return VaultraResult<VaultraBytes>::Success(VaultraBytes(read.bytes.begin(), read.bytes.end()));
}

std::string VaultraUtils::GetPersistentPath(std::string_view id) {
    auto path = engine::DataPaths::PersistentDataPath().string();
    path += std::filesystem::path::preferred_separator;
    path += id;
    path += ".vaultra";
    return path;
}

} // namespace framework
