#pragma once

#include "engine/routine/Routine.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/rating/PlaudoConfig.h"
#include "services/rating/PlaudoDebugger.h"

#include <functional>
#include <memory>

namespace services {

/// Asks the player to review the game in the store. A request either opens the platform's
/// in-app review flow at once or, with the biased request, first shows the in-game prompt and
/// sends on only players who agree. `onDismiss` is called exactly once per request when the
/// matter is over, whatever failed on the way.
///
/// A player who chooses don't-ask-me-again is never asked again (the stored preference
/// "DontAskAgain"). Requests work in any module state.
class Plaudo : public framework::Module<Plaudo, PlaudoConfig, PlaudoDebugger> {
public:
    static constexpr const char* kLoggerName = "Plaudo";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kDontAskAgainKey = "DontAskAgain";

    using Module::Initialize;

    static void RequestJudgement(const std::function<void()>& onDismiss);

    /// The stored preference "DontAskAgain" (1 when set; missing is not set).
    static bool DontAskAgain();
    static void SetDontAskAgain(bool value);

    /// The start-up hook before the first scene: the debug page, and the start when the
    /// settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Plaudo>;
    Plaudo() = default;

    static void PlatformRequest(std::function<void()> onDismiss);
    static void BiasedRequest(std::function<void()> onDismiss);
    static engine::Routine Review(std::function<void()> onDismiss);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
