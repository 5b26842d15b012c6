#include "services/ads/AdDTO.h"

#include "engine/math/Random.h"
#include "framework/clock/DateTimeUtility.h"

#include <random>

namespace services {

AdDTO::AdDTO()
    : UID(NewGuid()), StartLoadingTime(framework::DateTimeUtility::UtcNow()),
      EndLoadingTime(framework::DateTimeUtility::UtcNow()) {}

double AdDTO::LoadingDuration() const { return (EndLoadingTime - StartLoadingTime).TotalSeconds(); }

std::string AdDTO::NewGuid() {
    engine::Random generator;
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        guid += kHex[digit(generator)];
    }
    return guid;
}

} // namespace services
