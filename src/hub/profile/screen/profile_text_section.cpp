/*
 * Shows and edits one moderated text of a player, the nickname or the signature, and runs the
 * popup that reports a player. The flag m_IsNickname picks the model's text, its pending mark, the
 * reports and the wording, so one class serves both texts. Open must come first, because the other
 * steps read the model it stores. An edit goes from Edit through Save or Clear to Send, and OnSent
 * changes the model only after a success. The popup works apart from this: DisplayReport stores a
 * name and a callback, which SubmitReport or CancelReport then uses.
 */
#include "hub/profile/screen/profile_text_section.h"

#include "backend/login/login_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/profile/local_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/names/signature_manager.h"
#include "hub/profile/names/text_reports.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::ProfileTextSection, Engine::Behaviour,
             Fields(m_IsNickname, m_Text, m_EmptyHint, m_EditButton, m_RulesButton, m_PendingLabel,
                    m_ReportButton, m_ReportedObject, m_EditPopup, m_LoadingOverlay, m_InputField),
             Methods(Edit, Save, Clear, CloseEditor, Close, Report))
LUM_DESCRIBE(Hub::Play_PlayerProfile_ReportPlayer, Engine::Behaviour, Fields(m_Input, m_Header),
             Methods(SubmitReport, CancelReport, Close))

namespace Hub {

namespace {

// Held in memory and shared by all instances of the popup, so it starts empty with each run of the
// program.
std::set<std::string> m_ReportedThisSession;

}

// Returns a reference into the model, which lets OnSent assign through it as well as read.
ModeratedText& ProfileTextSection::GetModelText() const {
    return m_IsNickname ? m_Model->Nickname : m_Model->Signature;
}

bool& ProfileTextSection::GetModelPending() const {
    return m_IsNickname ? m_Model->NicknamePendingApproval : m_Model->SignaturePendingApproval;
}

TextReports& ProfileTextSection::GetReports() const {
    return m_IsNickname ? ReportNickname : ReportSignature;
}

void ProfileTextSection::Open(std::shared_ptr<PlayerProfileUserModel> model) {
    // The model is null only before the first Open, so the listener is added once, however many
    // profiles are shown later.
    if (!m_Model)
        GetReports().OnReportFailed.Add(this, [this](const std::string&) { ShowReportState(); });
    m_Model = std::move(model);
    m_RulesButton->SetActive(IsLocalPlayerName(m_Model->Username));
    // An editor left open for the previous model must not stay up over the new one.
    CloseEditor();
    ShowReportState();
    Refresh();
}

void ProfileTextSection::Refresh() {
    const bool isLoaded = m_IsNickname ? m_Model->IsNicknameLoaded : m_Model->IsSignatureLoaded;
    m_PendingLabel->SetActive(GetModelPending());
    // Set before ShowText, whose hint mentions the pencil only when this button is active.
    m_EditButton->SetActive(IsLocalPlayerName(m_Model->Username) && LoginManager::IsOnline() &&
                            !GetModelPending());
    // Three cases: a text is shown as it is; no text after loading becomes empty and brings up the
    // hint; no text before loading shows "Loading".
    ShowText(GetModelText().value_or(isLoaded ? "" : "Loading"));
}

void ProfileTextSection::ShowText(const std::string& text) {
    m_Text->SetText(text);
    if (!m_EmptyHint)
        return;
    m_EmptyHint->GetObject()->SetActive(text.empty());
    const char* word = m_IsNickname ? "nickname" : "signature";
    m_EmptyHint->SetText(m_EditButton->IsActiveSelf()
                             ? fmt::format("No {} yet. Tap the pencil to write one!", word)
                             : fmt::format("No {} yet.", word));
}

// The local player sees neither object. For another player exactly one shows: the button before a
// report, the mark after it.
void ProfileTextSection::ShowReportState() {
    const bool isOther = !IsLocalPlayerName(m_Model->Username);
    const bool isReported = GetReports().HasBeenReported(m_Model->Username);
    m_ReportButton->SetActive(isOther && !isReported);
    m_ReportedObject->SetActive(isOther && isReported);
}

void ProfileTextSection::Edit() {
    if (!IsLocalPlayerName(m_Model->Username))
        return;
    m_EditPopup->SetActive(true);
    // A missing text counts as empty, the same fallback Close uses, so an untouched editor does
    // not count as changed.
    m_InputField->SetText(GetModelText().value_or(""));
}

void ProfileTextSection::CloseEditor() {
    m_LoadingOverlay->SetActive(false);
    m_EditPopup->SetActive(false);
}

void ProfileTextSection::Close() {
    const bool changed = m_InputField->GetText() != GetModelText().value_or("");
    vyxDialog::AskBeforeLeaving(
        changed, m_IsNickname ? "Stop changing your nickname?" : "Stop changing your signature?",
        "What you wrote will be lost.", "Keep writing", {this, [this] { CloseEditor(); }});
}

void ProfileTextSection::Save() {
    Send(m_InputField->GetText(), false);
}

void ProfileTextSection::Clear() {
    // The field is emptied too, so if the request fails the open editor matches what was sent.
    m_InputField->SetText("");
    Send("", true);
}

// Saving an empty field also sends an empty text, so the flag is needed to tell a clearing from a
// save when the answer comes. The overlay stays up until OnSent.
void ProfileTextSection::Send(const std::string& text, bool isClearing) {
    m_LoadingOverlay->SetActive(true);
    const auto onSent = [this, isClearing](const std::string& sent, bool succeeded) {
        OnSent(sent, succeeded, isClearing);
    };
    (m_IsNickname ? NicknameManager::SetLocalNickname
                  : SignatureManager::SetLocalSignature)(text, {this, onSent});
}

void ProfileTextSection::OnSent(const std::string& text, bool succeeded, bool isClearing) {
    const char* word = m_IsNickname ? "nickname" : "signature";
    m_LoadingOverlay->SetActive(false);
    // On failure the model is left alone and the editor stays open with its words, ready for
    // another try.
    if (!succeeded)
        return vyxDialog::DisplayDialog(
            "Error",
            fmt::format("We had trouble {} your {}.", isClearing ? "clearing" : "updating", word));
    // Open may have switched to another player's model while the request was under way; the local
    // player's text must not be written into that one.
    if (IsLocalPlayerName(m_Model->Username)) {
        GetModelText() = text;
        GetModelPending() = true;
        m_PendingLabel->SetActive(true);
        ShowText(text);
    }
    CloseEditor();
    if (isClearing)
        return vyxDialog::DisplayDialog("Nickname Cleared!", "Your nickname has been cleared.");
    vyxDialog::DisplayDialog(
        m_IsNickname ? "Nickname Sent!" : "Signature Sent!",
        fmt::format("Your {} has been submitted, and is currently awaiting moderation.", word));
    // A failure or a clearing has returned by now, so neither counts towards the trophy.
    if (m_IsNickname)
        TrophyProgress::Add("NAME_CREATE");
}

void ProfileTextSection::Report() {
    // The callback ignores its argument and reads the report state afresh, which is right for both
    // a sent and a cancelled report.
    if (!IsLocalPlayerName(m_Model->Username))
        GetReports().ReportWithConfirmation(m_Model->Username,
                                            {this, [this](bool) { ShowReportState(); }});
}

bool Play_PlayerProfile_ReportPlayer::HasBeenReported(const std::string& name) {
    return m_ReportedThisSession.contains(name);
}

void Play_PlayerProfile_ReportPlayer::DisplayReport(const std::string& name,
                                                    const Action<bool>& callback) {
    // Returns without calling the callback, so a caller must not wait for an answer in this case.
    if (HasBeenReported(name))
        return;
    m_currentUsername = name;
    m_currentCallback = callback;
    GetObject()->SetActive(true);
    m_Input->SetText("");
    m_Header->SetText("Report " + name);
}

void Play_PlayerProfile_ReportPlayer::SubmitReport() {
    const std::string& name = m_currentUsername;
    Log::Info("Submitted report on user {} with reason: {}", name, m_Input->GetText());
    // Entered before the server replies, so the popup cannot be opened again for this player in
    // the meantime.
    m_ReportedThisSession.insert(name);
    // Captures a copy of the name, since m_currentUsername may belong to another report by the
    // time the reply comes. It does not use the popup itself.
    const auto onReply = [name](const ServerRequest&, const ServerResponse& response) {
        Log::Info("{}", response->Body);
        if (!response->hasError())
            return;
        // Removed before the event is raised, so listeners that ask HasBeenReported already get
        // false.
        m_ReportedThisSession.erase(name);
        OnReportFailed();
    };
    R2UServerManager::Misc_ReportPlayer(name, m_Input->GetText(), {Forever, onReply});
    // True means that the report was sent, not that the server accepted it; a later failure is
    // told through OnReportFailed.
    m_currentCallback(true);
    GetObject()->SetActive(false);
}

void Play_PlayerProfile_ReportPlayer::CancelReport() {
    Log::Info("Cancelled report on user {}", m_currentUsername);
    m_currentCallback(false);
    GetObject()->SetActive(false);
}

void Play_PlayerProfile_ReportPlayer::Close() {
    // A reason of spaces alone counts as nothing written, so it does not call for the question.
    vyxDialog::AskBeforeLeaving(!Strings::IsBlank(m_Input->GetText()), "Stop your report?",
                                "What you wrote will be lost.", "Keep writing",
                                {this, [this] { CancelReport(); }});
}

}
