#include "engine/assets/Resources.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"

#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace {

using Cache = std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>>;

std::mutex g_cacheMutex;

/// The parsed assets. Never destroyed: tearing down the trees of every asset loaded would only
/// delay the process's exit.
Cache& TheCache() {
    static Cache& cache = *new Cache;
    return cache;
}

/// The file's bytes in one read into a buffer of its size; empty when it cannot be read.
std::string ReadAll(std::ifstream& stream) {
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    stream.seekg(0);
    if (!stream.read(text.data(), size)) return {};
    return text;
}

/// The parsed file at `path`; `keep` adds a fresh parse to the cache.
std::shared_ptr<const nlohmann::json> LoadFile(std::string_view path, std::string* error,
                                               bool keep = true) {
    if (!Resources::IsSafePath(path)) {
        if (error)
            *error = "Resource path '" + std::string(path) + "' is not a plain relative path.";
        return nullptr;
    }
    {
        std::lock_guard lock(g_cacheMutex);
        if (auto it = TheCache().find(path); it != TheCache().end()) return it->second;
    }
    auto file = DataPaths::AssetsPath() / (std::string(path) + ".json");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        if (error)
            *error = "Resource '" + std::string(path) + "' was not found (" + file.string() + ").";
        return nullptr;
    }
    auto parsed = nlohmann::json::parse(ReadAll(stream), nullptr, false);
    if (parsed.is_discarded()) {
        if (error)
            *error =
                "Resource '" + std::string(path) + "' is not valid JSON (" + file.string() + ").";
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    if (!keep) return shared;
    std::lock_guard lock(g_cacheMutex);
    TheCache().emplace(std::string(path), shared);
    return shared;
}

} // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    while (!path.empty()) {
        auto slash = path.find('/');
        auto segment = path.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        if (path.empty()) return false;
    }
    return true;
}

std::shared_ptr<const nlohmann::json> Resources::Load(std::string_view path) {
    std::string error;
    auto result = LoadFile(path, &error);
    if (!result) EngineLog::Error(error);
    return result;
}

std::shared_ptr<const nlohmann::json> Resources::TryLoad(std::string_view path) {
    return LoadFile(path, nullptr);
}

std::shared_ptr<const nlohmann::json> Resources::TryRead(std::string_view path) {
    return LoadFile(path, nullptr, false);
}

bool Resources::Exists(std::string_view path) {
    return IsSafePath(path) &&
           std::filesystem::exists(DataPaths::AssetsPath() / (std::string(path) + ".json"));
}

InstantiateResult Resources::Instantiate(std::string_view path, const Ref<Transform>& parent) {
    std::string error;
    auto tree = LoadFile(path, &error);
    if (!tree) {
        EngineLog::Error(error);
        InstantiateResult result;
        result.errors.push_back(error);
        return result;
    }
    return AssetInstantiator::Instantiate(*tree, std::string(path), parent);
}

void Resources::ClearCache() {
    std::lock_guard lock(g_cacheMutex);
    TheCache().clear();
}

} // namespace engine
