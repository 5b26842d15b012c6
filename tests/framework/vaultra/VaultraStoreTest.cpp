#include "engine/files/Files.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/vaultra/Base64.h"
#include "framework/vaultra/Encryptor.h"
#include "framework/vaultra/KeyDerivation.h"
#include "framework/vaultra/Vaultra.h"
#include "framework/vaultra/VaultraPersistentPath.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace framework_testing {
namespace {

using engine::Files;
using engine::StoredPreferences;
using framework::Base64;
using framework::Encryptor;
using framework::InvalidCastError;
using framework::Vaultra;
using framework::VaultraCodec;
using framework::VaultraDictionary;
using framework::VaultraError;
using framework::VaultraList;
using framework::VaultraType;
using framework::VaultraUtils;
using framework::VaultraValue;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kId = "store";
constexpr const char* kNoPreference = "Vaultra : No save file found. Creating new one.";
constexpr const char* kNoPreferenceAsync = "Vaultra> No save file found. Creating new one.";
constexpr const char* kReadError = "Error raised at deserialization process ";

enum class Kind { Preferences, PreferencesAsync, File };

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Preferences:
        return "preferences";
    case Kind::PreferencesAsync:
        return "preferences, opened asynchronously";
    case Kind::File:
        return "file";
    }
    return "";
}

/// Blobs sealed with a salt and an IV of our choosing, so damage is the same on every run.
constexpr std::array<std::uint8_t, 32> kSalt = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3,
                                                2, 3, 8, 4, 6, 2, 6, 4, 3, 3, 8, 3, 2, 7, 9, 5};
constexpr std::array<std::uint8_t, 32> kIv = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5,
                                              2, 3, 5, 3, 6, 0, 2, 8, 7, 4, 7, 1, 3, 5, 2, 6};

VaultraBytes Blob(std::span<const std::uint8_t> cipher) {
    VaultraBytes blob(kSalt.begin(), kSalt.end());
    blob.insert(blob.end(), kIv.begin(), kIv.end());
    blob.insert(blob.end(), cipher.begin(), cipher.end());
    return blob;
}

/// A whole store encrypted under another pass phrase.
VaultraBytes SealedWithAnotherPhrase() {
    const auto key = framework::KeyDerivation::Pbkdf2HmacSha1(std::string(100, 'x'), kSalt,
                                                              Encryptor::kIterations, 32);
    VaultraDictionary store{VaultraType::Object(), {}};
    store.entries.emplace("coins", VaultraValue::Int32(7));
    const auto plain = VaultraUtils::Serialize(store).Value();
    return Blob(framework::Rijndael256(std::span<const std::uint8_t, 32>(key.Value().data(), 32))
                    .EncryptCbc(kIv, plain));
}

/// Our key and a stream of whole blocks whose last byte (0) is no PKCS7 padding.
VaultraBytes SealedWithBadPadding() {
    const framework::Rijndael256 cipher(Encryptor::DeriveKey(kSalt).Value());
    VaultraBytes sealed(64, 0);
    std::array<std::uint8_t, 32> chain = kIv;
    for (std::size_t offset = 0; offset < sealed.size(); offset += 32) {
        std::array<std::uint8_t, 32> block{};
        for (std::size_t i = 0; i < 32; ++i) block[i] = sealed[offset + i] ^ chain[i];
        cipher.EncryptBlock(block, chain);
        std::copy(chain.begin(), chain.end(), sealed.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return Blob(sealed);
}

VaultraBytes Sealed(const VaultraValue& root) {
    return Encryptor::Encrypt(VaultraUtils::Serialize(root).Value()).Value();
}

VaultraDictionary StoredValues(std::vector<std::pair<std::string, VaultraValue>> entries) {
    VaultraDictionary dictionary{VaultraType::Object(), {}};
    for (auto& [key, value] : entries) dictionary.entries.emplace(key, std::move(value));
    return dictionary;
}

class VaultraStoreTest : public FrameworkTest {
protected:
    std::vector<VaultraError> errors;

    std::shared_ptr<Vaultra> Open(Kind kind, bool autoSave = true) {
        auto onError = [this](VaultraError error) { errors.push_back(error); };
        switch (kind) {
        case Kind::Preferences:
            return Vaultra::Preferences(kId, onError, autoSave);
        case Kind::PreferencesAsync: {
            auto task = Vaultra::PreferencesAsync(kId, onError, autoSave);
            // The worker needs real time; frames pass until it is done.
            EXPECT_TRUE(Engine().RunUntil([&] { return task.IsCompleted(); }, 36000.f));
            Frame();
            return task.Result();
        }
        case Kind::File:
            return Vaultra::PersistentPath(kId, onError, autoSave);
        }
        return nullptr;
    }

    static bool IsFile(Kind kind) { return kind == Kind::File; }
    static std::string FilePath() { return VaultraUtils::GetPersistentPath(kId); }

    /// The stored copy as it is kept: the preference's text or the file's bytes.
    static std::string Stored(Kind kind) { return StoredAt(kind, IsFile(kind) ? FilePath() : kId); }
    static std::string StoredAt(Kind kind, const std::string& where) {
        if (IsFile(kind)) return Files::Read(where).bytes;
        return StoredPreferences::GetString(where);
    }
    static std::string Backup(Kind kind, int n) {
        return (IsFile(kind) ? FilePath() : std::string(kId)) + ".corrupt-" + std::to_string(n);
    }
    static bool BackupExists(Kind kind, int n) {
        return IsFile(kind) ? Files::Exists(Backup(kind, n))
                            : StoredPreferences::HasKey(Backup(kind, n));
    }
    /// Keeps `blob` as the kind keeps it (Base64 text for the preferences).
    static void Store(Kind kind, const VaultraBytes& blob) {
        StoreRaw(kind, IsFile(kind) ? std::string(blob.begin(), blob.end()) : Base64::Encode(blob));
    }
    static void StoreRaw(Kind kind, const std::string& copy) {
        if (IsFile(kind)) {
            ASSERT_TRUE(Files::Write(FilePath(), copy).Ok());
        } else {
            StoredPreferences::SetString(kId, copy);
        }
    }
    static VaultraBytes StoredBlob(Kind kind) {
        const auto copy = Stored(kind);
        if (IsFile(kind)) return {copy.begin(), copy.end()};
        return Base64::Decode(copy).Value();
    }

    std::vector<std::string> Plain() { return Lines(""); }

    /// Nothing stored of either kind, backups included.
    void ForgetStores() {
        StoredPreferences::DeleteAll();
        for (const auto& name : Files::List(DataDirectory()).names) {
            if (name.starts_with(std::string(kId) + ".vaultra"))
                Files::Delete(DataDirectory() / name);
        }
    }
};

const std::vector<Kind> kAllKinds{Kind::Preferences, Kind::PreferencesAsync, Kind::File};

TEST_F(VaultraStoreTest, TwoSavesOfOneDictionaryGiveDifferentBlobsThatOpenAlike) {
    const auto values = StoredValues({
        {"flag", VaultraValue::Boolean(true)},
        {"level", VaultraValue::Int32(-42)},
        {"coins", VaultraValue::UInt64(1ull << 63)},
        {"ratio", VaultraValue::Double(0.125)},
        {"since", VaultraValue::DateTime(engine::DateTime::MinValue())},
        {"name", VaultraValue::String("Quimbly")},
        {"nothing", VaultraValue()},
        {"tags", VaultraCodec<std::vector<std::string>>::ToValue({"a", "b"})},
        {"consents", VaultraCodec<std::map<std::string, bool>>::ToValue({{"x", true}})},
        {"inventory", VaultraCodec<TestInventoryPayload>::ToValue({true, {{"hint", 3}}})},
    });
    for (const auto kind : {Kind::Preferences, Kind::File}) {
        SCOPED_TRACE(KindName(kind));
        auto store = Open(kind, false);
        store->storedValues = values;
        store->Save();
        const auto first = StoredBlob(kind);
        store->Save();
        const auto second = StoredBlob(kind);
        EXPECT_NE(first, second);
        for (const auto& blob : {first, second}) {
            EXPECT_GT(blob.size(), Encryptor::kHeaderSize);
            EXPECT_EQ((blob.size() - Encryptor::kHeaderSize) % 32, 0u);
            Store(kind, blob);
            const auto opened = Open(kind);
            EXPECT_EQ(VaultraValue::Dictionary(opened->storedValues),
                      VaultraValue::Dictionary(values));
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

struct DamageRow {
    const char* name;
    std::function<std::string(Kind)> copy;
    bool preferencesOnly = false;
};

std::string Raw(const VaultraBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The damaged copy as the kind keeps it.
std::function<std::string(Kind)> Kept(std::function<VaultraBytes()> blob) {
    return [blob = std::move(blob)](Kind kind) {
        return kind == Kind::File ? Raw(blob()) : Base64::Encode(blob());
    };
}

const std::vector<DamageRow>& DamageRows() {
    static const std::vector<DamageRow> rows{
        {"text that is not Base64", [](Kind) { return std::string("not Base64!"); }, true},
        {"a blob shorter than its salt and IV", Kept([] { return VaultraBytes(40, 7); })},
        {"a wrong pass phrase", Kept(SealedWithAnotherPhrase)},
        {"a truncated blob", Kept([] {
             auto blob =
                 Sealed(VaultraValue::Dictionary(StoredValues({{"a", VaultraValue::Int32(1)}})));
             blob.pop_back();
             return blob;
         })},
        {"bad padding", Kept(SealedWithBadPadding)},
        {"a damaged stream",
         Kept([] { return Encryptor::Encrypt(FromText("no object graph here")).Value(); })},
        {"a graph that is not a store", Kept([] {
             return Sealed(VaultraCodec<std::vector<std::int32_t>>::ToValue({1, 2}));
         })},
    };
    return rows;
}

TEST_F(VaultraStoreTest, DamagedCopyOpensEmptyWithTheErrorAndIsKeptAsideByTheNextSave) {
    for (const auto& row : DamageRows()) {
        for (const auto kind : kAllKinds) {
            if (row.preferencesOnly && IsFile(kind)) continue;
            SCOPED_TRACE(std::string(row.name) + ", " + KindName(kind));
            ResetFramework();
            ForgetStores();
            Log().Clear();
            errors.clear();
            const auto damaged = row.copy(kind);
            StoreRaw(kind, damaged);

            auto store = Open(kind);
            EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
            EXPECT_TRUE(store->storedValues.entries.empty());
            const auto lines = Plain();
            ASSERT_FALSE(lines.empty());
            EXPECT_THAT(lines.back(), testing::StartsWith(kReadError));
            EXPECT_GT(lines.back().size(), std::string(kReadError).size());
            EXPECT_EQ(Stored(kind), damaged) << "opening leaves the damaged copy in place";

            store->Set("coins", 5);
            EXPECT_EQ(StoredAt(kind, Backup(kind, 1)), damaged);
            EXPECT_FALSE(BackupExists(kind, 2));
            store->Set("coins", 6);
            EXPECT_FALSE(BackupExists(kind, 2)) << "only the damaged copy is kept aside";
            EXPECT_EQ(Open(kind)->Get<std::int32_t>("coins"), 6);
            EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
        }
    }
}

TEST_F(VaultraStoreTest, LaterBackupsNeverOverwriteEarlierOnes) {
    for (const auto kind : {Kind::Preferences, Kind::File}) {
        SCOPED_TRACE(KindName(kind));
        for (const auto* damaged : {"first damage", "second damage"}) {
            StoreRaw(kind, damaged);
            Open(kind)->Save();
        }
        EXPECT_EQ(StoredAt(kind, Backup(kind, 1)), "first damage");
        EXPECT_EQ(StoredAt(kind, Backup(kind, 2)), "second damage");
    }
}

TEST_F(VaultraStoreTest, MissingOrEmptyCopyOpensEmptyWithoutTheErrorCallback) {
    struct Row {
        const char* name;
        Kind kind;
        bool emptyCopy;
        std::vector<std::string> lines;
    };
    const auto path = "Vaultra> Path: " + FilePath();
    const std::vector<Row> rows{
        {"no preference", Kind::Preferences, false, {kNoPreference}},
        {"an empty preference", Kind::Preferences, true, {kNoPreference}},
        {"no preference, asynchronously", Kind::PreferencesAsync, false, {kNoPreferenceAsync}},
        {"no file", Kind::File, false, {path}},
        {"an empty file", Kind::File, true, {path}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ForgetStores();
        if (row.emptyCopy) StoreRaw(row.kind, "");
        Log().Clear();
        auto store = Open(row.kind);
        EXPECT_TRUE(store->storedValues.entries.empty());
        EXPECT_EQ(Plain(), row.lines);
        store->Set("coins", 1);
        EXPECT_FALSE(BackupExists(row.kind, 1));
        EXPECT_EQ(Open(row.kind)->Get<std::int32_t>("coins"), 1);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(VaultraStoreTest, AsyncOpenOfAMissingPreferenceIsEmptyAtOnceAndReplacedAtTheNextDrain) {
    std::vector<std::string> seen;
    auto task = Vaultra::PreferencesAsync(kId);
    ASSERT_TRUE(task.IsCompleted());
    auto store = task.Result();
    EXPECT_TRUE(store->storedValues.entries.empty());
    EXPECT_THAT(Plain(), IsEmpty());
    store->storedValues.entries.emplace("early", VaultraValue::Int32(1));
    framework::MainThreadDispatcher::Instance()->Enqueue([&] {
        seen = Plain();
        seen.push_back(store->Has("early") ? "kept" : "replaced");
    });
    Frame();
    EXPECT_THAT(seen, ElementsAre(kNoPreferenceAsync, "replaced"));
    EXPECT_THAT(Plain(), ElementsAre(kNoPreferenceAsync));
}

TEST_F(VaultraStoreTest, AsyncOpenDecodesOnAWorkerAndCompletesOnTheMainThreadAtTheFirstFrame) {
    Vaultra::Preferences(kId)->Set("coins", 12);
    Log().Clear();
    auto task = Vaultra::PreferencesAsync(kId, [this](VaultraError e) { errors.push_back(e); });
    EXPECT_FALSE(task.IsCompleted()) << "the result comes back through a frame";
    // On the simulated clock the frame waits for the worker, however slow the host is.
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Get<std::int32_t>("coins"), 12);
    EXPECT_THAT(Plain(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(VaultraStoreTest, GetAnswersTheDefaultForAnAbsentKeyAndRaisesForAnotherType) {
    auto store = Open(Kind::Preferences);
    store->Set("flag", true);
    store->Set("name", "Quimbly");
    store->Set("nothing", VaultraValue());
    store->Set("entry", TestInventoryEntry{"hint", 2});
    EXPECT_EQ(store->Get<std::int32_t>("absent", 9), 9);
    EXPECT_EQ(store->Get<std::int32_t>("absent"), 0);
    EXPECT_TRUE(store->Get<bool>("flag"));
    EXPECT_EQ(store->Get<std::string>("name"), "Quimbly");
    EXPECT_EQ(store->Get<std::optional<std::string>>("nothing"), std::nullopt);
    EXPECT_EQ(store->Get<TestInventoryEntry>("entry"), (TestInventoryEntry{"hint", 2}));
    EXPECT_THROW(store->Get<std::int32_t>("flag"), InvalidCastError);
    EXPECT_THROW(store->Get<std::uint64_t>("nothing"), InvalidCastError);
    EXPECT_THROW(store->Get<TestInventoryPayload>("entry"), InvalidCastError);
    EXPECT_TRUE(store->Has("nothing"));
    EXPECT_FALSE(store->Has("absent"));
}

TEST_F(VaultraStoreTest, WithoutAutoSaveSetChangesOnlyMemoryUntilSave) {
    for (const auto kind : {Kind::Preferences, Kind::File}) {
        SCOPED_TRACE(KindName(kind));
        Open(kind)->Set("coins", 1);
        auto store = Open(kind, false);
        store->Set("coins", 2);
        EXPECT_EQ(Open(kind)->Get<std::int32_t>("coins"), 1);
        store->Save();
        EXPECT_EQ(Open(kind)->Get<std::int32_t>("coins"), 2);
    }
}

TEST_F(VaultraStoreTest, ADictionaryThatCannotBeSealedWritesNothing) {
    for (const auto kind : {Kind::Preferences, Kind::File}) {
        SCOPED_TRACE(KindName(kind));
        errors.clear();
        Open(kind)->Set("coins", 1);
        const auto before = Stored(kind);
        auto store = Open(kind);
        Log().Clear();
        // A list whose item does not fit its element type has no stream.
        store->Set("bad", VaultraValue::List(
                              VaultraList{VaultraType::Int32(), {VaultraValue::String("x")}}));
        EXPECT_THAT(errors, ElementsAre(VaultraError::CorruptedFile));
        ASSERT_EQ(Plain().size(), 1u);
        EXPECT_THAT(Plain()[0], testing::StartsWith("Error raised at serialization process "));
        EXPECT_EQ(Stored(kind), before);
    }
}

TEST_F(VaultraStoreTest, AFailedFileWriteKeepsTheOldFileAndLogsWithoutTheCallback) {
    auto store = Open(Kind::File);
    store->Set("coins", 1);
    const auto before = Stored(Kind::File);
    // A folder where the staging file goes makes the write fail.
    std::filesystem::create_directory(Files::StagingPath(FilePath()));
    Log().Clear();
    store->Set("coins", 2);
    ASSERT_EQ(Plain().size(), 1u);
    EXPECT_THAT(Plain()[0],
                testing::StartsWith("VaultraPersistentPath.Save() operation raised an error. "));
    EXPECT_EQ(Stored(Kind::File), before);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(store->Get<std::int32_t>("coins"), 2) << "the caller goes on with its values";

    std::filesystem::remove(Files::StagingPath(FilePath()));
    store->Save();
    EXPECT_EQ(Open(Kind::File)->Get<std::int32_t>("coins"), 2);
}

} // namespace
} // namespace framework_testing
