#pragma once

#include "engine/engine.h"

namespace Ui {

struct SingleFrameLogData {
    DateTime m_Date;
    float m_FPS = 0;
    std::string m_PrimaryScene;
    /// Each name is followed by a comma.
    std::string m_AllScenes;
    std::string m_CustomState;

    LUM_RECORD(SingleFrameLogData)
};

struct FrameLogDataCollection {
    std::string m_SessionGUID;
    std::string m_GameName;
    std::string m_BuildVersion;
    std::string m_GitRevision;
    std::string m_DeviceModel;
    std::string m_DeviceGUID;
    int m_Platform = 0;
    bool m_IsDevBuild = false;
    std::vector<SingleFrameLogData> m_FrameLogData;

    LUM_RECORD(FrameLogDataCollection)
};

/// On listed devices, samples the frame rate in every other window of time, and sends the samples
/// to the logging server by the dozen.
class VyxFrameRateLoggerHelper : public Tracked {
public:
    static constexpr const char* FRAME_LOG_DATA_URL_PATH = "FrameLogData";
    static constexpr float FRAME_RATE_CHECK_FREQUENCY = 7.5f;

    VyxFrameRateLoggerHelper();

    void UpdateLoop();
    /// Starts measuring again, with a window that is skipped.
    void ClearFPSTracking();
    /// Labels the samples that follow.
    void SetCustomState(std::string text);

private:
    void RecordSample();
    void Upload() const;

    bool m_IsActivatedForFrameRateChecks;
    double m_FrameRateCheckTimer = 0;
    int m_NumFramesTicked = 0;
    bool m_SkipNextLog = true;
    std::string m_CustomState;
    FrameLogDataCollection m_FrameLogDataCollection;
};

}
