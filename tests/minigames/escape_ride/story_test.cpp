/*
 * Plays story events against a small live ride and checks what they do to the story's lock and
 * canvas, the HUD, the markers and the captions. Most tests start a story with one event through
 * Play, send more through Fire, and then raise the manager's player and Vorpuff events by hand in
 * place of real riding. Waiting events lock the story until the awaited thing happens, so many
 * checks come in pairs, before and after. The last test stands apart: it runs the content check
 * over story spots with no ride at all.
 */
#include "engine/content/content_check.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/web/web.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/lasers.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/story_resolver.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/escape_ride/vorpuff_prompt.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/messages/hints.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/host/story/story_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryManager;
using Resolver = EscapeQuelmontStoryEventResolver;

/// The ride's manager and HUD over a stretch of track with the tutorial's spots, a laser trap,
/// two help markers of each kind and a rider; a story plays one line with the events under test.
class EscapeStoryTest : public EngineTest {
protected:
    // The tests record played stories on the player, so the fixture holds a save of its own for as
    // long as it lives.
    OwnSave m_Save{"profile"};

    EscapeStoryTest() {
        // Clears the player before anything spawns, since a story node already marked as played
        // would keep its spot from triggering.
        GorvaneUtil::ClearPlayer();
        AddContent("escape_story_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_story_test/game_data
levels: [{id: 0, num: 1, sceneNames: [Ride]}]
)");
        // The positions matter. The rider spawns at x 0, so the Near markers at 12 and 20 are
        // closer to it than the Far ones at 60 and 80. The only two event spots written here are
        // tutorialJump and trackEntered; a wait for another spot finds none.
        const Ref<SceneObject> game = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: {gameData: escape_story_test/game_data, environmentTransform: ./Environment, StorySceneTemplate: minigames/escape_ride/story}
children:
  - name: Environment
    components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
    children:
      - {name: Track Ground, components: {BoxCollider2D: {size: [400, 1], offset: [0, -0.5]}}}
      - {name: Jump Spot, position: [5, 1, 0], components: {BoxCollider2D: {size: [1, 4], isTrigger: true}, Dudu.Gorvane.EscapeQuelmont.SceneEventTrigger: {id: tutorialJump}}}
      - {name: Start Spot, position: [2, 1, 0], components: {BoxCollider2D: {size: [1, 4], isTrigger: true}, Dudu.Gorvane.EscapeQuelmont.SceneEventTrigger: {id: trackEntered}}}
      - {name: Trap, from: minigames/escape_ride/lasers/trap, position: [12, 5, 0]}
      - {name: Near Laser Marker, from: minigames/escape_ride/tracks/help_marker, id: laser, position: [12, 3, 0]}
      - {name: Far Laser Marker, from: minigames/escape_ride/tracks/help_marker, id: laser, position: [60, 3, 0]}
      - {name: Near Vorpuff Marker, from: minigames/escape_ride/tracks/help_marker, id: vorpuff, position: [20, 2, 0]}
      - {name: Far Vorpuff Marker, from: minigames/escape_ride/tracks/help_marker, id: vorpuff, position: [80, 2, 0]}
)");
        m_Manager = game->GetComponent<EscapeQuelmontGameManager>();
        m_Environment = game->FindChild("Environment");
        const Ref<SceneObject> screen = Spawn(
            "{name: Screen, components: {Canvas: {}}, children: [{from: minigames/escape_ride/hud/hud}]}");
        // The HUD is spawned apart from the manager, so both links are set by hand before the
        // first frames run.
        m_Manager->hud = FindComponent<EscapeQuelmontHud>();
        m_Manager->canvasTransform = screen;
        Spawn("{name: Camera, tag: MainCamera, position: [10, 2, -20], components: {Camera: "
              "{fieldOfView: 40}}}");
        m_Rider = Spawn("{from: minigames/escape_ride/riders/vello, position: [0, 1, 0]}")
                      ->GetComponent<Character>();
        RunFrames();
    }

    /// Starts a story of two lines whose first carries `events`, written as JSON.
    void Play(std::string_view events) {
        // The doubled braces are format escapes that come out as single ones; the lone pair inside
        // the events brackets takes the argument. Several events can be passed as one string
        // joined by commas.
        AddContent("RudoZadaVarod/storys/story_15.json",
                   fmt::format(R"({{"id": 15, "nodes": [{{"type": 3, "dialogue": [
                       {{"text": "first", "events": [{}]}}, {{"text": "second"}}]}}]}})",
                               events));
        m_Story = StoryManager::Play(Assets::Load<Template>("minigames/escape_ride/story"), "", {});
        // The story arrives through a web call, so each pass runs a frame and then lets pending
        // calls finish until currentStory is set.
        while (!m_Story->currentStory) {
            RunFrames();
            Web::FinishCalls(5);
        }
        RunFor(0.5);
        // The resolver sits on the story's own object, so Fire can be used only after Play has
        // run.
        m_Resolver = m_Story->GetComponent<Resolver>();
    }

    static std::string Event(int type, int id = 0) {
        return fmt::format(R"({{"type": {}, "id": {}}})", type, id);
    }

    /// Runs one event as the story would.
    void Fire(int type, int id = 0) {
        // Goes straight to the resolver, so the event takes effect within the call, without the
        // story moving to another line.
        Decisions::Story::StoryNodeEventData data;
        data.type = type;
        data.id = id;
        m_Resolver->Resolve(data);
    }

    bool StoryShown() const {
        return m_Story->canvasTransform->GetComponent<Canvas>()->IsEnabled();
    }

    std::vector<std::string> TutorialTexts() const {
        std::vector<std::string> texts;
        // Captions already marked for destruction are skipped, so a replaced caption stops
        // counting at once, even before the next frame removes it.
        for (const auto& message :
             m_Manager->hud->messagesTransform->GetComponentsInChildren<TutorialMessage>(
                 Search::SkipDoomed))
            texts.push_back(message->labelTextField->GetText());
        return texts;
    }

    Ref<Collider2D> RiderCollider() const { return m_Rider->colliders.front(); }

    template <class Listener>
    static void Enter(const Ref<Listener>& listener, const Ref<Collider2D>& other) {
        // Calls the handler directly, so no body has to move and no physics step has to run. The
        // base reference lets one helper serve listeners of different types, whatever access they
        // give their own override.
        static_cast<TriggerListener2D&>(*listener).OnOverlapBegin(other);
    }

    Ref<GameHelpMessage> Marker(std::string_view name) const {
        return m_Environment->FindChild(name)->GetComponent<GameHelpMessage>();
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
    Ref<SceneObject> m_Environment;
    Ref<Character> m_Rider;
    Ref<StoryManager> m_Story;
    Ref<Resolver> m_Resolver;
};

TEST_F(EscapeStoryTest, TheStorySeesTheTouchScreenAndTurnsItsSpeakersToOneSide) {
    // Set before Play, because the condition is read from the story once it has started.
    m_Manager->isTouchEnabled = true;
    Play(Event(Resolver::STORY_PLAY));
    EXPECT_TRUE(m_Story->HasCondition(Resolver::IS_TOUCH_CONTROLS, 1));
    EXPECT_TRUE(StoryShown());

    struct Case {
        int id;
        StoryCharacterSpeakSide side;
    };
    // The cases share one story, so each begins with the sides the one before it left. Id 7 comes
    // after ALL_RIGHT and must end on RIGHT too.
    for (const Case& each : {Case{Resolver::ALL_LEFT, StoryCharacterSpeakSide::LEFT},
                             Case{Resolver::ALL_RIGHT, StoryCharacterSpeakSide::RIGHT},
                             Case{7, StoryCharacterSpeakSide::RIGHT}}) {
        Fire(Resolver::CHARACTER_SPEAK_ALIGNMENTS, each.id);
        for (const int speaker : {4, 5, 6})
            EXPECT_EQ(m_Story->GetCharacter(speaker)->speakingSide, each.side)
                << "speaker " << speaker << " after id " << each.id;
    }
}

TEST_F(EscapeStoryTest, AWaitAtATrackSpotGoesOnOnceAtTheRidersFirstEntry) {
    // The wait hides the story's canvas and locks the story but leaves the ride unpaused, as the
    // rider has to reach the spot for the story to go on.
    Play(Event(Resolver::WAIT_FOR_JUMP));
    EXPECT_FALSE(StoryShown());
    EXPECT_TRUE(m_Story->IsLocked());
    EXPECT_FALSE(m_Manager->IsPaused) << "the ride goes on while the story waits";

    const auto spot = m_Environment->FindChild("Jump Spot")->GetComponent<SceneEventTrigger>();
    Enter(spot, RiderCollider());
    EXPECT_FALSE(m_Story->IsLocked());
    EXPECT_TRUE(StoryShown());

    // A track without the spot asked for is a fault of the track, and the story is not held.
    m_Story->SetIsLocked(false);
    // Neither spot on this track answers the laser wait. The lock must still be open after the
    // throw, or the story would be stuck waiting for an entry that cannot happen.
    EXPECT_THROW(Fire(Resolver::WAIT_FOR_LASER), std::runtime_error);
    EXPECT_FALSE(m_Story->IsLocked());

    // A restart brings the rider through the spot again: the story is not let go twice.
    m_Story->SetIsLocked(true);
    // The lock set by hand stands for some later wait. If the first wait were still listening to
    // the spot, this second entry would open it.
    m_Environment->GetComponent<SceneEnvironment>()->ResetToStart();
    Enter(spot, RiderCollider());
    EXPECT_TRUE(m_Story->IsLocked());
}

TEST_F(EscapeStoryTest, TheKeyCaptionLeavesAfterTheFirstBrakeOrThrottleAndHearsNoMore) {
    Play(Event(Resolver::ADD_ACCELERATION_KEYS_PRESS_MESSAGE));
    ASSERT_EQ(TutorialTexts().size(), 1u);
    EXPECT_THAT(TutorialTexts()[0], testing::HasSubstr("<color=\"red\">UP arrow key</color>"));
    // Either control ends the caption, so using the brake must also drop the listener on the
    // throttle. Otherwise a later throttle press would reach a caption that is already leaving.
    m_Manager->onPlayerBrakeApplied();
    EXPECT_FALSE(m_Manager->onPlayerThrottleApplied.HasListeners()) << "gone from both";
    RunFor(1.5);
    EXPECT_EQ(TutorialTexts().size(), 1u) << "it stays two seconds";
    // This brings the time since the brake to three seconds, past the two that the caption stays.
    RunFor(1.5);
    EXPECT_TRUE(TutorialTexts().empty());

    Fire(Resolver::ADD_SPIN_KEYS_PRESS_MESSAGE);
    // No frame runs between the two calls, so the count of one shows that the replacing happens
    // inside the event itself.
    Fire(Resolver::ADD_SPIN_KEYS_PRESS_MESSAGE);
    EXPECT_EQ(TutorialTexts().size(), 1u) << "a new caption replaces the one on screen";
}

TEST_F(EscapeStoryTest, HighlightedButtonsPulseThroughThePauseUntilTheirControlIsUsed) {
    Play(Event(Resolver::PAUSE_GAME));
    const Ref<EscapeQuelmontPlayerControls> controls = m_Manager->hud->playerControls;
    // The game is paused here and no frame runs before the checks, so the pulse and the label must
    // be switched on by the event itself.
    Fire(Resolver::HIGHLIGHT_SPIN_BUTTONS);
    for (const Ref<PressButton>& button : {controls->spinLeftButton, controls->spinRightButton}) {
        EXPECT_TRUE(button->highlightPulse->IsEnabled());
        EXPECT_TRUE(button->infoLabel->isAnimatedIn);
    }
    EXPECT_FALSE(controls->accelerateButton->highlightPulse->IsEnabled());
    Fire(Resolver::RESUME_GAME);
    // One spin event answers for both directions: the left and the right button must both stop
    // pulsing within the second that follows.
    m_Manager->onPlayerSpinApplied();
    RunFor(1);
    for (const Ref<PressButton>& button : {controls->spinLeftButton, controls->spinRightButton})
        EXPECT_FALSE(button->highlightPulse->IsEnabled());

    // Hiding the HUD lets go of a button held down.
    controls->accelerateButton->isPressed = true;
    // With the HUD hidden the player could not release the button, and the throttle would stay on.
    Fire(Resolver::HIDE_HUD);
    EXPECT_FALSE(controls->accelerateButton->isPressed);
}

TEST_F(EscapeStoryTest, TheVorpuffWaitGoesOnASecondAfterAKillThatComesWhileItWaits) {
    Play(Event(Resolver::SHOW_VORPUFF_HERE_MESSAGE));
    EXPECT_TRUE(Marker("Near Vorpuff Marker")->GetObject()->IsActive()) << "the one nearest";
    EXPECT_FALSE(Marker("Far Vorpuff Marker")->GetObject()->IsActive());
    // No Vorpuff is spawned on this track, so the marker has nothing to follow.
    EXPECT_FALSE(Marker("Near Vorpuff Marker")->followTarget) << "no Vorpuff: it stays put";

    m_Manager->onVorpuffKilled();
    EXPECT_FALSE(m_Story->IsLocked()) << "a kill before the wait counts for nothing";
    // Only from here on does a kill count. The kill above left the story unlocked, and it must not
    // satisfy this wait in advance.
    Fire(Resolver::WAIT_FOR_VORPUFF_REMOVED);
    EXPECT_TRUE(m_Story->IsLocked());
    m_Manager->onVorpuffKilled();
    // The kill removes both markers within these frames, even the far one that was not shown,
    // while the lock holds for another second.
    RunFrames();
    EXPECT_FALSE(m_Environment->FindChild("Near Vorpuff Marker"));
    EXPECT_FALSE(m_Environment->FindChild("Far Vorpuff Marker"));
    EXPECT_TRUE(m_Story->IsLocked());
    RunFor(1.1);
    EXPECT_FALSE(m_Story->IsLocked());
    // A listener left behind would open the lock of a later wait at the next kill.
    EXPECT_FALSE(m_Manager->onVorpuffKilled.HasListeners());
}

TEST_F(EscapeStoryTest, TheLaserMarkerRidesOnTheTurretsHeadUntilItWithdraws) {
    Play(Event(Resolver::SHOW_LASER_HERE_MESSAGE));
    const Ref<GameHelpMessage> marker = Marker("Near Laser Marker");
    EXPECT_TRUE(marker->GetObject()->IsActive());
    const auto trigger = m_Environment->GetComponentInChildren<LaserActivationTrigger>();
    Enter(trigger, RiderCollider());
    // The laser is looked up only after the rider has entered the trigger. The assertion stops the
    // test here if there is none, since the lines below read through the reference.
    const Ref<Laser> laser = m_Environment->GetComponentInChildren<Laser>();
    ASSERT_TRUE(laser);
    EXPECT_EQ(marker->followTarget, laser->headTransform);
    // Raises the turret's own callback instead of waiting for it to withdraw; the marker must hide
    // within the call.
    laser->onDeactivated();
    EXPECT_FALSE(marker->GetObject()->IsActive());
}

TEST_F(EscapeStoryTest, AStorySpotPlaysItsNodeOncePerPlayerAndTheEndTakesThePromptsAway) {
    Play(Event(Resolver::ADD_ACCELERATION_KEYS_PRESS_MESSAGE));
    // Spawned under the environment like the track's other spots. Its node name is also the key
    // under which the play is recorded for the player.
    const auto spot = Spawn("{name: Story Spot, components: {BoxCollider2D: {size: [1, 4], "
                            "isTrigger: true}, Dudu.Gorvane.EscapeQuelmont.PlayStoryEventTrigger: "
                            "{storyNodeName: Level Complete Start}}}",
                            m_Environment)
                          ->GetComponent<PlayStoryEventTrigger>();
    Enter(spot, RiderCollider());
    EXPECT_TRUE(spot->isTriggered);
    EXPECT_TRUE(m_Manager->isPlayingStory);
    EXPECT_TRUE(GorvaneUtil::HasPlayedStory("Level Complete Start"));
    // The reset clears isTriggered, so at the second entry only the player's record can hold the
    // spot back.
    spot->ResetToStart();
    m_Manager->ClearStoryScenes();
    RunFrames();
    EXPECT_TRUE(TutorialTexts().empty()) << "no caption outlives its story";
    // Lowered by hand so that the last check can tell whether the second entry started a story.
    m_Manager->isPlayingStory = false;
    Enter(spot, RiderCollider());
    EXPECT_FALSE(spot->isTriggered) << "told once for this player";
    EXPECT_FALSE(m_Manager->isPlayingStory);
}

}
}

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// The unnamed namespace reopened here is the same one as above within this source file, so the
// fixture and its aliases are still in reach.
TEST_F(EscapeStoryTest, TheTapArrowPointsIntoTheVorpuffPromptUntilAVorpuffIsHit) {
    Play(Event(Resolver::HIGHLIGHT_TAP_VORPUFF_MESSAGE));
    const Ref<EscapeQuelmontHud> hud = m_Manager->hud;
    // Looks the container up afresh at each call, because the prompt is removed and shown again
    // during the test. An arrow kept from the old prompt would not be counted.
    const auto arrows = [&] {
        return hud->vorpuffsAttachedMessage->containerTransform->GetObject()
            ->GetComponentsInChildren<TutorialUIArrow>(Search::SkipDoomed)
            .size();
    };
    // The prompt has to be up before the Vorpuff event, since the arrow is placed inside it.
    hud->ShowAttachedVorpuffsMessage();
    m_Manager->onVorpuffAddedToVehicle();
    RunFrames(2);
    EXPECT_EQ(arrows(), 1u);
    m_Manager->onVorpuffAddedToVehicle();
    RunFrames(2);
    EXPECT_EQ(arrows(), 1u) << "one arrow at a time";

    // The last Vorpuff let go before it was hit, and the next one brings a new prompt.
    hud->RemoveAttachedVorpuffsMessage();
    RunFrames();
    hud->ShowAttachedVorpuffsMessage();
    m_Manager->onVorpuffAddedToVehicle();
    RunFrames(2);
    EXPECT_EQ(arrows(), 1u) << "the arrow points into the new prompt";

    m_Manager->onVorpuffDamaged();
    RunFor(1);
    EXPECT_EQ(arrows(), 0u) << "the first hit sends it away";
    // The prompt is still shown here, so the missing arrow means the hit ended the highlight for
    // good, not that there was nowhere to put it.
    m_Manager->onVorpuffAddedToVehicle();
    RunFrames(2);
    EXPECT_EQ(arrows(), 0u) << "and it does not come back";
}

using EscapeStorySpotCheckTest = EngineTest;

TEST_F(EscapeStorySpotCheckTest, TheContentCheckFindsASpotWhoseNodeTheRidesChapterLacks) {
    AddContent("escape_spot_check_test/spots.template.yaml", R"(
name: Spots
children:
  - {name: Sound Spot, components: {Dudu.Gorvane.EscapeQuelmont.PlayStoryEventTrigger: {storyNodeName: First Lift Start}}}
  - {name: Typo Spot, components: {Dudu.Gorvane.EscapeQuelmont.PlayStoryEventTrigger: {storyNodeName: First Lfit Start}}}
)");
    // The list must hold exactly one fault, so the correctly named Sound Spot is tested too. This
    // test adds no story of its own, so First Lift Start has to be a node of the ride's real
    // chapter 15; renaming it there means changing it here.
    std::vector<std::string> faults = ContentFaultsNaming("escape_spot_check_test/");
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(
                            "Typo Spot storyNodeName names story node 'First Lfit Start', which "
                            "chapter 15 does not have")));
}

}
}
