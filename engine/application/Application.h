#pragma once

#include "engine/util/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class DeviceType { Handheld, Desktop, Other };
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

/// The part of the screen that notches and system bars leave free, in pixels.
struct ScreenSafeArea {
    float x = 0;
    float y = 0;
    float width = 1080;
    float height = 1920;
};

/// What the application knows of itself and its device.
struct ApplicationFacts {
    std::string identifier = "com.fernvale.quimbly";
    std::string version = "1.0.0";
    std::string productName = "Quimbly";
    std::string companyName = "Fernvale";
    RuntimePlatform platform = RuntimePlatform::Android;
    DeviceType deviceType = DeviceType::Handheld;
    /// The device's UI culture name, such as "en-US".
    std::string uiCultureName = "en-US";
    std::string deviceModel = "Quimbly Simulated Device";
    /// The operating system's description, such as "Android OS 14 / API-34".
    std::string operatingSystem = "Android OS 14 / API-34";
    ScreenSafeArea safeArea{};
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

/// Application facts and requests. The facts are set when the engine starts (defaults above,
/// or the app's settings); the rest is runtime state that tests and the app drive.
class Application {
public:
    static const ApplicationFacts& Facts();
    /// Replaces the facts and clears the runtime state (the engine does it when it starts).
    static void Reset(ApplicationFacts facts = {});

    static const std::string& Identifier() { return Facts().identifier; }
    static const std::string& Version() { return Facts().version; }
    static const std::string& ProductName() { return Facts().productName; }
    static const std::string& CompanyName() { return Facts().companyName; }
    static RuntimePlatform Platform() { return Facts().platform; }
    static DeviceType Device() { return Facts().deviceType; }
    static const std::string& UiCultureName() { return Facts().uiCultureName; }
    static const std::string& DeviceModel() { return Facts().deviceModel; }
    static const std::string& OperatingSystem() { return Facts().operatingSystem; }
    static const ScreenSafeArea& SafeArea() { return Facts().safeArea; }

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// True during the frame after `PressBackKey`.
    static bool BackKeyPressed();
    static void PressBackKey();
    /// Called by the engine after each frame.
    static void EndFrame();

    /// Records the address; nothing is opened.
    static void OpenUrl(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    /// The deep link the application was launched with; empty when none.
    static const std::string& AbsoluteUrl();
    /// A deep link opens the running application: it becomes `AbsoluteUrl` and is announced.
    static void ActivateDeepLink(const std::string& url);
    static Event<const std::string&>& DeepLinkActivated();

    /// Asks the engine to quit at the end of the frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raised once when the application quits, after the components' quit callbacks.
    static Event<>& Quitting();
};

} // namespace engine
