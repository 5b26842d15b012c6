/*
 * Names the categories that the GameAnalytics event calls take, as scoped 32-bit enums that never
 * turn into integers by themselves. Each numbers its members from 0, and 0 is Undefined, so a
 * value-initialized variable reads as Undefined.
 */
#pragma once

#include <cstdint>

/// The GameAnalytics service's own enumerations, apart from the ad module's similar ones.
namespace services::GameAnalytics {

enum class AdAction : std::int32_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class AdType : std::int32_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7
};
// Undefined (0) and Unknown (1) are separate answers: the first is the zero default, the second a
// value that has to be chosen.
enum class AdError : std::int32_t {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6
};
enum class ErrorSeverity : std::int32_t {
    Undefined = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Critical = 5
};
enum class ResourceFlowType : std::int32_t { Undefined = 0, Source = 1, Sink = 2 };
enum class ProgressionStatus : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

} // namespace services::GameAnalytics
