#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class AspectFitter;
class RawImage;
class VideoPlayer;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

/// Streams one video, with the music off while it plays. The screen is hub/video/player.
class Play_GenericVideoPlayer_UIScreen
    : public ComponentSingleton<Play_GenericVideoPlayer_UIScreen> {
public:
    void PlayVideo(const std::string& url);
    void Play();
    void Pause();
    void Restart();
    void Stop();
    void Close();
    /// The dialog's button closes the screen.
    void DisplayError(const std::string& message);
    void SetVideoProgress(float progress);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void VideoPlayerReady();
    void VideoFinished();
    void OnVideoError(std::string) { DisplayError("Failed to play video."); }

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<VideoPlayer> m_VideoPlayer;
    Ref<SceneObject> m_VideoContent;
    Ref<RawImage> m_VideoPlayerDisplay;
    Ref<AspectFitter> m_VideoPlayerAspectFitter;
    /// Its right anchor shows the progress.
    Ref<RectTransform> m_ProgressBar;

    LUM_TYPE(Play_GenericVideoPlayer_UIScreen)
};

}
