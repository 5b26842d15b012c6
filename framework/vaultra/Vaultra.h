#pragma once

#include "engine/routine/Task.h"
#include "framework/vaultra/VaultraCodec.h"
#include "framework/vaultra/VaultraError.h"
#include "framework/vaultra/VaultraResult.h"
#include "framework/vaultra/VaultraUtils.h"
#include "framework/vaultra/VaultraValue.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace framework {

/// An encrypted key-value store: one dictionary from text to values, kept in memory and written
/// whole, sealed (NRBF, then Rijndael-256 under a key from the build's pass phrase and a fresh
/// salt, see Encryptor), by `Save()`. Two kinds keep the sealed copy: `VaultraPreferences` (Base64
/// under the id in the engine's stored preferences) and `VaultraPersistentPath` (the file
/// "<persistent data path>/<id>.vaultra").
///
/// Opening never fails: a missing copy opens empty; a copy that cannot be read opens empty too,
/// tells the owner through `ErrorCallback(CorruptedFile)`, and is kept aside under a backup name
/// by the next save (so a damaged store is never silently destroyed). The diagnostics go to the
/// engine log as plain lines.
///
/// Main thread only, but for the worker of `PreferencesAsync`. A store lives as long as its owner
/// holds it; nothing closes it.
class Vaultra {
public:
    Vaultra(const Vaultra&) = delete;
    Vaultra& operator=(const Vaultra&) = delete;
    virtual ~Vaultra() = default;

    /// Told when the stored copy could not be read or a save could not seal the dictionary; may
    /// be empty.
    VaultraErrorHandler ErrorCallback;
    /// The dictionary (a Dictionary<String, Object>: any value under a text key). Owners may read
    /// and change it directly; only `Set` saves by itself.
    VaultraDictionary storedValues{VaultraType::Object(), {}};

    /// Opens the store kept in the stored preferences under `id`. `id` is a plain file name (the
    /// same ids serve both kinds).
    static std::shared_ptr<Vaultra> Preferences(std::string id, VaultraErrorHandler onError = {},
                                                bool autoSave = true);
    /// As `Preferences`, decoding and decrypting on a worker thread. The stored text is read at
    /// once; the task completes on the main thread with the opened store (at once when nothing is
    /// stored: the empty dictionary is then replaced, with its log line, at the dispatcher's next
    /// drain). Touch the store only from a dispatcher action queued after the task completed.
    /// Reads `MainThreadDispatcher::Instance()`, so it needs a running engine.
    static engine::Task<std::shared_ptr<Vaultra>>
    PreferencesAsync(std::string id, VaultraErrorHandler onError = {}, bool autoSave = true);
    /// Opens the store kept in the file `VaultraUtils::GetPersistentPath(id)`.
    static std::shared_ptr<Vaultra> PersistentPath(std::string id, VaultraErrorHandler onError = {},
                                                   bool autoSave = true);

    const std::string& Id() const { return id_; }
    /// Whether `Set` saves at once.
    bool AutoSave() const { return autoSave_; }

    bool Has(std::string_view key) const { return storedValues.entries.contains(key); }

    /// The value under `key` as `T` (see VaultraCodec: bool, std::int32_t, std::uint64_t, double,
    /// engine::DateTime, std::string, lists, maps, records, std::optional, VaultraValue), or
    /// `defaultValue` when the key is absent. Raises InvalidCastError when the stored value is of
    /// another type; a stored null reads as the type's default (std::optional tells it apart).
    template <class T> T Get(std::string_view key, T defaultValue) const {
        const auto* stored = Find(key);
        return stored ? VaultraCodec<T>::FromValue(*stored) : std::move(defaultValue);
    }
    template <class T> T Get(std::string_view key) const {
        const auto* stored = Find(key);
        return stored ? VaultraCodec<T>::FromValue(*stored) : T{};
    }

    /// Adds the key or replaces its value, then saves when the store auto-saves. Texts may be
    /// given as any string type; everything else needs a VaultraCodec.
    template <class T> void Set(std::string key, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            SetValue(std::move(key), VaultraValue::String(std::string(std::string_view(value))));
        } else {
            SetValue(std::move(key), VaultraCodec<T>::ToValue(value));
        }
    }

    /// Writes the whole dictionary as the store's kind does. A dictionary that cannot be sealed
    /// logs "Error raised at serialization process {0}", tells `ErrorCallback(CorruptedFile)` and
    /// writes nothing.
    virtual void Save() = 0;

    /// `Encrypt(Serialize(value))`: the blob of a value (a dictionary, list, record or null).
    template <class T> static VaultraResult<VaultraBytes> ToEncryptedBytes(const T& value) {
        return Seal(VaultraUtils::Serialize(value));
    }
    /// `Deserialize(Decrypt(bytes))` as `T`; fails as either step does, or when the stored value
    /// is not a `T`.
    template <class T>
    static VaultraResult<T> FromDecryptedBytes(std::span<const std::uint8_t> bytes) {
        auto plain = Unseal(bytes);
        if (!plain.Ok()) return VaultraResult<T>::FailureOf(plain);
        return VaultraUtils::Deserialize<T>(plain.Value());
    }

protected:
    Vaultra(std::string id, VaultraErrorHandler onError, bool autoSave);

    /// The dictionary a stored blob holds: it must be a Dictionary<String, Object> (a null root
    /// reads as an empty one). Safe on any thread.
    static VaultraResult<VaultraDictionary> ReadBlob(std::span<const std::uint8_t> blob);
    /// Takes what was read from the stored copy: the dictionary, or, for an error, the
    /// deserialization line, the error callback, an empty dictionary and a damaged copy to keep
    /// aside at the next save.
    void Load(VaultraResult<VaultraDictionary> read);
    /// The blob of the dictionary; none (after the serialization line and the error callback)
    /// when it cannot be sealed.
    std::optional<VaultraBytes> SealForSave();

    /// A stored copy that could not be read is still where the next save writes.
    bool HasDamagedCopy() const { return damagedCopy_; }
    void ForgetDamagedCopy() { damagedCopy_ = false; }

    static void WriteLog(std::string_view line);

private:
    /// The stored value of `key`, or null.
    const VaultraValue* Find(std::string_view key) const {
        const auto found = storedValues.entries.find(key);
        return found == storedValues.entries.end() ? nullptr : &found->second;
    }
    void SetValue(std::string key, VaultraValue value);
    static VaultraResult<VaultraBytes> Seal(const VaultraResult<VaultraBytes>& plain);
    static VaultraResult<VaultraBytes> Unseal(std::span<const std::uint8_t> blob);

    bool autoSave_;
    std::string id_;
    bool damagedCopy_ = false;
};

} // namespace framework
