/*
 * Plays a video by moving a clock each frame and asking a VideoStream, which decodes on its own
 * thread, for the picture and sound due at that time. OnFrame takes each delivery, passes it to
 * the texture and the speakers, and then raises OnPrepared or OnEnded. Public calls just change
 * state and the stream, so their outcome shows in a later OnFrame. A new source, a failure and
 * disabling all go through Stop.
 */
#include "engine/media/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_board.h"
#include "engine/content/content_folder.h"
#include "engine/media/video_stream.h"
#include "engine/object/describe.h"
#include "engine/platform/speakers.h"
#include "engine/runtime/time.h"
#include "engine/web/web.h"

LUM_DESCRIBE(Engine::VideoPlayer, Engine::Component,
             Fields(m_Address, m_File, m_Volume, m_Loop, OnPrepared, OnEnded),
             Watched(m_Time, m_IsPrepared, m_WantsToPlay),
             Methods(Prepare, Play, Pause, Stop, SetVolume))

namespace Engine {

namespace {

/// How far ahead the speakers are fed, in seconds: enough to cover a slow frame.
constexpr double SoundLead = 0.25;
/// Bounds a seek while the length is not known, in seconds.
constexpr double LatestSeek = 24 * 3600;

}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetAddress(std::string address) {
    ChangeSource(std::move(address), "");
}

void VideoPlayer::SetFile(std::string file) {
    ChangeSource("", std::move(file));
}

void VideoPlayer::ChangeSource(std::string address, std::string file) {
    Stop();
    m_Address = std::move(address);
    m_File = std::move(file);
    // Stop leaves the facts alone; if they stayed, the old length would limit SetTime on the new
    // video.
    m_Facts = {};
}

void VideoPlayer::Prepare() {
    if (m_Stream)
        return;
    if (!m_File.empty()) {
        const auto inContent = ContentFolder::FindFile(m_File);
        m_Stream = std::make_unique<VideoStream>(inContent.value_or(m_File), true);
    } else if (Web::IsHttpAddress(m_Address)) {
        m_Stream = std::make_unique<VideoStream>(m_Address, false);
    } else {
        m_Refusal = "The video has no http or https address";
    }
    // SetTime may have been called while there was no stream, so the new one is sent to that
    // moment.
    if (m_Stream && m_Time > 0)
        m_Stream->Seek(m_Time);
}

void VideoPlayer::Play() {
    Prepare();
    if (m_HasEnded)
        SetTime(0);
    m_WantsToPlay = true;
}

void VideoPlayer::Pause() {
    m_WantsToPlay = false;
}

void VideoPlayer::Stop() {
    Silence();
    m_Stream.reset();
    m_Refusal.reset();
    m_Time = 0;
    m_IsPrepared = false;
    m_WantsToPlay = false;
    m_HasEnded = false;
}

void VideoPlayer::SetTime(double seconds) {
    const double latest = GetLength() > 0 ? GetLength() : LatestSeek;
    // With a length of 10, 12 becomes 10 and -3 becomes 0. NaN also becomes 0, as it is not above
    // 0.
    const double time = seconds > 0 ? std::min(seconds, latest) : 0;
    if (time == m_Time)
        return;
    Silence();
    m_Time = time;
    m_HasEnded = false;
    // Holds the clock until Take reports that decoding has caught up with the new time.
    m_IsStarved = true;
    if (m_Stream)
        m_Stream->Seek(m_Time);
}

Ref<Texture> VideoPlayer::GetTexture() {
    if (!m_Texture) {
        m_Texture = Texture::Create(Picture(2, 2, Color32(0, 0, 0, 255)));
        DestroyWith(Ref(this), m_Texture);
    }
    return m_Texture;
}

void VideoPlayer::OnFrame() {
    // Fail calls Stop, which resets m_Refusal, so the text is moved out first and outlives that.
    if (m_Refusal)
        return Fail(*std::exchange(m_Refusal, {}));
    if (!m_Stream)
        return;
    if (IsPlaying() && !m_IsStarved)
        m_Time += Time::UnscaledDelta();

    VideoStream::Delivery delivery = m_Stream->Take(m_Time);
    if (delivery.error)
        return Fail(*delivery.error);
    m_IsStarved = delivery.isStarved;
    if (delivery.picture)
        GetTexture()->SetPicture(std::move(*delivery.picture));
    UpdateSound();

    // Events come after UpdateSound because a listener may call Stop, which destroys the stream
    // that UpdateSound reads.
    if (!m_IsPrepared && delivery.facts) {
        m_Facts = *delivery.facts;
        m_IsPrepared = true;
        OnPrepared.RaiseGuarded();
    } else if (IsPlaying() && delivery.hasEnded) {
        ReachEnd();
    }
}

void VideoPlayer::Fail(const std::string& reason) {
    // Stopping comes before the event, so that a video started by a listener is not closed again
    // here.
    Stop();
    if (!OnError.HasListeners())
        Log::Warning("A video cannot be played: {}", reason);
    OnError.RaiseGuarded(reason);
}

void VideoPlayer::ReachEnd() {
    if (m_Loop) {
        SetTime(0);
    } else {
        m_Time = GetLength() > 0 ? GetLength() : m_Time;
        m_WantsToPlay = false;
        m_HasEnded = true;
    }
    OnEnded.RaiseGuarded();
}

void VideoPlayer::UpdateSound() {
    const bool isMoving = IsPlaying() && !m_IsStarved;
    // Sound is taken even without speakers, so that it does not pile up in the stream.
    const Samples sound = isMoving ? m_Stream->TakeSound(m_Time + SoundLead) : Samples();
    SoundBoard* board = Speakers::GetBoard();
    if (!board)
        return;
    const float gain = isMoving ? m_Volume * AudioListener::GetVolume() : 0;
    const SoundBoard::Controls controls{.gain = {gain, gain}, .speed = isMoving ? 1.f : 0.f};
    if (m_Voice == 0)
        m_Voice = board->OpenStream(controls);
    board->Adjust(m_Voice, controls);
    board->Feed(m_Voice, sound);
}

// Sound from the old position may already be fed ahead, so its voice is given up; UpdateSound
// opens a new one.
void VideoPlayer::Silence() {
    if (SoundBoard* board = Speakers::GetBoard())
        board->Stop(m_Voice);
    m_Voice = 0;
}

}
