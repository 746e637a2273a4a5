#pragma once

#include "world/interaction/player_interactable.h"

namespace Engine {
class RawImage;
class VideoPlayer;
}

namespace Hub {
class PlayMusicOnAwake;
}

namespace World {

/// Plays one of the game's own clips while the island steps aside: once for each player, or, as a
/// standard player, whenever it is asked.
class ZoneVideoPlayer : public Behaviour {
public:
    static constexpr const char* VYX_PREFS_ZONEVIDEOS_KEY = "ZoneVideos";

    /// Also when the clip could not be played.
    Event<> OnVideoPlayed;
    bool m_UseAsStandardVideoPlayer = false;

    bool HasPlayedVideoBefore() const { return m_hasPlayedVideoBefore; }
    /// A path in the content folder, beginning with "/".
    void SetFilename(std::string name) { fileName = std::move(name); }
    /// True when playback has started.
    bool PlayVideo();

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::string GetRecordKey() const { return "playedvid_" + m_vyxPrefsVideoName; }
    void LoadRecord();
    void RecordAsPlayed();
    void OnVideoError(std::string reason);
    void OnVideoFinished();
    void ShowIsland(bool show);

    Ref<VideoPlayer> m_videoPlayer;
    Ref<RawImage> m_Display;
    std::string fileName = "/services/files/videos/island_day.mp4";
    std::string m_vyxPrefsVideoName;
    Ref<SceneObject> m_blackoutUI;
    /// Starts again afterwards. By default the island's.
    Ref<Hub::PlayMusicOnAwake> m_SceneMusic;

    bool m_hasPlayedVideoBefore = false;
    bool m_videoFinished = true;

    LUM_TYPE(ZoneVideoPlayer)
};

/// The first use of the prop plays a zone video, and is carried out when that has ended.
class PlayVideoOnInteract : public Behaviour {
public:
    bool HasPlayedVideoBefore() const { return m_ZoneVideoPlayer->HasPlayedVideoBefore(); }

private:
    void OnCreate() override;
    void PlayVid(PlayerInteractable::SwallowReturnVal& swallow);
    void OnVideoPlayed();

    Ref<ZoneVideoPlayer> m_ZoneVideoPlayer;

    LUM_TYPE(PlayVideoOnInteract)
};

}
