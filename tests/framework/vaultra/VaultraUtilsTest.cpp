#include "framework/vaultra/VaultraUtils.h"

#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"
#include "framework/vaultra/Base64.h"
#include "framework/vaultra/Encryptor.h"
#include "framework/vaultra/NrbfWriter.h"
#include "tests/framework/vaultra/VaultraTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace framework_testing {
namespace {

using framework::Base64;
using framework::Encryptor;
using framework::VaultraCodec;
using framework::VaultraDictionary;
using framework::VaultraType;
using framework::VaultraUtils;
using framework::VaultraValue;

VaultraDictionary StoreOf(int keys) {
    VaultraDictionary store{VaultraType::Object(), {}};
    for (int i = 0; i < keys; ++i)
        store.entries.emplace("key" + std::to_string(i), VaultraValue::Int32(i));
    store.entries.emplace("inventory",
                          VaultraCodec<TestInventoryPayload>::ToValue({true, {{"hint", 3}}}));
    return store;
}

TEST(VaultraUtils, SerializeFillsTheGrowingBufferWithZeros) {
    for (int keys : {0, 10, 60, 200}) {
        SCOPED_TRACE(keys);
        const auto store = VaultraValue::Dictionary(StoreOf(keys));
        const auto stream = framework::NrbfWriter::Write(store);
        const auto plain = VaultraUtils::Serialize(store);
        ASSERT_TRUE(stream.Ok() && plain.Ok());
        const auto streamLength = stream.Value().size();
        const auto capacity = plain.Value().size();
        // 256 bytes at least, doubling: the first such capacity that holds the stream.
        EXPECT_GE(capacity, 256u);
        EXPECT_EQ(capacity & (capacity - 1), 0u);
        EXPECT_GE(capacity, streamLength);
        EXPECT_TRUE(capacity == 256 || capacity / 2 < streamLength);
        EXPECT_TRUE(
            std::equal(stream.Value().begin(), stream.Value().end(), plain.Value().begin()));
        EXPECT_TRUE(std::all_of(plain.Value().begin() + static_cast<std::ptrdiff_t>(streamLength),
                                plain.Value().end(), [](std::uint8_t b) { return b == 0; }));
    }
}

TEST(VaultraUtils, EncryptedStoreOpensToTheSameDictionary) {
    const auto store = StoreOf(200);
    const auto plain = VaultraUtils::Serialize(store);
    ASSERT_TRUE(plain.Ok()) << plain.Error();
    const auto first = Encryptor::Encrypt(plain.Value());
    const auto second = Encryptor::Encrypt(plain.Value());
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_NE(first.Value(), second.Value());
    for (const auto* blob : {&first.Value(), &second.Value()}) {
        // The plaintext is whole blocks, so the padding adds one full block.
        EXPECT_EQ(blob->size(), 64 + plain.Value().size() + 32);
        const auto text = Base64::Encode(*blob);
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        const auto opened = Encryptor::Decrypt(decoded.Value());
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        // The stream, the zeros of the buffer, then the padding's bytes as zeros.
        auto expected = plain.Value();
        expected.resize(expected.size() + 32, 0);
        EXPECT_EQ(opened.Value(), expected);
        const auto read = VaultraUtils::Deserialize<VaultraDictionary>(opened.Value());
        ASSERT_TRUE(read.Ok()) << read.Error();
        EXPECT_EQ(VaultraValue::Dictionary(read.Value()), VaultraValue::Dictionary(store));
        const auto payload =
            VaultraCodec<TestInventoryPayload>::FromValue(read.Value().entries.at("inventory"));
        EXPECT_EQ(payload, (TestInventoryPayload{true, {{"hint", 3}}}));
    }
}

TEST(VaultraUtils, DeserializeToAnotherTypeFailsAsAResult) {
    const auto plain = VaultraUtils::Serialize(std::vector<std::int32_t>{1, 2});
    ASSERT_TRUE(plain.Ok()) << plain.Error();
    const auto read = VaultraUtils::Deserialize<VaultraDictionary>(plain.Value());
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("Unable to cast"), std::string::npos) << read.Error();
    EXPECT_FALSE(VaultraUtils::Deserialize<VaultraDictionary>(VaultraBytes(256, 0)).Ok());
}

using VaultraUtilsFiles = testing_support::EngineTest;

TEST_F(VaultraUtilsFiles, PersistentPathIsTheIdInTheDataFolder) {
    EXPECT_EQ(VaultraUtils::GetPersistentPath("playerData"),
              (engine::DataPaths::PersistentDataPath() / "playerData.vaultra").string());
}

TEST_F(VaultraUtilsFiles, ReadFromDiskGivesNoBytesForAMissingFile) {
    const auto path = VaultraUtils::GetPersistentPath("holdra");
    const auto missing = VaultraUtils::ReadFromDisk(path);
    ASSERT_TRUE(missing.Ok()) << missing.Error();
    EXPECT_TRUE(missing.Value().empty());

    ASSERT_TRUE(engine::Files::Write(path, std::string("\x01\x00\x02", 3)).Ok());
    const auto present = VaultraUtils::ReadFromDisk(path);
    ASSERT_TRUE(present.Ok()) << present.Error();
    EXPECT_EQ(present.Value(), (VaultraBytes{1, 0, 2}));

    EXPECT_FALSE(VaultraUtils::ReadFromDisk(DataDirectory()).Ok());
}

} // namespace
} // namespace framework_testing
