/*
 * Turns a player's check-ins into a reading report picture and shares it. The button on the
 * check-in screen requests the records, ReadingReportFigures::From adds them up by month and
 * overall, and the PDF maker writes the figures into its texts and renders them through its
 * camera. The maker is created when records arrive and lives until the closing dialog is answered.
 * Each way out, whether guest, failed request or finished picture, has to hide the panel and
 * spinner that the button brought up.
 */
#include "hub/summer_reading/reading_report.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/reading_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/summer_reading/check_in_screen.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE_RECORD(Hub::SummerReading_PDFMaker::SummerReadingInfoArea,
                    Fields(ReadingStreak, CheckIns, BooksDonated, TotalMinutesRead))
LUM_DESCRIBE(Hub::SummerReading_PDFMaker, Engine::Behaviour,
             Fields(m_PDFCamera, m_Totals, m_MonthData))

namespace Hub {

namespace {

/// Two days: a check-in at least this long after the last one starts a new run.
constexpr int64_t RunBreakHours = 48;
constexpr const char* ReportTitle = "Reading Report";

// Only 1 takes the singular, so zero reads "0 Days". The format is picked at run time, which means
// a wrong placeholder fails when the text is made, not when it is compiled.
std::string Counted(int count, std::string_view singular, std::string_view plural) {
    return fmt::format(fmt::runtime(count == 1 ? singular : plural), count);
}

}

ReadingReportFigures ReadingReportFigures::From(const std::vector<SRCCheckinReportData>& records) {
    ReadingReportFigures figures;
    std::optional<DateTime> last;
    std::optional<int> previousMonth;
    int monthRun = 0, run = 0;
    // Walks from the back, because the run logic needs the oldest check-in first; the records are
    // expected newest first.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::optional<DateTime> time = DateTime::TryParse(record->checkinDate);
        // Skipped records, here and below, leave last and the runs untouched, so they neither
        // extend a run nor break one.
        if (!time)
            continue;
        const int m = time->GetMonth() - FirstMonth;
        if (m < 0 || m >= Months)
            continue;
        // After a check-in on Monday at 20:00, one on Wednesday at 19:59 continues the run and one
        // at 20:00 starts a new one.
        if (!last || *time >= *last + TimeSpan::FromHours(RunBreakHours)) {
            monthRun = run = 1;
            last = time;
        } else {
            last = time;
            // Two counts go side by side: monthRun starts over in a new month, run carries on.
            // Three linked check-ins in one month and two in the next give monthly streaks of 3
            // and 2, but a best streak of 5.
            monthRun = previousMonth == m ? monthRun + 1 : 1;
            ++run;
            // Every second check-in of a run earns a book, credited to the month of that check-in.
            // A run of 5 gives 2 books, at the second and the fourth; a break loses the odd one.
            if (run % 2 == 0) {
                ++figures.books[m];
                ++figures.totalBooks;
            }
        }
        // A check-in on its own is a streak of one day, as the check-in screen counts it.
        figures.longestStreak[m] = std::max(figures.longestStreak[m], monthRun);
        figures.bestStreak = std::max(figures.bestStreak, run);
        figures.minutes[m] += record->minutesRead;
        figures.totalMinutes += record->minutesRead;
        ++figures.checkIns[m];
        ++figures.totalCheckIns;
        previousMonth = m;
    }
    return figures;
}

void SummerReading_PDFMaker::Initialise(const std::vector<SRCCheckinReportData>& a_Checkins) {
    const ReadingReportFigures figures = ReadingReportFigures::From(a_Checkins);
    // Stops at the shorter of the two, so the screen may have fewer areas than there are months.
    // The totals below still cover all months.
    for (size_t k = 0; k < m_MonthData.size() && k < ReadingReportFigures::Months; ++k) {
        const SummerReadingInfoArea& area = m_MonthData[k];
        area.ReadingStreak->SetText(Counted(figures.longestStreak[k],
                                            "Longest Reading Streak: {} Day",
                                            "Longest Reading Streak: {} Days"));
        area.CheckIns->SetText(
            Counted(figures.checkIns[k], "Total Check-Ins: {} Day", "Total Check-Ins: {} Days"));
        area.BooksDonated->SetText(
            Counted(figures.books[k], "Books Donated: {} Book", "Books Donated: {} Books"));
        area.TotalMinutesRead->SetText(Counted(figures.minutes[k], "Total Minutes Read: {} Minute",
                                               "Total Minutes Read: {} Minutes"));
    }
    m_Totals.ReadingStreak->SetText(Counted(figures.bestStreak, "{} Day", "{} Days"));
    m_Totals.CheckIns->SetText(Counted(figures.totalCheckIns, "{} Day", "{} Days"));
    m_Totals.BooksDonated->SetText(Counted(figures.totalBooks, "{} Book", "{} Books"));
    m_Totals.TotalMinutesRead->SetText(Counted(figures.totalMinutes, "{} Minute", "{} Minutes"));
}

void SummerReading_PDFMaker::TakeRender(Action<Picture> a_OnFinished) {
    m_OnFinished = std::move(a_OnFinished);
    StartRoutine(Render());
}

Routine SummerReading_PDFMaker::Render() {
    // The texts were set earlier in the same frame, so the render waits until that frame is over.
    co_await EndOfFrame();
    Picture picture = m_PDFCamera->RenderToPicture(ScreenshotWidth, ScreenshotHeight);
    // Empties m_OnFinished before the call, so the callback may ask for another render without its
    // new callback being wiped afterwards.
    std::exchange(m_OnFinished, {})(std::move(picture));
}

// The reading report tab of the check-in screen

void Play_SummerReadingCheckIn::HideReportPanel() {
    m_PDFLoadingSpinner->SetActive(false);
    m_PDFPanel->SetActive(false);
}

void Play_SummerReadingCheckIn::DownloadPDFButton() {
    m_PDFPanel->SetActive(true);
    m_PDFLoadingSpinner->SetActive(true);
    // Guests get the invitation without any request being sent.
    if (LoginManager::IsGuestAccount()) {
        HideReportPanel();
        vyxDialog::DisplayDialog(
            ReportTitle, "Sign in up for a full account to get your reading report!", "Okay", {});
        return;
    }
    R2UServerManager::SRC_GetCheckins({this, &Play_SummerReadingCheckIn::OnCheckinsForReport});
}

void Play_SummerReadingCheckIn::OnCheckinsForReport(const ServerRequest&,
                                                    const ServerResponse& response) {
    const auto* reply = response ? response->As<HttpServerResponse_SRC_GetCheckins>() : nullptr;
    if (!reply) {
        HideReportPanel();
        vyxDialog::DisplayDialog(ReportTitle, "Network Error. Try again later", "Okay", {});
        return;
    }
    // A maker is still there if the last report's dialog has not been answered; it is filled again
    // instead of making a second one.
    if (!m_PDFMaker)
        m_PDFMaker = Instantiate<SummerReading_PDFMaker>(m_PDFMakerTemplate);
    m_PDFMaker->Initialise(reply->SRCCheckinData);
    m_PDFMaker->TakeRender({this, &Play_SummerReadingCheckIn::OnReportRendered});
}

void Play_SummerReadingCheckIn::OnReportRendered(Picture picture) {
    HideReportPanel();
    // Counts a finished picture, before sharing begins, so it says nothing about whether the
    // player went on to share it.
    AdobeAnalyticsActions::OnSRCReportDownloaded();
    vyxDialog::DisplayDialog(ReportTitle, "Reading Report Done", "Okay",
                             {this, &Play_SummerReadingCheckIn::ForgetReport});
    Log::Info("[Play_SummerReadingCheckIn] Attempting to share Reading Report");
    HelperFunctions::ShareReadingReportTexture(picture);
}

void Play_SummerReadingCheckIn::ForgetReport() {
    if (m_PDFMaker)
        DestroyNow(m_PDFMaker->GetObject());
    // Clearing the reference makes the next report create a new maker instead of using the
    // destroyed one.
    m_PDFMaker = {};
}

}
