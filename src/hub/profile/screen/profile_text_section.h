#pragma once

#include "hub/profile/profile_records.h"

namespace Engine {
class InputField;
class Text;
}

namespace Hub {

class TextReports;

/// The nickname or the signature on the profile page: its owner edits it, others may report it.
class ProfileTextSection : public Behaviour {
public:
    void Open(std::shared_ptr<PlayerProfileUserModel> model);
    /// Shows what the model has now.
    void Refresh();

    void Edit();
    void Save();
    void Clear();
    void CloseEditor();
    /// The editor's close button, and Escape: asks first when the words were changed.
    void Close();
    void Report();

private:
    ModeratedText& GetModelText() const;
    bool& GetModelPending() const;
    TextReports& GetReports() const;
    void Send(const std::string& text, bool isClearing);
    void OnSent(const std::string& text, bool succeeded, bool isClearing);
    void ShowReportState();
    /// With nothing written, the hint says so instead of a blank card.
    void ShowText(const std::string& text);

    bool m_IsNickname = false;
    Ref<Text> m_Text;
    Ref<Text> m_EmptyHint;
    Ref<SceneObject> m_EditButton, m_RulesButton, m_PendingLabel;
    Ref<SceneObject> m_ReportButton, m_ReportedObject;
    Ref<SceneObject> m_EditPopup, m_LoadingOverlay;
    Ref<InputField> m_InputField;

    std::shared_ptr<PlayerProfileUserModel> m_Model;

    LUM_TYPE(ProfileTextSection)
};

/// The popup that reports a player's conduct, each player's once in a run.
class Play_PlayerProfile_ReportPlayer : public Behaviour {
public:
    /// After a failure the player can be reported again.
    [[clang::no_destroy]] static inline constinit Event<> OnReportFailed;

    static bool HasBeenReported(const std::string& name);

    /// The callback learns whether a report was sent. Nothing happens for a reported player.
    void DisplayReport(const std::string& name, const Action<bool>& callback);
    void SubmitReport();
    void CancelReport();
    /// Its close button, and Escape: cancels, asking first when a reason is written.
    void Close();

private:
    Ref<InputField> m_Input;
    Ref<Text> m_Header;

    std::string m_currentUsername;
    Action<bool> m_currentCallback;

    LUM_TYPE(Play_PlayerProfile_ReportPlayer)
};

}
