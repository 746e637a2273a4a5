/*
 * Runs SQL on one SQLite connection and converts between its columns and the program's Value.
 * Execute, Insert, Row and Scalar all go through Rows, which takes a prepared statement from a
 * cache, binds the arguments, collects the whole result and resets the statement for its next use.
 * Failures come out of Check as exceptions with SQLite's own message. A Transaction holds the
 * database's mutex from its start until it is committed or rolled back; the query methods take no
 * lock themselves.
 */
#include "services/web/store/database.h"

#include <sqlite3.h>

namespace Services {

namespace {

/// How long to wait for another process, such as an operator's command.
constexpr int BusyTimeoutMs = 5000;

// Indexes start at 1. SQLITE_STATIC means that SQLite keeps a pointer and makes no copy, so the
// value must outlive the stepping; Rows ensures this by holding its arguments until it returns.
int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.IsNull())
        return sqlite3_bind_null(statement, index);
    if (value.IsText()) {
        const std::string& text = value.AsText();
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    if (value.IsBytes()) {
        const Bytes& bytes = value.AsBytes();
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
    return sqlite3_bind_int64(statement, index, value.AsLong());
}

Value ReadColumn(sqlite3_stmt* statement, int column) {
    // The type must be read before the data, since fetching a column as a blob may convert it. A
    // real number has no branch of its own and comes back as text.
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    const ByteSpan bytes(data, sqlite3_column_bytes(statement, column));
    return type == SQLITE_BLOB ? Value(Bytes(bytes.begin(), bytes.end())) : Value(ToText(bytes));
}

// Turns the current row into a map from column names to values. NULL columns are left out.
Value ReadRow(sqlite3_stmt* statement) {
    ValueMap row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_NULL)
            continue;
        std::string name = sqlite3_column_name(statement, column);
        Value value = ReadColumn(statement, column);
        // SQLite has no boolean type, so a query marks such a column with a final question mark:
        // "draft?" holding 1 becomes draft with the value true.
        if (name.ends_with('?')) {
            name.pop_back();
            value = value.AsBool();
        }
        row.emplace(name, std::move(value));
    }
    return row;
}

}

Database::Database(const std::filesystem::path& file) {
    try {
        Check(sqlite3_open(file.c_str(), &m_Connection));
        // Set before the script runs, because changing the journal mode may itself have to wait
        // for a lock.
        sqlite3_busy_timeout(m_Connection, BusyTimeoutMs);
        // SQLite keeps foreign_keys per connection, so it has to be switched on at each opening.
        // With secure_delete, deleted content is overwritten with zeros.
        RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                  "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON;");
    } catch (const std::runtime_error& error) {
        // A destructor does not run when its constructor throws, so the connection is closed here.
        // SQLite wants this even after a failed open.
        sqlite3_close(m_Connection);
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
    }
}

Database::~Database() {
    // Statements go first, as sqlite3_close refuses to close a connection that still has some.
    for (const auto& [sql, statement] : m_Statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_Connection);
}

int Database::Execute(const char* sql, const ValueList& arguments) {
    Rows(sql, arguments);
    // The count belongs to the latest INSERT, UPDATE or DELETE, so it means something only after
    // one of those. Rows removed by a foreign key's cascade are not in it.
    return sqlite3_changes(m_Connection);
}

int64_t Database::Insert(const char* sql, const ValueList& arguments) {
    Rows(sql, arguments);
    // Must be read before anything else is inserted on this connection.
    return sqlite3_last_insert_rowid(m_Connection);
}

ValueList Database::Rows(const char* sql, const ValueList& arguments) {
    // The deleter resets the statement and does not finalize it, because the cache still owns it.
    // This also happens when a step throws; a statement left unfinished could hold its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql),
                                                                            sqlite3_reset);
    // A reset keeps the old bindings. Clearing them makes an argument that was not given NULL, not
    // a leftover from the last call.
    sqlite3_clear_bindings(statement.get());
    int index = 0;
    for (const Value& argument : arguments)
        Check(Bind(statement.get(), ++index, argument));

    ValueList rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(statement.get()));
    Check(result);
    return rows;
}

Value Database::Row(const char* sql, const ValueList& arguments) {
    const ValueList rows = Rows(sql, arguments);
    return rows.empty() ? Value() : rows.front();
}

Value Database::Scalar(const char* sql, const ValueList& arguments) {
    const Value row = Row(sql, arguments);
    // A NULL result leaves the row's map empty, so it looks the same as no row. Select a single
    // column, since only the map's first entry is returned.
    return row.IsNull() || row.AsMap().empty() ? Value() : row.AsMap().begin()->second;
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(m_Connection, sql.c_str(), nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // A reference into the cache, so preparing fills the entry directly. After a failure the entry
    // stays null and the next call tries again. Entries live until the database is closed.
    sqlite3_stmt*& statement = m_Statements[sql];
    if (!statement)
        Check(sqlite3_prepare_v2(m_Connection, sql, -1, &statement, nullptr));
    return statement;
}

void Database::Check(int result) const {
    // SQLITE_DONE is how a finished step reports success.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_Connection));
}

Database::Transaction::Transaction(Database& database)
    : m_Database(database), m_Lock(database.m_Mutex) {
    // IMMEDIATE claims the right to write at once, so any wait for another process happens here
    // and not halfway through. The mutex is already held by then.
    m_Database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Still owning the lock means that Commit did not finish. The result of the rollback is
    // ignored, because a destructor must not throw.
    if (m_Lock.owns_lock())
        sqlite3_exec(m_Database.m_Connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    m_Database.Execute("COMMIT");
    // Reached only if COMMIT succeeded. If it throws, the lock is still owned and the destructor
    // rolls back.
    m_Lock.unlock();
}

}
