#pragma once

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace testing_support {

/// A fresh engine on the simulated clock with its own data directory and a log capture; the
/// echo to standard error is muted while it lives.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    /// Shuts the engine down while the derived fixture's members still live, since shutdown runs
    /// the components' disable and destroy callbacks.
    void TearDown() override;

    engine::Engine& Engine() { return *engine_; }
    engine::LogCapture& Log() { return log_; }
    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

    void RunFor(float seconds) { engine_->RunFor(seconds); }
    void Frame() { engine_->Step(engine::Engine::kDefaultFrameSeconds); }

private:
    std::filesystem::path dataDirectory_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

/// A unique empty directory under the system's temporary folder, removed by the caller.
std::filesystem::path MakeTemporaryDirectory(const char* prefix);

} // namespace testing_support
