#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {
class Image;
class RawImage;
class Text;
class VideoPlayer;
}

namespace Hub {

/// Plays the video of a post: an address, or a hosted video whose address the web API gives,
/// with its still picture. Only one plays at a time, and the music rests meanwhile.
class Play_Newsfeed_VideoPlayer : public Behaviour {
public:
    enum class PlayerState { Playing, Paused, Ended };

    static constexpr std::string_view VIDEO_AND_IMAGE_SPLIT_STRING = "|_|";

    Event<> OnVideoLoad;
    Event<> OnVideoPrepareComplete;
    Event<> OnVideoStart;
    Event<> OnVideoComplete;
    Event<> OnVideoStop;
    Event<> OnVolumeChange;
    Event<> OnImageLoaded;

    void LoadVideo(const std::string& content);
    void TogglePlayback();
    void Stop();

    PlayerState GetState() const { return m_State; }
    void SetState(PlayerState state);
    float GetVolume() const;
    void SetVolume(float volume);
    float GetVideoLength() const { return m_VideoLength; }
    Ref<Texture> GetVideoImagePreview() const { return m_VideoImagePreview; }
    Ref<VideoPlayer> GetVideoPlayer() const { return m_VideoPlayer; }
    bool HasPlayed() const { return m_HasPlayed; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    static Routine DownloadImage(Ref<Play_Newsfeed_VideoPlayer> player, std::string address,
                                 int load);
    void PlayAddress(const std::string& address);
    void OnPrepareComplete();
    void OnEndReached();
    static float SoundEffectsVolume();

    static inline Ref<Play_Newsfeed_VideoPlayer> s_ActiveVideoPlayer;

    Ref<VideoPlayer> m_VideoPlayer;
    PlayerState m_State = PlayerState::Ended;
    float m_VideoLength = 0;
    Ref<Texture> m_VideoImagePreview;
    bool m_HasPlayed = false;
    /// Counts the loads, so that a still or an address that comes late for an earlier video is
    /// dropped: a reused player may show another post by then.
    int m_LoadCount = 0;

    LUM_TYPE(Play_Newsfeed_VideoPlayer)
};

/// A bar whose fill shows a fraction, and which the player can drag.
class Play_Newsfeed_VideoProgressBar : public Behaviour, public PressHandler {
public:
    Event<> OnBeginDrag;
    Event<> OnEndDrag;
    Event<float> OnProgressChanged;

    float GetProgress() const { return m_Progress; }
    /// Not clamped.
    void SetProgress(float progress);
    void OnPressed();
    void OnReleased();

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    bool m_Vertical = false;
    Ref<RectTransform> m_Fill;
    float m_Progress = 0;
    Ref<const PointerEvent> m_Pointer;
    bool m_Dragging = false;

    LUM_TYPE(Play_Newsfeed_VideoProgressBar)
};

/// The controls of one video player at a time, so that the detail view can take over the player
/// that a feed cell started.
class Play_Newsfeed_VideoPlayerUI : public Behaviour {
public:
    void SetVideoPlayer(Ref<Play_Newsfeed_VideoPlayer> player);
    Ref<Play_Newsfeed_VideoPlayer> GetVideoPlayer() const { return m_VideoPlayer; }
    void PlayButtonPressed();
    void ToggleOverlay();
    void ToggleVolumePanel();

    /// "0:07 / 2:30".
    static std::string TimeText(double time, double length);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void InitializeVideoPlayer();
    void Unbind();
    void OnBarBeginDrag();
    void OnBarEndDrag();
    void OnBarProgressChanged(float progress);
    void OnVolumeSliderChanged(float volume);
    void OnVideoStart();
    void OnVideoLoad();
    void OnVideoPrepareComplete();
    void OnVideoStop();
    void OnVolumeChange();
    void OnVideoPreviewImageLoaded();

    Ref<Play_Newsfeed_VideoPlayer> m_VideoPlayer;
    Ref<SceneObject> m_PlayOverlay;
    Ref<SceneObject> m_VideoOverlay;
    Ref<RawImage> m_OutputImage;
    Ref<RawImage> m_StillImage;
    Ref<Play_Newsfeed_VideoProgressBar> m_ProgressBar;
    Ref<Text> m_TimeText;
    Ref<SceneObject> m_VolumePanel;
    Ref<Play_Newsfeed_VideoProgressBar> m_VolumeSlider;
    Ref<SceneObject> m_LoadingSpinner;

    Ref<Play_Newsfeed_VideoPlayer> m_ScenePlayer;

    LUM_TYPE(Play_Newsfeed_VideoPlayerUI)
};

}
