/*
 * Checks sound decoding, video playback and GIF making against small fixture files and a local
 * HTTP server. Decoding and saving go on outside the frame loop, so the tests take turns between
 * waiting for that work and running frames. The video tests gather the player's events in one
 * string, which shows their order and number. The recorder tests learn the outcome of a save from
 * its callback, and one of them takes away the means to start threads for a while.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_board.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/outside_work.h"
#include "engine/content/content_folder.h"
#include "engine/media/gif_recorder.h"
#include "engine/media/gif_writer.h"
#include "engine/media/video_player.h"
#include "engine/platform/speakers.h"
#include "engine/render/camera.h"
#include "engine/web/http_listener.h"
#include "engine/web/web.h"
#include "support/engine_test.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::filesystem::path Fixture(std::string_view name) {
    // The path starts from the content root, so the tests folder has to lie beside the content
    // folder.
    return ContentFolder::Root() / "../tests/engine/media/fixtures" / name;
}

class MediaTest : public EngineTest {
protected:
    void SetUp() override {
        // The words are appended, so an event that comes twice or out of turn changes the string.
        m_Player->OnPrepared.Add(Forever, [this] { m_Events += "prepared "; });
        m_Player->OnEnded.Add(Forever, [this] { m_Events += "ended "; });
        m_Player->OnError.Add(Forever, [this] { m_Events += "error "; });
    }

    /// Frames, each of which waits for the decoder.
    static void Watch(double seconds) {
        // Counts 60 frames to the second, so Watch(0.5) runs 30. Waiting before each frame keeps a
        // slow decoder from changing what is shown. A failed ASSERT leaves only this function, and
        // the test goes on.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            ASSERT_TRUE(OutsideWork::WaitUntilDone(std::chrono::seconds(20)));
            RunFrames();
        }
    }

    std::string Shown() const {
        const Color32 color = m_Player->GetTexture()->GetPicture().At(33, 17);
        // The bounds lie well below 255 because video coding does not keep colours exactly.
        return color.r > 200 ? "red" : color.b > 200 ? "blue" : "neither";
    }

    const std::filesystem::path m_Video = Fixture("red_then_blue.mp4");
    Ref<VideoPlayer> m_Player = Spawn<VideoPlayer>();
    std::string m_Events;
};

}

TEST_F(MediaTest, SoundFilesKeepTheirLengthAndPitch) {
    for (const char* name : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        const auto clip = AudioClip::FromBytes(Files::ReadBytes(Fixture(name)).value());
        ASSERT_TRUE(clip) << name;
        // The wide margin leaves room for the padding that lossy formats may add at the ends.
        EXPECT_NEAR(clip->GetLength(), 0.5, 0.16) << name;
        const Samples& sound = *clip->TryGetSamples();
        int rises = 0;
        // Counts how often the wave rises through zero between 0.1 s and 0.35 s, away from both
        // ends. In that quarter of a second a tone of 440 Hz rises 110 times.
        for (size_t i = SampleRate / 10; i < SampleRate * 35 / 100; ++i)
            rises += sound.at(i - 1).right < 0 && sound.at(i).right >= 0;
        EXPECT_NEAR(rises, 110, 1) << name;
    }
    // An error page in place of a sound, and no bytes at all, both give no clip.
    EXPECT_FALSE(AudioClip::FromBytes(ToBytes("<html>Not found</html>")));
    EXPECT_FALSE(AudioClip::FromBytes({}));
}

TEST_F(MediaTest, AVideoPlaysPausesAndEndsOnce) {
    SoundBoard& board = Speakers::OpenWithoutDevice();
    // No device pulls the sound, so this mixes two blocks by hand and takes the highest peak left
    // in the buffer after the second.
    const auto loudness = [&] {
        std::vector<Stereo> block(4096);
        board.Mix(block);
        board.Mix(block);
        return std::ranges::max(block, {}, &Stereo::Peak).Peak();
    };
    m_Player->SetFile(m_Video);
    m_Player->Play();
    Watch(0.5);
    EXPECT_EQ(m_Player->GetFrameCount(), 20);
    EXPECT_EQ(Shown(), "red");
    EXPECT_GT(loudness(), 0.05);

    m_Player->Pause();
    Watch(2);
    // Two seconds of frames have passed, yet the time stands where the pause left it.
    EXPECT_NEAR(m_Player->GetTime(), 0.5, 0.05);
    EXPECT_EQ(loudness(), 0);

    m_Player->Play();
    Watch(1.4);
    // By now 0.5 + 1.4 = 1.9 s have been played, and the end has not come. Resuming after the
    // pause did not prepare the video again.
    EXPECT_EQ(m_Events, "prepared ");
    Watch(1);
    EXPECT_EQ(m_Events, "prepared ended ");
    EXPECT_EQ(Shown(), "blue");

    // Playing after the end starts over, so 0.2 s later the first colour is back.
    m_Player->Play();
    Watch(0.2);
    EXPECT_EQ(Shown(), "red");
}

TEST_F(MediaTest, AVideoSeeksBothWaysEvenFromAServerThatGivesOnlyWholeFiles) {
    // Port 0 lets the system choose a free one. The reply is the whole file whatever part was
    // asked for.
    const HttpListener server(0,
                              [&](auto&, auto& reply) { reply.body = *Files::ReadAll(m_Video); });
    for (bool isLocal : {true, false}) {
        isLocal ? m_Player->SetFile(m_Video) : m_Player->SetAddress(server.GetAddress());
        m_Player->Prepare();
        // The colour changes at 1 s, so the steps go just past it, back before it, and far beyond
        // the end, where the last picture stays. Play is not called: if time ran on, 0.95 s would
        // pass the change while being watched.
        for (const auto& [time, color] : {std::pair{1.05, "blue"}, {0.95, "red"}, {99, "blue"}}) {
            m_Player->SetTime(time);
            Watch(0.1);
            EXPECT_EQ(Shown(), color) << time;
        }
    }
    // One "prepared" for each source, and no "ended" even after the seek to 99.
    EXPECT_EQ(m_Events, "prepared prepared ");
}

TEST_F(MediaTest, AnAddressThatIsBrokenOrLeadsToALocalFileIsAnError) {
    const HttpListener server(0, [&](const HttpListener::Request& request, auto& reply) {
        reply.status = request.path == "/missing" ? 404 : 200;
        // Other paths get a playlist whose single entry is the address of a local file.
        reply.body = request.path == "/junk"
                         ? "junk"
                         : fmt::format("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n{}\n"
                                       "#EXT-X-ENDLIST\n",
                                       Web::FileAddress(m_Video));
    });
    const std::string base = server.GetAddress();
    // The last two name the very file that SetFile plays in the tests above, but SetAddress must
    // not open it.
    for (const std::string& address : {base + "missing", base + "junk", base + "list.m3u8",
                                       Web::FileAddress(m_Video), m_Video.string()}) {
        m_Player->SetAddress(address);
        m_Player->Play();
        Watch(0.1);
        // Emptying the string on each round means that each address has to give exactly one error
        // and no "prepared".
        EXPECT_EQ(std::exchange(m_Events, ""), "error ") << address;
    }
}

TEST(GifWriter, ANoisyPictureReadsBackWithinOnePaletteStep) {
    Picture picture(150, 100);
    const Bytes noise = Crypto::RandomBytes(picture.GetPixels().size());
    // Red is random, green climbs from 0 to 255 over and over, and blue is full everywhere, so
    // neighbouring pixels differ widely.
    for (size_t i = 0; i < noise.size(); ++i)
        picture.GetPixels()[i] = Color32(noise[i], uint8_t(i), 255, 255);
    GifWriter writer(150, 100);
    writer.AddFrame(picture, 0.1f);
    const Picture read = Picture::Decode(writer.Finish()).value();
    EXPECT_TRUE(std::ranges::equal(read.GetPixels(), picture.GetPixels(), [](Color32 a, Color32 b) {
        // 51 is 255 / 5, and 43 is 255 / 6 rounded up. Blue must come back exactly.
        return std::abs(a.r - b.r) <= 51 && std::abs(a.g - b.g) <= 43 && a.b == b.b;
    }));
}

TEST_F(MediaTest, TheRecorderSavesItsLastSeconds) {
    const auto recorder = Spawn("components: {Camera: {clear: Color, background: '#FF0000'},"
                                " GifRecorder: {width: 32, bufferSeconds: 0.5}}")
                              ->GetComponent<GifRecorder>();
    // Empty when the save failed.
    std::optional<std::string> saved;
    recorder->OnSaved.Add(Forever, [&](int, std::string path) { saved = path; });
    // Nothing has been recorded yet, so there is nothing to save.
    EXPECT_FALSE(recorder->Save("empty"));
    recorder->Record();
    RunFor(0.3);
    recorder->GetComponent<Camera>()->SetBackground(Color::FromRgb(0x0000FF));
    // The buffer holds 0.5 s, so after 0.7 s of blue the red frames have dropped out and the saved
    // picture must be blue.
    RunFor(0.7);

    // Names may climb, but not out of the data folder. The save folder lies two levels below it,
    // so two steps up still land inside and three do not.
    EXPECT_FALSE(recorder->Save("../../../outside"));
    EXPECT_TRUE(recorder->Save("../../Faults/one"));
    // The writer's thread may finish between frames that the stepped clock runs at once.
    ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }, 20))
        << "the recorder did not tell of its save within 20 seconds";
    ASSERT_EQ(*saved, Application::GetDataFolder() / "Faults/one.gif");
    EXPECT_EQ(Picture::Load(*saved).At(5, 5), Color32(0, 0, 255, 255));
}

/// While it exists, the process can start no thread, as on a system that has none left to give.
/// A process of the superuser, to whom the limit does not apply, is someone else for as long.
class NoNewThreads {
public:
    NoNewThreads() {
        getrlimit(RLIMIT_NPROC, &m_Before);
        // The saved user id stays 0, which is what lets the destructor become the superuser again.
        m_WasSuperuser = getuid() == 0 && setresuid(NobodyId, NobodyId, 0) == 0;
        rlimit none = m_Before;
        // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
        // soft limit back afterwards.
        none.rlim_cur = 0;
        EXPECT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    }

    ~NoNewThreads() {
        // Only a process that did change its user changes back; for others the call would fail.
        if (m_WasSuperuser)
            EXPECT_EQ(setresuid(0, 0, 0), 0);
        setrlimit(RLIMIT_NPROC, &m_Before);
    }

private:
    static constexpr uid_t NobodyId = 65534;
    rlimit m_Before{};
    bool m_WasSuperuser = false;
};

TEST_F(MediaTest, ARecorderWhoseWriterCannotStartKeepsItsFramesForAnotherSave) {
    const auto recorder = Spawn("components: {Camera: {clear: Color, background: '#FF0000'},"
                                " GifRecorder: {width: 32, bufferSeconds: 0.5}}")
                              ->GetComponent<GifRecorder>();
    std::vector<std::string> saved;
    recorder->OnSaved.Add(Forever, [&](int, std::string path) { saved.push_back(path); });
    int handedOver = 0;
    recorder->OnPreProcessingDone.Add(Forever, [&] { ++handedOver; });
    recorder->Record();
    RunFor(0.6);
    // Pausing keeps new frames from pushing out the old ones, so both saves work on the same
    // frames.
    recorder->Pause();
    // True means only that the save was accepted. The writer is started in a later frame, which is
    // why the thread limit covers RunFrames and not this call.
    ASSERT_TRUE(recorder->Save("kept"));
    {
        const NoNewThreads none;
        RunFrames();
    }
    ASSERT_TRUE(RunUntil([&] { return !saved.empty(); }, 5));
    // A failed save is still reported, with an empty path, so whoever waits for the callback is
    // not left waiting.
    EXPECT_THAT(saved, testing::ElementsAre(""));
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Exception")));
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(recorder->GetState(), GifRecorder::State::Paused);

    ASSERT_TRUE(recorder->Save("kept")) << "the frames were lost";
    // Two reports in all: the failure and then the success.
    ASSERT_TRUE(RunUntil([&] { return saved.size() == 2; }, 20));
    const std::filesystem::path file = GifRecorder::GetSaveFolder() / "kept.gif";
    EXPECT_EQ(saved[1], file);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(Picture::Load(file).At(5, 5), Color32(255, 0, 0, 255));
}
