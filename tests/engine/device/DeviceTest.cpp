#include "engine/application/Application.h"
#include "engine/device/CrashReportCapture.h"
#include "engine/device/Handheld.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::CrashReportCapture;
using engine::Handheld;

class DeviceTest : public testing_support::EngineTest {};

TEST_F(DeviceTest, VibrationsAreRecordedWithTheirTimes) {
    RunFor(0.5f);
    Handheld::Vibrate();
    engine::Time::SetScale(0.5f);
    RunFor(1.f);
    Handheld::Vibrate();

    const auto& vibrations = Handheld::Vibrations();
    ASSERT_EQ(vibrations.size(), 2u);
    EXPECT_NEAR(vibrations[0].unscaledTime, 0.5, 1e-4);
    EXPECT_NEAR(vibrations[0].scaledTime, 0.5, 1e-4);
    EXPECT_NEAR(vibrations[1].unscaledTime, 1.5, 1e-4);
    EXPECT_NEAR(vibrations[1].scaledTime, 1.0, 1e-4);
    EXPECT_EQ(vibrations[1].frame, engine::Time::FrameCount());
}

TEST_F(DeviceTest, OnlyAHandheldVibrates) {
    for (auto type : {engine::DeviceType::Desktop, engine::DeviceType::Other}) {
        engine::Application::Reset({.deviceType = type});
        Handheld::Vibrate();
    }
    EXPECT_TRUE(Handheld::Vibrations().empty());
}

TEST_F(DeviceTest, ExceptionCaptureIsOnUntilSwitchedAndEachSwitchIsRecorded) {
    EXPECT_TRUE(CrashReportCapture::IsEnabled());
    EXPECT_TRUE(CrashReportCapture::Changes().empty());
    RunFor(0.25f);
    CrashReportCapture::SetEnabled(false);
    EXPECT_FALSE(CrashReportCapture::IsEnabled());
    CrashReportCapture::SetEnabled(false);
    CrashReportCapture::SetEnabled(true);
    const auto& changes = CrashReportCapture::Changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FALSE(changes[0].enabled);
    EXPECT_NEAR(changes[0].unscaledTime, 0.25, 1e-4);
    EXPECT_TRUE(changes[2].enabled);
    EXPECT_TRUE(CrashReportCapture::IsEnabled());
}

TEST(DeviceState, BelongsToOneEngine) {
    engine::EngineLog::SetEcho(false);
    {
        engine::Engine first;
        Handheld::Vibrate();
        CrashReportCapture::SetEnabled(false);
    }
    engine::Engine second;
    EXPECT_TRUE(Handheld::Vibrations().empty());
    EXPECT_TRUE(CrashReportCapture::IsEnabled());
    engine::EngineLog::SetEcho(true);
}

} // namespace
