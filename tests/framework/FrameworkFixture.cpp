#include "tests/framework/FrameworkFixture.h"

#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DataPaths.h"
#include "framework/core/DeviceClock.h"
#include "framework/core/StaticState.h"

#include <fstream>

namespace framework_testing {

FrameworkTest::FrameworkTest()
    : assets_(testing_support::MakeTemporaryDirectory("quimbly-assets")) {
    engine::DataPaths::Configure(DataDirectory(), assets_);
    ResetFramework();
}

void FrameworkTest::ResetFramework() {
    framework::StaticState::ResetForTests();
    engine::Resources::ClearCache();
    deviceSeconds_ = 0.0;
    framework::DeviceClock::SetSource([this] {
        return framework::DeviceClock::TimePoint() +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(deviceSeconds_));
    });
}

void FrameworkTest::RemoveResource(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(assets_ / (path + ".json"), ignored);
    engine::Resources::ClearCache();
}

void FrameworkTest::TearDown() {
    EngineTest::TearDown();
    framework::StaticState::ResetForTests();
    engine::Resources::ClearCache();
}

FrameworkTest::~FrameworkTest() {
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
}

void FrameworkTest::WriteResource(const std::string& path, const nlohmann::json& content) {
    const auto file = assets_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content.dump(2);
    engine::Resources::ClearCache();
}

std::vector<engine::LogEntry> FrameworkTest::Entries(std::string_view tag) {
    std::vector<engine::LogEntry> tagged;
    for (const auto& entry : Log().Entries()) {
        if (entry.tag == tag) tagged.push_back(entry);
    }
    return tagged;
}

std::vector<std::string> FrameworkTest::Lines(std::string_view tag) {
    std::vector<std::string> lines;
    for (const auto& entry : Entries(tag)) lines.push_back(entry.message);
    return lines;
}

std::vector<std::string> FrameworkTest::Journal(std::string_view tag) {
    std::vector<std::string> journal;
    for (const auto& entry : Entries(tag)) {
        const char* letter = "O";
        if (entry.severity == engine::LogSeverity::Warning)
            letter = "W";
        else if (entry.severity == engine::LogSeverity::Error)
            letter = "E";
        else if (entry.severity == engine::LogSeverity::Exception)
            letter = "X";
        journal.push_back(std::string(letter) + "|" + entry.message);
    }
    return journal;
}

std::string FrameworkTest::Plain(const std::string& message) {
    return message + "\n[" + engine::Application::Identifier() + "]";
}

std::string FrameworkTest::Formatted(const std::string& message) {
    return message + "\n[" + engine::Application::Identifier() + "] ";
}

} // namespace framework_testing
