/*
 * Measures the average frame rate over windows of time and posts the samples as JSON. UpdateLoop
 * counts frames until a window is full; recorded and skipped windows alternate, and a scene load
 * or a new label starts over with a skipped one. The details of the session are gathered once, in
 * the constructor, and go out with each batch. On a device outside the allowed list nothing is
 * counted or sent.
 */
#include "ui/developer/logging/vyx_frame_rate_logger_helper.h"

#include "core/build_info/vyx_build_info.h"
#include "core/developer_build.h"
#include "engine/base/guid.h"
#include "engine/platform/device_info.h"
#include "engine/web/web.h"
#include "ui/developer/logging/vyx_logging_tool_manager.h"

LUM_DESCRIBE_RECORD(Ui::SingleFrameLogData,
                    Fields(m_Date, m_FPS, m_PrimaryScene, m_AllScenes, m_CustomState))
LUM_DESCRIBE_RECORD(Ui::FrameLogDataCollection,
                    Fields(m_SessionGUID, m_GameName, m_BuildVersion, m_GitRevision, m_DeviceModel,
                           m_DeviceGUID, m_Platform, m_IsDevBuild, m_FrameLogData))

namespace Ui {
namespace {

constexpr size_t SamplesInUpload = 12;

}

VyxFrameRateLoggerHelper::VyxFrameRateLoggerHelper()
    : m_IsActivatedForFrameRateChecks(VyxLoggingToolManager::IsMyDeviceInAllowedList()) {
    if (!m_IsActivatedForFrameRateChecks)
        return;
    const vyxBuildInfo& build = *vyxBuildInfo::Instance();
    // Values match the fields by position, so their order has to follow the struct. The sample
    // list gets no value and starts empty.
    m_FrameLogDataCollection = {Guid::New().ToString(),
                                build.GetProductName(),
                                build.GetFullBuildVersion(),
                                build.GetVersionControlRevision(),
                                DeviceInfo::GetModel(),
                                DeviceInfo::GetIdentifier(),
                                int(VyxLoggingToolManager::GetCurrentPlatform()),
                                IsDeveloperBuild()};
    // Without this, a window could mix the frames of two scenes and be filed under the later one.
    Scenes::OnLoaded.Add(this, &VyxFrameRateLoggerHelper::ClearFPSTracking);
}

void VyxFrameRateLoggerHelper::UpdateLoop() {
    if (!m_IsActivatedForFrameRateChecks)
        return;
    ++m_NumFramesTicked;
    m_FrameRateCheckTimer += Time::UnscaledDelta();
    if (m_FrameRateCheckTimer < FRAME_RATE_CHECK_FREQUENCY)
        return;
    // Copied first, because ClearFPSTracking sets the flag to true. One window of 7.5 seconds in
    // two is recorded, so samples come about 15 seconds apart.
    const bool wasSkipped = m_SkipNextLog;
    if (!wasSkipped)
        RecordSample();
    ClearFPSTracking();
    m_SkipNextLog = !wasSkipped;
}

void VyxFrameRateLoggerHelper::ClearFPSTracking() {
    m_SkipNextLog = true;
    m_FrameRateCheckTimer = 0;
    m_NumFramesTicked = 0;
}

void VyxFrameRateLoggerHelper::SetCustomState(std::string text) {
    m_CustomState = std::move(text);
    ClearFPSTracking();
}

void VyxFrameRateLoggerHelper::RecordSample() {
    std::string allScenes;
    for (const Ref<Scene>& scene : Scenes::GetLoaded())
        allScenes += scene->GetName() + ",";
    std::vector<SingleFrameLogData>& samples = m_FrameLogDataCollection.m_FrameLogData;
    // Divides by the time that really passed, which slightly exceeds the window: 456 frames in 7.6
    // seconds give 60. The counters must not be cleared before this.
    samples.push_back({Time::LocalNow(), float(m_NumFramesTicked / m_FrameRateCheckTimer),
                       Scenes::GetActive()->GetName(), allScenes, m_CustomState});
    // Twelve samples take about three minutes. They are dropped without waiting for the reply, so
    // a batch is posted once, whatever its outcome.
    if (samples.size() >= SamplesInUpload) {
        Upload();
        samples.clear();
    }
}

void VyxFrameRateLoggerHelper::Upload() const {
    WebRequest request{.url =
                           vyxLoggingToolInfo::Instance()->GetBaseURL() + FRAME_LOG_DATA_URL_PATH,
                       .method = "POST"};
    request.SetBody(ToJson(m_FrameLogDataCollection, JsonStyle::General), "application/json");
    // The handler holds a copy of the address and nothing of the logger.
    Web::Send(request).WhenReplied(
        {Forever, [url = request.url](const WebReply& reply) {
             if (reply.HasError())
                 Log::Warning(
                     "Error sending Frame Data web request to [{}] with error [{}] with response code [{}].",
                     url, reply.error, reply.status);
             else
                 Log::Info("Successfully sent frame data web request to the sever.");
         }});
}

}
