/*
 * Gives the cross-promotion tests a module they can configure, start and run frame by frame, with
 * a local HTTP server for its media. A test writes the config and any earlier records first, then
 * starts and waits on the module's state. Requests are counted in shared members that the tests
 * compare afterwards.
 */
#pragma once

#include "engine/storage/DataPaths.h"
#include "framework/module/InitializationResult.h"
#include "framework/runtime/TimeoutManager.h"
#include "engine/storage/StoredPreferences.h"
#include "services/crosspromo/Brisel.h"
#include "services/crosspromo/BriselModuleData.h"
#include "services/crosspromo/MigrateToPersistentData.h"
#include "services/remoteconfig/Dorvish.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace services::testing_crosspromo {

/// Fresh framework state with the cross-promotion module's settings, start and media server.
class BriselFixture : public framework_testing::FrameworkTest {
protected:
    static nlohmann::json Promo(const std::string& title, std::vector<std::string> images = {}) {
        return {{"title", title}, {"clickUrl", "https://store.example/" + title},
                {"hrImages", images}, {"videoUrl", ""}};
    }

    // Creates the time-out manager before a start. A test that calls ResetFramework and then
    // starts again has to repeat this.
    BriselFixture() { framework::TimeoutManager::Instance(); }

    void WriteConfig(const nlohmann::json& data) {
        WriteResource("Config/BriselConfig", {{"CrossPromoData", data}});
    }

    static void Start() {
        // Dorvish is initialized ahead of the module in every start made through this helper.
        Dorvish::Instance().Initialize();
        Brisel::Instance().Initialize();
    }

    static framework::InitializationResult State() { return Brisel::Instance().State().Value(); }

    /// Records media files as an earlier run left them.
    static void Record(const BriselModuleData& data) {
        engine::StoredPreferences::SetString(Brisel::kPersistentDataKey, data.ToJson());
        // Marks the migration as done, so the module reads the new-format data as written and does
        // not treat it as the legacy table.
        engine::StoredPreferences::SetInt(MigrateToPersistentData::kDoneKey, 1);
    }

    /// Starts the module and runs until it is ready.
    void StartReady() {
        Start();
        RunUntil([] { return State() == framework::InitializationResult::Initialized; });
        ASSERT_EQ(State(), framework::InitializationResult::Initialized);
    }

    /// Runs frames until `done` holds, at most `seconds` of simulated time.
    void RunUntil(const std::function<bool()>& done, float seconds = 10.f) {
        // Checks the condition before each step of 0.05 seconds, so one that already holds runs no
        // frame. Reaching the limit is not reported; callers must check the state themselves.
        for (float waited = 0.f; !done() && waited < seconds; waited += 0.05f) RunFor(0.05f);
    }

    /// Serves `body` at each path and counts the requests and their referer headers.
    void Serve(const std::vector<std::string>& paths, const std::string& body = "image-bytes") {
        for (const auto& path : paths)
            server_.Routes().Get(path, [this, body](const httplib::Request& request,
                                                    httplib::Response& response) {
                // Requests are handled on the server's own threads, so the counters are changed
                // under the lock.
                std::lock_guard lock(mutex_);
                ++hits_[request.path];
                referers_.push_back(request.get_header_value("referer"));
                response.set_content(body, "image/png");
            });
    }

    // Creates the file in the persistent folder, the place where downloads are kept, and returns
    // its full path for use in a record.
    std::string PersistentFile(const std::string& name, const std::string& content) {
        const auto path = engine::DataPaths::PersistentDataPath() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Routes are added first; the test itself then calls Start on the server.
    testing_support::LoopbackHttpServer server_;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<std::string> referers_;
};

} // namespace services::testing_crosspromo
