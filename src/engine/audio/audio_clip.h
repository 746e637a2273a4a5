#pragma once

#include "engine/audio/samples.h"
#include "engine/base/bytes.h"
#include "engine/content/asset.h"

namespace Engine {

/// A sound: a WAV, OGG or MP3 file, or the notes of a `.sound.yaml` file. Its length is known at
/// once; its samples are made only when it is first heard.
class AudioClip final : public Asset {
public:
    AudioClip();
    ~AudioClip() override;

    /// From the bytes of a sound file, such as a web reply; none when they are no sound. It lives
    /// until it is given to `Destroy`.
    static Ref<AudioClip> FromBytes(ByteSpan bytes, std::string name = {});

    /// In seconds.
    float GetLength() const { return m_Length; }

    /// A long sound is made on another thread, and this is null until that is done.
    std::shared_ptr<const Samples> TryGetSamples();

    enum class LoadState { Unloaded, Loading, Loaded, Failed };
    /// Starts making the samples, without waiting for them.
    void LoadAudioData() { TryGetSamples(); }
    /// Failed once the samples turned out to be damaged.
    LoadState GetLoadState() const;

private:
    struct Maker;

    void Read(const Node& node, Reader& reader) override;
    void ReadFile(const std::filesystem::path& file) override;
    void SetEncoded(Bytes bytes);

    float m_Length = 0;
    std::unique_ptr<Maker> m_Maker;
    std::shared_ptr<const Samples> m_Samples;
    bool m_Damaged = false;

    LUM_TYPE(AudioClip)
};

}
