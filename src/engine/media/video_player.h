#pragma once

#include "engine/media/media_file.h"
#include "engine/object/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

class VideoStream;

/// Plays a video into a texture, on the engine's unscaled clock; it waits while the video is slow
/// to arrive. Its events are raised in a later frame than the call that led to them. Disabling it
/// stops it.
class VideoPlayer final : public Component {
public:
    Event<> OnPrepared;
    /// Also each time that a loop comes round.
    Event<> OnEnded;
    /// With the reason. The player has stopped by then.
    Event<std::string> OnError;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Anything but an http(s) address ends in `OnError`, so the address may come from anyone.
    void SetAddress(std::string address);
    const std::string& GetAddress() const { return m_Address; }
    /// One of the game's own files: a whole path, or one within the content folder.
    void SetFile(std::string file);

    /// Opens the video and fetches its first picture.
    void Prepare();
    /// Prepares first if need be. After the end it plays from the start.
    void Play();
    void Pause();
    /// Rewinds and closes the video.
    void Stop();

    bool IsPrepared() const { return m_IsPrepared; }
    bool IsPlaying() const { return m_IsPrepared && m_WantsToPlay; }
    /// In seconds.
    double GetTime() const { return m_Time; }
    void SetTime(double seconds);

    /// All 0 until it has been prepared.
    double GetLength() const { return m_Facts.seconds; }
    float GetFrameRate() const { return float(m_Facts.frameRate); }
    int64_t GetFrameCount() const { return std::llround(m_Facts.seconds * m_Facts.frameRate); }
    int GetWidth() const { return m_Facts.width; }
    int GetHeight() const { return m_Facts.height; }

    /// The same texture for the player's whole life; black until the first picture.
    Ref<Texture> GetTexture();

    float GetVolume() const { return m_Volume; }
    /// From 0 to 1. The sound passes through no mixer.
    void SetVolume(float volume) { m_Volume = std::clamp(volume, 0.f, 1.f); }
    void SetLooping(bool loop) { m_Loop = loop; }

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void ChangeSource(std::string address, std::string file);
    void Fail(const std::string& reason);
    void ReachEnd();
    void UpdateSound();
    void Silence();

    std::string m_Address;
    std::string m_File;
    float m_Volume = 1;
    bool m_Loop = false;

    std::unique_ptr<VideoStream> m_Stream;
    /// Why the source could not be opened at all; reported in the next frame.
    std::optional<std::string> m_Refusal;
    MediaFile::Facts m_Facts;
    Ref<Texture> m_Texture;
    double m_Time = 0;
    uint64_t m_Voice = 0;
    bool m_IsPrepared = false;
    bool m_WantsToPlay = false;
    bool m_IsStarved = false;
    bool m_HasEnded = false;

    LUM_TYPE(VideoPlayer)
};

}
