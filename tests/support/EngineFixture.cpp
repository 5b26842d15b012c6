#include "tests/support/EngineFixture.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace testing_support {

std::filesystem::path MakeTemporaryDirectory(const char* prefix) {
    static std::atomic<int> counter{0};
    std::random_device random;
    auto path = std::filesystem::temp_directory_path() /
                (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

EngineTest::EngineTest() : dataDirectory_(MakeTemporaryDirectory("quimbly-test")) {
    engine::EngineLog::SetEcho(false);
    engine::EngineSettings settings;
    settings.dataDirectory = dataDirectory_;
    if (const char* assets = std::getenv("QUIMBLY_ASSETS")) settings.assetsDirectory = assets;
    engine_ = std::make_unique<engine::Engine>(settings);
}

void EngineTest::TearDown() {
    engine_.reset();
}

EngineTest::~EngineTest() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory_, ignored);
    engine::EngineLog::SetEcho(true);
}

} // namespace testing_support
