/*
 * Checks that a wait lasts while a probe reports work or an OutsideWork object lives, and gives up
 * at its limit.
 */
#include "engine/base/outside_work.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(OutsideWork, AWaitEndsWithTheLastMarkAndProbeOrAtItsLimit) {
    std::atomic<bool> busy = true;
    const OutsideWork::Probe probe([&] { return busy.load(); });
    EXPECT_FALSE(OutsideWork::WaitUntilDone(2ms));

    std::atomic<bool> finished = false;
    std::jthread worker([&, work = std::make_unique<OutsideWork>()]() mutable {
        busy = false;
        std::this_thread::sleep_for(20ms);
        // Set before the mark is released, so a wait that ends early would find it false.
        finished = true;
        work.reset();
    });
    EXPECT_TRUE(OutsideWork::WaitUntilDone(60s));
    EXPECT_TRUE(finished);
}

}
}
