#include "engine/device/AdvertisingIdentifier.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/routine/MainThreadQueue.h"

namespace engine {

namespace advertising_identifier {

struct PlatformAnswer {
    AdvertisingIdentifierAnswer answer;
};

} // namespace advertising_identifier

bool AdvertisingIdentifier::Request(Callback callback) {
    if (Application::Platform() != RuntimePlatform::IPhonePlayer) return false;
    const auto answer = Engine::Current().GetSystem<advertising_identifier::PlatformAnswer>().answer;
    MainThreadQueue::Post([answer, callback = std::move(callback)] {
        if (callback) callback(answer.identifier, answer.trackingEnabled, answer.error);
    });
    return true;
}

void AdvertisingIdentifier::SetAnswer(AdvertisingIdentifierAnswer answer) {
    Engine::Current().GetSystem<advertising_identifier::PlatformAnswer>().answer =
        std::move(answer);
}

} // namespace engine
