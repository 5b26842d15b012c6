#pragma once

#include "engine/math/Random.h"
#include "engine/routine/Routine.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "framework/runtime/TimeoutCallback.h"
#include "services/crosspromo/BriselConfig.h"
#include "services/crosspromo/BriselDebugger.h"
#include "services/crosspromo/BriselDownload.h"
#include "services/crosspromo/BriselModuleData.h"
#include "services/crosspromo/PromoImage.h"
#include "services/crosspromo/Resolution.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Shows the publisher's other games. Holds the promotion set remote configuration delivers,
/// selects one (pinned, by map key or at random), downloads the promotions' images at its start
/// and their videos on demand into the persistent data folder, remembers those files in the
/// preference "persistentData", and opens a promotion's store link or requests its impression.
///
/// `Initialized` comes only after every image download of the start has finished; when the
/// shared "InitializationContext" times out first the module reports `FailedToInitialize`
/// (`Timeout`) and later `Initialized`. Main thread only.
class Brisel : public framework::Module<Brisel, BriselConfig, BriselDebugger> {
public:
    static constexpr const char* kLoggerName = "Brisel";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kPersistentDataKey = "persistentData";

    using Module::Initialize;
    using DownloadCallback = std::function<void(const std::string& path, const BriselDownload&)>;

    static bool CanShowCrossPromo();
    /// The configuration's promotion set; none without a configuration.
    static const CrossPromoData* GetCrossPromoData();
    static std::optional<CrossPromo> GetPinnedPromo();
    static std::optional<CrossPromo> GetMappedPromo(const std::string& map);
    static std::optional<CrossPromo> GetRandomPromo();

    /// One of the resolution's images at random, or the local image when the list is empty.
    /// Throws std::invalid_argument for a value that is no resolution.
    static PromoImage LoadRandomImage(const CrossPromo& promo, Resolution resolution);
    /// The downloaded image at `index` of the resolution's list (a random one when the index is
    /// out of range); the local image, with a warning, when it is not there or not an image.
    static PromoImage LoadImage(const CrossPromo& promo, Resolution resolution, int index);
    /// The promotion's image among the app's resources.
    static PromoImage LoadLocalImage(const CrossPromo& promo);

    static bool IsVideoAvailable(const CrossPromo& promo);
    static std::optional<std::string> GetVideoPath(const CrossPromo& promo);
    static std::optional<std::string> GetLocalVideoPath(const CrossPromo& promo);
    /// The download of the promotion's video, shared by every caller while it runs; none when
    /// there is no video or it is recorded already.
    static std::shared_ptr<BriselDownload> DownloadVideo(const CrossPromo& promo);
    /// Requests `url` and stores a successful answer's body in a new file of the persistent data
    /// folder; `callback` then gets the file's path (empty when nothing was stored). Only http
    /// and https addresses, and files of the streaming-assets folder, are requested.
    static std::shared_ptr<BriselDownload> DownloadFile(const std::string& url,
                                                        DownloadCallback callback,
                                                        const std::string& extension);
    static void SendImpression(const CrossPromo& promo);
    /// Opens the promotion's store link; on iOS the advertising identifier, when the platform
    /// gives one, is appended as "?idfa=".
    static void Click(const CrossPromo& promo);
    /// A web or store address ("http://", "https://", "market://", "itms-apps://"): the only
    /// links from downloaded promotion data that are opened.
    static bool IsOpenableLink(std::string_view url);

    /// Empty or only white space: such ids, maps, paths and URLs count as missing.
    static bool IsBlank(const std::string& text);

    /// The recorded media files, as last loaded or saved.
    static const BriselModuleData& ModuleData() { return Instance().data_; }

    /// The start-up hook before the first scene: the debug page, the settings' registration with
    /// remote configuration, and the start when the settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Brisel>;
    Brisel() = default;

    framework::TimeoutCallback TimeoutListener();
    void StopListeningForTimeout();
    void InitializeModule();
    void ImportLocalCache(CrossPromoData& data) const;
    static std::vector<std::string> CollectImageUrls(const CrossPromoData& data);
    void DeleteStaleImages(const std::vector<std::string>& urls);
    engine::Routine DownloadImages(std::vector<std::string> urls);
    void Save() const;
    /// The promotion set, none (with its error line) when it is missing or empty.
    static const CrossPromoData* NonEmptyPromoData();
    std::string NewGuid();
    static const std::vector<std::string>& ImageUrls(const CrossPromo& promo,
                                                     Resolution resolution);
    int RandomIndex(std::size_t count);
    static void OpenLink(const std::string& link);
    static bool IsMediaUrl(const std::string& url);
    static bool IsSafeExtension(const std::string& extension);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult setResult_;
    BriselModuleData data_;
    std::map<std::string, std::shared_ptr<BriselDownload>> videoDownloads_;
    engine::Random random_;
};

} // namespace services
