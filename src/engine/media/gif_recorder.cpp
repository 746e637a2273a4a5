/*
 * Captures the camera at a steady rate into a bounded queue and turns that queue into a GIF on
 * another thread. Save only checks and notes the request; the next OnLateFrame hands the frames
 * over and pauses the recorder, and later ones report progress and the result. The events are
 * raised from OnLateFrame, never from the writer's thread, which reports back through an atomic
 * and a future. A new save can begin while older ones are still being written.
 */
#include "engine/media/gif_recorder.h"

#include "engine/base/files.h"
#include "engine/base/outside_work.h"
#include "engine/media/gif_writer.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE_ENUM(Engine::GifRecorder::State, Recording, Paused, PreProcessing)
LUM_DESCRIBE(Engine::GifRecorder, Engine::Component,
             Fields(m_Width, m_FramesPerSecond, m_BufferSeconds), Watched(m_State),
             Methods(Record, Pause))

namespace Engine {

namespace {

void WriteGif(const std::filesystem::path& file, const std::deque<Picture>& frames,
              float secondsEach, std::atomic<float>& progress) {
    // The newest frame sets the size, and AddFrame scales the others to it. The queue must not be
    // empty: Save refuses an empty one, and FlushFrames does nothing until the handover.
    GifWriter writer(frames.back().GetWidth(), frames.back().GetHeight());
    for (size_t i = 0; i < frames.size(); ++i) {
        writer.AddFrame(frames[i], secondsEach);
        progress = float(i + 1) / float(frames.size());
    }
    Files::WriteAtomically(file, writer.Finish());
}

}

std::filesystem::path GifRecorder::GetSaveFolder() {
    return Application::GetDataFolder() / "Recordings" / "Gifs";
}

void GifRecorder::Record() {
    if (m_State == State::Paused)
        m_State = State::Recording;
}

void GifRecorder::Pause() {
    if (m_State == State::Recording)
        m_State = State::Paused;
}

void GifRecorder::FlushFrames() {
    if (m_State != State::PreProcessing)
        m_Frames.clear();
}

bool GifRecorder::Save(const std::string& fileName) {
    // Normalizing resolves ".." before the check: "../shot" becomes Recordings/shot.gif and
    // passes, while "../../../shot" leaves the data folder and is refused.
    const auto file = (GetSaveFolder() / (fileName + ".gif")).lexically_normal();
    if (!Files::IsInside(file, Application::GetDataFolder())) {
        Log::Warning("The GIF \"{}\" would lie outside the data folder", fileName);
        return false;
    }
    if (m_State == State::PreProcessing || m_Frames.empty()) {
        Log::Warning("There are no frames for the GIF \"{}\"", fileName);
        return false;
    }
    m_NextFile = file;
    m_State = State::PreProcessing;
    return true;
}

void GifRecorder::OnLateFrame() {
    ReportSaves();
    if (m_State == State::PreProcessing)
        BeginWriting();
    else if (m_State == State::Recording && Time::UnscaledNow() >= m_NextCaptureTime)
        Capture();
}

void GifRecorder::Capture() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera)
        return;
    // Counting from the due time keeps the rate even: at 10 frames a second, a picture due at 2.0
    // but taken at 2.03 is followed by one due at 2.1. After a long stall the current time wins,
    // so missed pictures are not made up in a burst.
    m_NextCaptureTime = std::max(m_NextCaptureTime + 1 / m_FramesPerSecond, Time::UnscaledNow());
    const int height = std::max(1, int(float(m_Width) / camera->GetAspect()));
    m_Frames.push_back(camera->RenderToPicture(m_Width, height));
    // At the defaults 50 pictures are kept, and the 51st pushes out the oldest.
    if (float(m_Frames.size()) > m_BufferSeconds * m_FramesPerSecond)
        m_Frames.pop_front();
}

void GifRecorder::BeginWriting() {
    const auto progress = std::make_shared<std::atomic<float>>(0);
    const auto frames = std::make_shared<std::deque<Picture>>();
    // Empties the recorder without copying pictures; the shared pointer keeps them within reach
    // should the thread fail to start.
    frames->swap(m_Frames);
    auto write = [file = m_NextFile, frames, progress, seconds = 1 / m_FramesPerSecond] {
        WriteGif(file, *frames, seconds, *progress);
    };
    std::shared_future<void> work;
    bool isWriting = true;
    try {
        work = std::async(std::launch::async, std::move(write)).share();
    } catch (...) {
        // No thread to write on, as when the system has none left to give: the save fails as a
        // failed write does, told with the others, and the frames stay for another try.
        m_Frames = std::move(*frames);
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        work = failed.get_future().share();
        isWriting = false;
    }
    // Until the result is ready, which the writer's thread makes it only once the writing is over.
    auto probe = std::make_unique<OutsideWork::Probe>(
        [work] { return work.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
    m_Saves.push_back({++m_SaveCount, m_NextFile, progress, work, std::move(probe)});
    // Set before the event, so that a handler can call Record.
    m_State = State::Paused;
    if (isWriting)
        OnPreProcessingDone.RaiseGuarded();
}

void GifRecorder::ReportSaves() {
    for (Saving& save : std::exchange(m_Saves, {})) {
        // Asked before the progress is read, so a save that succeeded reports 1 in its last event.
        // Progress alone would not do, as it reaches 1 before the file is written.
        const bool isDone =
            save.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        OnSaveProgress.RaiseGuarded(save.number, *save.progress);
        if (!isDone) {
            m_Saves.push_back(std::move(save));
            continue;
        }
        std::string path;
        // get() rethrows what the writer threw, which leaves the path empty.
        Guarded([&] {
            save.work.get();
            path = save.file;
        });
        OnSaved.RaiseGuarded(save.number, path);
    }
}

}
