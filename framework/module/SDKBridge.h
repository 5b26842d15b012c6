#pragma once

#include "framework/module/InitializationLifecycle.h"
#include "framework/singleton/Singleton.h"

namespace framework {

/// The base of a bridge that starts an outside SDK: no configuration asset and no debug page. A
/// start while the device is offline logs an Error line, fails with `NoInternet` and restarts as
/// soon as the device is reachable again (the lines then carry "Late").
///
/// `TSDKBridge` derives from this base with a parameterless constructor, supplies `Logger()` and
/// the body `Initialize(setResult)`, and adds `using SDKBridge::Initialize;` beside that override.
template <class TSDKBridge>
class SDKBridge : public Singleton<TSDKBridge>, public InitializationLifecycle {
public:
    using InitializationLifecycle::LateInitialized;
    using InitializationLifecycle::WhenInitialized;

protected:
    SDKBridge() : InitializationLifecycle(Kind::SDKBridge) {}
};

} // namespace framework
