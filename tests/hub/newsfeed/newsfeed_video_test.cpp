/*
 * Drives the newsfeed's video player through its public calls and checks the state, events,
 * warnings and still that result. Players are spawned from a component description, and pictures
 * come from small HTTP listeners inside the test, so loading runs over real web calls. Those
 * answers arrive while frames run, which is why the loading tests step frames between a load and
 * its checks.
 */
#include "engine/render/picture/picture.h"
#include "engine/web/http_listener.h"
#include "engine/web/web.h"
#include "hub/newsfeed/newsfeed_video_player.h"
#include "support/engine_test.h"
#include "support/wire_peer.h"

#include <atomic>
#include <thread>

using namespace Hub;
using State = Play_Newsfeed_VideoPlayer::PlayerState;

namespace {

class NewsfeedVideo : public EngineTest {
protected:
    static Ref<Play_Newsfeed_VideoPlayer> MakePlayer() {
        return Spawn("components: {VideoPlayer: {}, Hub.Play_Newsfeed_VideoPlayer: "
                     "{m_VideoPlayer: .}}")
            ->GetComponent<Play_Newsfeed_VideoPlayer>();
    }
};

TEST_F(NewsfeedVideo, TimesReadAsMinutesAndSeconds) {
    // Seconds are cut off, not rounded: 59.99 reads 0:59. Minutes never roll over into hours, so
    // 3605 seconds are 60 minutes and 5 seconds, 60:05.
    for (const auto& [time, length, text] : {std::tuple{7.9, 150.0, "0:07 / 2:30"},
                                             {59.99, 60.0, "0:59 / 1:00"},
                                             {3605.0, 3605.0, "60:05 / 60:05"},
                                             {0.0, 0.0, "0:00 / 0:00"}})
        EXPECT_EQ(Play_Newsfeed_VideoPlayerUI::TimeText(time, length), text) << time;
}

TEST_F(NewsfeedVideo, OnlyOneVideoPlaysAtATime) {
    const auto first = MakePlayer();
    const auto second = MakePlayer();
    // A player that has not played yet already counts as ended, so the first toggle is a start and
    // raises OnVideoStart.
    EXPECT_EQ(first->GetState(), State::Ended);
    int starts = 0;
    first->OnVideoStart.Add(first, [&starts] { ++starts; });
    first->TogglePlayback();
    EXPECT_EQ(first->GetState(), State::Playing);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(first->HasPlayed());

    second->TogglePlayback();
    EXPECT_EQ(second->GetState(), State::Playing);
    EXPECT_EQ(first->GetState(), State::Paused);
    // A paused video goes on where it was, without starting again.
    first->TogglePlayback();
    EXPECT_EQ(first->GetState(), State::Playing);
    EXPECT_EQ(second->GetState(), State::Paused);
    EXPECT_EQ(starts, 1);

    int stops = 0;
    first->OnVideoStop.Add(first, [&stops] { ++stops; });
    first->Stop();
    EXPECT_EQ(first->GetState(), State::Ended);
    EXPECT_EQ(stops, 1);
}

TEST_F(NewsfeedVideo, OnlyVideosAndStillsOnTheWebAreFetched) {
    const auto player = MakePlayer();
    int loads = 0;
    player->OnVideoLoad.Add(player, [&loads] { ++loads; });
    // The part before "|_|" is the video and the part after it the still. Only the still is
    // refused here, so the load is counted all the same.
    player->LoadVideo("https://example.invalid/v.mp4|_|file:///etc/passwd");
    EXPECT_EQ(loads, 1);
    // A reference that merely holds "http" is taken as an address, and refused.
    player->LoadVideo("file:///home/http/v.mp4");
    EXPECT_EQ(loads, 1);
    RunFrames(2);
    EXPECT_FALSE(player->GetVideoImagePreview());
    const auto warnings = m_Log.TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Failed to fetch image")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Refused to play")));
    m_Log.TakeErrors();
}

TEST_F(NewsfeedVideo, AReloadedPlayerKeepsNoStillOfTheVideoBefore) {
    // Each still is as wide as the digit in its name; "late" ones wait until let go.
    std::atomic<bool> lateMayGo = false;
    // Runs apart from the test's own thread, hence the atomic flag that the test sets while a
    // request waits here.
    const auto serve = [&](const HttpListener::Request& request, HttpListener::Response& response) {
        while (request.path.starts_with("/late") && !lateMayGo)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The digit stands just before ".png": in "/a2.png" it is the fifth character from the
        // end, so the picture is 2 wide. A path that does not end in 'g' gets width 1.
        const int width =
            request.path.back() == 'g' ? request.path[request.path.size() - 5] - '0' : 1;
        const std::vector<uint8_t> png = Picture(width, 1).EncodePng();
        response.body.assign(png.begin(), png.end());
    };
    HttpListener server(0, serve);
    HttpListener slowServer(0, serve);
    // The deleter runs even for a null pointer when the scope ends, also after a failed ASSERT.
    // Declared after the servers, it goes before them, so no handler is still looping when they
    // are destroyed.
    const std::shared_ptr<void> letGoAtLast(nullptr, [&lateMayGo](void*) { lateMayGo = true; });
    const std::string at = server.GetAddress();
    const auto player = MakePlayer();
    const auto stillWidth = [&player] {
        const Ref<Texture> still = player->GetVideoImagePreview();
        return still ? still->GetWidth() : 0;
    };
    const auto waitForWidth = [&](int width) {
        return Testing::Eventually([&] {
            RunFrames();
            return stillWidth() == width;
        });
    };

    player->LoadVideo(at + "v.mp4|_|" + at + "a2.png");
    ASSERT_TRUE(waitForWidth(2));
    player->LoadVideo(at + "w.mp4");
    EXPECT_EQ(stillWidth(), 0);

    // The still of an earlier load that comes after the newer one's is dropped.
    player->LoadVideo(at + "v.mp4|_|" + slowServer.GetAddress() + "late4.png");
    player->LoadVideo(at + "w.mp4|_|" + at + "b3.png");
    ASSERT_TRUE(waitForWidth(3));
    // Frames run on both sides of FinishCalls: once the late answer is in, the player still needs
    // frames in which it could wrongly take it. Width 4 would betray that.
    lateMayGo = true;
    RunFrames(3);
    Web::FinishCalls(20);
    RunFrames(3);
    EXPECT_EQ(stillWidth(), 3);
    m_Log.TakeWarnings();
    m_Log.TakeErrors();
}

}
