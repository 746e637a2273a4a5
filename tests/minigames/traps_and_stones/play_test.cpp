/*
 * Starts the word game from the island in a running application and plays it, checking the session
 * data, the current state, the messages and the mixer. One fixture launches the game and signs out
 * when it is destroyed; a second builds on it, marks the tutorial and its stories as done and
 * restarts at the first easy level. Picks go straight to the game manager's letter handler, and
 * time then runs before the session is read. Saved data has to be stored before the launch or
 * restart that is to take it up.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/traps_and_stones/active_game_state.h"
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/hud.h"
#include "minigames/traps_and_stones/map.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"

namespace TrapsAndStones {
namespace {

/// A guest in Cheddar Cove, who starts the game from the island, and whom the test signs out as
/// the game does, so that the next test in the process starts another with the keys and the
/// tutorial's flags as it found them and no loading screen up.
class LaunchTest : public PointerTest {
protected:
    // The body runs before the members are destroyed, so the lock state found at the start can
    // still be handed to the sign-out, and m_TutorialFlags goes after it.
    ~LaunchTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
    }

    // A separate call rather than part of the constructor, so a test can store preferences first.
    // The local player has to exist before the mini-game is opened, and the second wait lets the
    // game come up before a caller asks for its instance.
    static void Launch() {
        Application::Start("PLST_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
        using Minigames::MiniGameManager;
        MiniGameManager::InitializeMiniGame(Minigames::MiniGameType::PLST_TrapsAndStones,
                                            World::IslandID::PLST, "");
        EXPECT_TRUE(RunUntil([] { return MiniGameManager::GetCurrentMinigame() != nullptr; }));
    }

private:
    const TutorialFlagsKept m_TutorialFlags;
    // Read while the fixture is being built, ahead of Launch, so it holds the state from before
    // the game.
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();
};

/// A guest in Cheddar Cove, playing the first level with the tutorial behind them.
class PlayTest : public LaunchTest {
protected:
    PlayTest() {
        Launch();
        RunFor(2);
        m_Game = VavavARevozsGameManager::Instance();
        // The edits go into this local record and take effect once SavePlayer stores it, which has
        // to happen before RestartGame.
        PellastroPlayerGameData brand = PellastroUtil::GetPlayer();
        PellastroUtil::SetTutorialComplete(brand, GameType::TRAPS_N_STONES);
        for (const char* story :
             {"Picked Wrong Letter First Time Start", "Completed First Word Start"})
            brand.SetStoryPlayed(PellastroUtil::StoryKey(story));
        // Passed as it stands, whereas the two names above go through StoryKey.
        brand.SetStoryPlayed("Caught Up To Trap Easy 1");
        PellastroUtil::SavePlayer(brand);
        m_Game->menuOptions = 0;
        // Levels count from 0, so this is the first. Level and difficulty are set ahead of
        // RestartGame, which begins the level they name.
        m_Game->currentLevel = 0;
        m_Game->currentDifficulty = DifficultyOption::EASY;
        m_Game->RestartGame();
        EXPECT_TRUE(RunUntil([this] { return m_Game->sessionData.isStarted; }));
        RunFor(1.5);
        m_Game->hud->HideClueMessage();
        RunFor(1);
    }

    // Runs before the base destructor, so the log is judged before the sign-out can add to it.
    ~PlayTest() override {
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    Ref<MapLetterStone> Stone(std::string_view name) const {
        return FindObject(name)->GetComponent<MapLetterStone>();
    }

    /// Picks the stone and waits until the pick has played out.
    void Pick(std::string_view name) {
        m_Game->onLetterSelected(Stone(name));
        RunFor(4);
    }

    const VavavARevozsSessionData& Session() const { return m_Game->sessionData; }

    Ref<VavavARevozsGameManager> m_Game;
};

TEST_F(PlayTest, ARightLetterNeedsAStoneToGoOnToUnlessItEndsTheWord) {
    ASSERT_TRUE(m_Game);
    ASSERT_TRUE(m_Game->localPlayer);
    EXPECT_TRUE(m_Game->localPlayer->isInteractionEnabled);
    EXPECT_TRUE(m_Game->GetCurrentState().As<VavavARevozsActiveGameState>());
    ASSERT_EQ(Session().currentWord, "cat");
    // Cutting the links turns the right first letter of "cat" into a dead end: the pick costs a
    // try and records no letter.
    Stone("W0L0")->connectedLetters.clear();
    Pick("W0L0");
    EXPECT_EQ(Session().attemptsUsed, 1) << "a dead end counts as wrong";
    EXPECT_TRUE(Session().completedLetters.empty());
    EXPECT_TRUE(Stone("W0L0")->IsAvailableState()) << "offered again after the fall";

    Stone("W0L0")->connectedLetters = {Stone("W0L1")};
    Pick("W0L0");
    Pick("W0L1");
    ASSERT_EQ(Session().completedLetters, (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(Stone("W0L0")->isUsed && !Stone("W0L0")->IsAvailableState());
    // The last stone has no links either, the same condition that failed W0L0 above, so the next
    // pick shows that completing the word is what makes the difference.
    ASSERT_TRUE(Stone("W0L2")->connectedLetters.empty());
    Pick("W0L2");
    EXPECT_EQ(Session().completedWords, (std::vector<std::string>{"cat"})) << "the last letter";
    EXPECT_EQ(Session().attemptsUsed, 1);
}

TEST_F(PlayTest, AWrongLetterCostsATryAndTheLastTryEndsTheLevel) {
    ASSERT_TRUE(m_Game);
    const auto play = m_Game->GetCurrentState().As<VavavARevozsActiveGameState>();
    ASSERT_TRUE(play);
    // Stones show capitals while the session keeps small letters, so the right stone for "cat"
    // reads C and an offered stone with another text is wrong.
    const auto wrong =
        std::ranges::find_if(play->availableLetterStones,
                             [](Ref<MapLetterStone> stone) { return stone->CurrentText() != "C"; });
    ASSERT_NE(wrong, play->availableLetterStones.end());
    const std::string name = (*wrong)->GetObject()->GetName();
    // The same stone is picked until the tries run out, so a miss has to leave it on offer. With a
    // total of 5, attemptsUsed goes from 1 to 5 and the fifth pick fails the level.
    for (int i = 1; i <= Session().attemptTotal; ++i) {
        Pick(name);
        EXPECT_EQ(Session().attemptsUsed, i);
    }
    EXPECT_TRUE(Session().isCompleted);
    EXPECT_EQ(Session().resultType, VavavARevozsSessionResultType::FAILED);
    EXPECT_TRUE(m_Game->GetCurrentState().As<VavavARevozsLevelCompleteState>());
}

TEST_F(LaunchTest, TheObjectivesShowTheMedalThatTheDifficultyWinsBesideItsName) {
    Launch();
    RunFor(2);
    const auto game = VavavARevozsGameManager::Instance();
    ASSERT_TRUE(game);
    const std::pair<DifficultyOption, const char*> cases[] = {
        {DifficultyOption::EASY, "BRONZE"},
        {DifficultyOption::MEDIUM, "SILVER"},
        {DifficultyOption::HARD, "GOLD"},
    };
    for (const auto& [difficulty, name] : cases) {
        game->currentLevel = 0;
        game->currentDifficulty = difficulty;
        const auto expectMedal = [&](const auto& message, const char* which) {
            ASSERT_TRUE(message) << which;
            EXPECT_EQ(message->resultTextField->GetText(), name) << which;
            ASSERT_TRUE(message->prizeImage) << which;
            EXPECT_EQ(message->prizeImage->GetSprite(),
                      Assets::Load<Sprite>(Dudu::StringUtil::GetMedalPicture(difficulty)))
                << which << ": the picture beside " << name;
        };
        game->ShowObjectivesMessage(0, {});
        const auto message =
            game->canvasTransform->GetComponentInChildren<Dudu::ObjectivesRequirementMessage>();
        expectMedal(message, "the objectives");
        // Removed by hand so that the search under the canvas in the next round cannot return this
        // round's message.
        Destroy(message->GetObject());
        const auto card = game->hud->ShowObjectivesInfoMessage(0);
        expectMedal(card, "the mission card");
        Destroy(card->GetObject());
        RunFrames(1);
    }
    // The destructor of LaunchTest does not look at the log, unlike PlayTest's, so the test does
    // it here.
    EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
}

TEST_F(LaunchTest, SoundsSwitchedOffInTheOptionsStaySilentWhenTheGameStartsAgain) {
    // Stored before Launch so that the game finds it on starting. Effects switched off read as -80
    // decibels on the mixer, and a music volume of 0.5 reads as -25.
    Dudu::PlayerPreferenceData{.version = 1, .isSfxEnabled = false, .musicVolume = 0.5f}.Save();
    Launch();
    RunFor(1);
    const auto mixer = Assets::Load<AudioMixer>("minigames/framework/minigame_mixer");
    EXPECT_EQ(mixer->GetDecibels("VolumeSfx"), -80);
    EXPECT_EQ(mixer->GetDecibels("VolumeMusic"), -25);
    EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
}
}
}
