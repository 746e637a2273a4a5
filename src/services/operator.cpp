/*
 * Carries out account changes and listings straight on the database. Changes go through Change,
 * which turns the player's name into an account id and runs the caller's statement with it. The
 * listings only read, so their transactions end without a commit.
 */
#include "services/operator.h"

namespace Services {

void Operator::SetStaff(const std::string& userName, bool isStaff) {
    Change(userName, "UPDATE accounts SET is_staff = ?2 WHERE id = ?1", {isStaff});
}

void Operator::SetBanned(const std::string& userName, bool isBanned) {
    Change(userName, "UPDATE accounts SET is_banned = ?2 WHERE id = ?1", {isBanned});
}

void Operator::SendAlert(const std::string& userName, const std::string& text) {
    Change(userName, "INSERT INTO alerts (account, text, posted_at) VALUES (?1, ?2, ?3)",
           {text, m_Clock.NowMs()});
}

ValueList Operator::ListPendingTexts() {
    const Database::Transaction transaction(m_Database);
    return m_Database.Rows("SELECT name AS userName, kind, pending AS text FROM profile_texts "
                           "JOIN accounts ON id = account WHERE pending NOTNULL ORDER BY name");
}

bool Operator::ApproveTexts(const std::string& userName) {
    // Without the NOTNULL test, a row with nothing waiting would have its approved text
    // overwritten by NULL and count as changed.
    return Change(userName,
                  "UPDATE profile_texts SET approved = pending, pending = NULL "
                  "WHERE account = ?1 AND pending NOTNULL",
                  {}) > 0;
}

ValueList Operator::ListReports() {
    const Database::Transaction transaction(m_Database);
    // 'unixepoch' takes seconds, so the milliseconds in made_at are divided first.
    return m_Database.Rows(
        "SELECT r.id, datetime(made_at / 1000, 'unixepoch') AS time, a.name AS reporter, kind, "
        "subject, reason, evidence FROM reports r JOIN accounts a ON a.id = reporter ORDER BY r.id");
}

int Operator::Change(const std::string& userName, const char* sql, ValueList furtherArguments) {
    // Lookup and write share one transaction, so the id still belongs to that name when the
    // statement runs.
    Database::Transaction transaction(m_Database);
    const Value account = m_Database.Scalar("SELECT id FROM accounts WHERE name = ?", {userName});
    if (account.IsNull())
        throw std::runtime_error(fmt::format("There is no player named {}", userName));
    // The id must come first to bind to ?1: SendAlert's {text, now} becomes {id, text, now}.
    furtherArguments.insert(furtherArguments.begin(), account);
    const int changed = m_Database.Execute(sql, furtherArguments);
    transaction.Commit();
    return changed;
}

}
