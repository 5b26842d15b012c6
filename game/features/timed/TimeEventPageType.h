#pragma once

namespace game {

/// The pages of the timed challenge's HUD panel.
enum class TimeEventPageType : int { Offer = 0, Complete = 1, Fail = 2, Info = 3 };

} // namespace game
