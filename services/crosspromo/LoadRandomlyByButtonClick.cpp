#include "services/crosspromo/LoadRandomlyByButtonClick.h"

#include "engine/assets/ComponentRegistry.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(LoadRandomlyByButtonClick);

void LoadRandomlyByButtonClick::OnEnable() {
    card->SetShowPinnedPromo(false);
    card->SetPromoMap("");
    card->Load();
    const std::weak_ptr<LoadRandomlyByButtonClick> weak =
        Self<LoadRandomlyByButtonClick>().Shared();
    click_ = load->Clicked().Subscribe([weak] {
        if (auto sample = weak.lock()) sample->OnLoadClick();
    });
}

void LoadRandomlyByButtonClick::OnDisable() {
    if (load) load->Clicked().Unsubscribe(click_);
}

void LoadRandomlyByButtonClick::OnLoadClick() {
    card->Load();
}

} // namespace services
