/*
 * Answers the no-internet popup within a single Step: the simulated network goes online, OK is
 * clicked and the network's earlier state is put back. Each notice is handled once, and one
 * narrated line tells what was done and whether the popup closed.
 */
#include "game/autoplay/ConnectivityNoticeAutoplay.h"

#include "engine/ui/PointerEventData.h"
#include "engine/web/SimulatedNetwork.h"
#include "game/core/GameManager.h"
#include "game/core/popups/InternetConnectionPopup.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/CustomButton.h"

#include <string>

namespace game {

ConnectivityNoticeAutoplay::ConnectivityNoticeAutoplay(Sink narrate)
    : AutoplayNarrator(std::move(narrate)) {}

void ConnectivityNoticeAutoplay::Step() {
    const auto& root = GameManager::Instance;
    const auto popups = root ? root->popupManager : engine::Ref<PopupManager>();
    if (!popups || !popups->IsOpen(PopupType::InternetConnection)) return;
    const auto notice = popups->Get(PopupType::InternetConnection).As<InternetConnectionPopup>();
    if (!notice || !notice->okBtn || notice == answered_) return;
    // Set before the network is looked up, so a notice met without a simulated network is also
    // narrated once and not on every look.
    answered_ = notice;
    const auto network = engine::SimulatedNetwork::Installed();
    if (!network) {
        Narrate("no-internet notice: no simulated connection to turn on; left open");
        return;
    }
    const bool wasOnline = network->Online();
    network->SetOnline(true);
    engine::PointerEventData press;
    notice->okBtn->OnPointerClick(press);
    // Restored only after the click, because the click has to find the network online.
    network->SetOnline(wasOnline);
    const bool closed = !popups->IsOpen(PopupType::InternetConnection);
    Narrate(std::string("no-internet notice: ") + (wasOnline ? "" : "went online, ") +
            "pressed OK" + (closed ? "" : ", but it stayed open") +
            (wasOnline ? "" : ", offline again"));
}

} // namespace game
