#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/TypeNames.h"
#include "framework/core/StaticState.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>

namespace framework {

/// Configuration assets: the resource "Config/" followed by the configuration type's simple name
/// (no namespace), read into the type's fields (`static void
/// DescribeFields(engine::FieldList<T>&)`).
class TWUtility {
public:
    TWUtility() = delete;

    /// The one shared object of the configuration `T`: read from its resource on the first read
    /// that finds it, then the same object for every reader (remote configuration writes into it).
    /// None when there is no such resource; it is looked up again on the next call. Members that
    /// fail to read are logged to the engine log and keep their defaults.
    template <class T> static std::shared_ptr<T> LoadConfig() {
        auto& cache = Cache<T>();
        std::lock_guard lock(cache.mutex);
        if (!cache.config) {
            const auto path = "Config/" + engine::ReadableTypeName(typeid(T));
            if (auto json = LoadResource(path)) {
                auto config = std::make_shared<T>();
                ReadFields(*json, path, [&](const nlohmann::json& j, engine::BindContext& c) {
                    return engine::FieldCodec<T>::Read(j, *config, c);
                });
                cache.config = std::move(config);
            }
        }
        return cache.config;
    }

private:
    template <class T> struct ConfigCache {
        std::mutex mutex;
        std::shared_ptr<T> config;
    };
    template <class T> static ConfigCache<T>& Cache() {
        static auto* cache = [] {
            auto* made = new ConfigCache<T>();
            StaticState::Register([made] {
                std::lock_guard lock(made->mutex);
                made->config.reset();
            });
            return made;
        }();
        return *cache;
    }

    static std::shared_ptr<const nlohmann::json> LoadResource(const std::string& path);
    using Reader = std::function<bool(const nlohmann::json&, engine::BindContext&)>;
    static void ReadFields(const nlohmann::json& json, const std::string& path, const Reader& read);
};

} // namespace framework
