// The encrypted stores' costs: the 256-bit-block cipher beside OpenSSL's AES-256-CBC, and a whole
// save (NRBF write, key derivation, encryption) and open of a 200-key store.

#include "framework/vaultra/Encryptor.h"
#include "framework/vaultra/KeyDerivation.h"
#include "framework/vaultra/NrbfReader.h"
#include "framework/vaultra/NrbfWriter.h"
#include "framework/vaultra/Rijndael256.h"
#include "framework/vaultra/VaultraCodec.h"
#include "framework/vaultra/VaultraUtils.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace framework;

struct BenchEntry {
    std::string itemId;
    std::int32_t quantity = 0;
    static void DescribeRecord(VaultraRecordFields<BenchEntry>& record) {
        record.Name("Quimbly.Bench.InventoryEntry")
            .Add("itemId", &BenchEntry::itemId)
            .Add("quantity", &BenchEntry::quantity);
    }
};
QUIMBLY_VAULTRA_RECORD(BenchEntry);

VaultraBytes Plaintext(std::size_t size) {
    VaultraBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131);
    return bytes;
}

constexpr std::array<std::uint8_t, 32> kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                               23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<std::uint8_t, 32> kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 4,
                                              3, 2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8};

void Rijndael256CbcEncrypt(benchmark::State& state) {
    const auto plain = Plaintext(static_cast<std::size_t>(state.range(0)));
    const Rijndael256 cipher(kKey);
    for (auto _ : state) benchmark::DoNotOptimize(cipher.EncryptCbc(kIv, plain));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Rijndael256CbcEncrypt)->Arg(4096)->Arg(64 << 10);

void Rijndael256CbcDecrypt(benchmark::State& state) {
    const Rijndael256 cipher(kKey);
    const auto sealed = cipher.EncryptCbc(kIv, Plaintext(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(cipher.DecryptCbc(kIv, sealed));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Rijndael256CbcDecrypt)->Arg(4096)->Arg(64 << 10);

/// The reference point: OpenSSL's AES-256-CBC (128-bit block, hardware-accelerated where the
/// processor offers it) over the same bytes, padded alike.
void OpenSslAes256CbcEncrypt(benchmark::State& state) {
    const auto plain = Plaintext(static_cast<std::size_t>(state.range(0)));
    VaultraBytes sealed(plain.size() + 16);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    for (auto _ : state) {
        int written = 0;
        int last = 0;
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data());
        EVP_EncryptUpdate(context.get(), sealed.data(), &written, plain.data(),
                          static_cast<int>(plain.size()));
        EVP_EncryptFinal_ex(context.get(), sealed.data() + written, &last);
        benchmark::DoNotOptimize(sealed.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenSslAes256CbcEncrypt)->Arg(4096)->Arg(64 << 10);

/// A store of 200 keys of every kind the stores hold.
VaultraValue Store() {
    VaultraDictionary store{VaultraType::Object(), {}};
    for (int i = 0; i < 200; ++i) {
        const auto key = "key" + std::to_string(i);
        VaultraValue value;
        switch (i % 8) {
        case 0:
            value = VaultraValue::Int32(i);
            break;
        case 1:
            value = VaultraValue::Boolean(i % 3 == 0);
            break;
        case 2:
            value = VaultraValue::String("value of " + key);
            break;
        case 3:
            value = VaultraValue::Double(i * 0.25);
            break;
        case 4:
            value = VaultraValue::UInt64(1ull << (i % 64));
            break;
        case 5:
            value = VaultraValue::DateTime(engine::DateTime::MinValue());
            break;
        case 6:
            value = VaultraCodec<BenchEntry>::ToValue({key, i});
            break;
        default:
            value = VaultraCodec<std::map<std::string, bool>>::ToValue({{"a", true}, {"b", false}});
            break;
        }
        store.entries.emplace(key, std::move(value));
    }
    return VaultraValue::Dictionary(std::move(store));
}

void NrbfWrite200Keys(benchmark::State& state) {
    const auto store = Store();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfWriter::Write(store));
}
BENCHMARK(NrbfWrite200Keys);

void NrbfRead200Keys(benchmark::State& state) {
    const auto stream = NrbfWriter::Write(Store()).Value();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfReader::Read(stream));
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(NrbfRead200Keys);

void Pbkdf2Of1000Iterations(benchmark::State& state) {
    const VaultraBytes salt(32, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyDerivation::Pbkdf2HmacSha1("pass phrase", salt, 1000, 32));
}
BENCHMARK(Pbkdf2Of1000Iterations)->Unit(benchmark::kMicrosecond);

/// One save: NRBF write into the growing buffer, key derivation from a fresh salt, encryption.
void Save200Keys(benchmark::State& state) {
    const auto store = Store();
    for (auto _ : state) {
        auto plain = VaultraUtils::Serialize(store);
        benchmark::DoNotOptimize(Encryptor::Encrypt(plain.Value()));
    }
}
BENCHMARK(Save200Keys)->Unit(benchmark::kMicrosecond);

/// One open: key derivation, decryption, NRBF read.
void Open200Keys(benchmark::State& state) {
    const auto blob = Encryptor::Encrypt(VaultraUtils::Serialize(Store()).Value()).Value();
    for (auto _ : state) {
        auto plain = Encryptor::Decrypt(blob);
        benchmark::DoNotOptimize(VaultraUtils::Deserialize(plain.Value()));
    }
    state.counters["blob_bytes"] = static_cast<double>(blob.size());
}
BENCHMARK(Open200Keys)->Unit(benchmark::kMicrosecond);

} // namespace
