/*
 * Sends reports of nicknames and signatures through one class, whose two instances differ in the
 * question and the request, and each remember their own reported users.
 */
#include "hub/profile/names/text_reports.h"

#include "backend/server/r2u_server_manager.h"
#include "ui/dialogs/vyx_dialog.h"

namespace Hub {

TextReports ReportNickname("Report Nickname?",
                           [](const std::string& userName, HttpServerCallback callback) {
                               R2UServerManager::ReportNickname(userName, "", callback);
                           });

TextReports ReportSignature("Report Signature?",
                            [](const std::string& userName, HttpServerCallback callback) {
                                R2UServerManager::Misc_ReportSignature(userName, callback);
                            });

bool TextReports::Report(const std::string& userName) {
    // The user is marked before the request leaves, so a second report is turned down even while
    // the first awaits its reply.
    if (!m_ReportedThisSession.insert(userName).second)
        return false;
    const auto onReply = [this, userName](const ServerRequest&, const ServerResponse& response) {
        if (!response->hasError())
            return;
        // The mark goes before the event is raised, so a listener already finds that the user can
        // be reported again.
        m_ReportedThisSession.erase(userName);
        OnReportFailed(userName);
    };
    m_Send(userName, {Forever, onReply});
    OnUserReported(userName);
    return true;
}

void TextReports::ReportWithConfirmation(const std::string& userName,
                                         const Action<bool>& callback) {
    // For a user already reported, the answer comes at once and no dialog opens.
    if (HasBeenReported(userName)) {
        callback(false);
        return;
    }
    const auto onYes = [this, userName, callback] {
        Report(userName);
        callback(true);
    };
    vyxDialog::DisplayDialog(m_Question, "Are you sure", "Yes", {Forever, onYes}, "No",
                             {Forever, [callback] { callback(false); }});
}

}
