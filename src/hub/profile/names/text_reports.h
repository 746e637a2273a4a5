#pragma once

#include "backend/requests/server_callback.h"
#include "engine/engine.h"

namespace Hub {

/// Reports one kind of other players' texts to the moderators, each player's once in a run.
class TextReports {
public:
    using Sender = void (*)(const std::string& userName, HttpServerCallback callback);

    /// Both with the user's name. After a failure the user can be reported again.
    Event<const std::string&> OnUserReported;
    Event<const std::string&> OnReportFailed;

    TextReports(std::string question, Sender send)
        : m_Question(std::move(question)), m_Send(send) {}

    bool HasBeenReported(const std::string& userName) const {
        return m_ReportedThisSession.contains(userName);
    }
    /// False, and nothing is sent, for a user who was reported before.
    bool Report(const std::string& userName);
    /// Asks the player first. The callback learns whether a report was sent.
    void ReportWithConfirmation(const std::string& userName, const Action<bool>& callback);

private:
    std::string m_Question;
    Sender m_Send;
    std::set<std::string> m_ReportedThisSession;
};

extern TextReports ReportNickname;
extern TextReports ReportSignature;

}
