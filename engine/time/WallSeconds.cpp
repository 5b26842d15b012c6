#include "engine/time/WallSeconds.h"

#include <chrono>

namespace engine {

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
