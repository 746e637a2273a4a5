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
