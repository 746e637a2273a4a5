/*
 * Declares an object that is driven by a manager's frame loop, by GUI passes and by web replies.
 * The flags decide what is drawn, and the report collects what is typed until it is sent.
 */
#pragma once

#include "engine/render/picture/picture.h"
#include "engine/web/web_request.h"
#include "ui/developer/logging/secret_gestures.h"

namespace Ui {

class VyxLoggingToolManager;

/// The bug reporter: behind a hidden code and a password, a form that goes to the logging server
/// with the log and a screenshot.
class VyxTrelloTicketHelper : public Tracked {
public:
    explicit VyxTrelloTicketHelper(Ref<VyxLoggingToolManager> manager);

    void UpdateLoop();
    // Draw stays hooked until the next UpdateLoop, but has nothing left to show except a running
    // notice.
    void HideScreens() { m_ShowPasswordGUI = m_ShowBugReportGUI = false; }

private:
    struct Report {
        std::string m_CardTitle;
        std::string m_Summary;
        std::string m_ReproductionRate;
        std::string m_Workaround;
        std::string m_ReproductionSteps;
        std::string m_ExpectedBehaviour;
        // Empty when the capture failed; the report then goes out without a picture.
        std::optional<Picture> m_LastScreenshot;
    };

    void StartReport();
    void Draw();
    void DrawPasswordPopup();
    void SubmitPassword();
    void DrawReportForm();
    void SendReport();
    MultipartForm BuildForm() const;
    void ShowNotice(std::string text);

    Ref<VyxLoggingToolManager> m_Manager;
    SecretGestures m_Gestures;
    bool m_DisableTrelloTicketHelper = false;
    // Set by the allowed list or the right password, and not cleared afterwards.
    bool m_IsActivatedForTrelloLogs = false;
    bool m_ShowPasswordGUI = false;
    bool m_ShowBugReportGUI = false;
    std::string m_Password;
    bool m_WasPasswordWrong = false;
    Report m_Report;
    Vector2 m_ScrollPosition;
    // Compared with Time::RealNow; the initial 0 shows nothing.
    double m_ShowPopupGUIUntil = 0;
    std::string m_PopupGUIText;
};

}
