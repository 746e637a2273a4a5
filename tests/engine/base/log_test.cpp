#include "engine/base/log.h"

using namespace Engine;

TEST(Log, SubscribersHearLinesFromAnyThreadUntilTheyLeave) {
    std::vector<LogLine> heard;
    {
        const Log::Subscription subscription([&](const LogLine& line) {
            heard.push_back(line);
            Log::Info("a listener's own line is not fed back");
        });
        std::thread([] { Log::Error("{} of {}", 1, 2); }).join();
        Log::Info("{braces} stay when there are no arguments");
    }
    Log::Info("nobody listens");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].level, LogLevel::Error);
    EXPECT_EQ(heard[0].text, "1 of 2");
    EXPECT_EQ(heard[1].text, "{braces} stay when there are no arguments");
}

namespace {

/// Kept out of line and off a tail call, so that it has a frame of its own.
[[gnu::noinline]] void ReportTheMissingBanana() {
    Log::Error("no banana");
    asm volatile("");
}

}

TEST(Log, AnErrorsTraceNamesTheCallsThatLedToIt) {
    std::vector<LogLine> heard;
    {
        const Log::Subscription subscription([&](const LogLine& line) { heard.push_back(line); });
        ReportTheMissingBanana();
        Log::Warning("a warning has no trace");
    }

    ASSERT_EQ(heard.size(), 2u);
    // The functions of the program itself are named too, those of no export included.
    const std::string trace = "\n" + heard[0].trace;
    const size_t own = trace.find("\n(anonymous namespace)::ReportTheMissingBanana\n");
    ASSERT_NE(own, std::string::npos) << trace;
    EXPECT_LT(own, trace.find("AnErrorsTraceNamesTheCallsThatLedToIt")) << "innermost first";
    EXPECT_EQ(trace.find("\nEngine::Log::"), std::string::npos) << "the log leaves itself out";
    EXPECT_EQ(heard[1].trace, "");
}
