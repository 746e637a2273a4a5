/*
 * Lays down the SQLite tables, indexes and views of the web API, once per database file.
 * CreateTables compares the version number that SQLite keeps in the file with SchemaVersion, and
 * runs the script for a file with a lower number. The caller holds the transaction, so the tables,
 * the version number and whatever is seeded after them are committed or undone together. Foreign
 * keys tie rows to accounts, circles and posts, so that deleting one of those takes along what
 * hangs on it.
 */
#include "services/web/store/schema.h"

namespace Services {

namespace {

// Raise this with a change to the script below, since a file that already carries the number is
// left as it is. A raise also needs an upgrade step in CreateTables: with 2 here, a file of
// version 1 would go on to the CREATE TABLE statements, which fail on tables that exist. Column
// order matters too, because the seeder fills profile_texts, reading_profiles, likes and votes by
// position, without naming columns.
constexpr int SchemaVersion = 1;

// Times are Unix milliseconds. All that a player owns goes when the account does, and the ids of
// deleted accounts, circles and posts are never given out again.
constexpr const char* Tables = R"(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT COLLATE NOCASE,
    password_hash TEXT,                          -- NULL: nobody can sign in
    password_version INTEGER NOT NULL DEFAULT 0, -- tokens of an earlier password are refused
    is_staff INTEGER NOT NULL DEFAULT 0,
    is_banned INTEGER NOT NULL DEFAULT 0,
    tokens INTEGER NOT NULL DEFAULT 0);
CREATE TABLE password_resets (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    code_digest TEXT NOT NULL,
    expires_at INTEGER NOT NULL);
CREATE TABLE newsletter_subscriptions (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    email TEXT NOT NULL,
    parent_email TEXT NOT NULL);
CREATE TABLE attributes (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    brand TEXT NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    value TEXT NOT NULL,
    visibility INTEGER NOT NULL,
    saved_at INTEGER NOT NULL,
    PRIMARY KEY (account, brand, name));
CREATE TABLE alerts (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    text TEXT NOT NULL,
    posted_at INTEGER NOT NULL,
    read_at INTEGER);
CREATE TABLE profile_texts (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind TEXT NOT NULL,                          -- 'nickname' or 'signature'
    approved TEXT,
    pending TEXT,
    PRIMARY KEY (account, kind));
CREATE TABLE relations (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    status TEXT NOT NULL,                        -- 'Requested', 'Friend' (both ways) or 'Blocked'
    since INTEGER NOT NULL,
    PRIMARY KEY (account, other));
CREATE INDEX relations_by_other ON relations (other);
CREATE TABLE scores (
    brand TEXT NOT NULL,
    board TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    score INTEGER NOT NULL,
    scored_at INTEGER NOT NULL,
    PRIMARY KEY (brand, board, account));
CREATE TABLE reading_profiles (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    has_consented INTEGER NOT NULL);
CREATE TABLE checkins (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    day INTEGER NOT NULL,                        -- days since 1970, UTC
    made_at INTEGER NOT NULL,
    title TEXT NOT NULL,
    minutes INTEGER NOT NULL,
    streak INTEGER NOT NULL,                     -- days in a row, this one included
    UNIQUE (account, day));
-- Every second check-in of a streak donates a book.
CREATE VIEW readers AS
    SELECT p.account, a.name, p.has_consented,
           count(c.id) AS checkins,
           coalesce(sum(c.minutes), 0) AS minutes,
           coalesce(sum(c.streak % 2 = 0), 0) AS books,
           coalesce(max(c.streak), 0) AS highest_streak,
           max(c.made_at) AS last_checkin_at
    FROM reading_profiles p JOIN accounts a ON a.id = p.account
    LEFT JOIN checkins c ON c.account = p.account GROUP BY p.account;
CREATE TABLE circles (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    type INTEGER NOT NULL,
    category INTEGER NOT NULL,
    owner INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    takes_requests INTEGER NOT NULL,
    member_limit INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL);
CREATE TABLE members (
    circle INTEGER NOT NULL REFERENCES circles ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    status INTEGER NOT NULL,                     -- a MemberStatus
    reading TEXT NOT NULL DEFAULT '',
    since INTEGER NOT NULL,
    PRIMARY KEY (circle, account));
CREATE VIEW joined_members AS SELECT * FROM members WHERE status = 0;
CREATE TABLE posts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    author INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    parent INTEGER REFERENCES posts ON DELETE CASCADE,
    thread INTEGER,                              -- NULL for the thread's first post
    depth INTEGER NOT NULL,
    sequence INTEGER NOT NULL,
    circle INTEGER REFERENCES circles ON DELETE CASCADE,
    brand TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    content_type TEXT NOT NULL,
    is_draft INTEGER NOT NULL,
    is_pinned INTEGER NOT NULL DEFAULT 0,
    is_seeded INTEGER NOT NULL DEFAULT 0,
    posted_at INTEGER NOT NULL,
    edited_at INTEGER NOT NULL);
CREATE INDEX posts_by_parent ON posts (parent, posted_at);
CREATE INDEX posts_by_thread ON posts (thread);
CREATE TABLE likes (
    post INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (post, account));
CREATE TABLE votes (
    post INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    answer INTEGER NOT NULL,
    PRIMARY KEY (post, account));
CREATE TABLE pictures (
    name TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    type INTEGER NOT NULL,
    png BLOB NOT NULL);
CREATE TABLE reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind TEXT NOT NULL,
    subject TEXT NOT NULL,                       -- a user name, or the id of what is reported
    reason TEXT NOT NULL,
    evidence TEXT NOT NULL,                      -- what was reported, as it read then
    made_at INTEGER NOT NULL,
    UNIQUE (kind, subject, reporter));
)";

}

// Call it inside a Transaction that the caller commits. The result decides whether the caller
// seeds: seeding a filled database would insert the same player names again, which the UNIQUE
// account name rejects.
bool CreateTables(Database& database) {
    // SQLite gives 0 for a file in which this number was never set, so a new file needs no test of
    // its own.
    const int version = database.Scalar("PRAGMA user_version").AsInt();
    // Checked before anything is written, so a newer file is left untouched.
    if (version > SchemaVersion)
        throw std::runtime_error("The data folder was written by a later version of the services");
    if (version == SchemaVersion)
        return false;
    // The script holds many statements, and preparing it as a single one would compile just the
    // first. In its `readers` view the LEFT JOIN keeps a profile without check-ins, with count and
    // sums at 0 and last_checkin_at NULL. Check-ins with streaks 1, 2, 3, 1, 2 give 2 books and a
    // highest streak of 3.
    database.RunScript(Tables);
    database.RunScript(fmt::format("PRAGMA user_version = {}", SchemaVersion));
    return true;
}

}
