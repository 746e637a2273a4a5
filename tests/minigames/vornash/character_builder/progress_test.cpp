/*
 * Checks how a play becomes a score, how the score is recorded in the saved player, and which
 * levels, unlocks and events follow from it. Parts are scored first, their average is held against
 * the level's reward targets in the session, and the session is then recorded, which updates the
 * player in the device settings. Tests therefore read the outcome in two places: the session for
 * the play just made, and a newly loaded player for what was saved. Order matters throughout,
 * because each play is compared with those recorded before it. The level asset written here is the
 * source of the expected ids, bands and unlocks.
 */
#include "engine/platform/device_settings.h"
#include "minigames/vornash/character_builder/progress.h"
#include "minigames/vornash/character_builder/scoring.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

using Type = How2MakeCharacterType;
using EventType = How2MakePlayerEventType;

/// Three playable characters chained by their unlocks, a disabled one and a demonstration.
constexpr char Levels[] = R"(class: Vornash.How2Make.How2MakeDataAsset
levels:
  - id: 0
    characterType: LIL_NUBBIN
    isTutorial: true
    hasResultRewards: false
    resultRewards: [{passTarget: 90, stars: 3}, {passTarget: 70, stars: 2}, {passTarget: 50, stars: 1}]
  - id: 1
    characterType: VORNASH
    resultRewards: [{passTarget: 89.5, stars: 3}, {passTarget: 70, stars: 2}, {passTarget: 33.33333, stars: 1}]
  - id: 2
    characterType: NUBBIN
    unlockedByCharacter: LIL_NUBBIN
    resultRewards: [{passTarget: 90, stars: 3}, {passTarget: 70, stars: 2}, {passTarget: 50, stars: 1}]
  - {id: 3, isEnabled: false, characterType: CHIEF, unlockedByCharacter: LIL_NUBBIN}
  - {id: 7, contentMode: Demo, characterType: LIL_NUBBIN}
)";

class ProgressTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("test/levels.asset.yaml", Levels);
        m_Data = Assets::Load<How2MakeDataAsset>("test/levels");
    }

    /// Scores and records a play of `id` at a score of a multiple of 5: twenty parts, some
    /// perfect and the rest far off.
    PlayRecordOutcome Play(int id, int score) {
        // The session is reused from play to play, so it is reset and given its character before
        // it is scored, and scored before it is recorded.
        const How2MakeLevelData& level = m_Data->GetLevel(id, DifficultyOption::EASY);
        m_Session.Reset();
        m_Session.characterType = level.characterType;
        std::vector<PartMeasure> parts;
        // Each part is worth 100 / 20 = 5 points. At a score of 75 the parts 0 to 14 lie exactly
        // on their outlines and the other five are 9 away, which earns nothing: 15 * 5 = 75.
        for (int part = 0; part < 20; ++part)
            parts.push_back({"part", true, part * 5 < score ? 0.0f : 9.0f, 0});
        How2MakeScoring::ScoreRound(parts, level.resultRewards, m_Session);
        return How2MakeProgress::RecordPlay(*m_Data, level, id, DifficultyOption::EASY, m_Session);
    }

    // The queue as it was saved, in order, without the event ids, so a test compares just type and
    // value.
    static std::vector<std::pair<EventType, int>> Events() {
        std::vector<std::pair<EventType, int>> events;
        for (const How2MakePlayerEvent& event : How2MakeUtils::GetPlayer().events)
            events.emplace_back(event.type, event.value);
        return events;
    }

    Ref<How2MakeDataAsset> m_Data;
    How2MakeSessionData m_Session;
};

TEST_F(ProgressTest, AFreshDeviceIsRepairedOnceAndWrittenInTheSavedForm) {
    // Reading a player that was never saved gives defaults and does not create one in the store.
    const How2MakePlayerData fresh = How2MakeUtils::GetPlayer();
    EXPECT_EQ(fresh.selectedDifficulty, DifficultyOption::NONE);
    EXPECT_EQ(fresh.selectedLevelId, -1);
    EXPECT_FALSE(How2MakeUtils::HasPlayer());

    How2MakeUtils::InvalidatePlayer(*m_Data);
    EXPECT_EQ(DeviceSettings::GetText("HowToMakePlayer"),
              R"({"gamePlayCount":0,"selectedDifficulty":0,"selectedLevelId":0,"levelResults":[],)"
              R"("messagesShown":[],"events":[],"unlockedCharacters":[1,2],"eventId":0})");

    // Nothing left to repair: the store is not written again.
    DeviceSettings::SetText(
        "HowToMakePlayer",
        R"({"selectedDifficulty":0,"selectedLevelId":2,"unlockedCharacters":[2]})");
    // The stored text leaves out most fields. Any write would fill them in, so finding the text
    // unchanged proves that none took place. The short list of unlocked characters is also taken
    // as it stands.
    How2MakeUtils::InvalidatePlayer(*m_Data);
    EXPECT_EQ(DeviceSettings::GetText("HowToMakePlayer"),
              R"({"selectedDifficulty":0,"selectedLevelId":2,"unlockedCharacters":[2]})");
    EXPECT_EQ(How2MakeUtils::GetPlayer().unlockedCharacters, std::vector{Type::VORNASH});

    // This is a copy, so the added results must be saved before the repair can see them. Level 3
    // is in the asset but disabled; level 9 is not in it at all.
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    player.GetOrAddLevelResult(0, 3, DifficultyOption::EASY);
    player.GetOrAddLevelResult(0, 9, DifficultyOption::EASY);
    How2MakeUtils::SavePlayer(player);
    How2MakeUtils::InvalidatePlayer(*m_Data);
    ASSERT_EQ(How2MakeUtils::GetPlayer().levelResults.size(), 1u)
        << "a disabled level keeps its result, a level the asset lacks loses it";
    EXPECT_EQ(How2MakeUtils::GetPlayer().levelResults[0].level, 3);
}

TEST_F(ProgressTest, LevelLookUpsNamesAndObjectiveBands) {
    // Levels 0, 1 and 2 count. The disabled 3 and the demonstration 7 are left out here and in the
    // highest id, although 7 can still be fetched by its id.
    EXPECT_EQ(m_Data->GetPlayableLevelsCount(), 3);
    EXPECT_EQ(m_Data->GetMaxLevelId(), 2);
    EXPECT_EQ(m_Data->GetLevel(7, DifficultyOption::EASY).contentMode, LevelContentMode::Demo);
    EXPECT_EQ(m_Data->GetLevel(Type::LIL_NUBBIN, DifficultyOption::EASY).id, 0)
        << "the demonstration is never a character's level";
    EXPECT_THROW(m_Data->GetLevel(1, DifficultyOption::HARD), std::runtime_error);
    // Level 0 does list rewards, but its hasResultRewards is false, and the flag decides.
    EXPECT_FALSE(m_Data->HasLevelResultRewards(0, DifficultyOption::EASY));

    // Each band ends one below the target of the band above it: 90 - 1 = 89 and 70 - 1 = 69. With
    // a target of 89.5 the next band starts at 88.5.
    EXPECT_EQ(How2MakeUtils::GetObjectiveLabels(*m_Data, 2, DifficultyOption::EASY),
              (std::array<std::string, 3>{"100 - 90%", "89 - 70%", "69 - 50%"}));
    EXPECT_EQ(How2MakeUtils::GetObjectiveLabels(*m_Data, 1, DifficultyOption::EASY),
              (std::array<std::string, 3>{"100 - 89.5%", "88.5 - 70%", "69 - 33.33333%"}))
        << "a target is written with every digit it needs, no more";
    // Level 3 is disabled and lists no rewards; the call throws instead of handing back empty
    // labels.
    EXPECT_THROW(How2MakeUtils::GetObjectiveLabels(*m_Data, 3, DifficultyOption::EASY),
                 std::runtime_error);

    EXPECT_EQ(How2MakeUtils::GetCharacterName(Type::BRISTLECAP), "The Bristlecap");
    EXPECT_EQ(How2MakeUtils::GetCharacterName(Type::LIL_NUBBIN), "Li'l Nubbin");
    // A character without a name gives an empty string, not an error.
    EXPECT_EQ(How2MakeUtils::GetCharacterName(Type::DELPHA_ROOKE), "");
    EXPECT_EQ(How2MakeUtils::GetCharacterName(Type::NONE), "");
}

TEST_F(ProgressTest, TheEventQueueKeepsItsOrderAndUnlocksAreNeverDoubled) {
    How2MakePlayerData player;
    player.QueueEvent(EventType::CHARACTER_UNLOCKED, 3);
    player.QueueEvent(EventType::CHARACTER_COMPLETED, 1);
    player.QueueEvent(EventType::CHARACTER_UNLOCKED, 4);
    // Ids are handed out from 0 in queue order, so after three events the counter stands at 3 and
    // the second event has id 1.
    EXPECT_EQ(player.eventId, 3);
    EXPECT_TRUE(player.HasEvent(EventType::CHARACTER_UNLOCKED, 4));
    // Type and value must match in the same event: 4 is queued, but for an unlock.
    EXPECT_FALSE(player.HasEvent(EventType::CHARACTER_COMPLETED, 4));
    EXPECT_TRUE(
        player.HasEvent({EventType::CHARACTER_COMPLETED, EventType::CHARACTER_UNLOCKED}, 1));
    EXPECT_FALSE(player.HasEvent({EventType::ALL_CHARACTERS_COMPLETED}));
    const How2MakePlayerEvent next = player.NextEvent({EventType::CHARACTER_COMPLETED});
    EXPECT_EQ(next.id, 1);
    // Asking for a type that is not queued throws, so a caller has to ask HasEvent first.
    EXPECT_THROW(player.NextEvent({EventType::ALL_CHARACTERS_COMPLETED}), std::logic_error);
    player.RemoveEvents(std::vector{next});
    ASSERT_EQ(player.events.size(), 2u);
    // Taking out the middle event leaves the other two in the order they were queued.
    EXPECT_EQ(player.events[1].value, 4);
    player.RemoveEvents(EventType::CHARACTER_UNLOCKED);
    EXPECT_FALSE(player.HasEvents());

    player.AddUnlockedCharacter(Type::VORNASH);
    player.AddUnlockedCharacter(Type::CHIEF);
    // LIL_NUBBIN was not added here: a new player has it from the start, ahead of the characters
    // added later.
    EXPECT_EQ(player.unlockedCharacters,
              (std::vector{Type::LIL_NUBBIN, Type::VORNASH, Type::CHIEF}));
}

TEST_F(ProgressTest, PartsAreScoredByDistanceThenAngle) {
    struct Case {
        float distance, angle, score;
        How2MakePartStatusType status;
        bool snaps;
    };
    using S = How2MakePartStatusType;
    // Snapping is stricter than a perfect status: at a distance of 0.2 a turn of 5 degrees still
    // scores 100 but does not snap, while one of 3 does. A large turn alone does not make a part
    // bad either, as the 63 at 90 degrees shows.
    const Case cases[] = {
        {0.2f, 3, 100, S::PERFECT, true},  {0.2f, 12, 86, S::GOOD, false},
        {0.2f, 5, 100, S::PERFECT, false}, {0.35f, 0, 70, S::GOOD, false},
        {0.5f, 90, 63, S::GOOD, false},    {1.0f, 0, 39.666668f, S::BAD, false},
        {5.0f, 0, 0, S::BAD, false},
    };
    for (const Case& c : cases) {
        const PartScore scored = How2MakeScoring::ScorePart({"hat", true, c.distance, c.angle});
        EXPECT_NEAR(scored.result.score, c.score, 1e-4) << c.distance << " " << c.angle;
        EXPECT_EQ(scored.result.statusType, c.status) << c.distance << " " << c.angle;
        EXPECT_EQ(scored.snaps, c.snaps) << c.distance << " " << c.angle;
    }
    // The shorter way round is measured, without a sign: from 350 to 10 is 20, not 340. The
    // largest possible answer is 180.
    EXPECT_FLOAT_EQ(How2MakeScoring::AngleBetween(350, 10), 20);
    EXPECT_FLOAT_EQ(How2MakeScoring::AngleBetween(-170, 170), 20);
    EXPECT_FLOAT_EQ(How2MakeScoring::AngleBetween(0, 180), 180);
}

TEST_F(ProgressTest, ARoundAveragesItsPartsAndADecoyCountsAsNothing) {
    const auto& rewards = m_Data->GetLevel(2, DifficultyOption::EASY).resultRewards;
    How2MakeSessionData session;
    // The parts score 100, 86 and 0, so the round gets 186 / 3 = 62. That reaches the target of 50
    // but not 70, hence one star and a pass. The third part has no distance and no angle, yet
    // earns nothing because it is marked as not belonging.
    const std::vector<bool> snaps = How2MakeScoring::ScoreRound(
        {{"hat", true, 0.2f, 3}, {"tail", true, 0.2f, 12}, {"hat", false, 0, 0}}, rewards, session);
    EXPECT_EQ(snaps, (std::vector{true, false, false}));
    EXPECT_FLOAT_EQ(session.score, 62);
    EXPECT_EQ(session.stars, 1);
    EXPECT_EQ(session.resultType, How2MakeSessionResultType::PASSED);
    EXPECT_EQ(session.scoreStatusType, How2MakeResultStatusType::GOOD);
    ASSERT_EQ(session.partResults.size(), 3u);
    EXPECT_EQ(session.partResults[2].statusType, How2MakePartStatusType::BAD);
    EXPECT_EQ(session.partResults[2].id, "hat") << "the decoy keeps its own result";

    // Every round starts from an empty session, so nothing of the round before can show in the
    // checks.
    session = {};
    How2MakeScoring::ScoreRound({{"hat", true, 0, 0}}, rewards, session);
    EXPECT_EQ(session.stars, 3);
    EXPECT_EQ(session.scoreStatusType, How2MakeResultStatusType::PERFECT);
    session = {};
    // (39.6667 + 0) / 2 = 19.8333, which is kept as 19.83. It is below the lowest target of 50, so
    // the round fails.
    How2MakeScoring::ScoreRound({{"hat", true, 1.0f, 0}, {"tail", false, 0, 0}}, rewards, session);
    EXPECT_FLOAT_EQ(session.score, 19.83f) << "two decimals";
    EXPECT_EQ(session.resultType, How2MakeSessionResultType::FAILED);
    EXPECT_EQ(session.scoreStatusType, How2MakeResultStatusType::BAD);
}

TEST_F(ProgressTest, AFirstPassMovesOnUnlocksAndEndsTheTutorial) {
    How2MakeUtils::InvalidatePlayer(*m_Data);
    // 30 is below the lowest target of 50. The play is still recorded, and its 30 is what the next
    // play has to beat.
    EXPECT_FALSE(Play(0, 30).nextLevel) << "a failed play moves nothing";
    EXPECT_FALSE(m_Session.isBestScore) << "a fresh result is never a record";
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(How2MakeBrandUtil::GetPlayer().IsTutorialComplete(int(GameType::HOW_2_MAKE)))
        << "the tutorial ends whatever the result";

    // 75 passes for the first time, so the next level is returned and also saved as the selected
    // one.
    EXPECT_EQ(Play(0, 75).nextLevel, 1);
    EXPECT_TRUE(m_Session.newLevelPassed);
    EXPECT_TRUE(m_Session.isBestScore);
    EXPECT_EQ(How2MakeUtils::GetPlayer().selectedLevelId, 1);
    // Every level that names the character unlocks, in data order, enabled or not.
    EXPECT_EQ(Events(), (std::vector<std::pair<EventType, int>>{
                            {EventType::CHARACTER_UNLOCKED, int(Type::NUBBIN)},
                            {EventType::CHARACTER_UNLOCKED, int(Type::CHIEF)}}));

    m_Session.newLevelPassed = false;
    EXPECT_FALSE(Play(0, 80).nextLevel) << "a later pass moves nothing";
    EXPECT_TRUE(m_Session.isBestScore);
    Play(0, 80);
    EXPECT_FALSE(m_Session.isBestScore) << "an equal score is no record";
    // Playing again goes straight back to the level, past the menu that shows the unlocks.
    EXPECT_EQ(Events(), (std::vector<std::pair<EventType, int>>{
                            {EventType::CHARACTER_UNLOCKED, int(Type::NUBBIN)},
                            {EventType::CHARACTER_UNLOCKED, int(Type::CHIEF)}}))
        << "an unlock still waiting to be shown is not queued twice";
    // The plays scored 30, 75, 80 and 80; failed and repeated ones count too.
    EXPECT_EQ(m_Session.playCount, 4);
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    const auto& result = player.GetLevelResult(0, 0, DifficultyOption::EASY);
    EXPECT_EQ(result.playCount, 4);
    EXPECT_EQ(result.statusScore, 2);

    // Emptying the queue takes away the waiting events that held back new ones. From here on the
    // list of unlocked characters has to do that, so both are added to it and the copy is saved.
    player.ClearEvents();
    player.AddUnlockedCharacter(Type::NUBBIN);
    player.AddUnlockedCharacter(Type::CHIEF);
    How2MakeUtils::SavePlayer(player);
    Play(0, 80);
    EXPECT_TRUE(Events().empty()) << "characters already unlocked get no event";
}

TEST_F(ProgressTest, ThreeStarsQueueCompletionOnceAndTheLastCompletesAll) {
    How2MakeUtils::InvalidatePlayer(*m_Data);
    // Level 2 is played first although its character has not been unlocked: recording does not ask
    // for that. With no higher playable level it returns itself.
    EXPECT_EQ(Play(2, 100).nextLevel, 2) << "the last level selects itself";
    EXPECT_FALSE(Play(1, 100).nextLevel) << "the level after it was passed before";
    // A second play with three stars must not queue the completion again; the list below holds it
    // once.
    Play(1, 100);
    Play(0, 100);
    using E = EventType;
    // Level 0 comes last and brings the most: its own completion, the two unlocks that name its
    // character, the change, and then the event for all characters. That last one needs just the
    // three playable levels, so the disabled one and the demonstration do not hold it back. No
    // level is unlocked by VORNASH or NUBBIN, so their plays queue no unlocks.
    EXPECT_EQ(Events(), (std::vector<std::pair<E, int>>{
                            {E::CHARACTER_COMPLETED, int(Type::NUBBIN)},
                            {E::CHARACTERS_COMPLETE_CHANGED, int(Type::NUBBIN)},
                            {E::CHARACTER_COMPLETED, int(Type::VORNASH)},
                            {E::CHARACTERS_COMPLETE_CHANGED, int(Type::VORNASH)},
                            {E::CHARACTER_COMPLETED, int(Type::LIL_NUBBIN)},
                            {E::CHARACTER_UNLOCKED, int(Type::NUBBIN)},
                            {E::CHARACTER_UNLOCKED, int(Type::CHIEF)},
                            {E::CHARACTERS_COMPLETE_CHANGED, int(Type::LIL_NUBBIN)},
                            {E::ALL_CHARACTERS_COMPLETED, 0}}));
}

TEST_F(ProgressTest, TheTutorialResetKeepsTheMenuStories) {
    // Each store gets something to lose and something to keep, so the test shows that the reset
    // removes single entries and does not clear whole lists.
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    player.SetMessageShown(HelpMessageNames::DRAG_PART);
    player.SetMessageShown(HelpMessageNames::ROTATION_HELP);
    player.SetMessageShown("Other");
    How2MakeUtils::SavePlayer(player);
    How2MakeBrandUtil::SaveTutorialComplete(GameType::HOW_2_MAKE);
    How2MakeBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
    for (const char* node :
         {StoryNames::SELECT_CHARACTER, StoryNames::MAKING_CHARACTER,
          StoryNames::FIRST_CHARACTER_BAD_RESULT, StoryNames::UNLOCKED_ALL_CHARACTERS})
        How2MakeBrandUtil::SetStoryPlayed(node);

    How2MakeProgress::ResetTutorialProgress();
    EXPECT_EQ(How2MakeUtils::GetPlayer().messagesShown, std::vector<std::string>{"Other"});
    const Dudu::BrandPlayerGameData brand = How2MakeBrandUtil::GetPlayer();
    // The reset forgets this game's tutorial and leaves the one of the other game complete.
    EXPECT_EQ(brand.tutorialProgress, std::vector{int(GameType::ZOBO_RACERS)});
    EXPECT_EQ(brand.storysPlayed,
              (std::vector<std::string>{"VN_How2Make Select Character Start",
                                        "VN_How2Make Unlocked All Characters Start"}));
}

}
}
