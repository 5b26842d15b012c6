#pragma once

#include "engine/log/EngineLog.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace framework_testing {

/// A fresh engine (see EngineTest) with fresh framework state, an assets folder of its own for
/// configuration fixtures, and a device clock that moves only when the test says so.
class FrameworkTest : public testing_support::EngineTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;
    void TearDown() override;

    /// Forgets all framework state (as between two processes) and restarts the device clock at 0.
    void ResetFramework();
    /// Removes a resource written by `WriteResource`.
    void RemoveResource(const std::string& path);
    /// Writes the resource `path` ("Config/LoggerConfig") into the test's assets folder.
    void WriteResource(const std::string& path, const nlohmann::json& content);
    /// Moves the device's UTC clock on.
    void AdvanceDeviceClock(double seconds) { deviceSeconds_ += seconds; }

    /// Messages of the entries tagged `tag`, in order.
    std::vector<std::string> Lines(std::string_view tag);
    /// The entries tagged `tag`, in order.
    std::vector<engine::LogEntry> Entries(std::string_view tag);

    /// The entries tagged `tag` as "<severity letter>|<message>" (O, W, E, X).
    std::vector<std::string> Journal(std::string_view tag);

    /// The text a logger writes for a plain line and for a Format line.
    static std::string Plain(const std::string& message);
    static std::string Formatted(const std::string& message);

private:
    std::filesystem::path assets_;
    double deviceSeconds_ = 0.0;
};

} // namespace framework_testing
