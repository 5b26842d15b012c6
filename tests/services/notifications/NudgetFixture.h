#pragma once

#include "engine/native/NativeBridge.h"
#include "framework/module/InitializationResult.h"
#include "services/notifications/AndroidNotificationCenter.h"
#include "services/notifications/Nudget.h"
#include "tests/framework/FrameworkFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace services::testing_notifications {

/// A fresh framework with the notification module's settings and a scripted device.
class NudgetTest : public framework_testing::FrameworkTest {
protected:
    NudgetTest() { WriteConfig(); }
    ~NudgetTest() override { engine::DateTime::SetClockOffset({}); }

    void WriteConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"Enabled", true}};
        config.update(changes);
        WriteResource("Config/NudgetConfig", config);
    }

    static void ScriptPermission(NotificationPermission permission) {
        engine::NativeBridge::Script({.className = AndroidNotificationCenter::kCenterClass,
                                      .member = "UserPermissionToPost",
                                      .value = static_cast<int>(permission)});
    }
    static void ScriptRequestStatus(NotificationPermission permission) {
        engine::NativeBridge::Script(
            {.className = AndroidNotificationCenter::kPermissionRequestClass,
             .member = "Status",
             .value = static_cast<int>(permission)});
    }
    /// The device answers every launch-intent query with this notification.
    static void ScriptLaunchIntent(int id, const std::string& data) {
        using Center = AndroidNotificationCenter;
        engine::NativeBridge::Script({.className = Center::kCenterClass,
                                      .member = "GetLastNotificationIntent",
                                      .objectClass = Center::kIntentClass});
        engine::NativeBridge::Script(
            {.className = Center::kIntentClass, .member = "Id", .value = id});
        engine::NativeBridge::Script(
            {.className = Center::kIntentClass, .member = "Data", .value = data});
    }

    static framework::InitializationResult State() { return Nudget::Instance().State().Value(); }

    /// Starts the module and runs until it answers (at most `limit` seconds).
    void StartAndSettle(float limit = 5.f) {
        Nudget::Instance().Initialize();
        Engine().RunUntil([] { return framework::IsTerminal(State()); }, limit);
    }
    /// Starts with the permission allowed, then forgets the log and the device calls.
    void StartReady() {
        ScriptPermission(NotificationPermission::Allowed);
        StartAndSettle();
        ASSERT_EQ(State(), framework::InitializationResult::Initialized);
        Log().Clear();
        engine::NativeBridge::ClearCalls();
    }

    /// The module's lines without the app suffix, leaving out the lifecycle's own lines.
    std::vector<std::string> ModuleLines() {
        std::vector<std::string> lines;
        for (const auto& line : Journal(Nudget::kLoggerName)) {
            if (line.find("Initializ") != std::string::npos) continue;
            lines.push_back(line.substr(0, line.rfind("\n[")));
        }
        return lines;
    }
    /// The native calls on the notification service's classes.
    static std::vector<std::string> DeviceCalls() {
        std::vector<std::string> calls;
        for (const auto& line : engine::NativeBridge::CallLines())
            if (line.find("Notification") != std::string::npos ||
                line.find("PermissionRequest") != std::string::npos)
                calls.push_back(line);
        return calls;
    }

    /// A notification due at that local time of a fixed day.
    static Notification DueAt(int id, int hour, int minute, int second = 0) {
        Notification notification;
        notification.Id = id;
        notification.Title = "Title " + std::to_string(id);
        notification.Body = "Body";
        notification.DeliveryDate = *engine::DateTime::FromParts(
            {2026, 12, 30, hour, minute, second}, engine::DateTimeKind::Local);
        return notification;
    }
};

} // namespace services::testing_notifications
