#include "engine/assets/Addressables.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Scheduler.h"

namespace engine {

namespace {
int g_held = 0;
} // namespace

std::string Addressables::ResolveKey(std::string_view key) {
    auto catalog = Resources::TryLoad("addressables");
    if (!catalog || !catalog->is_object()) return {};
    if (auto keys = catalog->find("keys"); keys != catalog->end() && keys->is_object()) {
        if (auto it = keys->find(std::string(key)); it != keys->end() && it->is_string()) {
            auto path = it->get<std::string>();
            return Resources::IsSafePath(path) ? path : std::string();
        }
    }
    if (auto folders = catalog->find("folders"); folders != catalog->end() && folders->is_array()) {
        for (const auto& folder : *folders) {
            if (!folder.is_string()) continue;
            auto path = folder.get<std::string>() + "/" + std::string(key);
            if (Resources::Exists(path)) return path;
        }
    }
    return {};
}

std::shared_ptr<AddressableLoad> Addressables::LoadAsync(std::string key, Completion onCompleted) {
    auto load = std::make_shared<AddressableLoad>();
    load->key_ = std::move(key);
    ++g_held;
    Scheduler::Current().CallAfter(0.0, [load, onCompleted = std::move(onCompleted)] {
        if (load->released_) return;
        auto path = ResolveKey(load->key_);
        if (path.empty()) {
            load->status_ = AddressableLoad::Status::Failed;
            load->error_ = "No addressable asset has the key '" + load->key_ + "'.";
        } else if (auto tree = Resources::TryRead(path)) {
            // Not cached: the asset goes once every holder has released its load.
            load->status_ = AddressableLoad::Status::Succeeded;
            load->asset_ = tree;
        } else {
            load->status_ = AddressableLoad::Status::Failed;
            load->error_ =
                "The addressable asset '" + load->key_ + "' (" + path + ") could not be read.";
        }
        if (!load->Succeeded()) EngineLog::Error(load->error_);
        if (onCompleted) onCompleted(load);
    });
    return load;
}

InstantiateResult Addressables::Instantiate(const AddressableLoad& load,
                                            const Ref<Transform>& parent) {
    if (!load.Succeeded() || load.released_) {
        InstantiateResult result;
        result.errors.push_back("The addressable asset '" + load.key_ + "' is not loaded.");
        EngineLog::Error(result.errors.back());
        return result;
    }
    return AssetInstantiator::Instantiate(*load.asset_, load.key_, parent);
}

void Addressables::Release(const std::shared_ptr<AddressableLoad>& load) {
    if (!load || load->released_) return;
    load->released_ = true;
    load->asset_.reset();
    --g_held;
}

void Addressables::ReleaseInstance(const Ref<SceneObject>& instance) {
    if (instance) Destroy(instance);
}

int Addressables::HeldCount() {
    return g_held;
}

} // namespace engine
