#include "engine/web/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace engine {

namespace {

/// The library's soname, the name the dynamic linker would have recorded for it.
constexpr const char* kSoname = "libcurl.so.4";

struct Loaded {
    std::optional<CurlLibrary> library;
    std::string error;
};

template <typename Function>
bool Bind(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string(kSoname) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        loaded.error = std::string("cannot load ") + kSoname + ": " + (reason ? reason : "");
        return loaded;
    }
    CurlLibrary curl;
    auto& error = loaded.error;
    decltype(&::curl_global_init) globalInit = nullptr;
    if (!Bind(handle, "curl_global_init", globalInit, error) ||
        !Bind(handle, "curl_easy_init", curl.easyInit, error) ||
        !Bind(handle, "curl_easy_setopt", curl.easySetopt, error) ||
        !Bind(handle, "curl_easy_getinfo", curl.easyGetinfo, error) ||
        !Bind(handle, "curl_easy_strerror", curl.easyStrerror, error) ||
        !Bind(handle, "curl_easy_cleanup", curl.easyCleanup, error) ||
        !Bind(handle, "curl_slist_append", curl.slistAppend, error) ||
        !Bind(handle, "curl_slist_free_all", curl.slistFreeAll, error) ||
        !Bind(handle, "curl_multi_init", curl.multiInit, error) ||
        !Bind(handle, "curl_multi_add_handle", curl.multiAddHandle, error) ||
        !Bind(handle, "curl_multi_remove_handle", curl.multiRemoveHandle, error) ||
        !Bind(handle, "curl_multi_perform", curl.multiPerform, error) ||
        !Bind(handle, "curl_multi_poll", curl.multiPoll, error) ||
        !Bind(handle, "curl_multi_wakeup", curl.multiWakeup, error) ||
        !Bind(handle, "curl_multi_info_read", curl.multiInfoRead, error) ||
        !Bind(handle, "curl_multi_cleanup", curl.multiCleanup, error)) {
        dlclose(handle);
        return loaded;
    }
    if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = std::string(kSoname) + " did not initialise (code " + std::to_string(code) + ")";
        return loaded;
    }
    loaded.library = curl;
    return loaded;
}

} // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static const Loaded loaded = Load();
    error = loaded.error;
    return loaded.library ? &*loaded.library : nullptr;
}

} // namespace engine
