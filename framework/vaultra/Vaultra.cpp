#include "framework/vaultra/Vaultra.h"

#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/WallClock.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/vaultra/Encryptor.h"
#include "framework/vaultra/VaultraPersistentPath.h"
#include "framework/vaultra/VaultraPreferences.h"

#include <atomic>
#include <cassert>
#include <optional>
#include <thread>

namespace framework {

namespace {

/// What the worker of an asynchronous open hands to the main thread. The worker owns a share of
/// it and touches nothing else, so it may outlive the engine and the store.
struct AsyncRead {
    explicit AsyncRead(std::string storedText) : text(std::move(storedText)) {}

    const std::string text;
    std::optional<VaultraResult<VaultraDictionary>> read;
    std::atomic<bool> done{false};
};

using FinishOpen = std::function<void(VaultraResult<VaultraDictionary>)>;

/// Looks at the worker once a dispatcher turn and finishes the open on the main thread once it is
/// done. Stops when the dispatcher is gone (shutdown). On a simulated device the first turn waits
/// for the worker, so the open finishes at the same frame whatever the host's scheduling.
void FinishWhenRead(std::shared_ptr<AsyncRead> pending, FinishOpen finish) {
    const auto dispatcher = MainThreadDispatcher::Instance();
    if (!dispatcher) return;
    dispatcher->Enqueue([pending = std::move(pending), finish = std::move(finish)] {
        if (engine::WallClock::IsSimulated()) pending->done.wait(false, std::memory_order_acquire);
        if (pending->done.load(std::memory_order_acquire)) {
            finish(std::move(*pending->read));
        } else {
            FinishWhenRead(pending, finish);
        }
    });
}

} // namespace

std::string EnumName(VaultraError error) {
    switch (error) {
    case VaultraError::Unknown:
        return "Unknown";
    case VaultraError::CorruptedFile:
        return "CorruptedFile";
    }
    return std::to_string(static_cast<std::int32_t>(error));
}

Vaultra::Vaultra(std::string id, VaultraErrorHandler onError, bool autoSave)
    : ErrorCallback(std::move(onError)), autoSave_(autoSave), id_(std::move(id)) {
    // The id names a file and keys of the stored preferences; ids are constants of the code.
    assert(engine::Files::IsSafeFileName(id_));
}

std::shared_ptr<Vaultra> Vaultra::Preferences(std::string id, VaultraErrorHandler onError,
                                              bool autoSave) {
    std::shared_ptr<VaultraPreferences> store(
        new VaultraPreferences(std::move(id), std::move(onError), autoSave));
    store->Open(engine::StoredPreferences::GetString(store->Id()));
    return store;
}

engine::Task<std::shared_ptr<Vaultra>>
Vaultra::PreferencesAsync(std::string id, VaultraErrorHandler onError, bool autoSave) {
    std::shared_ptr<VaultraPreferences> store(
        new VaultraPreferences(std::move(id), std::move(onError), autoSave));
    auto text = engine::StoredPreferences::GetString(store->Id());
    engine::TaskSource<std::shared_ptr<Vaultra>> opened;
    const auto dispatcher = MainThreadDispatcher::Instance();
    if (text.empty()) {
        opened.SetResult(store);
        auto replace = [store] {
            WriteLog("Vaultra> No save file found. Creating new one.");
            store->storedValues = VaultraDictionary{VaultraType::Object(), {}};
        };
        if (dispatcher) {
            dispatcher->Enqueue(std::move(replace));
        } else {
            replace();
        }
        return opened.GetTask();
    }

    auto finish = [store, opened](VaultraResult<VaultraDictionary> read) mutable {
        store->Load(std::move(read));
        opened.SetResult(store);
    };
    if (!dispatcher) {
        // Shutting down: nothing would poll a worker any more.
        finish(VaultraPreferences::ReadText(text));
        return opened.GetTask();
    }
    auto pending = std::make_shared<AsyncRead>(std::move(text));
    std::thread([pending] {
        pending->read = VaultraPreferences::ReadText(pending->text);
        pending->done.store(true, std::memory_order_release);
        pending->done.notify_all();
    }).detach();
    FinishWhenRead(std::move(pending), std::move(finish));
    return opened.GetTask();
}

std::shared_ptr<Vaultra> Vaultra::PersistentPath(std::string id, VaultraErrorHandler onError,
                                                 bool autoSave) {
    std::shared_ptr<VaultraPersistentPath> store(
        new VaultraPersistentPath(std::move(id), std::move(onError), autoSave));
    store->Open();
    return store;
}

void Vaultra::SetValue(std::string key, VaultraValue value) {
    storedValues.entries.insert_or_assign(std::move(key), std::move(value));
    if (autoSave_) Save();
}

VaultraResult<VaultraBytes> Vaultra::Seal(const VaultraResult<VaultraBytes>& plain) {
    if (!plain.Ok()) return plain;
    return Encryptor::Encrypt(plain.Value());
}

VaultraResult<VaultraBytes> Vaultra::Unseal(std::span<const std::uint8_t> blob) {
    return Encryptor::Decrypt(blob);
}

VaultraResult<VaultraDictionary> Vaultra::ReadBlob(std::span<const std::uint8_t> blob) {
    using Result = VaultraResult<VaultraDictionary>;
    auto plain = Unseal(blob);
    if (!plain.Ok()) return Result::FailureOf(plain);
    auto root = VaultraUtils::Deserialize(plain.Value());
    if (!root.Ok()) return Result::FailureOf(root);
    if (root.Value().IsNull()) return Result::Success({VaultraType::Object(), {}});
    // The root is the runtime's Dictionary<String, Object>; any other graph is not a store.
    const auto rootType = VaultraType::DictionaryOf(VaultraType::Object());
    if (!rootType.Admits(root.Value())) {
        return Result::Failure("the stored root is a " + root.Value().Type().Name() + ", not a " +
                               rootType.Name());
    }
    return Result::Success(root.Value().AsDictionary());
}

void Vaultra::Load(VaultraResult<VaultraDictionary> read) {
    if (read.Ok()) {
        storedValues = std::move(read).Value();
        return;
    }
    WriteLog("Error raised at deserialization process " + read.Error());
    damagedCopy_ = true;
    storedValues = VaultraDictionary{VaultraType::Object(), {}};
    if (ErrorCallback) ErrorCallback(VaultraError::CorruptedFile);
}

std::optional<VaultraBytes> Vaultra::SealForSave() {
    auto blob = ToEncryptedBytes(storedValues);
    if (blob.Ok()) return std::move(blob).Value();
    WriteLog("Error raised at serialization process " + blob.Error());
    if (ErrorCallback) ErrorCallback(VaultraError::CorruptedFile);
    return std::nullopt;
}

void Vaultra::WriteLog(std::string_view line) {
    engine::EngineLog::Log(line);
}

} // namespace framework
