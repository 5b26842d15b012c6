#pragma once

#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AddressableLoad;
} // namespace engine

namespace game {

class LevelBase;

/// The level-asset loader: turns a series folder and a level number into the asset key
/// ("Levels/LV_Prefab/" and 415 give "Level_LV_415"), loads the addressable asset and hands
/// back the level script on the new instance's root. Survives scene loads.
///
/// Only the newest request completes: a request made while an earlier one is still loading
/// drops the earlier one (released, never instantiated), so one load serves one level. A load
/// that fails, an asset that does not instantiate and an instance whose root has no level
/// script are logged naming the key; nothing is called back, so the previous level stays.
class AssetDeliveryManager : public MonoSingleton<AssetDeliveryManager> {
public:
    using Completion = std::function<void(const engine::Ref<LevelBase>&)>;

    /// The key prefix of a series folder; empty for a folder the loader does not know.
    static std::string KeyPrefix(std::string_view folder);
    /// The prefix followed by the number in plain decimal.
    static std::string KeyFor(std::string_view folder, int number);

    /// Loads the level asset of `levelFileName` (a series folder) and `levelFileNumber`;
    /// `onComplete` receives the new instance's level script in a later frame.
    void RequestHandleForLevelAdd(const std::string& levelFileName, int levelFileNumber,
                                  Completion onComplete);
    /// Destroys a level instance and releases the loaded asset it came from.
    void ReleaseLevel(const engine::Ref<LevelBase>& level);

    /// The last requested number.
    int levelFileNumber = 0;
    /// The last request's callback.
    Completion handleRequestOnComplete;
    /// The last requested key.
    std::string key;

private:
    void OnLoaded(const std::shared_ptr<engine::AddressableLoad>& load);

    std::shared_ptr<engine::AddressableLoad> pending_;
    struct Held {
        engine::Ref<LevelBase> level;
        std::shared_ptr<engine::AddressableLoad> load;
    };
    /// Releases the loads of instances destroyed some other way (a scene unload).
    void ReleaseOrphans();

    /// Each live instance with the load it came from, released with it.
    std::vector<Held> held_;
};

} // namespace game
