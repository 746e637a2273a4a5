/*
 * Decodes a video on a worker thread into queues of pictures and sound that the player empties.
 * Decode sleeps until WantsMore allows another piece, reads it with the mutex released, and hands
 * it to Store. Take moves the playing moment, which both picks the due picture and lets the worker
 * go on. Seek empties the queues and leaves the repositioning to the worker.
 */
#include "engine/media/video_stream.h"

namespace Engine {

namespace {

constexpr double SecondsAhead = 0.5;
constexpr size_t MaxQueuedPictures = 40;
constexpr double FallbackFrameRate = 25;

}

VideoStream::VideoStream(std::string location, bool isLocal)
    : m_Probe([this] {
          const std::scoped_lock lock(m_Mutex);
          return WantsMore();
      }),
      m_Thread(&VideoStream::Run, this, std::move(location), isLocal) {}

VideoStream::~VideoStream() {
    {
        // The flag is atomic, yet set under the lock: otherwise the worker could test it, miss the
        // notification and then sleep on, leaving join waiting.
        const std::scoped_lock lock(m_Mutex);
        m_IsCancelled = true;
    }
    m_Changed.notify_one();
    m_Thread.join();
}

VideoStream::Delivery VideoStream::Take(double time) {
    const std::scoped_lock lock(m_Mutex);
    m_Time = time;
    m_Changed.notify_one();
    Delivery delivery{.error = m_Error, .isStarved = !m_IsDrained && m_DecodedTime < time};
    // The facts are held back too, so a player counts as prepared only once a first picture is at
    // hand.
    if (delivery.isStarved && m_NeedsPicture)
        return delivery;

    delivery.facts = m_Facts;
    // At 1.05, with pictures at 1.00, 1.04 and 1.08, two are removed and the one at 1.04 is
    // delivered.
    while (!m_Pictures.empty() && (m_NeedsPicture || m_Pictures.front().time <= time)) {
        delivery.picture = std::move(m_Pictures.front().picture);
        m_Pictures.pop_front();
        m_NeedsPicture = false;
    }
    if (m_IsDrained) {
        const double rate = m_Facts->frameRate > 0 ? m_Facts->frameRate : FallbackFrameRate;
        // A last picture at 9.96 and a rate of 25 end the video at 10, or later if the sound lasts
        // longer.
        delivery.hasEnded = time >= std::max(m_DecodedTime + 1 / rate, m_SoundEnd);
    }
    return delivery;
}

Samples VideoStream::TakeSound(double until) {
    const std::scoped_lock lock(m_Mutex);
    Samples sound;
    // Whole pieces are taken, so the last may run past `until`.
    for (; !m_Sound.empty() && m_Sound.front().time < until; m_Sound.pop_front()) {
        const Samples& next = m_Sound.front().samples;
        sound.insert(sound.end(), next.begin(), next.end());
    }
    return sound;
}

void VideoStream::Seek(double time) {
    const std::scoped_lock lock(m_Mutex);
    m_Time = time;
    m_Pictures.clear();
    m_Sound.clear();
    m_DecodedTime = -1;
    m_SoundEnd = 0;
    m_SeekIsDue = true;
    m_IsDrained = false;
    m_NeedsPicture = true;
    m_Changed.notify_one();
}

bool VideoStream::WantsMore() const {
    return !m_Error && !m_IsDrained && m_DecodedTime < m_Time + SecondsAhead &&
           m_Pictures.size() < MaxQueuedPictures;
}

void VideoStream::Run(const std::string& location, bool isLocal) {
    try {
        Decode(location, isLocal);
    } catch (const std::exception& error) {
        // Unwinding has already released the lock held in Decode, so taking it here cannot
        // deadlock.
        const std::scoped_lock lock(m_Mutex);
        m_Error = error.what();
    }
}

void VideoStream::Decode(const std::string& location, bool isLocal) {
    std::optional<MediaFile> file(std::in_place, location, isLocal, m_IsCancelled);
    std::unique_lock lock(m_Mutex);
    m_Facts = file->GetFacts();
    while (true) {
        m_Changed.wait(lock, [this] { return m_IsCancelled || WantsMore(); });
        if (m_IsCancelled)
            return;
        const bool seeks = std::exchange(m_SeekIsDue, false);
        const double time = m_Time;
        lock.unlock();
        // A file that cannot seek is opened anew and read from the start; Store then sifts out
        // what lies before the target.
        if (seeks && file->GetFacts().canSeek)
            file->Seek(time);
        else if (seeks)
            file.emplace(location, isLocal, m_IsCancelled);
        auto piece = file->ReadNext();
        lock.lock();
        // A Seek during the unlocked read makes this piece stale.
        if (!m_SeekIsDue)
            Store(std::move(piece));
    }
}

void VideoStream::Store(std::optional<MediaFile::Piece> piece) {
    if (!piece) {
        m_IsDrained = true;
    } else if (piece->picture.IsEmpty()) {
        m_SoundEnd = piece->GetEnd();
        if (m_SoundEnd > m_Time)
            m_Sound.push_back(std::move(*piece));
    } else {
        // Of the pictures on the way to the moment being played, only the last is wanted.
        if (piece->time <= m_Time)
            m_Pictures.clear();
        m_DecodedTime = piece->time;
        m_Pictures.push_back(std::move(*piece));
    }
}

}
