/*
 * Runs the character-making game in its own scene, from the host's load through the making to the
 * result, the menu and quitting. The fixture loads the scene with physics settings of its own
 * beneath it, and its helpers bring the game to a chosen point, either by playing there or by
 * writing the session and switching the state. A derived fixture opens the game as the island's
 * tutorial does, where stories have to be read on and a part is dragged by the pointer. Since most
 * steps take time, the tests wait for a condition with a limit before they act.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/tutorial/tutorial_pointers.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/vornash/base/confetti_cannon.h"
#include "minigames/vornash/base/title_screen.h"
#include "minigames/vornash/character_builder/active_state.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/developer_menu.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/player.h"
#include "minigames/vornash/character_builder/player_states.h"
#include "minigames/vornash/character_builder/progress.h"
#include "minigames/vornash/character_builder/result_messages.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/scene_transition.h"
#include "support/pointer_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

namespace Vornash::How2Make {
namespace {

constexpr char GameScene[] = "MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_MAKE_How2Make_Scene";

/// The game's own scene, as the host hands it over: loaded, with its play yet to begin.
class GameFlowTest : public PointerTest {
protected:
    void SetUp() override {
        // A hub's own physics, which the game changes while it runs.
        Physics2D::Settings().gravity = {0, -3, 0};
        Physics2D::Settings().layers.SetIgnored(3, 4);
        // The copy has to be taken after the two changes above and before the scene loads, because
        // the game puts its own settings in place from then on.
        m_HubPhysics = Physics2D::Settings();
        Scenes::LoadNow(GameScene);
        m_Manager = How2MakeGameManager::Instance();
        ASSERT_TRUE(m_Manager);
        // Quitting reports to a host rather than loading the start-up scene.
        m_Manager->isStandalone = false;
        RunFrames();
    }

    /// The end of a play of the current level, as the check leaves it, and its result message.
    Ref<How2MakeResultMessage> Finish(float score, int stars) {
        // Writes into the manager's own session through a reference, in place of a played level.
        // The result type has to be set before the state changes: Finish(100, 3) brings up the
        // passed message, while Finish(40, 0) stands for a failed level.
        How2MakeSessionData& session = m_Manager->sessionData;
        session.characterType = m_Manager->levelData.characterType;
        session.score = score;
        session.stars = stars;
        session.resultType =
            stars > 0 ? How2MakeSessionResultType::PASSED : How2MakeSessionResultType::FAILED;
        session.scoreStatusType =
            stars > 0 ? How2MakeResultStatusType::GOOD : How2MakeResultStatusType::BAD;
        m_Manager->SetState<How2MakeCompleteState>();
        Ref<How2MakeResultMessage> message;
        // The lambda stores what it finds and tests it in one go, so the message is at hand as
        // soon as the wait ends. After a timeout the returned reference is empty.
        EXPECT_TRUE(
            RunUntil([&] { return bool(message = FindComponent<How2MakeResultMessage>()); }, 2));
        return message;
    }

    // Polls until a component of the type appears. A timeout is recorded as a failure but does not
    // stop the test, and the reference is then empty, so a caller should check it before use.
    template <class T>
    Ref<T> WaitFor(double seconds = 3) {
        Ref<T> found;
        EXPECT_TRUE(RunUntil([&] { return bool(found = FindComponent<T>()); }, seconds))
            << "no " << typeid(T).name();
        return found;
    }

    /// From the look at the character on to the making, once the message takes taps.
    void GoOnFromTheLook() {
        Ref<How2MakeReviewCharacterMessage> look;
        ASSERT_TRUE(RunUntil(
            [&] {
                look = FindComponent<How2MakeReviewCharacterMessage>();
                return look && look->isInteractionEnabled;
            },
            10));
        // The iris opens over the machine first.
        ASSERT_TRUE(RunUntil([] { return !FindComponent<Dudu::MaskTransition>(); }, 4));
        // Goes through the pointer like a player's tap, which is why the message has to take input
        // and the iris has to be gone first.
        Tap(ScreenPoints::GetScreenRect(look->GetObject()->GetRect()).Center());
        ASSERT_TRUE(
            RunUntil([&] { return m_Manager->localPlayer->IsInState<PlayerActiveState>(); }, 3));
    }

    /// The host's load, straight into the current level at the machine.
    void LoadStraightIntoTheLevel() {
        // Stories that would hold up the level have to be marked as played before this is called.
        m_Manager->settingOptions = 0;
        m_Manager->LoadGame({});
        ASSERT_TRUE(RunUntil(
            [&] { return m_Manager->localPlayer->IsInState<PlayerReviewCharacterState>(); }, 3));
    }

    Ref<How2MakeGameManager> m_Manager;
    PhysicsSettings m_HubPhysics;
};

TEST_F(GameFlowTest, TheGamesPhysicsHoldWhileItRunsAndTheHubGetsItsOwnBack) {
    // The values differ from those set in SetUp, -9.81 against -3 and a pair of layers that meet
    // again, so the checks show that the game really replaced the hub's settings.
    EXPECT_FLOAT_EQ(Physics2D::Settings().gravity.y, -9.81f);
    EXPECT_EQ(Physics2D::Settings().velocityIterations, 10);
    EXPECT_FALSE(Physics2D::Settings().layers.IsIgnored(3, 4)) << "every layer meets every layer";
    // Destroying the manager is what hands the physics back, and the comparison covers the whole
    // settings object.
    Destroy(m_Manager->GetObject());
    RunFrames();
    EXPECT_EQ(Physics2D::Settings(), m_HubPhysics);
}

TEST_F(GameFlowTest, TheWayBackToTheMenuPlaysTheTransitionAndTheMenuMusicReturns) {
    // The menu's first story would pause the game, and its music's fade with it.
    How2MakeBrandUtil::SetStoryPlayed(StoryNames::SELECT_CHARACTER);
    LoadStraightIntoTheLevel();
    const Ref<How2MakeResultMessage> message = Finish(40, 0);
    ASSERT_TRUE(RunUntil([&] { return message->isInteractionEnabled; }, 8));
    message->OnEventSelectLevelPress();
    ASSERT_TRUE(RunUntil(
        [&] {
            return bool(m_Manager->currentScene->transitionManager->GetCurrentState()
                            .As<EnvironmentSceneTransitionToMenuState>());
        },
        2));
    // The manager's music slot is reused, so the transition's channel is held here by its own
    // reference. That reference turning false later proves that the channel itself has gone, and
    // not merely that the slot points elsewhere.
    const Ref<Dudu::AudioChannel> transition = m_Manager->music.channel;
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->audioClip, m_Manager->gameTransitionMusicAudioClip);
    ASSERT_TRUE(RunUntil(
        [&] { return m_Manager->localPlayer->IsInState<PlayerSelectCharacterState>(); }, 10));
    EXPECT_FALSE(transition) << "the menu music takes over";
    // Read again because the slot now holds another channel than the one kept above.
    const Ref<Dudu::AudioChannel> menu = m_Manager->music.channel;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->audioClip, m_Manager->menuMusicAudioClip);
    // The transition's own fade-out goes with the transition: the menu's music stays up.
    RunFor(4);
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->GetVolume(), m_Manager->musicVolume);
}

TEST_F(GameFlowTest, QuittingFromTheResultWaitsForItToGo) {
    const Ref<How2MakeResultMessage> message = Finish(40, 0);
    ASSERT_TRUE(RunUntil([&] { return message->isInteractionEnabled; }, 8));
    // Starts as true, so the final check can pass only if the quit handler ran and found no
    // message.
    bool wasShownAtQuit = true;
    int quits = 0;
    m_Manager->OnGameQuit.Add(Forever, [&] {
        ++quits;
        // SkipDoomed leaves out a message that is already due for destruction, so one in its last
        // frame does not count as shown.
        wasShownAtQuit = bool(FindComponent<How2MakeResultMessage>(Search::SkipDoomed));
    });
    message->OnEventMainMenuPress();
    const Ref<Dudu::AcceptMessage> question = WaitFor<Dudu::AcceptMessage>();
    ASSERT_TRUE(question);
    // The first round answers no: the game must neither quit nor take the result away, which also
    // leaves the message in place for the second round.
    question->OnEventCancelPress();
    RunFor(1);
    EXPECT_EQ(quits, 0) << "no is no";
    EXPECT_TRUE(message) << "only the question closes";

    message->OnEventMainMenuPress();
    WaitFor<Dudu::AcceptMessage>()->OnEventOkPress();
    EXPECT_TRUE(RunUntil([&] { return quits > 0; }, 3));
    EXPECT_FALSE(wasShownAtQuit) << "the game quits once the result has animated out";
    // Leaving tells the hub, which has nobody signed in here.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Each(testing::HasSubstr("no player is logged in")));
}

TEST_F(GameFlowTest, EachStarOfTheResultFiresTheBrandsCannonsFromBothEdges) {
    const auto message = Finish(100, 3).As<How2MakeResultPassedMessage>();
    ASSERT_TRUE(message);
    // The pair is looked at as soon as two cannons have been counted, before the next star adds
    // its own; later the children would no longer number two.
    ASSERT_TRUE(RunUntil([&] { return message->cannonCount >= 2; }, 8));
    const auto cannons = message->GetObject()->GetComponentsInChildren<ConfettiCannon>();
    ASSERT_EQ(cannons.size(), 2u) << "the first star's pair";
    EXPECT_EQ(cannons[0]->alignType, ConfettiCannon::AlignType::LEFT);
    EXPECT_EQ(cannons[1]->alignType, ConfettiCannon::AlignType::RIGHT);
    // As volleys follow one another, one shout reads at a time at each edge.
    std::vector<Rect> overlapping;
    // Both a check and a recorder: it runs on each poll, and once two shouts have overlapped it
    // keeps returning false, because the list is never cleared. An overlap that lasts a moment is
    // therefore not lost.
    const auto shoutsApart = [&] {
        std::vector<Rect> shouts;
        for (const ShownGraphic& shown : Canvas::GetShownGraphics())
            if (const Ref<Text> text = shown.graphic.As<Text>();
                text && text->GetPlainText() == "Kablam!")
                shouts.push_back(shown.screenRect);
        // Compares each pair once: three shouts give the pairs 0-1, 0-2 and 1-2.
        for (size_t one = 0; one < shouts.size(); ++one)
            for (size_t other = one + 1; other < shouts.size(); ++other)
                if (shouts[one].Overlaps(shouts[other]))
                    overlapping = {shouts[one], shouts[other]};
        return overlapping.empty();
    };
    // Ends at the first overlap or when the score has finished coming in, whichever is earlier.
    // Three stars with two cannons each give the count of 6 checked next.
    ASSERT_TRUE(RunUntil(
        [&] { return !shoutsApart() || (!message->isScoreAnimatingIn && message->scoreMotion); },
        8));
    EXPECT_EQ(message->cannonCount, 6) << "a pair for each star";
    EXPECT_TRUE(RunUntil([&] { return !shoutsApart() || !FindComponent<ConfettiCannon>(); }, 3))
        << "the cannons fire and go";
    EXPECT_THAT(overlapping, testing::IsEmpty()) << "two shouts lie over each other";
}

TEST_F(GameFlowTest, TheChorusStillTakesItsTurnsWithTheVerseWhileTheCharacterIsMade) {
    How2MakeBrandUtil::SetStoryPlayed(StoryNames::REMEMBER_CHARACTER_APPEARANCE);
    LoadStraightIntoTheLevel();
    GoOnFromTheLook();
    // Looks up the channel on each call, since a change of music may put another one in the slot.
    const auto playing = [&] { return m_Manager->music.channel->audioClip; };
    ASSERT_EQ(playing(), m_Manager->gameVerseMusicAudioClip);
    // Each end of a loop past the third brings the chorus with a chance of three in ten.
    const Ref<Dudu::AudioChannel> verse = m_Manager->music.channel;
    // Puts the count past the third loop without playing the verse four times; the ends of the
    // loops are then set off by calling onComplete.
    verse->loopCount = 4;
    // The loop stops as soon as the clip changes. With a chance of 0.3 at each turn, sixty turns
    // without the chorus have a probability of 0.7 to the 60th power, about one in two billion.
    for (int loop = 0; loop < 60 && playing() == m_Manager->gameVerseMusicAudioClip; ++loop) {
        verse->onComplete();
        RunFrames();
    }
    ASSERT_EQ(playing(), m_Manager->gameChorusMusicAudioClip);
    m_Manager->music.channel->onComplete();
    RunFrames();
    EXPECT_EQ(playing(), m_Manager->gameVerseMusicAudioClip) << "and after the chorus the verse";
}

TEST_F(GameFlowTest, TheOptionsDuringTheResultStillOfferARestart) {
    // Set by hand, because Finish skips the play that would lead here. The result state must leave
    // the flag up, since the restart offered in the options belongs to a level in play.
    m_Manager->isPlayingLevel = true;
    m_Manager->isLevelSelected = true;
    ASSERT_TRUE(Finish(80, 2));
    EXPECT_TRUE(m_Manager->isPlayingLevel) << "the result is still the level's";
    m_Manager->ShowOptionsMenu();
    const Ref<Dudu::OptionsMenu> menu = WaitFor<Dudu::OptionsMenu>();
    ASSERT_TRUE(menu && menu->restartLevelButton);
    EXPECT_TRUE(menu->restartLevelButton->isInteractionEnabled);
}

/// The game as the host opens it while the island's tutorial runs.
class DemonstrationTest : public GameFlowTest {
protected:
    // The flag and the saved progress have to be in place before the base SetUp loads the scene:
    // the checks on the tutorial and its stories are made with no further call to the game.
    void SetUp() override {
        World::TutorialFlags::TutorialActive = true;
        // A player who has been through the workshop's tutorial before.
        How2MakeBrandUtil::SaveTutorialComplete(GameType::HOW_2_MAKE);
        How2MakeBrandUtil::SetStoryPlayed(StoryNames::FIRST_PIECE_ADDED);
        How2MakeBrandUtil::SetStoryPlayed(StoryNames::SELECT_CHARACTER);
        GameFlowTest::SetUp();
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    /// Reads on through the stories, as a child taps through them, until `condition` holds.
    bool ReadUntil(const std::function<bool()>& condition, double seconds) {
        // Each poll first taps a story that is not locked and then tests the condition, so the
        // story moves on while the test waits. A plain RunUntil would stand still at the first
        // story that needs a tap.
        return RunUntil(
            [&] {
                using Decisions::Story::StoryManager;
                if (const auto story = StoryManager::Instance(); story && !story->IsLocked())
                    story->OnInteractionPress();
                return condition();
            },
            seconds);
    }

    /// Carries the part by the pointer until it lies on its outline, and lets go.
    void PlaceOnItsOutline(const Ref<Part>& part, Vector3 outline) {
        // Steers by the remaining distance: each step moves the pointer by the gap between the
        // outline and the part. If the part rides 20 pixels above the pointer, the pointer ends 20
        // below the outline. The thirty steps of 0.05 seconds give a part that trails behind time
        // to catch up before the release.
        Vector2 pointer = ScreenOf(part->WorldPosition());
        Press(pointer);
        ASSERT_TRUE(part->isDragging);
        for (int step = 0; step < 30; ++step) {
            // The part rides a little above the pointer: the pointer follows its offset.
            pointer += ScreenOf(outline) - ScreenOf(part->WorldPosition());
            MoveTo(pointer);
            RunFor(0.05);
        }
        Release();
    }

    // Built with the fixture, before SetUp switches TutorialActive on, so it is there ahead of
    // that change.
    const TutorialFlagsKept m_TutorialFlags;
};

TEST_F(DemonstrationTest, ItOpensOnItsLevelShowsTheWayAndQuitsWithoutSavingAResult) {
    EXPECT_TRUE(m_Manager->IsDemoLevel());
    EXPECT_FALSE(
        How2MakeBrandUtil::IsTutorialComplete(How2MakeBrandUtil::GetPlayer(), GameType::HOW_2_MAKE))
        << "the tutorial is reset";
    // The reset is selective: the story of the first piece is cleared so that it can be told
    // again, while the one about selecting a character stays played, as this level skips that
    // menu.
    EXPECT_FALSE(How2MakeBrandUtil::HasPlayedStory(StoryNames::FIRST_PIECE_ADDED));
    EXPECT_TRUE(How2MakeBrandUtil::HasPlayedStory(StoryNames::SELECT_CHARACTER));
    int quits = 0;
    m_Manager->OnGameQuit.Add(Forever, [&] { ++quits; });

    m_Manager->LoadGame({});
    ASSERT_TRUE(RunUntil(
        [&] { return m_Manager->localPlayer->IsInState<PlayerReviewCharacterState>(); }, 3))
        << "straight to the machine";
    EXPECT_FALSE(FindComponent<VornashTitleScreen>());
    EXPECT_FALSE(m_Manager->optionsMenuTransform->IsActive()) << "no options button";
    // The message takes taps and no story is running: both are needed, or the tap in
    // GoOnFromTheLook could go to the story instead.
    ASSERT_TRUE(ReadUntil(
        [&] {
            const auto look = FindComponent<How2MakeReviewCharacterMessage>();
            return look && look->isInteractionEnabled && !m_Manager->isPlayingStory;
        },
        30));
    GoOnFromTheLook();

    // The making's story ends on a pointer that drags the tail onto its outline.
    Ref<Dudu::PointerDragAnimation> pointer;
    ASSERT_TRUE(ReadUntil(
        [&] {
            pointer = FindComponent<Dudu::PointerDragAnimation>();
            return pointer && !m_Manager->isPlayingStory;
        },
        30));
    const Ref<DadidazozMachine> machine = m_Manager->currentScene->machine;
    const Ref<Character> character = machine->CurrentCharacter();
    // The demonstration asks for a single part, so its id is enough to find both ends of the
    // pointer's path: the part itself and its target on the character.
    ASSERT_EQ(m_Manager->sessionData.partIds.size(), 1u);
    const std::string id = m_Manager->sessionData.partIds[0];
    EXPECT_EQ(pointer->toTransform, character->GetTargetPartTransform(id));
    const auto parts = machine->ValidParts();
    const auto part = std::ranges::find(parts, id, &Part::id);
    ASSERT_NE(part, parts.end());
    EXPECT_EQ(pointer->fromTransform, (*part)->GetObject());
    // A part can be picked up only in its draggable state, and pressing earlier would fail the
    // isDragging check in PlaceOnItsOutline.
    ASSERT_TRUE(RunUntil([&] { return (*part)->IsInState<PartDraggableState>(); }, 3));
    PlaceOnItsOutline(*part, character->GetTargetPartTransform(id)->GetPosition());
    // The reference turns false because the animation's object has been destroyed, not just
    // hidden.
    EXPECT_FALSE(pointer) << "the pointer goes once the child drags";
    EXPECT_EQ(m_Manager->sessionData.partsAdded, 1);
    RunFor(1);
    EXPECT_TRUE((*part)->GetObject()->IsActive()) << "a placed part does not fade here";

    Ref<How2MakeDemoCompleteMessage> closing;
    // The limit is long because the rest of the making and its stories run before the closing
    // message appears.
    ASSERT_TRUE(ReadUntil(
        [&] {
            closing = FindComponent<How2MakeDemoCompleteMessage>();
            return closing && closing->isInteractionEnabled && !m_Manager->isPlayingStory;
        },
        60));
    EXPECT_GE(m_Manager->sessionData.stars, 1) << m_Manager->sessionData.score;
    EXPECT_FALSE(FindComponent<How2MakeReviewResultMessage>()) << "no comparison";
    // The closing message comes without the complete state that Finish uses elsewhere, and the
    // last check below confirms that no result was stored for this level.
    EXPECT_FALSE(m_Manager->GetCurrentState().As<How2MakeCompleteState>()) << "nothing to record";
    // Noted before the tap that makes the game quit, so the lookup afterwards does not depend on
    // the manager.
    const int demo = m_Manager->currentLevel;
    RunFor(0.5);
    Tap(ScreenPoints::GetScreenRect(closing->GetObject()->GetRect()).Center());
    EXPECT_TRUE(RunUntil([&] { return quits > 0; }, 5)) << "it quits after its closing words";
    EXPECT_FALSE(How2MakeUtils::GetPlayer().HasLevelResult(0, demo, DifficultyOption::EASY))
        << "no result is kept";
    // Each also holds for an empty list: no errors pass, and so do errors of the expected kind,
    // but one of another kind fails the test.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Each(testing::HasSubstr("no player is logged in")));
}

}
}

namespace Vornash::How2Make {
namespace {

TEST_F(GameFlowTest, TheDeveloperMenuShowsHowToPlayWithTheKeysOnTheFirstPlayAndTheIrisIsFound) {
    // The lookup returns an empty reference until a transition has been created, so callers have
    // to expect none.
    EXPECT_FALSE(m_Manager->hud->GetCurrentMaskTransition()) << "none before the first wipe";
    m_Manager->hud->CreateMaskTransition();
    EXPECT_TRUE(m_Manager->hud->GetCurrentMaskTransition());

    // The developer tools start inactive, so an ordinary search would miss them; they are switched
    // on before their button handler is called.
    const Ref<How2MakeTestHud> tools = FindComponent<How2MakeTestHud>(Search::WithInactive);
    ASSERT_TRUE(tools);
    tools->GetObject()->SetActive(true);
    tools->OnEventConfigPressed();
    const Ref<How2MakeConfigMenu> menu = tools->GetComponentInChildren<How2MakeConfigMenu>();
    ASSERT_TRUE(menu);
    const auto options = menu->containerTransform->GetComponentsInChildren<Dudu::LabelButton>();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->labelTextField->GetText(), How2MakeConfigMenu::HowToPlayOption);
    // The first option is run through its click handler, and the card it opens is then looked for
    // under the HUD's messages, not under the menu.
    options[0]->onClicked();
    const auto card =
        m_Manager->hud->messagesTransform->GetComponentInChildren<Dudu::HowToPlayInfoMessage>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isKeyboardControlsVisible) << "the first play of the visit";
    EXPECT_FALSE(card->isTouchEnabled);
    // The menu is still held by a reference here, and two frames are allowed for its removal
    // before that reference is expected to be false.
    RunFrames(2);
    EXPECT_FALSE(menu) << "the menu goes";
}

}
}
