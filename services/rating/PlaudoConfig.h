#pragma once

#include "engine/application/Application.h"
#include "framework/module/ModuleConfig.h"

#include <string>

namespace services {

/// The rating prompt's settings, read from "Config/PlaudoConfig".
struct PlaudoConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// Resource path of the in-game prompt: an object that carries a rating-prompt view.
    std::string promptPrefab;
    /// Check this to first show an in-game view before opening the native review prompt. This
    /// allows controlling which users will be directed to native review flow.
    bool UseBiasedRequestIos = false;
    /// Check this to first show an in-game view before opening the native review prompt. This
    /// allows controlling which users will be directed to native review flow.
    bool UseBiasedRequestAndroid = false;
    /// Stars a player must give in the starred prompt to be sent to the platform flow.
    int MinimumStarsRequired = 4;

    const std::string& PromptPrefab() const { return promptPrefab; }
    /// The request switch of the running platform.
    bool UseBiasedRequest() const {
        return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer
                   ? UseBiasedRequestIos
                   : UseBiasedRequestAndroid;
    }

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(engine::FieldList<PlaudoConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &PlaudoConfig::IsEnabled)
            .Add("promptPrefab", &PlaudoConfig::promptPrefab)
            .Add("UseBiasedRequestIos", &PlaudoConfig::UseBiasedRequestIos)
            .Add("UseBiasedRequestAndroid", &PlaudoConfig::UseBiasedRequestAndroid)
            .Add("MinimumStarsRequired", &PlaudoConfig::MinimumStarsRequired);
    }
};

} // namespace services
