#pragma once

#include "engine/base/outside_work.h"
#include "engine/object/event.h"
#include "engine/render/picture/picture.h"
#include "engine/scene/component.h"

#include <deque>
#include <future>

namespace Engine {

/// Keeps the last few seconds of what the camera on its object sees, and writes them as a GIF on
/// request. It starts paused.
class GifRecorder final : public Component {
public:
    enum class State { Recording, Paused, PreProcessing };

    /// The frames have been handed to the writer; the recorder is now paused and empty.
    Event<> OnPreProcessingDone;
    /// The number of the save, and how far it has come from 0 to 1.
    Event<int, float> OnSaveProgress;
    /// The number of the save, and the file's path. It is empty after a failure, which is logged;
    /// where the writer could not even start, the recorder keeps its frames, paused.
    Event<int, std::string> OnSaved;

    State GetState() const { return m_State; }
    void Record();
    void Pause();
    /// Drops the frames.
    void FlushFrames();

    /// Writes `fileName` + ".gif", taken from the save folder, on another thread. The name may hold
    /// folders, also "..", but must stay within the data folder. False, with a warning, when it
    /// does not, when there are no frames, or while another save is being prepared.
    bool Save(const std::string& fileName);
    static std::filesystem::path GetSaveFolder();

private:
    struct Saving {
        int number;
        std::filesystem::path file;
        std::shared_ptr<std::atomic<float>> progress;
        std::shared_future<void> work;
        /// Holds a stepped clock until the work is done and can be told.
        std::unique_ptr<OutsideWork::Probe> probe;
    };

    void OnLateFrame() override;
    void Capture();
    void BeginWriting();
    void ReportSaves();

    int m_Width = 320;
    float m_FramesPerSecond = 10;
    float m_BufferSeconds = 5;

    State m_State = State::Paused;
    std::deque<Picture> m_Frames;
    double m_NextCaptureTime = 0;
    std::filesystem::path m_NextFile;
    std::vector<Saving> m_Saves;
    int m_SaveCount = 0;

    LUM_TYPE(GifRecorder)
};

}
