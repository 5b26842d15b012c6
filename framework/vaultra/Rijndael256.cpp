#include "framework/vaultra/Rijndael256.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace framework {
namespace {

using Word = std::uint32_t;
constexpr std::size_t kColumns = Rijndael256::kColumns;
constexpr std::size_t kRounds = Rijndael256::kRounds;

constexpr std::uint8_t TimesX(std::uint8_t value) {
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) ? 0x1b : 0));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = TimesX(a);
    }
    return product;
}

constexpr Word Rotl(Word value, int bits) {
    return bits == 0 ? value : (value << bits) | (value >> (32 - bits));
}

constexpr Word Pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return Word{b0} | (Word{b1} << 8) | (Word{b2} << 16) | (Word{b3} << 24);
}

constexpr std::uint8_t ByteOf(Word word, int index) {
    return static_cast<std::uint8_t>(word >> (8 * index));
}

/// A column is one little-endian word: row 0 in the low byte. Each table entry is the S-box output
/// of one row's byte already multiplied into its MixColumns column, rotated by the row.
struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    std::array<std::array<Word, 256>, 4> encrypt{};
    std::array<std::array<Word, 256>, 4> decrypt{};
};

constexpr std::uint8_t Rotl8(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}

constexpr Tables MakeTables() {
    Tables tables;
    // p walks the field's non-zero elements as powers of the generator 3 while q walks their
    // inverses, so each step pairs an element with its inverse for the S-box's affine map.
    std::uint8_t p = 1;
    std::uint8_t q = 1;
    do {
        p = static_cast<std::uint8_t>(p ^ TimesX(p));
        q = static_cast<std::uint8_t>(q ^ (q << 1));
        q = static_cast<std::uint8_t>(q ^ (q << 2));
        q = static_cast<std::uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        const auto s = static_cast<std::uint8_t>(q ^ Rotl8(q, 1) ^ Rotl8(q, 2) ^ Rotl8(q, 3) ^
                                                 Rotl8(q, 4) ^ 0x63);
        tables.sbox[p] = s;
        tables.inverseSbox[s] = p;
    } while (p != 1);
    tables.sbox[0] = 0x63; // Zero has no inverse and maps to the affine constant.
    tables.inverseSbox[0x63] = 0;
    for (int x = 0; x < 256; ++x) {
        const auto s = tables.sbox[x];
        const auto i = tables.inverseSbox[x];
        const Word encrypt = Pack(Multiply(s, 2), s, s, Multiply(s, 3));
        const Word decrypt =
            Pack(Multiply(i, 14), Multiply(i, 9), Multiply(i, 13), Multiply(i, 11));
        for (int row = 0; row < 4; ++row) {
            tables.encrypt[row][x] = Rotl(encrypt, 8 * row);
            tables.decrypt[row][x] = Rotl(decrypt, 8 * row);
        }
    }
    return tables;
}

constexpr Tables kTables = MakeTables();
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x01] == 0x7c &&
              kTables.sbox[0x53] == 0xed && kTables.inverseSbox[0xed] == 0x53);

/// ShiftRows moves rows 1, 2 and 3 of a 256-bit block left by 1, 3 and 4 columns.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};

Word Load(const std::uint8_t* bytes) {
    return Pack(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Store(Word word, std::uint8_t* bytes) {
    for (int i = 0; i < 4; ++i) bytes[i] = ByteOf(word, i);
}

Word SubWord(Word word) {
    return Pack(kTables.sbox[ByteOf(word, 0)], kTables.sbox[ByteOf(word, 1)],
                kTables.sbox[ByteOf(word, 2)], kTables.sbox[ByteOf(word, 3)]);
}

Word InverseMixColumn(Word word) {
    Word mixed = 0;
    for (int row = 0; row < 4; ++row)
        mixed ^= kTables.decrypt[row][kTables.sbox[ByteOf(word, row)]];
    return mixed;
}

/// The rounds shared by both directions: `shift` picks, for output column c and row r, the input
/// column c + shift[r] (mod 8), which is ShiftRows forwards and InvShiftRows backwards.
void Transform(const std::uint8_t* in, std::uint8_t* out, const Word* keys,
               const std::array<std::array<Word, 256>, 4>& rounds,
               const std::array<std::uint8_t, 256>& finalBox, const std::size_t (&shift)[4]) {
    std::array<Word, kColumns> state;
    std::array<Word, kColumns> next;
    for (std::size_t c = 0; c < kColumns; ++c) state[c] = Load(in + 4 * c) ^ keys[c];
    for (std::size_t round = 1; round < kRounds; ++round) {
        keys += kColumns;
        for (std::size_t c = 0; c < kColumns; ++c) {
            next[c] = rounds[0][ByteOf(state[c], 0)] ^
                      rounds[1][ByteOf(state[(c + shift[1]) % kColumns], 1)] ^
                      rounds[2][ByteOf(state[(c + shift[2]) % kColumns], 2)] ^
                      rounds[3][ByteOf(state[(c + shift[3]) % kColumns], 3)] ^ keys[c];
        }
        state = next;
    }
    keys += kColumns;
    for (std::size_t c = 0; c < kColumns; ++c) {
        const Word last = Pack(finalBox[ByteOf(state[c], 0)],
                               finalBox[ByteOf(state[(c + shift[1]) % kColumns], 1)],
                               finalBox[ByteOf(state[(c + shift[2]) % kColumns], 2)],
                               finalBox[ByteOf(state[(c + shift[3]) % kColumns], 3)]);
        Store(last ^ keys[c], out + 4 * c);
    }
}

constexpr std::size_t kUnshift[4] = {0, 8 - kShift[1], 8 - kShift[2], 8 - kShift[3]};

} // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key) {
    constexpr std::size_t keyWords = kKeySize / 4;
    for (std::size_t i = 0; i < keyWords; ++i) encryptKeys_[i] = Load(key.data() + 4 * i);
    std::uint8_t roundConstant = 1;
    for (std::size_t i = keyWords; i < encryptKeys_.size(); ++i) {
        Word word = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            // RotWord moves byte 1 to byte 0: a right rotation of the little-endian word.
            word = SubWord(Rotl(word, 24)) ^ roundConstant;
            roundConstant = TimesX(roundConstant);
        } else if (i % keyWords == 4) {
            word = SubWord(word);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ word;
    }
    // The equivalent inverse cipher runs the round keys backwards, the inner ones unmixed.
    for (std::size_t round = 0; round <= kRounds; ++round) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            const Word word = encryptKeys_[(kRounds - round) * kColumns + c];
            decryptKeys_[round * kColumns + c] =
                round == 0 || round == kRounds ? word : InverseMixColumn(word);
        }
    }
}

Rijndael256::~Rijndael256() {
    OPENSSL_cleanse(encryptKeys_.data(), sizeof encryptKeys_);
    OPENSSL_cleanse(decryptKeys_.data(), sizeof decryptKeys_);
}

void Rijndael256::EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
    Transform(in.data(), out.data(), encryptKeys_.data(), kTables.encrypt, kTables.sbox, kShift);
}

void Rijndael256::DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
    Transform(in.data(), out.data(), decryptKeys_.data(), kTables.decrypt, kTables.inverseSbox,
              kUnshift);
}

VaultraBytes Rijndael256::EncryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                     std::span<const std::uint8_t> plain) const {
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    VaultraBytes cipher(plain.begin(), plain.end());
    cipher.resize(plain.size() + padding, static_cast<std::uint8_t>(padding));
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
        std::span<std::uint8_t, kBlockSize> block(cipher.data() + offset, kBlockSize);
        for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
        EncryptBlock(block, block);
        previous = block.data();
    }
    return cipher;
}

VaultraResult<VaultraBytes> Rijndael256::DecryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                                    std::span<const std::uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return VaultraResult<VaultraBytes>::Failure(
            "the ciphertext of " + std::to_string(cipher.size()) +
            " bytes is not a whole number of 32-byte blocks");
    }
    VaultraBytes plain(cipher.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
        std::span<std::uint8_t, kBlockSize> block(plain.data() + offset, kBlockSize);
        DecryptBlock(std::span<const std::uint8_t, kBlockSize>(cipher.data() + offset, kBlockSize),
                     block);
        for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
        previous = cipher.data() + offset;
    }
    const std::size_t padding = plain.back();
    const bool padded = padding >= 1 && padding <= kBlockSize &&
                        std::all_of(plain.end() - static_cast<std::ptrdiff_t>(padding), plain.end(),
                                    [padding](std::uint8_t byte) { return byte == padding; });
    if (!padded) return VaultraResult<VaultraBytes>::Failure("the padding is invalid");
    plain.erase(plain.end() - static_cast<std::ptrdiff_t>(padding), plain.end());
    return VaultraResult<VaultraBytes>::Success(std::move(plain));
}

} // namespace framework
