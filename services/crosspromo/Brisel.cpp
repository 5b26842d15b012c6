#include "services/crosspromo/Brisel.h"

#include "engine/application/Application.h"
#include "engine/device/AdvertisingIdentifier.h"
#include "engine/files/Files.h"
#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/web/WebRequests.h"
#include "framework/log/Extensions.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/crosspromo/BriselUtility.h"
#include "services/crosspromo/MigrateToPersistentData.h"
#include "services/remoteconfig/Dorvish.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>

namespace services {

void Brisel::Initialize(SetResult setResult) {
    setResult_ = std::move(setResult);
    if (!Dorvish::Instance().Ready())
        logger_->Warn("Dorvish is required for Brisel. Will continue after Dorvish initialization");
    Dorvish::Instance().WhenReady([this](framework::InitializationResult) {
        if (auto timeouts = framework::TimeoutManager::Instance())
            timeouts->StartListeningForTimeout(
                std::string(framework::TimeoutManager::InitializationContext), TimeoutListener());
        InitializeModule();
    });
}

framework::TimeoutCallback Brisel::TimeoutListener() {
    return framework::TimeoutCallback{.owner = this, .operation = "OnBriselTimeout", .action = [this] {
        SetFailureReason(framework::FailureReason::Timeout);
        setResult_(framework::InitializationResult::FailedToInitialize);
    }};
}

void Brisel::StopListeningForTimeout() {
    if (auto timeouts = framework::TimeoutManager::Instance())
        timeouts->StopListeningForTimeout(
            std::string(framework::TimeoutManager::InitializationContext), TimeoutListener());
}

void Brisel::InitializeModule() {
    MigrateToPersistentData::Migrate();
    const auto stored = engine::StoredPreferences::GetString(kPersistentDataKey, "");
    videoDownloads_.clear();
    try {
        data_ = BriselModuleData::Parse(stored);
    } catch (const std::exception& error) {
        // Unreadable data records nothing usable; the downloads start afresh.
        logger_->Error("The stored cross-promotion data is unreadable and is replaced.", error);
        data_ = {};
    }
    try {
        auto config = Config();
        ImportLocalCache(config->CrossPromoData);
        framework::Coroutines::Extensions::Start(
            DownloadImages(CollectImageUrls(config->CrossPromoData)));
    } catch (const std::exception& error) {
        framework::Utilities::Extensions::Log(error, "Exception occurred while initializing Brisel");
        StopListeningForTimeout();
        SetFailureReason(framework::FailureReason::Unknown);
        setResult_(framework::InitializationResult::FailedToInitialize);
    }
}

void Brisel::ImportLocalCache(CrossPromoData& data) const {
    const auto cache = BriselUtility::LoadLocalCache();
    if (cache.streamingAssets.empty()) return;
    const auto folder = engine::DataPaths::StreamingAssetsPath().string();
    auto replace = [&](std::string& url) {
        if (const auto it = cache.streamingAssets.find(url); it != cache.streamingAssets.end())
            url = folder + "/" + it->second;
    };
    for (auto& [id, promo] : data.Promos) {
        for (auto* list : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
            std::for_each(list->begin(), list->end(), replace);
        replace(promo.videoUrl);
    }
}

std::vector<std::string> Brisel::CollectImageUrls(const CrossPromoData& data) {
    std::vector<std::string> urls;
    for (const auto& [id, promo] : data.Promos)
        for (const auto* list : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
            urls.insert(urls.end(), list->begin(), list->end());
    return urls;
}

void Brisel::DeleteStaleImages(const std::vector<std::string>& urls) {
    if (std::find(urls.begin(), urls.end(), std::string()) != urls.end()) return;
    const auto folder = engine::DataPaths::PersistentDataPath().lexically_normal();
    for (auto it = data_.images.begin(); it != data_.images.end();) {
        if (std::find(urls.begin(), urls.end(), it->first) != urls.end()) {
            ++it;
            continue;
        }
        // The paths come from a stored preference: only files of our own folder are deleted.
        const auto file = std::filesystem::path(it->second).lexically_normal();
        const auto relative = file.lexically_relative(folder);
        const bool inFolder = !relative.empty() && *relative.begin() != "..";
        if (inFolder && engine::Files::Exists(file)) {
            if (const auto deleted = engine::Files::Delete(file); !deleted.Ok())
                logger_->Error(deleted.error);
        }
        it = data_.images.erase(it);
    }
}

engine::Routine Brisel::DownloadImages(std::vector<std::string> urls) {
    DeleteStaleImages(urls);
    std::set<std::string> started;
    auto pending = std::make_shared<int>(0);
    for (const auto& url : urls) {
        if (url.empty()) {
            logger_->Warn("Image url shouldn't be null or empty.");
            continue;
        }
        if (data_.images.contains(url)) {
            logger_->Debug("Already downloaded, skipping... (" + url + ")");
            continue;
        }
        if (!started.insert(url).second) {
            logger_->Debug("Already downloading, skipping... (" + url + ")");
            continue;
        }
        ++*pending;
        DownloadFile(
            url,
            [this, url, pending](const std::string& path, const BriselDownload&) {
                if (!path.empty()) data_.images[url] = path;
                --*pending;
            },
            "");
    }
    // The wait reads the frame's own `pending`: a shared pointer copied into a lambda temporary
    // of a co_await is destroyed twice by this compiler.
    co_await engine::Until([&pending] { return *pending == 0; });
    StopListeningForTimeout();
    Save();
    setResult_(framework::InitializationResult::Initialized);
}

bool Brisel::IsMediaUrl(const std::string& url) {
    const auto folder = engine::DataPaths::StreamingAssetsPath().string() + "/";
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with(folder);
}

bool Brisel::IsSafeExtension(const std::string& extension) {
    return extension.find_first_of("/\\") == std::string::npos &&
           extension.find("..") == std::string::npos &&
           extension.find('\0') == std::string::npos;
}

bool Brisel::IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Brisel::NewGuid() {
    std::array<unsigned char, 16> bytes{};
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes) b = static_cast<unsigned char>(byte(random_));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

std::shared_ptr<BriselDownload> Brisel::DownloadFile(const std::string& url,
                                                     DownloadCallback callback,
                                                     const std::string& extension) {
    auto& self = Instance();
    auto download = std::make_shared<BriselDownload>();
    download->url = url;
    auto finish = [download, callback = std::move(callback)](const std::string& path) {
        download->path = path;
        download->done = true;
        if (callback) callback(path, *download);
    };
    if (!IsMediaUrl(url) || !IsSafeExtension(extension)) {
        self.logger_->Error("Refused to download \"" + url + "\" with the extension \"" +
                            extension + "\".");
        finish("");
        return download;
    }
    engine::WebRequestDefinition request;
    request.url = url.starts_with("http") ? url : "file://" + url;
    request.headers.emplace_back("referer", "http://" + engine::Application::Identifier());
    engine::WebRequests::Send(
        std::move(request), [&self, url, extension, finish](const engine::WebResponse& response) {
            if (!response.Ok()) {
                // An error answer is not the media: nothing is stored, a later start tries again.
                self.logger_->Error("Failed to download " + url + ": " + response.error);
                finish("");
                return;
            }
            const auto folder = engine::DataPaths::PersistentDataPath();
            const auto path = folder.string() + "/" + self.NewGuid() + extension;
            if (const auto made = engine::Files::CreateDirectory(folder); !made.Ok())
                self.logger_->Error(made.error);
            if (!engine::Files::Exists(path) && engine::Files::Write(path, response.body).Ok()) {
                self.logger_->Debug("Created file : " + path);
            } else if (const auto saved = engine::Files::ReplaceAtomically(path, response.body);
                       saved.Ok()) {
                self.logger_->Debug("Saved file: " + path);
            } else {
                self.logger_->Error(saved.error);
                finish("");
                return;
            }
            finish(path);
        });
    return download;
}

void Brisel::Save() const {
    engine::StoredPreferences::SetString(kPersistentDataKey, data_.ToJson());
}

const CrossPromoData* Brisel::GetCrossPromoData() {
    auto config = Config();
    return config ? &config->CrossPromoData : nullptr;
}

bool Brisel::CanShowCrossPromo() {
    const auto* data = GetCrossPromoData();
    return Instance().State().Value() == framework::InitializationResult::Initialized && data &&
           !data->Promos.empty();
}

const CrossPromoData* Brisel::NonEmptyPromoData() {
    const auto* data = GetCrossPromoData();
    if (!data) {
        Instance().logger_->Error("PromoData is null!");
        return nullptr;
    }
    if (data->Promos.empty()) {
        Instance().logger_->Error("PromoData is empty!");
        return nullptr;
    }
    return data;
}

std::optional<CrossPromo> Brisel::GetRandomPromo() {
    const auto* data = NonEmptyPromoData();
    if (!data) return std::nullopt;
    auto& self = Instance();
    std::uniform_int_distribution<std::size_t> index(0, data->Promos.size() - 1);
    return std::next(data->Promos.begin(), static_cast<std::ptrdiff_t>(index(self.random_)))
        ->second;
}

std::optional<CrossPromo> Brisel::GetPinnedPromo() {
    const auto* data = NonEmptyPromoData();
    if (!data) return std::nullopt;
    auto& self = Instance();
    const auto& id = data->PinnedPromoId;
    if (IsBlank(id)) {
        self.logger_->Warn("PinnedPromoId is invalid! Selecting random.");
        return GetRandomPromo();
    }
    const auto it = data->Promos.find(id);
    if (it == data->Promos.end()) {
        self.logger_->Warn("No promotion data found for pinned promo id " + id +
                           ". Selecting random.");
        return GetRandomPromo();
    }
    return it->second;
}

std::optional<CrossPromo> Brisel::GetMappedPromo(const std::string& map) {
    const auto* data = GetCrossPromoData();
    auto& self = Instance();
    if (!data) {
        self.logger_->Error("PromoData is null!");
        return std::nullopt;
    }
    if (IsBlank(map)) {
        self.logger_->Warn("Invalid map. Selecting random.");
        return GetRandomPromo();
    }
    const auto it = data->Promos.find(map);
    if (it == data->Promos.end()) {
        self.logger_->Warn("No promotion data found for " + map + ". Selecting random.");
        return GetRandomPromo();
    }
    return it->second;
}

const std::vector<std::string>& Brisel::ImageUrls(const CrossPromo& promo, Resolution resolution) {
    switch (resolution) {
    case Resolution::LowResolution:
        return promo.lrImages;
    case Resolution::MediumResolution:
        return promo.mrImages;
    case Resolution::HighResolution:
        return promo.hrImages;
    }
    throw std::invalid_argument("resolution " + EnumName(resolution) + " is not a resolution");
}

int Brisel::RandomIndex(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
}

PromoImage Brisel::LoadRandomImage(const CrossPromo& promo, Resolution resolution) {
    const auto& urls = ImageUrls(promo, resolution);
    if (urls.empty()) {
        Instance().logger_->Warn("imageUrls is empty for " + EnumName(resolution) +
                                 ". Local image will be used instead.");
        return LoadLocalImage(promo);
    }
    return LoadImage(promo, resolution, Instance().RandomIndex(urls.size()));
}

PromoImage Brisel::LoadImage(const CrossPromo& promo, Resolution resolution, int index) {
    auto& self = Instance();
    const auto& log = *self.logger_;
    const auto& urls = ImageUrls(promo, resolution);
    if (urls.empty()) {
        log.Warn("imageUrls is empty! Local image will be used instead.");
        return LoadLocalImage(promo);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= urls.size()) {
        log.WarnFormat("imageUrls has less elements than {0}. Random index will be used instead.",
                       {index});
        index = self.RandomIndex(urls.size());
    }
    const auto& url = urls[static_cast<std::size_t>(index)];
    if (url.empty()) {
        log.WarnFormat("imageUrl is invalid for index {0}. Local image will be used instead.",
                       {index});
        return LoadLocalImage(promo);
    }
    const auto entry = self.data_.images.find(url);
    if (entry == self.data_.images.end() || IsBlank(entry->second)) {
        log.Warn("imagePath is invalid. Local image will be used instead.");
        return LoadLocalImage(promo);
    }
    const auto& path = entry->second;
    if (!engine::Files::Exists(path)) {
        log.Warn("File on \"" + path + "\" doesn't exist. Local image will be used instead.");
        return LoadLocalImage(promo);
    }
    const auto file = engine::Files::Read(path);
    auto texture = engine::Texture2D::Create(2, 2);
    // A file that is no image is as unusable as an empty one.
    if (!file.Ok() || file.bytes.empty() || !texture->LoadImage(file.bytes)) {
        log.Warn("File is invalid. Local image will be used instead.");
        return LoadLocalImage(promo);
    }
    return {std::move(texture), false};
}

PromoImage Brisel::LoadLocalImage(const CrossPromo& promo) {
    if (IsBlank(promo.localImagePath)) {
        Instance().logger_->Error("localImagePath is invalid");
        return {};
    }
    return {engine::Texture2D::LoadResource(promo.localImagePath), true};
}

bool Brisel::IsVideoAvailable(const CrossPromo& promo) {
    return !IsBlank(promo.videoUrl) && Instance().data_.videos.contains(promo.videoUrl);
}

std::optional<std::string> Brisel::GetVideoPath(const CrossPromo& promo) {
    auto& self = Instance();
    if (IsBlank(promo.videoUrl)) {
        self.logger_->Error("No video promotion available for " + promo.title);
        return std::nullopt;
    }
    const auto it = self.data_.videos.find(promo.videoUrl);
    if (it == self.data_.videos.end()) {
        self.logger_->Error("Video path for " + promo.title + " is invalid.");
        return std::nullopt;
    }
    if (IsBlank(it->second)) {
        self.logger_->Error("Video path for " + promo.title + " is invalid");
        return std::nullopt;
    }
    if (!engine::Files::Exists(it->second)) {
        self.logger_->Error("Video file for " + promo.title + " doesn't exist");
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::string> Brisel::GetLocalVideoPath(const CrossPromo& promo) {
    if (IsBlank(promo.localVideoPath)) {
        Instance().logger_->Error("No local video promotion available for " + promo.title);
        return std::nullopt;
    }
    return engine::DataPaths::StreamingAssetsPath().string() + "/" + promo.localVideoPath;
}

std::shared_ptr<BriselDownload> Brisel::DownloadVideo(const CrossPromo& promo) {
    auto& self = Instance();
    if (IsBlank(promo.videoUrl)) {
        self.logger_->Error("No video promotion available for " + promo.title);
        return nullptr;
    }
    if (self.data_.videos.contains(promo.videoUrl)) return nullptr;
    if (const auto it = self.videoDownloads_.find(promo.videoUrl); it != self.videoDownloads_.end())
        return it->second;
    const auto url = promo.videoUrl;
    auto download = DownloadFile(
        url,
        [&self, url](const std::string& path, const BriselDownload&) {
            self.videoDownloads_.erase(url);
            if (path.empty()) return;
            self.data_.videos[url] = path;
            self.Save();
        },
        promo.remoteVideoExtension);
    // A refused download has finished already and is not waited for.
    if (!download->done) self.videoDownloads_[url] = download;
    return download;
}

void Brisel::SendImpression(const CrossPromo& promo) {
    auto& self = Instance();
    const auto url = promo.impressionUrl;
    self.logger_->Debug("Sending impression: " + url + ".");
    engine::WebRequestDefinition request;
    request.url = url;
    // The answer may come after the module is gone: it keeps only the logger.
    engine::WebRequests::Send(std::move(request),
                              [logger = self.logger_, url](const engine::WebResponse&) {
                                  logger->Debug("Sent impression: " + url);
                              });
}

bool Brisel::IsOpenableLink(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "market://",
                                                              "itms-apps://"};
    return std::any_of(kSchemes.begin(), kSchemes.end(),
                       [url](std::string_view scheme) { return url.starts_with(scheme); });
}

void Brisel::Click(const CrossPromo& promo) {
    auto& self = Instance();
    self.logger_->Debug("Clicked cross promo link: " + promo.clickUrl + ".");
    if (!IsOpenableLink(promo.clickUrl)) {
        self.logger_->Error("Refused to open the link \"" + promo.clickUrl + "\".");
        return;
    }
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhonePlayer) {
        engine::Application::OpenUrl(promo.clickUrl);
        return;
    }
    engine::AdvertisingIdentifier::Request(
        [&self, clickUrl = promo.clickUrl](const std::string& identifier, bool,
                                           const std::string& error) {
            if (!IsBlank(error)) self.logger_->Error(error);
            OpenLink(IsBlank(identifier) ? clickUrl : clickUrl + "?idfa=" + identifier);
        });
}

void Brisel::OpenLink(const std::string& link) {
    Instance().logger_->Debug("Opening " + link + "...");
    engine::Application::OpenUrl(link);
}

void Brisel::RunStartupHook() {
    Module::RunStartupHook([](const std::shared_ptr<BriselConfig>& config) {
        if (config)
            Dorvish::RegisterConfig(
                RemoteBoundAsset::Of(config, &BriselConfig::DescribeRemoteFields));
    });
}

void Brisel::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Brisel::RunStartupHook);
}

} // namespace services
