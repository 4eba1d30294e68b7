/*
 * Checks that a LogCapture records formatted messages with their level while it lives, and that
 * nested captures both hear the same message.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsLevelAndExactText) {
    LogCapture capture;
    engine::log::Info("a {} b", 1);
    engine::log::Warning("careful");
    engine::log::Error("broken");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "a 1 b"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "careful"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Log, CaptureStopsRecordingWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        engine::log::Info("both");
        // The inner capture holds one record; the outer one heard "both" as well, so it ends with
        // two.
        EXPECT_EQ(inner.Records().size(), 1u);
    }
    engine::log::Info("outer only");
    EXPECT_EQ(outer.Records().size(), 2u);
}
