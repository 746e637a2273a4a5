#pragma once

#include "services/clock.h"
#include "services/web/store/database.h"

namespace Services {

/// What the person who runs the services can do. It works beside a running server, from its own
/// process or another. A name that no account has throws std::runtime_error.
class Operator {
public:
    Operator(Database& database, const Clock& clock) : m_Database(database), m_Clock(clock) {}

    void SetStaff(const std::string& userName, bool isStaff);
    void SetBanned(const std::string& userName, bool isBanned);
    void SendAlert(const std::string& userName, const std::string& text);

    /// The nicknames and signatures that wait: "userName", "kind" and "text".
    ValueList ListPendingTexts();
    /// Approves the player's waiting nickname and signature; false when neither waits.
    bool ApproveTexts(const std::string& userName);
    /// Oldest first: "id", "time", "reporter", "kind", "subject", "reason" and "evidence".
    ValueList ListReports();

private:
    /// Runs a statement whose ?1 is the account's id; returns the rows changed.
    int Change(const std::string& userName, const char* sql, ValueList furtherArguments);

    Database& m_Database;
    const Clock& m_Clock;
};

}
