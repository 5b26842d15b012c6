#pragma once

namespace game {

/// How the next hint is paid for.
enum class HintType { Free = 0, Amount = 1, Rewarded = 2 };

} // namespace game
