#pragma once

#include "framework/vaultra/Rijndael256.h"
#include "framework/vaultra/VaultraCodec.h"
#include "framework/vaultra/VaultraResult.h"

#include <mcrypt.h>

#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework_testing {

using framework::VaultraBytes;

inline VaultraBytes FromHex(std::string_view hex) {
    VaultraBytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

/// `value` in its stored form.
template <class T> framework::VaultraValue To(const T& value) {
    return framework::VaultraCodec<T>::ToValue(value);
}

inline VaultraBytes FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

inline VaultraBytes RandomBytes(std::mt19937& random, std::size_t count) {
    VaultraBytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

inline VaultraBytes Pkcs7Pad(VaultraBytes plain) {
    const std::size_t padding = 32 - plain.size() % 32;
    plain.resize(plain.size() + padding, static_cast<std::uint8_t>(padding));
    return plain;
}

/// libmcrypt's "rijndael-256" in CBC, the reference the cipher is checked against. It pads
/// nothing: `data` is a whole number of blocks.
inline VaultraBytes McryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              VaultraBytes data, bool encrypt) {
    MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                       const_cast<char*>("cbc"), nullptr);
    if (module == MCRYPT_FAILED) return {};
    VaultraBytes keyCopy(key.begin(), key.end());
    VaultraBytes ivCopy(iv.begin(), iv.end());
    mcrypt_generic_init(module, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data());
    if (encrypt) {
        mcrypt_generic(module, data.data(), static_cast<int>(data.size()));
    } else {
        mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    }
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    return data;
}

/// The stored form of an inventory count, as the inventory keeps it.
struct TestInventoryEntry {
    std::string itemId;
    std::int32_t quantity = 0;

    bool operator==(const TestInventoryEntry&) const = default;

    static void DescribeRecord(framework::VaultraRecordFields<TestInventoryEntry>& record) {
        record.Name("Quimbly.Tests.InventoryEntry")
            .Add("itemId", &TestInventoryEntry::itemId)
            .Add("quantity", &TestInventoryEntry::quantity);
    }
};
QUIMBLY_VAULTRA_RECORD(TestInventoryEntry);

/// The inventory's stored record: a flag and a list of records.
struct TestInventoryPayload {
    bool initialInventoryGiven = false;
    std::vector<TestInventoryEntry> items;

    bool operator==(const TestInventoryPayload&) const = default;

    static void DescribeRecord(framework::VaultraRecordFields<TestInventoryPayload>& record) {
        record.Name("Quimbly.Tests.InventoryPayload")
            .Add("initialInventoryGiven", &TestInventoryPayload::initialInventoryGiven)
            .Add("items", &TestInventoryPayload::items);
    }
};
QUIMBLY_VAULTRA_RECORD(TestInventoryPayload);

/// A record of every member kind, one record nested, from another library.
struct TestProfile {
    bool flag = false;
    std::int32_t level = 0;
    std::uint64_t coins = 0;
    double ratio = 0.0;
    engine::DateTime since;
    std::string name;
    std::optional<std::string> nickname;
    std::vector<std::string> tags;
    std::map<std::string, bool> consents;
    TestInventoryPayload inventory;
    framework::VaultraValue extra;

    bool operator==(const TestProfile&) const = default;

    static void DescribeRecord(framework::VaultraRecordFields<TestProfile>& record) {
        record
            .Name("Quimbly.Tests.Profile",
                  std::string(framework::VaultraRecordType::kServicesLibrary))
            .Add("flag", &TestProfile::flag)
            .Add("level", &TestProfile::level)
            .Add("coins", &TestProfile::coins)
            .Add("ratio", &TestProfile::ratio)
            .Add("since", &TestProfile::since)
            .Add("name", &TestProfile::name)
            .Add("nickname", &TestProfile::nickname)
            .Add("tags", &TestProfile::tags)
            .Add("consents", &TestProfile::consents)
            .Add("inventory", &TestProfile::inventory)
            .Add("extra", &TestProfile::extra);
    }
};
QUIMBLY_VAULTRA_RECORD(TestProfile);

/// Writes NRBF by hand, for streams the writer never makes.
class NrbfBuilder {
public:
    NrbfBuilder& Byte(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    NrbfBuilder& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    NrbfBuilder& Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    NrbfBuilder& Header(std::int32_t rootId = 1) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }
    NrbfBuilder& Library(std::int32_t id, std::string_view name) {
        return Byte(12).Int32(id).Text(name);
    }
    NrbfBuilder& End() { return Byte(11); }
    const VaultraBytes& Bytes() const { return bytes_; }

private:
    VaultraBytes bytes_;
};

} // namespace framework_testing
