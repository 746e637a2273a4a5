/*
 * Checks how the outcome of a round is judged and put into words. The first test builds results
 * with the Result helper and asks each whether it is lost. The second compares the words for
 * medals, given as enum values or as plain counts, and for scores, which read as times or as
 * numbers depending on the order of the leaderboard.
 */
#include "minigames/host/minigame_data.h"
#include "minigames/host/minigame_info.h"
#include "support/engine_test.h"

using namespace Minigames;

namespace {

// An empty optional or a null message leaves its setter uncalled, so a case can tell a medal of
// NONE from no medal at all.
MinigameOutputData Result(std::optional<MinigameMedal> medal, std::optional<int> stars,
                          const char* message) {
    MinigameOutputData result;
    if (medal)
        result.SetMedal(*medal);
    if (stars)
        result.SetStars(*stars);
    if (message)
        result.SetMessage(message);
    return result;
}

TEST(ResultWordsTest, ARoundIsLostWhenItWonNothingAndSaysSo) {
    struct Case {
        MinigameOutputData result;
        bool isLost;
    };
    // NONE is a loss only together with a message, while zero stars are a loss with or without
    // one.
    const Case cases[] = {
        {Result(MinigameMedal::NONE, {}, "Try Again"), true},
        {Result({}, 0, "Try Again"), true},
        {Result({}, 0, {}), true},
        {Result(MinigameMedal::BRONZE, {}, "Nicely done"), false},
        {Result({}, 2, "Two stars!"), false},
        // An unrated round that was passed wins no medal, yet is no loss.
        {Result(MinigameMedal::NONE, {}, {}), false},
        {Result({}, {}, {}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.IsLost(), c.isLost) << c.result.GetOutputData().size();
}

TEST(ResultWordsTest, MedalsAndTimesAreWordsAPlayerReads) {
    EXPECT_EQ(DescribeMedal(MinigameMedal::GOLD), "Gold");
    EXPECT_EQ(DescribeMedal(MinigameMedal::BRONZE), "Bronze");
    EXPECT_EQ(DescribeMedal(MinigameMedal::NONE), "Not this time");
    // A game's own count of medals, as its result panel holds it.
    for (const auto& [medals, words] : {std::pair{-1, "Not this time"},
                                        {0, "Not this time"},
                                        {2, "Silver"},
                                        {3, "Gold"},
                                        {7, "Gold"}})
        EXPECT_EQ(DescribeMedal(medals), words) << medals;

    // With a board sorted smallest first the score is a time in seconds, so 65 reads as "1 min 5
    // s"; sorted biggest first, the same 65 stays a number.
    MinigameInfo::MinigameInfoData timed{.m_MinigameLeaderboardID = "Maze",
                                         .m_SortLeaderboardBiggestToSmallest = false};
    MinigameInfo::MinigameInfoData scored = timed;
    scored.m_SortLeaderboardBiggestToSmallest = true;
    EXPECT_EQ(MinigameInfo::DescribeScore(timed, 28), "28 s");
    EXPECT_EQ(MinigameInfo::DescribeScore(timed, 65), "1 min 5 s");
    EXPECT_EQ(MinigameInfo::DescribeScore(scored, 65), "65");
    // A game without a board has no order, and its score is a plain number.
    EXPECT_EQ(MinigameInfo::DescribeScore({}, 28), "28");
}

}
