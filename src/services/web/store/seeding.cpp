/*
 * Turns the YAML files of the community folder into rows of a new database. One Seeder goes
 * through all the files and remembers the ids of the players it has made, because likes and votes
 * are given as counts and need accounts to stand behind them. Entries refer to players and circles
 * by name, and Find turns a name into an id, so whatever is named must already be in the database.
 * Circles, posts and check-ins are dated back from one fixed time. Faults in an entry are reported
 * through the node at fault.
 */
#include "services/web/store/seeding.h"

#include "engine/base/json.h"
#include "engine/content/yaml.h"
#include "services/web/players/reading.h"
#include "services/web/social/circles.h"
#include "services/web/social/newsfeed.h"

namespace Services {

namespace {

// These are 64-bit so that the products below are too: 600 hours are 2,160,000,000 ms, more than a
// 32-bit int holds.
constexpr int64_t MsPerMinute = 60 * 1000;
constexpr int64_t MsPerHour = 60 * MsPerMinute;
constexpr int64_t MinutesPerCheckIn = 20;

std::string TextOr(const Node& entry, std::string_view key, std::string_view fallback = {}) {
    const Node* text = entry.Find(key);
    return text ? text->AsText() : std::string(fallback);
}

// A missing list reads as an empty one, so callers can loop without a test. The span owns nothing,
// so the entry must outlive it.
std::span<const Node> ItemsOf(const Node& entry, std::string_view key) {
    const Node* list = entry.Find(key);
    return list ? std::span(list->Items()) : std::span<const Node>();
}

// Gives the position of the name in `choices`; AddPost uses it as an index into the same list.
int ReadChoice(const Node& name, std::span<const std::string_view> choices) {
    try {
        return NumberOf(choices, name.AsText());
    } catch (const Refusal& refusal) {
        // Reports the refusal against the node in the seed file. This relies on Fail throwing, as
        // there is no value to return after it.
        name.Fail(refusal.what());
    }
}

class Seeder {
public:
    Seeder(Database& database, int64_t nowMs) : m_Database(database), m_NowMs(nowMs) {}

    // `streak` is required once `reading` is there, and is not read without it.
    void AddPlayer(const Node& entry) {
        entry.AllowOnly({"name", "nickname", "signature", "reading", "streak"});
        const int64_t account = m_Database.Insert("INSERT INTO accounts (name) VALUES (?)",
                                                  {entry.Require("name").AsText()});
        // Kept in file order, which decides who casts the likes and votes.
        m_Players.push_back(account);
        for (const char* kind : {"nickname", "signature"}) {
            if (const Node* text = entry.Find(kind)) {
                m_Database.Execute("INSERT INTO profile_texts VALUES (?, ?, ?, NULL)",
                                   {account, kind, text->AsText()});
            }
        }
        if (const Node* book = entry.Find("reading")) {
            m_Database.Execute("INSERT INTO reading_profiles VALUES (?, true)", {account});
            // Goes from the oldest day to the latest and stops at yesterday: a streak of 3 records
            // check-ins 3, 2 and 1 days ago. A streak of 0 leaves a reading profile with none.
            for (int daysAgo = entry.Require("streak").AsInt(); daysAgo > 0; --daysAgo) {
                RecordCheckIn(m_Database, account, m_NowMs - daysAgo * MsPerDay, book->AsText(),
                              MinutesPerCheckIn);
            }
        }
    }

    void AddCircle(const Node& entry) {
        entry.AllowOnly({"id", "name", "about", "type", "category", "owner", "members", "daysAgo"});
        const int64_t created = m_NowMs - entry.Require("daysAgo").AsInt() * MsPerDay;
        const Node* fixedId = entry.Find("id");
        const int64_t circle =
            CreateCircle(m_Database,
                         {.id = fixedId ? Value(fixedId->AsLong()) : Value(),
                          .name = entry.Require("name").AsText(),
                          .description = entry.Require("about").AsText(),
                          .type = ReadChoice(entry.Require("type"), CircleTypeNames),
                          .category = ReadChoice(entry.Require("category"), CircleCategoryNames),
                          .owner = Find("accounts", entry.Require("owner"))},
                         created);
        // Members join at the time the circle was made. An unknown name stops the seeding in Find.
        for (const Node& member : ItemsOf(entry, "members"))
            SetMemberStatus(m_Database, circle, Find("accounts", member), Joined, created);
    }

    // `content` wins over `text`, and `text` is required only when `content` is missing. The type
    // is looked up and then read back from ContentTypeNames, so an unknown one fails here.
    void AddPost(const Node& entry) {
        entry.AllowOnly({"by", "hoursAgo", "type", "brand", "title", "text", "content", "circle",
                         "pinned", "likes", "votes", "comments"});
        const Node* circle = entry.Find("circle");
        const Node* content = entry.Find("content");
        const NewPost post{
            .author = Find("accounts", entry.Require("by")),
            .circle = circle ? Value(Find("circles", *circle)) : Value(),
            .brand = TextOr(entry, "brand"),
            .title = entry.Require("title").AsText(),
            .content =
                content ? Json::Write(content->ToValue()) : TextRecord(entry.Require("text")),
            .contentType =
                std::string(ContentTypeNames[ReadChoice(entry.Require("type"), ContentTypeNames)])};
        // Moves on by a minute for each comment. With hoursAgo 2, the post is 120 minutes old, its
        // first comment 119 and its second 118.
        int64_t time = m_NowMs - entry.Require("hoursAgo").AsInt() * MsPerHour;
        const int64_t id = CreatePost(m_Database, post, time);
        const Node* pinned = entry.Find("pinned");
        // Both columns default to 0 in the table, so they are set once the post has its id.
        m_Database.Execute("UPDATE posts SET is_seeded = true, is_pinned = ? WHERE id = ?",
                           {pinned && pinned->AsBool(), id});
        AddLikesAndVotes(entry, id);
        for (const Node& comment : ItemsOf(entry, "comments")) {
            // A comment is a pair of author and text. Its parent is the post itself, so seeded
            // comments do not answer one another.
            CreatePost(m_Database,
                       {.author = Find("accounts", comment[0]),
                        .parent = id,
                        .brand = post.brand,
                        .title = "Comment",
                        .content = TextRecord(comment[1]),
                        .contentType = "Status"},
                       time += MsPerMinute);
        }
    }

private:
    // Wraps plain text as JSON: Hi becomes {"text":"Hi"}.
    static std::string TextRecord(const Node& text) {
        return Json::Write(ValueMap{{"text", text.AsText()}});
    }

    /// The seed gives only counts; the seeded players cast them in turn.
    void AddLikesAndVotes(const Node& entry, int64_t post) {
        // Counts are limited by the number of players, because likes and votes are keyed by post
        // and account and a second row for the same pair would be rejected.
        const auto player = [&](size_t index) {
            if (index >= m_Players.size())
                entry.Fail("there are more likes or votes than players");
            return m_Players[index];
        };
        const Node* likes = entry.Find("likes");
        for (int like = 0; likes && like < likes->AsInt(); ++like)
            m_Database.Execute("INSERT INTO likes VALUES (?, ?)", {post, player(like)});
        // Runs on across the answers, so that nobody votes twice on a post. Votes of [2, 1] make
        // players 0 and 1 choose answer 0, and player 2 answer 1.
        size_t voters = 0;
        for (int answer = 0; const Node& votes : ItemsOf(entry, "votes")) {
            for (int vote = 0; vote < votes.AsInt(); ++vote) {
                m_Database.Execute("INSERT INTO votes VALUES (?, ?, ?)",
                                   {post, player(voters++), answer});
            }
            ++answer;
        }
    }

    // `table` is pasted into the SQL, since a table name cannot be a bound argument; pass literals
    // only. Account names match without regard to ASCII case, as their column is NOCASE, while
    // circle names must match exactly.
    int64_t Find(std::string_view table, const Node& name) {
        const Value id = m_Database.Scalar(
            fmt::format("SELECT id FROM {} WHERE name = ?", table).c_str(), {name.AsText()});
        if (id.IsNull())
            name.Fail(fmt::format("\"{}\" is not among the seeded {}", name.AsText(), table));
        return id.AsLong();
    }

    Database& m_Database;
    int64_t m_NowMs;
    std::vector<int64_t> m_Players;
};

}

// The order of the files matters: circles name their owner and members, and posts name authors and
// circles, so players come first and posts after circles. It opens no transaction, so the caller
// must hold one.
void SeedCommunity(Database& database, const std::filesystem::path& folder, int64_t nowMs) {
    Seeder seeder(database, nowMs);
    for (const auto& [file, add] :
         {std::pair{"players.yaml", &Seeder::AddPlayer},
          std::pair{"circles.yaml", &Seeder::AddCircle}, std::pair{"posts.yaml", &Seeder::AddPost},
          std::pair{"comics.yaml", &Seeder::AddPost}}) {
        // `entries` is declared in the loop's head to keep the parsed document alive while
        // references into it are in use.
        for (const Node entries = Yaml::ParseFile(folder / file); const Node& entry : entries)
            (seeder.*add)(entry);
    }
}

}
