#pragma once

#include "engine/base/value.h"

#include <filesystem>
#include <mutex>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Services {

using namespace Engine;

/// The SQLite file of the web API. Use it only while holding a `Transaction`.
///
/// Statements are literals and take their values as bound arguments (`?` or `?1`). A row is a map
/// from column name to value, ready to be sent as JSON: NULL columns are left out, and a column
/// named "x?" gives the boolean "x".
class Database {
public:
    /// Opens or makes the file. Throws std::runtime_error, as every call does when SQLite fails.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Returns the number of rows changed.
    int Execute(const char* sql, const ValueList& arguments = {});
    /// Returns the new row's id.
    int64_t Insert(const char* sql, const ValueList& arguments);
    ValueList Rows(const char* sql, const ValueList& arguments = {});
    /// The first row; null when there is none.
    Value Row(const char* sql, const ValueList& arguments = {});
    /// The first column of the first row; null when there is none.
    Value Scalar(const char* sql, const ValueList& arguments = {});
    bool Any(const char* sql, const ValueList& arguments) { return !Row(sql, arguments).IsNull(); }
    void RunScript(const std::string& sql);

    /// Keeps other threads and processes out, and undoes its changes unless they are committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& m_Database;
        std::unique_lock<std::mutex> m_Lock;
    };

private:
    sqlite3_stmt* Prepare(const char* sql);
    void Check(int result) const;

    sqlite3* m_Connection = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
    std::mutex m_Mutex;
};

}
