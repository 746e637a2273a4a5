#pragma once

#include "engine/base/outside_work.h"
#include "engine/media/media_file.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

/// Opens and decodes a video on a thread of its own, a little ahead of whoever plays it.
class VideoStream {
public:
    /// What has been decoded for one moment.
    struct Delivery {
        /// Known once the video is open and its first picture is ready.
        std::optional<MediaFile::Facts> facts;
        std::optional<std::string> error;
        /// The newest picture that is due, if it was not delivered before.
        std::optional<Picture> picture;
        /// Decoding has not reached the moment yet.
        bool isStarved = false;
        /// Every picture has been delivered and shown for its time.
        bool hasEnded = false;
    };

    VideoStream(std::string location, bool isLocal);
    ~VideoStream();

    Delivery Take(double time);
    /// The sound up to about `until` that was not taken before.
    Samples TakeSound(double until);
    void Seek(double time);

private:
    void Run(const std::string& location, bool isLocal);
    void Decode(const std::string& location, bool isLocal);
    void Store(std::optional<MediaFile::Piece> piece);
    bool WantsMore() const;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::optional<MediaFile::Facts> m_Facts;
    std::optional<std::string> m_Error;
    std::deque<MediaFile::Piece> m_Pictures;
    std::deque<MediaFile::Piece> m_Sound;
    /// The moment being played, and that of the last picture decoded.
    double m_Time = 0;
    double m_DecodedTime = -1;
    double m_SoundEnd = 0;
    bool m_SeekIsDue = false;
    bool m_IsDrained = false;
    /// Right after opening or seeking, the first picture is shown even when it is a little early.
    bool m_NeedsPicture = true;
    std::atomic<bool> m_IsCancelled = false;
    OutsideWork::Probe m_Probe;
    std::thread m_Thread;
};

}
