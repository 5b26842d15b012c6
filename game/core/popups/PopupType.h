#pragma once

namespace game {

/// The popups the popup framework opens and closes through the hub, one template per type.
enum class PopupType {
    Default = 0,
    Settings = 1,
    PrivacyPolicy = 2,
    TermsOfUse = 3,
    Language = 4,
    Shop = 5,
    IAPProcessing = 6,
    SpecialLevels = 7,
    TriviaQuizStartPopup = 8,
    TriviaQuizOfferPopup = 9,
    DecisionLevelsOffer = 10,
    RateUs = 11,
    InternetConnection = 12,
    SpecialLevelsOffer = 13,
};

} // namespace game
