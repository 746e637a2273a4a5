/*
 * Stores and reads play records, and works out the game of the day, its doubled rewards and the
 * launcher's cards from a catalogue altered for the test. A game counts as existing when its first
 * scene can be found, so Offer points rows either at a scene the fixture added or at an absent
 * one. Offer edits the shared catalogue in place, so a later call replaces the choice made by an
 * earlier one. The record tests write raw preferences first and then go through the input and
 * output data types.
 */
#include "core/save/vyx_prefs.h"
#include "hub/games/launcher_order.h"
#include "minigames/host/mini_game_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

using namespace Minigames;
using enum MiniGameType;
using testing::ElementsAre;

namespace {

class MinigameRecordsTest : public EngineTest {
protected:
    OwnSave m_Save{"test"};

    MinigameRecordsTest() { AddContent("somewhere.scene.yaml", "name: Somewhere\nobjects: []"); }

    /// Makes these games exist, and no others; all of them when none are given.
    static Ref<MinigameInfo> Offer(std::vector<MiniGameType> games = EnumValues<MiniGameType>()) {
        for (MinigameInfoData& row : MinigameInfo::Get()->m_MinigameInfoData)
            row.m_MinigameFirstLoadScene =
                std::ranges::count(games, row.m_MiniGameType) ? "Somewhere" : "Nowhere";
        return MinigameInfo::Get();
    }

    // Plays one round's worth of bookkeeping: the count goes up on the data object from what was
    // stored for this id, and SaveData then writes it back for the next reader.
    static void FinishRound(const std::string& saveId) {
        MinigameOutputData result(saveId, 10, MinigameMedal::NONE);
        result.IncrementTimesPlayed();
        result.SaveData();
    }
};

TEST_F(MinigameRecordsTest, CopiesOfARoundShareItsDataAndNoOtherRoundDoes) {
    vyxPrefs::Set("MinigameSaves", ValueMap{{"KRVQ", Value(ValueMap{{"timesPlayed", 2}})}});
    const std::pair<const char*, std::function<MinigameOutputData()>> made[] = {
        {"empty", [] { return MinigameOutputData(); }},
        {"named", [] { return MinigameOutputData("KRVQ"); }},
        {"scored", [] { return MinigameOutputData("KRVQ", 10, MinigameMedal::NONE); }},
    };
    for (const auto& [how, make] : made) {
        MinigameOutputData round = make();
        // Made in the same way but not copied, so it would show up data shared through a common
        // default or through the save id.
        const MinigameOutputData other = make();
        MinigameOutputData copy = round;
        MinigameOutputData assigned;
        assigned = round;
        copy.SetStars(3);
        assigned.SetSavedValue("best", 9);
        // One change went in through the copy and the other through the assigned object, and both
        // must be seen from all three.
        for (const MinigameOutputData* seen : {&round, &copy, &assigned}) {
            EXPECT_EQ(seen->GetStars(), 3) << how;
            EXPECT_TRUE(seen->GetSavedData().contains("best")) << how;
        }
        EXPECT_FALSE(other.HasStars()) << how;
        EXPECT_FALSE(other.GetSavedData().contains("best")) << how;
    }

    MinigameInputData input("KRVQ");
    MinigameInputData copy = input;
    const MinigameInputData other("KRVQ"), empty, otherEmpty;
    copy.IncrementTimesPlayed();
    EXPECT_EQ(input.GetTimesPlayed(), 3);
    EXPECT_EQ(other.GetTimesPlayed(), 2);
    // Copying a const object still shares its data, so counting on the copy takes empty to 1 as
    // well.
    MinigameInputData emptyCopy = empty;
    emptyCopy.IncrementTimesPlayed();
    EXPECT_EQ(empty.GetTimesPlayed(), 1);
    EXPECT_EQ(otherEmpty.GetTimesPlayed(), 0);
}

TEST_F(MinigameRecordsTest, PlaysAreCountedOnFromWhatIsStored) {
    // Here the record is JSON text under a key of its own, the prefix followed by the save id,
    // unlike the map under MinigameSaves above. Two rounds on top of 4 make 6, and best must
    // survive the rewriting.
    vyxPrefs::Set("MinigameSavesKRVQ", std::string(R"({"timesPlayed": 4, "best": 9})"));
    // Text that cannot be parsed counts as no record, so one round takes this game to 1.
    vyxPrefs::Set("MinigameSavesDRDM", std::string("{damaged"));
    for (const char* saveId : {"KRVQ", "KRVQ", "DRDM"})
        FinishRound(saveId);

    EXPECT_EQ(MinigameInputData("KRVQ").GetSavedData(),
              (ValueMap{{"timesPlayed", 6}, {"best", 9}}));
    EXPECT_EQ(MinigameInputData("DRDM").GetTimesPlayed(), 1);
    EXPECT_EQ(MinigameInputData("TLMR").GetTimesPlayed(), 0);
}

TEST_F(MinigameRecordsTest, SavesAlteredByHandIntoNoMapStartAfreshAndAreWrittenAnew) {
    vyxPrefs::Set("MinigameSaves", std::string("every game"));
    EXPECT_EQ(MinigameInputData("KRVQ").GetTimesPlayed(), 0);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("MinigameSaves")));
    FinishRound("KRVQ");
    // Finishing the round may itself warn about the bad value. Those warnings are dropped here so
    // that the last check sees only what the later read logs.
    m_Log.TakeWarnings();
    EXPECT_EQ(MinigameInputData("KRVQ").GetTimesPlayed(), 1);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty()) << "the round wrote a map anew";
}

TEST_F(MinigameRecordsTest, TheGameOfTheDayChangesAtFour) {
    Offer();
    const auto drawnBy = [](int day) { return MiniGameType(RandomGenerator(day).Next(26)); };
    // The seed is the day of the year with 1 January as 0, so 2 February is 32, and until four
    // o'clock the day before still holds, 31. Early on 1 January this gives -1, not the number of
    // 31 December.
    EXPECT_EQ(MinigameInfo::GetGOTDMinigame({2026, 2, 2, 3, 59}), drawnBy(31));
    EXPECT_EQ(MinigameInfo::GetGOTDMinigame({2026, 2, 2, 4}), drawnBy(32));
    EXPECT_EQ(MinigameInfo::GetGOTDMinigame({2026, 1, 1, 2}), drawnBy(-1));

    Time::SetUtcNow({2026, 2, 2, 3, 59});
    EXPECT_EQ(MinigameInfo::GetGOTDTimeLeft(), TimeSpan::FromMinutes(1));
    Time::SetUtcNow({2026, 2, 2, 4});
    // At the very moment of the change a full day is left, not zero.
    EXPECT_EQ(MinigameInfo::GetGOTDTimeLeft(), TimeSpan::FromHours(24));
}

TEST_F(MinigameRecordsTest, OnlyGamesThatExistTakeATurn) {
    Offer({LetterGrid, BRKW_FireRescue});
    std::set<MiniGameType> drawn;
    for (int day = 1; day <= 28; ++day)
        drawn.insert(MinigameInfo::GetGOTDMinigame({2026, 2, day, 12}));
    // The set sorts by enum value, so this is the order of the enum and not that of the draws.
    EXPECT_THAT(drawn, ElementsAre(LetterGrid, BRKW_FireRescue));
}

TEST_F(MinigameRecordsTest, EveryGameHasItsRowsAndTheGameOfTheDayPaysDouble) {
    // The only game on offer is the game of the day on any date, so its reward is sure to be
    // doubled. Offering a different game further down gives the plain row to compare with.
    const auto catalogue = Offer({QVRX_CHUN_ClueHunt});
    const auto table = Assets::Load<MinigameMedalRewards>("minigames/host/minigame_medal_rewards");
    for (const MiniGameType type : EnumValues<MiniGameType>()) {
        EXPECT_EQ(catalogue->GetInfoFromMinigameType(type).m_MiniGameType, type);
        EXPECT_EQ(table->GetMinigameReward(type).MinigameType, type);
    }

    const MinigameReward doubled = table->GetMinigameReward(QVRX_CHUN_ClueHunt);
    Offer({LetterGrid});
    const MinigameReward plain = table->GetMinigameReward(QVRX_CHUN_ClueHunt);
    EXPECT_EQ(doubled.ForMedal(MinigameMedal::BRONZE),
              (Payment{2 * plain.BrozeMedalTokens, 2 * plain.BronzeMedalXP}));
    // Zero doubled is still zero, so the next comparison proves something only if this reward is
    // filled in.
    EXPECT_GT(plain.SubGameRewards.at(2).RepeatStar3XP, 0);
    EXPECT_EQ(doubled.SubGameRewards.at(2).ForStars(3, true).xp,
              2 * plain.SubGameRewards.at(2).RepeatStar3XP);
}

TEST_F(MinigameRecordsTest, TheLauncherListsTheGameOfTheDayFirstAndEveryGameOnce) {
    const auto cardsFor = [](Ref<MinigameInfo> catalogue, MiniGameType gameOfTheDay) {
        std::vector<MiniGameType> types;
        for (const Hub::LauncherCard& card : Hub::ListLauncherCards(*catalogue, gameOfTheDay))
            types.push_back(card.row->m_MiniGameType);
        return types;
    };
    // The cave is reached through its group alone.
    std::vector<MiniGameType> reachable = EnumValues<MiniGameType>();
    std::erase(reachable, SKRL_CAMO_CamouflageCave);
    EXPECT_THAT(cardsFor(Offer(), Corvasse), testing::UnorderedElementsAreArray(reachable));

    const auto few = Offer({BRKW_MAZE_MazeNavigation, BRKW_FireRescue, WordScramble, LetterGrid,
                            SKRL_CAMO_Camouflage});
    // The row is picked by enum value, which is right only while the rows stand in the order of
    // the enum.
    few->m_MinigameInfoData[int(LetterGrid)].m_HideInMenu = true;
    // As the game of the day, Camouflage has a card at the front and another in the list, which
    // makes five cards for four visible games.
    EXPECT_THAT(cardsFor(few, SKRL_CAMO_Camouflage),
                ElementsAre(SKRL_CAMO_Camouflage, SKRL_CAMO_Camouflage, WordScramble,
                            BRKW_FireRescue, BRKW_MAZE_MazeNavigation));
    // A hidden game gets no card even on its own day, so just the four visible ones remain.
    EXPECT_EQ(cardsFor(few, LetterGrid).size(), 4u);
}

}
