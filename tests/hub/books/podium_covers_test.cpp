/*
 * Checks how book podiums get their covers, count towards daily goals and build their list keys.
 * The cover tests ask for several podiums at once, collect the replies in a map and count requests
 * by reading the info log. The goal tests add their own goal list before the game starts and then
 * click podiums spawned from one template.
 */
#include "engine/render/texture.h"
#include "hub/books/podiums/book_podium.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "support/signed_in_test.h"

using namespace Hub;
using testing::Contains;
using testing::HasSubstr;

namespace {

// TLMR.A names an image that cannot be fetched, and FEAT.A, which the test asks for as well, has
// no entry here.
constexpr std::string_view Podiums = R"(
BookPodiumInfo:
  Podiums:
    - {PodiumKey: BRKW.A, CoverImagePath: covers/lighthouse-cipher.jpg}
    - {PodiumKey: ZQVU.A, CoverImagePath: covers/biscuit-digs-in.jpg}
    - {PodiumKey: SKRL.A, CoverImagePath: covers/egg-in-attic.jpg}
    - {PodiumKey: TLMR.A, CoverImagePath: covers/no-such-cover.jpg}
    - {PodiumKey: VRNA.A, CoverImagePath: ""}
)";

class PodiumCovers : public SignedInTest {
protected:
    PodiumCovers() : SignedInTest(WithSeed("metadata.yaml", Podiums)) {
        StartGame();
        PlayAsGuest();
        // Taking the log's lines also empties it, so the requests of starting and signing in are
        // not counted in the test.
        m_Log.TakeInfos();
    }

    int Requests(std::string_view name) {
        const auto lines = m_Log.TakeInfos();
        return int(std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find(std::string("REQUEST: ") + std::string(name)) != std::string::npos;
        }));
    }
};

TEST_F(PodiumCovers, AllPodiumsShareOneDocumentAndEachCoverIsFetchedOnce) {
    std::map<std::string, bool> covers;
    const auto ask = [&](const std::string& key) {
        // The key is captured by value because the reply can come after this call has returned. A
        // failed cover still writes false, so a podium that never answered would show up as a
        // missing entry.
        BookPodiumLocation::RequestBookCover(
            key, {this, [&covers, key](Ref<Texture> cover) { covers[key] = bool(cover); }});
    };
    for (const char* key : {"BRKW.A", "ZQVU.A", "SKRL.A", "TLMR.A", "VRNA.A", "FEAT.A"})
        ask(key);
    Play(3);
    EXPECT_EQ(Requests("METADATA_GETMETADATA"), 1);
    EXPECT_EQ(covers, (std::map<std::string, bool>{{"BRKW.A", true},
                                                   {"ZQVU.A", true},
                                                   {"SKRL.A", true},
                                                   {"TLMR.A", false},
                                                   {"VRNA.A", false},
                                                   {"FEAT.A", false}}));
    EXPECT_THAT(m_Log.TakeErrors(),
                Contains(HasSubstr("Failed to fetch cover for podium 'TLMR.A'")));

    covers.clear();
    for (const char* key : {"BRKW.A", "TLMR.A", "FEAT.A"})
        ask(key);
    Play();
    EXPECT_EQ(covers.size(), 3u);
    EXPECT_EQ(Requests("METADATA_GETMETADATA") + Requests("GET_IMAGE"), 0) << "all from the cache";
}

class PodiumGoals : public SignedInTest {
protected:
    PodiumGoals() {
        // The list has to be added before StartGame. Both goals need 8, so the few clicks below
        // finish neither.
        AddContent("hub/progress/daily_goals/goal_list.asset.yaml", R"(
class: Hub.DailyGoalsList
address: Misc/Daily Goals.asset
Categories:
  - name: Books
    Goals:
      - {UniqueID: BOOK_PODIUMS_8, RequiredProgress: 8}
      - {UniqueID: BEACH_PODIUM, RequiredProgress: 8}
)");
        StartGame();
        PlayAsGuest();
    }
};

TEST_F(PodiumGoals, EachPodiumCountsOnceADayTowardsEachOfItsGoals) {
    const auto podium = [](std::string_view yaml) {
        return Spawn(yaml)->GetComponentInChildren<BookPodiumV2>();
    };
    const Ref<BookPodiumV2> beach =
        podium("{name: Beach, children: [{name: Book Podium, from: world/props/books/podium, goal: "
               "BEACH_PODIUM}]}");
    const Ref<BookPodiumV2> cove = podium("{name: Cove, position: [6, 0, 2], children: [{name: "
                                          "Book Podium, from: world/props/books/podium}]}");
    beach->OnClick();
    beach->OnClick();
    // Three clicks make two counts for the shared goal, since the beach podium's second click is a
    // repeat. The cove podium names no goal of its own, so BEACH_PODIUM stays at 1.
    cove->OnClick();
    DailyGoalsManager& goals = DailyGoalsManager::Shared();
    EXPECT_EQ(goals.GetProgress("BOOK_PODIUMS_8"), 2) << "two podiums of one name in two places";
    EXPECT_EQ(goals.GetProgress("BEACH_PODIUM"), 1);
}

TEST(PodiumKeys, AFeaturedPodiumsListCarriesTheVersion) {
    EXPECT_EQ(BookPodiumLocation::GetBooklistKey("FEAT.A", "3", true), "BookList_FEAT.A_3");
    EXPECT_EQ(BookPodiumLocation::GetBooklistKey("FEAT.A", "3", false), "BookList_FEAT.A");
}

}
