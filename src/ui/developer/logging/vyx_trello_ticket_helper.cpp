/*
 * Takes a user from a hidden gesture to a posted bug report. UpdateLoop polls the gestures and
 * decides whether Draw is hooked to the GUI; Draw shows the password window, the form or a notice,
 * and their buttons change the flags that UpdateLoop reads in the next frame. Until the allowed
 * list or the right password activates the reporter, a gesture leads only to the password window;
 * after that it takes a screenshot and opens the form. Sending closes the form, and the reply
 * comes back as a notice. An empty board ID turns all of this off.
 */
#include "ui/developer/logging/vyx_trello_ticket_helper.h"

#include "core/build_info/vyx_build_info.h"
#include "engine/base/crypto.h"
#include "engine/render/rendering.h"
#include "engine/ui/immediate/gui.h"
#include "engine/web/web.h"
#include "ui/developer/logging/vyx_logging_tool_manager.h"

namespace Ui {
namespace {

constexpr double NoticeSeconds = 3;
constexpr Vector2 NoticeSize(75, 50);
constexpr float BackdropInset = 2;

void DrawBackdrop() {
    const Vector2 inset(BackdropInset, BackdropInset);
    // The inset comes off both sides: a screen of 1920 by 1080 gets a box of 1916 by 1076 at (2,
    // 2).
    Gui::Box({inset, Screen::GetSize() - inset * 2});
}

// A blank value leaves its key out of the form altogether, so the receiver sees a missing field
// and not an empty one.
void AddStringFormDataField(MultipartForm& form, std::string_view key, std::string_view value) {
    if (!value.empty())
        form.AddField(key, value, "text/plain; encoding=utf-8");
}

// Runs a step that the report can do without. A std::exception from it ends here as a warning, and
// the caller carries on; anything thrown that does not derive from that type still passes through.
template <class F>
void WarnOnFailure(std::string_view doing, F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Warning("Exception {} [{}].", doing, error.what());
    }
}

}

// The board ID and the device list are read once, here, so later changes to the asset do not
// switch the reporter on or off.
VyxTrelloTicketHelper::VyxTrelloTicketHelper(Ref<VyxLoggingToolManager> manager)
    : m_Manager(manager),
      m_DisableTrelloTicketHelper(vyxLoggingToolInfo::Instance()->m_TrelloBoardID.empty()),
      m_IsActivatedForTrelloLogs(VyxLoggingToolManager::IsMyDeviceInAllowedList()) {
    if (m_DisableTrelloTicketHelper)
        Log::Warning("Trello board ID not set, disabling.");
}

void VyxTrelloTicketHelper::UpdateLoop() {
    if (m_DisableTrelloTicketHelper)
        return;
    // Only one of the two polls runs in a frame, because both use up the same touch and stick
    // changes. While the password window is open, neither runs.
    if (m_IsActivatedForTrelloLogs) {
        if (m_Gestures.HasAskedForReport())
            StartReport();
    } else if (!m_ShowPasswordGUI && m_Gestures.HasEnteredUnlockCode()) {
        m_ShowPasswordGUI = true;
    }
    // The immediate-mode GUI costs nothing while nobody listens to it.
    Gui::OnPass.RemoveAllOf(this);
    // The hook is removed above and added afresh in each frame, so Draw is never registered twice.
    // It stays on for as long as a window or a notice is due.
    if (m_ShowPasswordGUI || m_ShowBugReportGUI || Time::RealNow() < m_ShowPopupGUIUntil)
        Gui::OnPass.Add(this, &VyxTrelloTicketHelper::Draw);
}

void VyxTrelloTicketHelper::StartReport() {
    // Clears the answers and the picture of the report before, which stay in memory after Cancel
    // or Submit.
    m_Report = {};
    // Captured before the flag is set, so that opening the form does not put it in its own
    // picture. If this fails, the picture stays empty and the form opens all the same.
    WarnOnFailure("taking screenshot",
                  [this] { m_Report.m_LastScreenshot = Rendering::Capture(); });
    m_ShowBugReportGUI = true;
}

void VyxTrelloTicketHelper::Draw() {
    if (m_ShowPasswordGUI)
        DrawPasswordPopup();
    if (m_ShowBugReportGUI)
        DrawReportForm();
    // Top right corner: on a screen 1920 wide, x is 1920 - 75 = 1845.
    if (Time::RealNow() < m_ShowPopupGUIUntil)
        Gui::Box({{float(Screen::GetWidth()) - NoticeSize.x, 0}, NoticeSize}, m_PopupGUIText);
}

void VyxTrelloTicketHelper::DrawPasswordPopup() {
    DrawBackdrop();
    Gui::Label("Please enter the password to activate the Vyx bug reporter:");
    Gui::PasswordField(m_Password);
    Gui::Row([this] {
        if (Gui::Button("Cancel"))
            m_ShowPasswordGUI = m_WasPasswordWrong = false;
        if (Gui::Button("Submit"))
            SubmitPassword();
    });
    if (m_WasPasswordWrong)
        Gui::Label("INCORRECT PASSWORD");
}

void VyxTrelloTicketHelper::SubmitPassword() {
    // The exchange empties the field whether the password is right or wrong, so each new try
    // starts blank.
    m_WasPasswordWrong = !Crypto::SecureEquals(std::exchange(m_Password, {}),
                                               vyxLoggingToolInfo::Instance()->m_Password);
    if (m_WasPasswordWrong)
        return;
    // Held only in this object, so the password is asked for again after a restart.
    m_IsActivatedForTrelloLogs = true;
    m_ShowPasswordGUI = false;
    ShowNotice("Bugs\nready!");
}

void VyxTrelloTicketHelper::DrawReportForm() {
    // Pairs each label with a pointer to the member that it edits, and the loop below lets the
    // text area write straight into the report. A new field needs an entry here and another in
    // BuildForm, or it is never sent.
    static constexpr std::pair<std::string_view, std::string Report::*> Areas[] = {
        {"Summary:", &Report::m_Summary},
        {"Reproduction Rate: (e.g 1/4)", &Report::m_ReproductionRate},
        {"Workaround:", &Report::m_Workaround},
        {"Reproduction Steps:", &Report::m_ReproductionSteps},
        {"Expected Behaviour:", &Report::m_ExpectedBehaviour},
    };
    DrawBackdrop();
    Gui::ScrollArea(m_ScrollPosition, [this] {
        Gui::Label(
            "Please fill out any of the following fields to update the bug report being sent to Trello. Note: A screenshot and log file will be automatically attached to this report.");
        Gui::Row([this] {
            Gui::Label("Card Title:");
            Gui::TextField(m_Report.m_CardTitle);
        });
        for (const auto& [label, field] : Areas) {
            Gui::Label(label);
            Gui::TextArea(m_Report.*field);
        }
        Gui::Row([this] {
            if (Gui::Button("Cancel"))
                m_ShowBugReportGUI = false;
            if (Gui::Button("Submit"))
                SendReport();
        });
    });
}

void VyxTrelloTicketHelper::SendReport() {
    // The form closes without waiting for the reply. The report itself is left as it is, since
    // BuildForm still has to read it below.
    m_ShowBugReportGUI = false;
    ShowNotice("Sending\nbug...");
    WebRequest request{.url = vyxLoggingToolInfo::Instance()->GetBaseURL() + "TrelloBugReport",
                       .method = "POST"};
    request.SetForm(BuildForm());
    Web::Send(request).WhenReplied(
        {this, [this, url = request.url](const WebReply& reply) {
             // The "Sending" notice may have run out by now, as it lasts three seconds; this one
             // starts a new period of its own.
             ShowNotice(reply.HasError() ? "Error" : "Bug\nreported!");
             if (reply.HasError())
                 Log::Warning(
                     "Error sending Logging web request to [{}] with error [{}] with response code [{}].",
                     url, reply.error, reply.status);
             else
                 Log::Info("Got new card URL of [{}].", reply.body);
         }});
}

MultipartForm VyxTrelloTicketHelper::BuildForm() const {
    const vyxLoggingToolInfo& info = *vyxLoggingToolInfo::Instance();
    const vyxBuildInfo& build = *vyxBuildInfo::Instance();
    // The pairs own their strings, so the temporary texts made here live until the loop below has
    // added them.
    const std::pair<std::string_view, std::string> fields[] = {
        {"boardID", info.m_TrelloBoardID},
        {"listName", info.m_TrelloListName},
        {"cardTitle", m_Report.m_CardTitle},
        {"summary", m_Report.m_Summary},
        {"deviceAndFirmware",
         fmt::format("{} v{} [{}]", EnumName(Application::GetPlatform()),
                     build.GetFullBuildVersion(), build.GetVersionControlRevision())},
        {"reproductionRate", m_Report.m_ReproductionRate},
        {"workaround", m_Report.m_Workaround},
        {"reproductionSteps", m_Report.m_ReproductionSteps},
        {"expectedBehaviour", m_Report.m_ExpectedBehaviour},
        {"platform", std::to_string(int(VyxLoggingToolManager::GetCurrentPlatform()))},
    };
    MultipartForm form;
    for (const auto& [key, value] : fields)
        AddStringFormDataField(form, key, value);
    // Each attachment has its own guard, so a failure with the log does not cost the screenshot,
    // nor the text fields.
    WarnOnFailure("adding log file to trello card", [&] {
        if (const std::optional<std::string> log = m_Manager->GetLogFileContents())
            form.AddFile("", ViewAsBytes(*log), "PlayerLog.txt", "text/plain; charset=utf-8");
    });
    WarnOnFailure("adding screenshot to trello card", [&] {
        if (m_Report.m_LastScreenshot)
            form.AddFile("", m_Report.m_LastScreenshot->EncodePng(), "Screenshot.png",
                         "application/octet-stream");
    });
    return form;
}

void VyxTrelloTicketHelper::ShowNotice(std::string text) {
    // A new notice replaces the one on show and restarts the clock: set at 10 and again at 12
    // seconds, it ends at 15.
    m_PopupGUIText = std::move(text);
    m_ShowPopupGUIUntil = Time::RealNow() + NoticeSeconds;
}

}
