#pragma once

#include "backend/models/reading_models.h"
#include "engine/engine.h"
#include "engine/render/picture/picture.h"

namespace Engine {
class Camera;
class Text;
}

namespace Hub {

/// A summer's reading figures, April to September, worked out from its check-ins.
struct ReadingReportFigures {
    static constexpr int FirstMonth = 4;
    static constexpr int Months = 6;

    std::array<int, Months> longestStreak{}, checkIns{}, books{}, minutes{};
    int bestStreak = 0, totalCheckIns = 0, totalBooks = 0, totalMinutes = 0;

    /// The check-ins come newest first. Those outside the summer, or with a date that cannot be
    /// read, count nowhere.
    static ReadingReportFigures From(const std::vector<SRCCheckinReportData>& checkIns);
};

/// Renders the reading report, a picture of the player's summer of reading, with a camera of its
/// own.
class SummerReading_PDFMaker : public Behaviour {
public:
    static constexpr int ScreenshotWidth = 2480;
    static constexpr int ScreenshotHeight = 3508;

    /// The four figures of one block of the report.
    struct SummerReadingInfoArea {
        Ref<Text> ReadingStreak, CheckIns, BooksDonated, TotalMinutesRead;

        LUM_RECORD(SummerReadingInfoArea)
    };

    void Initialise(const std::vector<SRCCheckinReportData>& a_Checkins);
    /// Calls back after the end of the frame with the picture, which then belongs to the receiver.
    void TakeRender(Action<Picture> a_OnFinished);

private:
    Routine Render();

    Ref<Camera> m_PDFCamera;
    SummerReadingInfoArea m_Totals;
    std::vector<SummerReadingInfoArea> m_MonthData;

    Action<Picture> m_OnFinished;

    LUM_TYPE(SummerReading_PDFMaker)
};

}
