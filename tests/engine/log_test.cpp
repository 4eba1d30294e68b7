#include "engine/log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsLevelAndExactText) {
    LogCapture capture;
    engine::log::info("a {} b", 1);
    engine::log::warning("careful");
    engine::log::error("broken");
    EXPECT_TRUE(capture.contains(LogLevel::Info, "a 1 b"));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "careful"));
    EXPECT_FALSE(capture.contains(LogLevel::Info, "careful"));
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
}

TEST(Log, CaptureStopsRecordingWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        engine::log::info("both");
        EXPECT_EQ(inner.records().size(), 1u);
    }
    engine::log::info("outer only");
    EXPECT_EQ(outer.records().size(), 2u);
}
