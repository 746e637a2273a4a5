/*
 * Puts a GIF recorder on the topmost camera at construction and again whenever the active scene
 * changes, and passes commands to the newest one. The recorder's events report back the progress,
 * the file and the end of a save, and the saving flag that they set holds back commands in
 * between. Earlier recorders stay listed until they are deleted together.
 */
#include "ui/developer/test_bot/test_bot_recorder.h"

#include "core/build_info/vyx_build_info.h"
#include "engine/render/camera.h"
#include "ui/developer/console/message_windows.h"

namespace Ui {
namespace {

constexpr float NoticeSeconds = 5;

// Skips cameras that draw into a target. Of equal depths the first one found wins, and the result
// is null when no camera fits.
Ref<Camera> FindTopmostCamera() {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : Camera::GetAll()) {
        if (camera->IsRunning() && !camera->GetTarget() &&
            (!topmost || camera->GetDepth() > topmost->GetDepth()))
            topmost = camera;
    }
    return topmost;
}

}

TestBotRecorder::TestBotRecorder() {
    Scenes::OnActiveChanged.Add(this, &TestBotRecorder::SetUpRecording);
    // The event covers later scenes; this call covers the one that is already active.
    SetUpRecording();
}

std::string TestBotRecorder::GetSaveFolder() {
    const vyxBuildInfo& build = *vyxBuildInfo::Instance();
    return fmt::format("../../{} Gifs/Version {}/", build.GetProductName(),
                       build.GetFullBuildVersion());
}

void TestBotRecorder::SetUpRecording() {
    vyxDebug::Log("Setting up gif recorder", NoticeSeconds);
    const Ref<Camera> camera = FindTopmostCamera();
    if (!camera)
        return;
    // A recorder that went with its scene will never report the end of its save.
    m_IsSaving &= bool(m_currentRecorder);
    const Ref<GifRecorder> recorder = m_currentRecorder =
        m_gifRecorders.emplace_back(camera->AddComponent<GifRecorder>());
    recorder->Record();
    recorder->OnPreProcessingDone.Add(this, [this] { m_IsSaving = true; });
    // The event gives a fraction, so 0.25 is kept as 25.
    recorder->OnSaveProgress.Add(this,
                                 [this](int, float fraction) { m_Progress = fraction * 100; });
    // Holds its own recorder, because the current one may belong to another scene by the time the
    // save ends.
    recorder->OnSaved.Add(this, [this, recorder](int, std::string path) {
        m_LastFile = std::move(path);
        m_IsSaving = false;
        recorder->Record();
    });
}

void TestBotRecorder::Save(const std::string& fileName) {
    if (IsReady())
        m_currentRecorder->Save(fileName);
}

void TestBotRecorder::Pause() {
    if (IsReady())
        m_currentRecorder->Pause();
}

void TestBotRecorder::Record() {
    if (IsReady())
        m_currentRecorder->Record();
}

void TestBotRecorder::DeleteRecorders() {
    // The list is emptied before the loop, so a second call finds nothing to delete. An entry is
    // null if its recorder went with its scene.
    for (const Ref<GifRecorder>& recorder : std::exchange(m_gifRecorders, {})) {
        if (recorder)
            recorder->FlushFrames();
        Destroy(recorder);
    }
}

GifRecorder::State TestBotRecorder::GetCurrentState() const {
    return m_currentRecorder ? m_currentRecorder->GetState() : GifRecorder::State::Paused;
}

}
