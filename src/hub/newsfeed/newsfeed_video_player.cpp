/*
 * Loads a post's video and its still, plays it, and drives the controls drawn over it. LoadVideo
 * leads to PlayAddress, directly or through a server request, and the engine player's prepared and
 * ended events come back as this player's own events. The controls bind to those events and can be
 * moved to another player, while the bars report drags that become seeks or volume changes.
 * SetState keeps the static active player and the music in step, so pausing the engine player
 * directly leaves both as they were.
 */
#include "hub/newsfeed/newsfeed_video_player.h"

#include "backend/requests/social/newsfeed_requests.h"
#include "engine/media/video_player.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/web/web.h"
#include "hub/audio/audio_manager.h"
#include "hub/newsfeed/newsfeed_post_model.h"

LUM_DESCRIBE_ENUM(Hub::Play_Newsfeed_VideoPlayer::PlayerState, Playing, Paused, Ended)
LUM_DESCRIBE(Hub::Play_Newsfeed_VideoPlayer, Engine::Behaviour,
             Fields(m_VideoPlayer, OnVideoLoad, OnVideoPrepareComplete, OnVideoStart,
                    OnVideoComplete, OnVideoStop, OnVolumeChange, OnImageLoaded),
             Methods(TogglePlayback, Stop))
LUM_DESCRIBE(Hub::Play_Newsfeed_VideoProgressBar, Engine::Behaviour, Fields(m_Vertical, m_Fill),
             Methods(OnPressed, OnReleased))
LUM_DESCRIBE(Hub::Play_Newsfeed_VideoPlayerUI, Engine::Behaviour,
             Fields(m_VideoPlayer, m_PlayOverlay, m_VideoOverlay, m_OutputImage, m_StillImage,
                    m_ProgressBar, m_TimeText, m_VolumePanel, m_VolumeSlider, m_LoadingSpinner),
             Methods(PlayButtonPressed, ToggleOverlay, ToggleVolumePanel))

namespace Hub {

namespace {

using PlayerState = Play_Newsfeed_VideoPlayer::PlayerState;

constexpr float FullVolume = 1;

// A control that the scene leaves unset is skipped.
void SetOverlayShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Rounds down and has no hours: 150.9 gives "2:30", 3725 gives "62:05", and a negative time gives
// "0:00".
std::string MinutesAndSeconds(double seconds) {
    const auto whole = int64_t(std::floor(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}

void Play_Newsfeed_VideoPlayer::OnCreate() {
    m_VideoPlayer->OnPrepared.Add(this, &Play_Newsfeed_VideoPlayer::OnPrepareComplete);
    m_VideoPlayer->OnEnded.Add(this, &Play_Newsfeed_VideoPlayer::OnEndReached);
}

void Play_Newsfeed_VideoPlayer::OnDestroy() {
    // Only the active player holds the music back. Ending it here turns the music on again and
    // clears the static reference before the object goes.
    if (s_ActiveVideoPlayer == Ref(this))
        SetState(PlayerState::Ended);
}

float Play_Newsfeed_VideoPlayer::SoundEffectsVolume() {
    const auto audio = AudioManager::Instance();
    return audio ? audio->GetSFXVolume() : FullVolume;
}

void Play_Newsfeed_VideoPlayer::LoadVideo(const std::string& content) {
    // "abc|_|def" splits at 3, so the reference is "abc" and the still starts at 3 + 3 = 6, "def".
    // Without the separator the whole content is the reference and there is no still.
    const size_t split = content.find(VIDEO_AND_IMAGE_SPLIT_STRING);
    const std::string reference = content.substr(0, split);
    const std::string still = split == std::string::npos
                                  ? ""
                                  : content.substr(split + VIDEO_AND_IMAGE_SPLIT_STRING.size());
    // Both the still and the address request carry this number, and each compares it with
    // m_LoadCount when its answer arrives.
    const int load = ++m_LoadCount;
    // The still of the video shown before belongs to another post.
    if (m_VideoImagePreview)
        Destroy(std::exchange(m_VideoImagePreview, nullptr));
    if (!still.empty())
        StartRoutine(DownloadImage(this, still, load));
    // Content with "http" anywhere in it is taken as an address. Anything else is sent to the
    // server as the reference of a hosted video.
    if (reference.find("http") != std::string::npos)
        return PlayAddress(reference);
    const auto answer = [this, load](const ServerRequest&, const ServerResponse& response) {
        const auto* video = response->As<HttpServerResponse_Newsfeed_GetBrightcoveVideo>();
        // A failed request is logged and nothing is prepared, so OnVideoLoad does not fire for
        // this load.
        if (!video)
            return Log::Error("{}\n{}", response->Error, response->Body);
        if (load == m_LoadCount)
            PlayAddress(video->URL);
    };
    SendRequest<HttpServerRequest_Newsfeed_GetBrightcoveVideo>({this, answer}, reference);
}

void Play_Newsfeed_VideoPlayer::PlayAddress(const std::string& address) {
    // Another player's post may hold any text, so only a web address is played.
    if (!IsFetchableAddress(address)) {
        // Returning before SetAddress leaves the engine player as it was, and the controls hear
        // nothing.
        Log::Warning("[Newsfeed Video Player] Refused to play '{}': not a web address", address);
        return;
    }
    m_VideoPlayer->SetAddress(address);
    m_VideoPlayer->Prepare();
    OnVideoLoad();
    // A new video has not been played yet, so controls that bind to this player now leave their
    // play overlay alone.
    m_HasPlayed = false;
    m_VideoPlayer->SetVolume(SoundEffectsVolume());
}

// The parameters are taken by value because the routine outlives the call that started it:
// references to LoadVideo's local strings would dangle after the first wait.
Routine Play_Newsfeed_VideoPlayer::DownloadImage(Ref<Play_Newsfeed_VideoPlayer> player,
                                                 std::string address, int load) {
    if (!IsFetchableAddress(address)) {
        Log::Warning("[Newsfeed Video Player] Failed to fetch image for post '{}'. \n{}", address,
                     "not a web address");
        co_return;
    }
    const WebCall call = Web::Get(address);
    co_await call;
    const WebReply& reply = call.GetReply();
    const Ref<Texture> texture = reply.HasError() ? nullptr : Texture::Decode(reply.GetBytes());
    if (!texture) {
        Log::Warning("[Newsfeed Video Player] Failed to fetch image for post '{}'. \n{}", address,
                     reply.HasError() ? reply.error : "not a picture");
        co_return;
    }
    // A later LoadVideo has taken over the player. Nothing else holds this texture yet, so it is
    // destroyed here.
    if (load != player->m_LoadCount) {
        Destroy(texture);
        co_return;
    }
    // From here the texture goes with the player's object, or earlier if the next LoadVideo
    // replaces it. The field is set before the event because the listeners read it through
    // GetVideoImagePreview.
    DestroyWith(player->GetObject(), texture);
    player->m_VideoImagePreview = texture;
    player->OnImageLoaded();
}

void Play_Newsfeed_VideoPlayer::OnPrepareComplete() {
    const float frameRate = m_VideoPlayer->GetFrameRate();
    // 900 frames at 30 a second make 30 seconds. A frame rate of zero would divide by zero, so the
    // length then keeps its earlier value. It is worked out before the event because the controls
    // read it in their handler.
    if (frameRate > 0)
        m_VideoLength = float(double(m_VideoPlayer->GetFrameCount()) / frameRate);
    OnVideoPrepareComplete();
}

void Play_Newsfeed_VideoPlayer::OnEndReached() {
    SetState(PlayerState::Ended);
    OnVideoComplete();
}

void Play_Newsfeed_VideoPlayer::SetState(PlayerState state) {
    const auto audio = AudioManager::Instance();
    if (state == PlayerState::Playing) {
        m_VideoPlayer->Play();
        const Ref<Play_Newsfeed_VideoPlayer> active = s_ActiveVideoPlayer;
        // Pausing the other player turns the music on and clears s_ActiveVideoPlayer, so it has to
        // come before this player takes the place and turns the music off. The other way round,
        // the music would play over the video.
        if (active && active != Ref(this) && active->m_State == PlayerState::Playing)
            active->SetState(PlayerState::Paused);
        s_ActiveVideoPlayer = this;
        if (audio)
            audio->DisableMusic();
        // Each start takes the sound effects volume afresh. This goes straight to the engine
        // player, so OnVolumeChange does not fire.
        m_VideoPlayer->SetVolume(SoundEffectsVolume());
    } else {
        m_VideoPlayer->Pause();
        // A player that is not the active one may be paused or ended without touching the music,
        // which another video may still be holding back.
        if (s_ActiveVideoPlayer == Ref(this)) {
            if (audio)
                audio->EnableMusic();
            s_ActiveVideoPlayer = nullptr;
        }
    }
    m_State = state;
}

void Play_Newsfeed_VideoPlayer::TogglePlayback() {
    m_HasPlayed = true;
    switch (m_State) {
    case PlayerState::Playing:
        return SetState(PlayerState::Paused);
    case PlayerState::Paused:
        return SetState(PlayerState::Playing);
    // Ended is also the state a player begins in, so the first press comes here. OnVideoStart
    // therefore marks a start from the beginning and does not fire when a paused video resumes.
    case PlayerState::Ended:
        m_VideoPlayer->SetTime(0);
        SetState(PlayerState::Playing);
        OnVideoStart();
        return;
    }
}

void Play_Newsfeed_VideoPlayer::Stop() {
    // Ending first gives the music back if this player was active. OnVideoStop comes last, and the
    // controls then put their bar back to zero.
    SetState(PlayerState::Ended);
    m_VideoPlayer->Stop();
    OnVideoStop();
}

float Play_Newsfeed_VideoPlayer::GetVolume() const {
    return m_VideoPlayer->GetVolume();
}

void Play_Newsfeed_VideoPlayer::SetVolume(float volume) {
    m_VideoPlayer->SetVolume(volume);
    // The volume bar answers with SetProgress, which raises no event, so a drag on it does not
    // loop back here.
    OnVolumeChange();
}

void Play_Newsfeed_VideoProgressBar::SetProgress(float progress) {
    m_Progress = progress;
    const Vector2 size = GetRect()->GetSize();
    // Only the axis the bar runs along is sized: 0.25 on a bar 200 wide gives a fill of 50.
    if (m_Vertical)
        m_Fill->SetSizeDelta({0, progress * size.y});
    else
        m_Fill->SetSizeDelta({progress * size.x, 0});
}

void Play_Newsfeed_VideoProgressBar::OnPointerDown(const PointerEvent& pointer) {
    // OnFrame reads the position from this same event on later frames, so the event has to stay
    // alive and follow the pointer until the release.
    m_Pointer = &pointer;
    OnPressed();
}

void Play_Newsfeed_VideoProgressBar::OnPointerUp(const PointerEvent&) {
    OnReleased();
}

void Play_Newsfeed_VideoProgressBar::OnPressed() {
    m_Dragging = true;
    OnBeginDrag();
}

void Play_Newsfeed_VideoProgressBar::OnReleased() {
    // The place of the release counts, even when it came within the frame.
    if (m_Dragging)
        OnFrame();
    // Cleared only after the last OnFrame, which does nothing when no drag is on. Listeners thus
    // get the final progress before OnEndDrag.
    m_Dragging = false;
    OnEndDrag();
}

void Play_Newsfeed_VideoProgressBar::OnFrame() {
    if (!m_Dragging || !m_Pointer)
        return;
    const std::optional<Vector2> local = m_Pointer->PositionIn(*GetRect());
    if (!local)
        return;
    const Vector2 size = GetRect()->GetSize();
    // Positions are counted from the middle of the bar, so half the size is added: on a bar 200
    // wide, x = -50 gives (-50 + 100) / 200 = 0.25. The clamp below holds a drag past either end
    // at 0 or 1.
    const float along =
        m_Vertical ? (local->y + size.y / 2) / size.y : (local->x + size.x / 2) / size.x;
    const float progress = std::clamp(along, 0.f, 1.f);
    SetProgress(progress);
    OnProgressChanged(progress);
}

void Play_Newsfeed_VideoPlayerUI::OnCreate() {
    m_ScenePlayer = m_VideoPlayer;
    InitializeVideoPlayer();
    m_ProgressBar->OnBeginDrag.Add(this, &Play_Newsfeed_VideoPlayerUI::OnBarBeginDrag);
    m_ProgressBar->OnEndDrag.Add(this, &Play_Newsfeed_VideoPlayerUI::OnBarEndDrag);
    m_ProgressBar->OnProgressChanged.Add(this, &Play_Newsfeed_VideoPlayerUI::OnBarProgressChanged);
    if (m_VolumeSlider)
        m_VolumeSlider->OnProgressChanged.Add(this,
                                              &Play_Newsfeed_VideoPlayerUI::OnVolumeSliderChanged);
    // Bound once to the scene's own player. Unbind does not remove it, so it stays there when the
    // controls move to another player.
    m_ScenePlayer->OnVideoStart.Add(this, &Play_Newsfeed_VideoPlayerUI::OnVideoStart);
    m_StillImage->SetEnabled(false);
}

void Play_Newsfeed_VideoPlayerUI::OnEnable() {
    SetOverlayShown(m_PlayOverlay, true);
    SetOverlayShown(m_VideoOverlay, false);
}

void Play_Newsfeed_VideoPlayerUI::SetVideoPlayer(Ref<Play_Newsfeed_VideoPlayer> player) {
    // Has to run while m_VideoPlayer is still the old player, or its events would keep reaching
    // these controls. The new player must not be null, since InitializeVideoPlayer uses it
    // unchecked.
    Unbind();
    m_VideoPlayer = player;
    InitializeVideoPlayer();
}

void Play_Newsfeed_VideoPlayerUI::Unbind() {
    if (!m_VideoPlayer)
        return;
    m_VideoPlayer->OnVideoPrepareComplete.Remove(
        this, &Play_Newsfeed_VideoPlayerUI::OnVideoPrepareComplete);
    m_VideoPlayer->OnVideoLoad.Remove(this, &Play_Newsfeed_VideoPlayerUI::OnVideoLoad);
    m_VideoPlayer->OnVideoStop.Remove(this, &Play_Newsfeed_VideoPlayerUI::OnVideoStop);
    m_VideoPlayer->OnVolumeChange.Remove(this, &Play_Newsfeed_VideoPlayerUI::OnVolumeChange);
    m_VideoPlayer->OnImageLoaded.Remove(this,
                                        &Play_Newsfeed_VideoPlayerUI::OnVideoPreviewImageLoaded);
}

void Play_Newsfeed_VideoPlayerUI::InitializeVideoPlayer() {
    m_OutputImage->SetEnabled(true);
    m_OutputImage->SetTexture(m_VideoPlayer->GetVideoPlayer()->GetTexture());
    m_VideoPlayer->OnVideoPrepareComplete.Add(this,
                                              &Play_Newsfeed_VideoPlayerUI::OnVideoPrepareComplete);
    m_VideoPlayer->OnVideoLoad.Add(this, &Play_Newsfeed_VideoPlayerUI::OnVideoLoad);
    m_VideoPlayer->OnVideoStop.Add(this, &Play_Newsfeed_VideoPlayerUI::OnVideoStop);
    m_VideoPlayer->OnVolumeChange.Add(this, &Play_Newsfeed_VideoPlayerUI::OnVolumeChange);
    m_VideoPlayer->OnImageLoaded.Add(this, &Play_Newsfeed_VideoPlayerUI::OnVideoPreviewImageLoaded);
    // The player may have been running before these controls took it over, so the still, the
    // volume and the play overlay are brought up to date here instead of waiting for events
    // already past.
    if (m_VideoPlayer->GetVideoImagePreview())
        OnVideoPreviewImageLoaded();
    if (m_VolumeSlider)
        m_VolumeSlider->SetProgress(m_VideoPlayer->GetVolume());
    if (m_VideoPlayer->HasPlayed())
        SetOverlayShown(m_PlayOverlay, false);
}

void Play_Newsfeed_VideoPlayerUI::OnBarBeginDrag() {
    // Pauses the engine player and not the state, so OnBarEndDrag can tell a playing video from
    // one that was paused before the drag, and the music stays off meanwhile.
    m_VideoPlayer->GetVideoPlayer()->Pause();
}

void Play_Newsfeed_VideoPlayerUI::OnBarEndDrag() {
    // A video dragged right to its end is not resumed.
    if (m_VideoPlayer->GetState() != PlayerState::Paused && m_ProgressBar->GetProgress() < 1)
        m_VideoPlayer->GetVideoPlayer()->Play();
}

void Play_Newsfeed_VideoPlayerUI::OnBarProgressChanged(float progress) {
    m_VideoPlayer->GetVideoPlayer()->SetTime(m_VideoPlayer->GetVideoLength() * progress);
    // Dragging the bar of a finished video brings it back to life, and it becomes the active
    // player again.
    if (m_VideoPlayer->GetState() == PlayerState::Ended)
        m_VideoPlayer->SetState(PlayerState::Playing);
}

void Play_Newsfeed_VideoPlayerUI::OnVolumeSliderChanged(float volume) {
    m_VideoPlayer->SetVolume(volume);
}

void Play_Newsfeed_VideoPlayerUI::OnVideoStart() {
    SetOverlayShown(m_PlayOverlay, false);
    SetOverlayShown(m_VideoOverlay, true);
}

void Play_Newsfeed_VideoPlayerUI::OnFrame() {
    const Ref<VideoPlayer> engine = m_VideoPlayer->GetVideoPlayer();
    // While the video is paused or still preparing, the bar keeps the place it was dragged to.
    if (m_VideoPlayer->GetState() != PlayerState::Playing || !engine->IsPrepared())
        return;
    const float length = m_VideoPlayer->GetVideoLength();
    if (length > 0)
        m_ProgressBar->SetProgress(float(engine->GetTime() / length));
    m_TimeText->SetText(TimeText(engine->GetTime(), length));
}

std::string Play_Newsfeed_VideoPlayerUI::TimeText(double time, double length) {
    return MinutesAndSeconds(time) + " / " + MinutesAndSeconds(length);
}

void Play_Newsfeed_VideoPlayerUI::OnVideoLoad() {
    // A still left from the video before goes; this one's own shows when it comes.
    if (!m_VideoPlayer->GetVideoImagePreview())
        m_StillImage->SetEnabled(false);
    // OnVideoPrepareComplete seeks to the bar's place and the still shows only at zero, so a place
    // left from the video before would upset both.
    m_ProgressBar->SetProgress(0);
    m_OutputImage->SetEnabled(false);
    m_TimeText->GetObject()->SetActive(false);
}

void Play_Newsfeed_VideoPlayerUI::OnVideoPrepareComplete() {
    const Ref<VideoPlayer> engine = m_VideoPlayer->GetVideoPlayer();
    // A bar moved while the video was preparing is honoured: 0.5 of 60 seconds starts it at 30.
    engine->SetTime(m_VideoPlayer->GetVideoLength() * m_ProgressBar->GetProgress());
    m_OutputImage->SetEnabled(true);
    m_OutputImage->SetTexture(engine->GetTexture());
    m_TimeText->GetObject()->SetActive(true);
    m_TimeText->SetText(TimeText(0, m_VideoPlayer->GetVideoLength()));
}

void Play_Newsfeed_VideoPlayerUI::OnVideoStop() {
    m_ProgressBar->SetProgress(0);
    SetOverlayShown(m_LoadingSpinner, false);
}

void Play_Newsfeed_VideoPlayerUI::OnVolumeChange() {
    if (m_VolumeSlider)
        m_VolumeSlider->SetProgress(m_VideoPlayer->GetVolume());
}

void Play_Newsfeed_VideoPlayerUI::OnVideoPreviewImageLoaded() {
    // Progress past zero means the video has begun or been moved, and a still that arrives late
    // must not cover it.
    if (!m_VideoPlayer->GetVideoImagePreview() || m_ProgressBar->GetProgress() != 0)
        return;
    m_StillImage->SetEnabled(true);
    m_StillImage->SetTexture(m_VideoPlayer->GetVideoImagePreview());
}

void Play_Newsfeed_VideoPlayerUI::PlayButtonPressed() {
    m_StillImage->SetEnabled(false);
    SetOverlayShown(m_PlayOverlay, false);
    m_VideoPlayer->TogglePlayback();
}

void Play_Newsfeed_VideoPlayerUI::ToggleOverlay() {
    SetOverlayShown(m_VideoOverlay, !m_VideoOverlay->IsActiveSelf());
}

void Play_Newsfeed_VideoPlayerUI::ToggleVolumePanel() {
    SetOverlayShown(m_VolumePanel, !m_VolumePanel->IsActiveSelf());
}

}
