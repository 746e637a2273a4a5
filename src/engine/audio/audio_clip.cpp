/*
 * Holds a sound as a recipe for its samples and makes them on first demand. Reading a score or an
 * encoded file sets the length and a `make` function; TryGetSamples runs that function through a
 * future and keeps the result. Callers ask again until they get samples, and GetLoadState tells
 * the stage from the same members.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synth/score.h"
#include "engine/base/files.h"
#include "engine/base/outside_work.h"
#include "engine/content/assets.h"
#include "engine/media/media_file.h"
#include "engine/object/describe.h"

#include <future>

LUM_DESCRIBE(Engine::AudioClip, Engine::Asset, Watched(m_Length))
LUM_ASSET_FILES(Engine::AudioClip, ".sound.yaml", ".wav", ".ogg", ".mp3")

namespace Engine {

namespace {

/// A sound up to this length is made within the frame that first plays it.
constexpr float ShortSeconds = 3;

}

struct AudioClip::Maker {
    std::function<Samples()> make = [] { return Samples(); };
    std::future<Samples> result;
};

AudioClip::AudioClip() : m_Maker(std::make_unique<Maker>()) {}

// Defined here because the unique pointer can only delete Maker where the type is complete.
AudioClip::~AudioClip() = default;

Ref<AudioClip> AudioClip::FromBytes(ByteSpan bytes, std::string name) {
    const Ref<AudioClip> clip = CreateAsset<AudioClip>();
    clip->SetName(std::move(name));
    try {
        // Working out the length already opens the bytes as media, so unsuitable bytes throw here
        // and the new clip is destroyed again.
        clip->SetEncoded({bytes.begin(), bytes.end()});
        return clip;
    } catch (const MediaError&) {
        DestroyNow(clip);
        return {};
    }
}

void AudioClip::Read(const Node& node, Reader&) {
    Synth::Score score = Synth::ReadScore(node);
    m_Length = float(score.length);
    m_Maker->make = [score = std::move(score)] { return Synth::Render(score); };
}

void AudioClip::ReadFile(const std::filesystem::path& file) {
    SetEncoded(Files::ReadBytes(file).value_or(Bytes()));
}

void AudioClip::SetEncoded(Bytes bytes) {
    m_Length = float(MediaFile(bytes).GetFacts().seconds);
    m_Maker->make = [bytes = std::move(bytes)] { return MediaFile(bytes).ReadAllSound(); };
}

std::shared_ptr<const Samples> AudioClip::TryGetSamples() {
    if (m_Samples)
        return m_Samples;
    std::future<Samples>& result = m_Maker->result;
    if (!result.valid()) {
        // Deferred work runs inside `get` below, on the calling thread, so a 2 second clip has its
        // samples in this very call. A 10 second clip is made on another thread.
        const auto launch = m_Length <= ShortSeconds ? std::launch::deferred : std::launch::async;
        // The clock waits for the samples as it does for a download.
        result = std::async(launch, [make = std::move(m_Maker->make),
                                     work = std::make_unique<OutsideWork>()]() mutable {
            Samples samples = make();
            work.reset();
            return samples;
        });
    }
    // A deferred future reports `deferred`, not `timeout`, and so passes on to `get`.
    if (result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return nullptr;
    // A sound that turns out to be damaged is reported once, and is silent from then on.
    m_Samples = std::make_shared<Samples>();
    // `get` rethrows what `make` threw. The flag is then left set and the empty samples stay in
    // place.
    m_Damaged = true;
    Guarded([&] {
        m_Samples = std::make_shared<Samples>(result.get());
        m_Damaged = false;
    });
    return m_Samples;
}

AudioClip::LoadState AudioClip::GetLoadState() const {
    if (m_Samples)
        return m_Damaged ? LoadState::Failed : LoadState::Loaded;
    if (m_Maker->result.valid())
        return LoadState::Loading;
    return LoadState::Unloaded;
}

}
