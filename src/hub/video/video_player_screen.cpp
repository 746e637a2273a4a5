/*
 * Plays one video from an address and keeps the game's music out of its way. PlayVideo clears the
 * screen and starts preparing; the player then answers through VideoPlayerReady, which shows the
 * picture and starts it, or through OnVideoError, which puts up a dialog that closes the screen.
 * While the video runs, OnFrame moves the progress bar. Play turns the music off, and each way of
 * halting the video, including the destruction of the screen, turns it on again.
 */
#include "hub/video/video_player_screen.h"

#include "engine/media/video_player.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "hub/audio/audio_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/screens/event_ui_screen.h"

LUM_DESCRIBE(Hub::Play_GenericVideoPlayer_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_VideoPlayer, m_VideoContent, m_VideoPlayerDisplay,
                    m_VideoPlayerAspectFitter, m_ProgressBar),
             Methods(Play, Pause, Restart, Stop, Close))

namespace Hub {
namespace {

// Does nothing when there is no audio manager, which also lets OnDestroy call it at any time.
void BringMusicBack() {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->EnableMusic();
}

}

void Play_GenericVideoPlayer_UIScreen::OnCreate() {
    ComponentSingleton::OnCreate();
    m_VideoPlayer->OnPrepared.Add(this, &Self::VideoPlayerReady);
    m_VideoPlayer->OnEnded.Add(this, &Self::VideoFinished);
    m_VideoPlayer->OnError.Add(this, &Self::OnVideoError);
    // Opening and closing both reset the screen, so a picture from an earlier video does not show.
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::Stop);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Self::Stop);
}

void Play_GenericVideoPlayer_UIScreen::OnFrame() {
    // A length of zero would make the division meaningless, so the bar waits until the length is
    // known. Halfway through, the progress is 0.5.
    if (m_VideoPlayer->IsPlaying() && m_VideoPlayer->GetLength() > 0)
        SetVideoProgress(float(m_VideoPlayer->GetTime() / m_VideoPlayer->GetLength()));
}

void Play_GenericVideoPlayer_UIScreen::OnDestroy() {
    BringMusicBack();
}

void Play_GenericVideoPlayer_UIScreen::PlayVideo(const std::string& url) {
    Stop();
    m_VideoPlayer->SetAddress(url);
    m_VideoPlayer->Prepare();
}

void Play_GenericVideoPlayer_UIScreen::VideoPlayerReady() {
    m_VideoPlayerDisplay->SetTexture(m_VideoPlayer->GetTexture());
    // Both sides are cast before dividing, to keep the fraction: 1920 by 1080 gives about 1.78,
    // where whole numbers would give 1.
    m_VideoPlayerAspectFitter->SetAspect(float(m_VideoPlayer->GetWidth()) /
                                         float(m_VideoPlayer->GetHeight()));
    m_VideoContent->SetActive(true);
    Play();
}

void Play_GenericVideoPlayer_UIScreen::Play() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->DisableMusic();
        // The volume is read at each Play, so a changed effects volume counts from the next start,
        // not during playback.
        m_VideoPlayer->SetVolume(audio->GetSFXVolume());
    }
    m_VideoPlayer->Play();
}

void Play_GenericVideoPlayer_UIScreen::Pause() {
    m_VideoPlayer->Pause();
    BringMusicBack();
}

void Play_GenericVideoPlayer_UIScreen::Stop() {
    m_VideoContent->SetActive(false);
    m_VideoPlayerDisplay->SetTexture(nullptr);
    m_VideoPlayer->Stop();
    BringMusicBack();
}

void Play_GenericVideoPlayer_UIScreen::Restart() {
    m_VideoPlayer->SetTime(0);
    // Set by hand, because OnFrame leaves the bar alone while the video is not playing.
    SetVideoProgress(0);
}

// Goes back to the start and waits there with the picture still up, so that Play shows the video
// again without preparing it anew.
void Play_GenericVideoPlayer_UIScreen::VideoFinished() {
    Restart();
    Pause();
}

void Play_GenericVideoPlayer_UIScreen::Close() {
    m_ScreenCanvas->CloseOwner();
}

void Play_GenericVideoPlayer_UIScreen::DisplayError(const std::string& message) {
    vyxDialog::DisplayDialog("Video Player", message, "Close", {this, &Self::Close});
}

void Play_GenericVideoPlayer_UIScreen::SetVideoProgress(float progress) {
    m_ProgressBar->SetAnchorMax({progress, m_ProgressBar->GetAnchorMax().y});
}

}
