/*
 * Checks how a level's groups of scene names are turned into the ordered list of scenes for its
 * track. Small levels are built in memory and passed to the chooser, and the start and end scenes
 * are cut off before the drawn middle is compared. The draw depends on the level's seed and not on
 * the random stream's state beforehand, so exact results can be compared from run to run.
 */
#include "minigames/escape_ride/track_choice.h"
#include "minigames/framework/util/random_util.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using TrackChoiceTest = EngineTest;

using Group = EscapeQuelmontLevelTrackPartData;

// The track length counts the scenes between start and end, not those two themselves.
EscapeQuelmontLevelData Level(int trackLength, std::vector<Group> groups, int seed = 7) {
    return {.startSceneName = "Start",
            .endSceneName = "End",
            .trackParts = std::move(groups),
            .randomSeed = seed,
            .trackLength = trackLength};
}

/// The scenes drawn between the start and the end.
std::vector<std::string> Middle(const EscapeQuelmontLevelData& level) {
    std::vector<std::string> scenes = TrackChoice::ChooseScenes(level);
    EXPECT_EQ(scenes.front(), "Start");
    EXPECT_EQ(scenes.back(), "End");
    // Cutting one scene off each end needs a list of at least two, which an unlocked level gives
    // when its choice succeeds.
    return {scenes.begin() + 1, scenes.end() - 1};
}

TEST_F(TrackChoiceTest, ALevelAlwaysGetsTheSameTrackAndLeavesTheStreamAsSeedZero) {
    const EscapeQuelmontLevelData level =
        Level(6, {{.sceneNames = {"A", "B", "C", "D"}, .betweenSceneNames = {"X", "Y"}}});
    const std::vector<std::string> first = Middle(level);
    // Must be drawn straight after the choice: it is compared with the first value of a stream
    // freshly seeded with zero. Another draw in between would shift it.
    const float afterChoice = Random::Value();
    RandomUtil::SetInitStateSeed(0);
    EXPECT_EQ(afterChoice, Random::Value());
    // Moves the stream to an arbitrary place, so the equal track below shows that the choice sets
    // its own seed.
    for (int draw = 0; draw < 17; ++draw)
        Random::Value();
    EXPECT_EQ(Middle(level), first);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_NE(Middle(Level(6, level.trackParts, 8)), first) << "another seed, another track";
}

TEST_F(TrackChoiceTest, ALimitedGroupGivesItsShareAndOneBetweenScene) {
    const Group limited = {.isLimited = true,
                           .limitMin = 2,
                           .limitMax = 2,
                           .sceneNames = {"A", "B", "C"},
                           .betweenSceneNames = {"X"}};
    // Fills what the limited group leaves open: of five places, two go to its scenes and one to X,
    // so two are left for P and Q.
    const Group after = {.canRepeatScenes = true, .sceneNames = {"P", "Q"}};
    std::vector<std::string> middle = Middle(Level(5, {limited, after}));
    ASSERT_EQ(middle.size(), 5u);
    EXPECT_THAT(std::vector(middle.begin(), middle.begin() + 2),
                testing::Each(testing::AnyOf("A", "B", "C")));
    EXPECT_EQ(middle[2], "X");
    EXPECT_THAT(std::vector(middle.begin() + 3, middle.end()),
                testing::Each(testing::AnyOf("P", "Q")))
        << "an unlimited group adds no between scene";

    Group pair = limited;
    // The limits still ask for two scenes, but with only two names to draw from the group gives
    // one. X then comes second, and the other two of the four places go to P and Q.
    pair.sceneNames = {"A", "B"};
    middle = Middle(Level(4, {pair, after}));
    EXPECT_THAT(middle[0], testing::AnyOf("A", "B"));
    EXPECT_EQ(middle[1], "X") << "two scenes allow a limit of one";

    // The between scene follows the limit even once the track is long enough.
    EXPECT_EQ(Middle(Level(2, {limited, after})).size(), 3u);
}

TEST_F(TrackChoiceTest, AGroupWithoutRepeatsUsesEveryNameBeforeAgainAndNeverTwiceInARow) {
    const Group group = {.sceneNames = {"A", "B", "C"}};
    for (int seed = 1; seed <= 20; ++seed) {
        const std::vector<std::string> middle = Middle(Level(9, {group}, seed));
        ASSERT_EQ(middle.size(), 9u);
        // Nine places over three names make three rounds, and each round must hold all three names
        // in some order.
        for (size_t round = 0; round < 9; round += 3)
            EXPECT_THAT(std::vector(middle.begin() + long(round), middle.begin() + long(round) + 3),
                        testing::UnorderedElementsAre("A", "B", "C"))
                << seed;
        // This also compares across the rounds, such as index 3 with index 2, where a newly
        // shuffled round could otherwise begin with the name that ended the last.
        for (size_t index = 1; index < middle.size(); ++index)
            EXPECT_NE(middle[index], middle[index - 1]) << seed;
    }
}

TEST_F(TrackChoiceTest, AnInOrderGroupWalksItsNamesAndWrapsAround) {
    // Three places over two names bring the walk back to A after B.
    const Group sequence = {.canRepeatScenes = true, .isRandom = false, .sceneNames = {"A", "B"}};
    EXPECT_THAT(Middle(Level(3, {sequence})), testing::ElementsAre("A", "B", "A"));
}

TEST_F(TrackChoiceTest, LockedLevelsStandAndBadDataEndsTheChoice) {
    // The level has no groups to draw from. Once locked it returns its own scene names as they
    // stand, without adding Start and End; unlocked, the same empty level throws.
    EscapeQuelmontLevelData locked = Level(3, {});
    locked.isLocked = true;
    locked.sceneNames = {"Intro", "Jump", "Exit"};
    EXPECT_THAT(TrackChoice::ChooseScenes(locked), testing::ElementsAre("Intro", "Jump", "Exit"));
    EXPECT_THROW(TrackChoice::ChooseScenes(Level(3, {})), std::exception);

    const Group single = {.canRepeatScenes = true, .sceneNames = {"A"}};
    // Even with repeats allowed a name may not follow itself, so a lone name fills one of the four
    // places. The choice then ends with a logged error instead of a throw, and the short track is
    // still returned.
    EXPECT_THAT(Middle(Level(4, {single})), testing::ElementsAre("A"));
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("only 1 of its 4")));
}

}
}
