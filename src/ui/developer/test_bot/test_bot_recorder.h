#pragma once

#include "engine/engine.h"
#include "engine/media/gif_recorder.h"

namespace Ui {

/// Keeps a GIF recorder on the topmost camera of each scene. While a GIF is being saved, and when
/// there is no recorder, `Save`, `Pause` and `Record` do nothing.
class TestBotRecorder : public Tracked {
public:
    TestBotRecorder();

    /// From the recorder's own folder.
    static std::string GetSaveFolder();

    void Save(const std::string& fileName);
    void Pause();
    void Record();
    void DeleteRecorders();

    GifRecorder::State GetCurrentState() const;
    /// In percent.
    float GetSaveProgress() const { return m_Progress; }
    const std::string& GetLastFileName() const { return m_LastFile; }
    bool IsSaving() const { return m_IsSaving; }

private:
    void SetUpRecording();
    bool IsReady() const { return m_currentRecorder && !m_IsSaving; }

    float m_Progress = 0;
    std::string m_LastFile;
    bool m_IsSaving = false;
    std::vector<Ref<GifRecorder>> m_gifRecorders;
    Ref<GifRecorder> m_currentRecorder;
};

}
