#pragma once

#include "engine/audio/samples.h"
#include "engine/base/bytes.h"
#include "engine/render/picture/picture.h"

#include <atomic>
#include <memory>

namespace Engine {

/// A sound or video that cannot be opened or decoded.
struct MediaError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Decodes a sound or a video, piece by piece. It blocks and throws MediaError; one thread at a
/// time may use it.
class MediaFile {
public:
    struct Facts {
        double seconds = 0;
        bool hasSound = false;
        /// False for a server that gives only whole files.
        bool canSeek = false;
        /// All 0 when there is no picture.
        int width = 0;
        int height = 0;
        double frameRate = 0;
    };

    /// A picture or a stretch of sound, and when it is due.
    struct Piece {
        double time = 0;
        Picture picture;
        Samples samples;

        double GetEnd() const { return time + double(samples.size()) / SampleRate; }
    };

    /// The sound of WAV, OGG or MP3 data, which must outlive this object.
    explicit MediaFile(ByteSpan soundData);
    /// A video at an http(s) address, or else in a local file. An address can lead to no local
    /// file. Setting `cancelled` from another thread ends any wait with an error.
    MediaFile(const std::string& location, bool isLocal, const std::atomic<bool>& cancelled);
    ~MediaFile();

    const Facts& GetFacts() const;
    /// None at the end.
    std::optional<Piece> ReadNext();
    /// The rest of the sound.
    Samples ReadAllSound();
    /// Reading goes on from the last picture at or before `seconds` that can be decoded alone.
    void Seek(double seconds);

private:
    class Reader;

    std::unique_ptr<Reader> m_Reader;
};

}
