#include "game/levels/creators/AssetDeliveryManager.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/levels/LevelBase.h"

#include <array>
#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(AssetDeliveryManager);

std::string AssetDeliveryManager::KeyPrefix(std::string_view folder) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPrefixes{{
        {"Levels/LV_Prefab/", "Level_LV_"},
        {"Levels/JB_Prefab/", "Level_JB_"},
        {"Levels/SB_Prefab/", "Level_SB_"},
        {"Levels/LOR_Prefab/", "Level_LOR_"},
    }};
    for (const auto& [known, prefix] : kPrefixes) {
        if (known == folder) return std::string(prefix);
    }
    return {};
}

std::string AssetDeliveryManager::KeyFor(std::string_view folder, int number) {
    return KeyPrefix(folder) + std::to_string(number);
}

void AssetDeliveryManager::RequestHandleForLevelAdd(const std::string& levelFileName,
                                                    int levelFileNumber_, Completion onComplete) {
    handleRequestOnComplete = std::move(onComplete);
    levelFileNumber = levelFileNumber_;
    key = KeyFor(levelFileName, levelFileNumber_);
    engine::EngineLog::Warning(key);
    if (pending_) {
        engine::EngineLog::Warning("The level asset '" + pending_->Key() +
                                   "' was still loading; the newer request replaces it.");
        engine::Addressables::Release(pending_);
    }
    auto self = Self<AssetDeliveryManager>();
    pending_ = engine::Addressables::LoadAsync(
        key, [self](const std::shared_ptr<engine::AddressableLoad>& load) {
            if (self) self->OnLoaded(load);
        });
}

void AssetDeliveryManager::OnLoaded(const std::shared_ptr<engine::AddressableLoad>& load) {
    if (load != pending_) return;
    pending_.reset();
    auto fail = [&load](const std::string& problem) {
        engine::EngineLog::Error("Level asset '" + load->Key() + "': " + problem +
                                 " The previous level stays.");
        engine::Addressables::Release(load);
    };
    if (!load->Succeeded()) return fail("it could not be loaded.");
    auto instance = engine::Addressables::Instantiate(*load);
    if (!instance.Ok()) return fail("it could not be instantiated.");
    auto level = instance.root->GetComponent<LevelBase>();
    if (!level) {
        engine::Addressables::ReleaseInstance(instance.root);
        return fail("its root carries no level script.");
    }
    ReleaseOrphans();
    held_.push_back({level, load});
    if (handleRequestOnComplete) handleRequestOnComplete(level);
}

void AssetDeliveryManager::ReleaseLevel(const engine::Ref<LevelBase>& level) {
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        if (it->level.Get() != level.Get()) continue;
        engine::Addressables::Release(it->load);
        held_.erase(it);
        break;
    }
    if (level) engine::Addressables::ReleaseInstance(level->GetSceneObject());
    ReleaseOrphans();
}

void AssetDeliveryManager::ReleaseOrphans() {
    std::erase_if(held_, [](const Held& held) {
        if (held.level) return false;
        engine::Addressables::Release(held.load);
        return true;
    });
}

} // namespace game
