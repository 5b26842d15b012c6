// Fuzzes the encrypted stores' readers: NRBF streams, and Base64 text that decodes, decrypts and
// deserialises as a stored preference does. The first byte picks the path.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_nrbf writes valid inputs of both paths into the
// folder and exits; then ./fuzz_nrbf <folder>.

#include "FuzzSeeds.h"
#include "framework/vaultra/Base64.h"
#include "framework/vaultra/Encryptor.h"
#include "framework/vaultra/NrbfReader.h"
#include "framework/vaultra/NrbfWriter.h"
#include "framework/vaultra/VaultraCodec.h"
#include "framework/vaultra/VaultraUtils.h"
#include "framework/vaultra/VaultraValue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace framework;

// Records of the shapes the stores hold, so record streams reach the record paths.
struct FuzzEntry {
    std::string itemId;
    std::int32_t quantity = 0;
    static void DescribeRecord(VaultraRecordFields<FuzzEntry>& record) {
        record.Name("Quimbly.Fuzz.InventoryEntry")
            .Add("itemId", &FuzzEntry::itemId)
            .Add("quantity", &FuzzEntry::quantity);
    }
};
QUIMBLY_VAULTRA_RECORD(FuzzEntry);

// Puts a flag, a list of nested records, a string-keyed map and an untyped value side by side in
// one record.
struct FuzzPayload {
    bool initialInventoryGiven = false;
    std::vector<FuzzEntry> items;
    std::map<std::string, bool> consents;
    VaultraValue extra;
    static void DescribeRecord(VaultraRecordFields<FuzzPayload>& record) {
        record.Name("Quimbly.Fuzz.InventoryPayload")
            .Add("initialInventoryGiven", &FuzzPayload::initialInventoryGiven)
            .Add("items", &FuzzPayload::items)
            .Add("consents", &FuzzPayload::consents)
            .Add("extra", &FuzzPayload::extra);
    }
};
QUIMBLY_VAULTRA_RECORD(FuzzPayload);

enum Path : std::uint8_t { kStream = 0, kStoredText = 1 };

/// Whatever reads must write again and read back the same.
void CheckStream(std::span<const std::uint8_t> bytes) {
    // A refused stream is a normal outcome; only a stream that was accepted can fail the checks
    // below.
    const auto read = NrbfReader::Read(bytes);
    if (!read.Ok()) return;
    const auto written = NrbfWriter::Write(read.Value());
    if (!written.Ok()) {
        std::fprintf(stderr, "read but not written again: %s\n", written.Error().c_str());
        std::abort();
    }
    // The comparison is between values, not bytes, so the writer may lay a stream out differently
    // from the input as long as it reads back equal.
    const auto again = NrbfReader::Read(written.Value());
    if (!again.Ok() || !(again.Value() == read.Value())) {
        std::fprintf(stderr, "written but not read back the same: %s\n", again.Error().c_str());
        std::abort();
    }
}

// Undoes the storage layers from the outside in, Base64 and then encryption, and hands what
// decrypts to the stream check; input refused at either layer just ends the run.
void CheckStoredText(std::string_view text) {
    const auto blob = Base64::Decode(text);
    if (!blob.Ok()) return;
    // Decoding has to be strict for this to hold: "QQ==" and "QR==" both carry the single byte
    // 0x41, but encoding gives "QQ==", so accepting the second would abort here.
    if (Base64::Encode(blob.Value()) != text) {
        std::fprintf(stderr, "Base64 accepted text it would not write\n");
        std::abort();
    }
    const auto plain = Encryptor::Decrypt(blob.Value());
    if (plain.Ok()) CheckStream(plain.Value());
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    FuzzPayload payload{
        true, {{"hint", 3}, {"noads", 1}}, {{"ads", true}}, VaultraValue::UInt64(7)};
    VaultraDictionary store{VaultraType::Object(), {}};
    store.entries["flag"] = VaultraValue::Boolean(true);
    store.entries["count"] = VaultraValue::Int32(-3);
    // 2^40 does not fit in 32 bits, so this seed needs the full width of the type.
    store.entries["coins"] = VaultraValue::UInt64(1ull << 40);
    store.entries["ratio"] = VaultraValue::Double(0.5);
    store.entries["since"] = VaultraValue::DateTime(engine::DateTime::MinValue());
    store.entries["name"] = VaultraValue::String("Ada");
    store.entries["none"] = VaultraValue();
    store.entries["inventory"] = VaultraCodec<FuzzPayload>::ToValue(payload);
    store.entries["levels"] =
        VaultraCodec<std::vector<std::vector<std::int32_t>>>::ToValue({{1}, {}});
    // Two nulls in a row come before the text because NRBF can fold a run of nulls into one
    // counted record.
    store.entries["mixed"] = VaultraCodec<std::vector<VaultraValue>>::ToValue(
        {VaultraValue(), VaultraValue(), VaultraValue::String("x")});
    const VaultraValue roots[] = {
        VaultraValue::Dictionary(store),
        VaultraValue::Dictionary({}),
        VaultraCodec<FuzzPayload>::ToValue(payload),
        VaultraCodec<std::vector<FuzzPayload>>::ToValue({payload, {}}),
        VaultraCodec<std::map<std::string, std::vector<std::string>>>::ToValue({{"k", {"a", ""}}}),
        VaultraValue(),
    };
    int index = 0;
    for (const auto& root : roots) {
        // Streams without the buffer's zeros, so mutations land on records.
        const auto stream = NrbfWriter::Write(root);
        const auto plain = VaultraUtils::Serialize(root);
        // Skipping before the increment means a root that cannot be written leaves no gap in the
        // numbering.
        if (!stream.Ok() || !plain.Ok()) continue;
        const auto& bytes = stream.Value();
        WriteSeed(folder, "stream-" + std::to_string(index), kStream,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // Encrypt, then encode: the reverse of the order in which CheckStoredText takes the layers
        // off.
        const auto blob = Encryptor::Encrypt(plain.Value());
        if (blob.Ok()) {
            const auto text = Base64::Encode(blob.Value());
            WriteSeed(folder, "stored-" + std::to_string(index), kStoredText, text);
        }
        // Advances even when encryption failed, so stream-N and stored-N come from the same root.
        ++index;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this guard there would be no path byte to read, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    // Only a first byte of exactly 1 selects stored text; 0 and 2 to 255 are all read as streams.
    if (data[0] == kStoredText) {
        CheckStoredText(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    } else {
        CheckStream(body);
    }
    return 0;
}
