/*
 * Drives a clay drawer by hand and checks what a stroke charges to the session, where it stops and
 * what it gives back. The fixture spawns a manager with a budget of one unit and listens to its
 * clay events, so that a test can compare the session's figures with those reported. Strokes go to
 * the drawer's Step as world points, while the finger test sends touches through the input feed
 * and lets frames run. The last test leaves clay aside and checks that a destroyed player leaves
 * no listeners on the HUD.
 */
#include "engine/input/input_feed.h"
#include "minigames/fennick/clay.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/game_states.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/local_player.h"
#include "minigames/framework/audio/audio_player.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/sound_draws.h"

namespace Fennick {
namespace {

/// A manager without a scene of its own, and a drawer with no camera, so that screen points are
/// world points.
class ClayDrawingTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    ClayDrawingTest() {
        m_Manager = Spawn<SuperColliderGameManager>();
        // A budget of one unit is used up by short strokes whose lengths are easy to add; a test
        // that needs more raises clayTotal or lifts the limit itself.
        m_Manager->sessionData.clayTotal = 1;
        m_Manager->sessionData.isClayLimited = true;
        m_Manager->onClayUsedChanged.Add(m_Manager, [this](float used) { m_Reported = used; });
        m_Manager->onClayDrawEmpty.Add(m_Manager, [this] { ++m_Empty; });
        m_Drawer = Spawn<ClayDrawer>();
        m_Drawer->ClayPathTemplate =
            Template::Parse("{name: ClayPath, components: {Fennick.ClayPath: {}}}");
    }

    void Press(Vector3 at) { m_Drawer->Step(at, true, false); }
    void Move(Vector3 to) { m_Drawer->Step(to, false, false); }
    void Release() { m_Drawer->Step({}, false, true); }

    Ref<SuperColliderGameManager> m_Manager;
    Ref<ClayDrawer> m_Drawer;
    // Starts at a value that no use of clay can have, so a match with clayUsed shows that the
    // event really came.
    float m_Reported = -1;
    int m_Empty = 0;
};

TEST_F(ClayDrawingTest, ChargesTheStraightStepsAndStopsExactlyAtTheBudget) {
    Press({0, 0, 0});
    Move({0.05f, 0, 0});
    EXPECT_FALSE(m_Drawer->currentPath) << "a step under 0.1 makes no path";
    Move({0.3f, 0.4f, 0});
    ASSERT_TRUE(m_Drawer->currentPath);
    EXPECT_FLOAT_EQ(m_Manager->sessionData.clayUsed, 0.5f);
    // The stroke stands at 0.5 and this step brings it to 0.7. The next one would add 1.4, but
    // only 0.3 is left, so the path is cut there and the total comes to 1.
    Move({0.3f, 0.6f, 0});
    Move({0.3f, 2, 0});
    const SuperColliderSessionData& session = m_Manager->sessionData;
    EXPECT_NEAR(session.clayUsed, 1, 1e-5) << "the last step is cut to what was left";
    EXPECT_NEAR(m_Drawer->currentPath->totalLength, session.clayUsed, 1e-5);
    EXPECT_FLOAT_EQ(m_Reported, session.clayUsed);
    EXPECT_EQ(session.clayPathCount, 1);
    Release();
    Press({2, 2, 0});
    Move({3, 2, 0});
    EXPECT_EQ(m_Empty, 1) << "no clay left for a new path";
    EXPECT_EQ(session.clayPathCount, 1);
}

TEST_F(ClayDrawingTest, ItsDrawingSoundsMoveNoneOfTheDrawsOfPlay) {
    Spawn("from: minigames/framework/audio_manager");
    // One stroke below is 0.5 + 0.5 = 1 unit long, the whole budget, so under the limit a second
    // stroke would find no clay and could not be compared with the first.
    m_Manager->sessionData.isClayLimited = false;
    const Ref<Dudu::AudioPlayer> player =
        Spawn("components: {Dudu.AudioPlayer: {audioClips: [{name: drawing 1, audioClip: "
              "minigames/fennick/sounds/drawing_1}, {name: drawing 2, audioClip: "
              "minigames/fennick/sounds/drawing_2}, {name: drawing 3, audioClip: "
              "minigames/fennick/sounds/drawing_3}, {name: drawing 4, audioClip: "
              "minigames/fennick/sounds/drawing_4}]}}")
            ->GetComponent<Dudu::AudioPlayer>();
    const auto stroke = [&](bool heard) {
        m_Drawer->audioPlayer = heard ? player : nullptr;
        // Puts the last drawing sound far in the past, so that a stroke starts alike whatever the
        // one before it played.
        m_Drawer->lastPlayedDrawAudioTime = -1000;
        Press({0, 0, 0});
        Move({0.3f, 0.4f, 0});
        Move({0.6f, 0.8f, 0});
        Release();
    };
    EXPECT_TRUE(
        SoundsDrawOnlyTheirOwnChance([&] { stroke(true); }, {.gamesOwn = [&] { stroke(false); }}))
        << "a stroke draws alike, heard or not";
}

TEST_F(ClayDrawingTest, RemovingAPathGivesItsClayBackAndAReleaseEndsTheStroke) {
    m_Manager->sessionData.clayTotal = 10;
    Press({0, 0, 0});
    Move({1, 0, 0});
    Move({1, 1, 0});
    const Ref<ClayPath> path = m_Drawer->currentPath;
    ASSERT_TRUE(path);
    // The press and the two moves leave one point each, and the path is 1 + 1 = 2 units long.
    EXPECT_EQ(path->WorldPoints().size(), 3u);
    Release();
    EXPECT_FALSE(m_Drawer->currentPath);
    EXPECT_FALSE(m_Drawer->isPressing);
    SuperColliderUtils::RemoveClayPath({path});
    EXPECT_NEAR(m_Manager->sessionData.clayUsed, 0, 1e-5);
    EXPECT_NEAR(m_Reported, 0, 1e-5);
}

TEST_F(ClayDrawingTest, AFingerThatVanishesWhileAnotherStaysDownEndsThePress) {
    m_Manager->sessionData.clayTotal = 10;
    InputFeed::PressFinger(0, {10, 10});
    RunFrames();
    ASSERT_EQ(Input::GetTouches().size(), 1u);
    // The press is set up directly on the drawer, with the id that Input reports for the touch and
    // not the index given to the feed.
    m_Drawer->fingerId = Input::GetTouches().front().fingerId;
    m_Drawer->isPressing = true;
    InputFeed::PressFinger(1, {50, 50});
    RunFrames();
    EXPECT_TRUE(m_Drawer->isPressing) << "the tracked finger is still down";
    InputFeed::ReleaseFinger(0);
    RunFrames();
    RunFrames();
    // The held button cannot show that the tracked finger has gone, because the second finger
    // keeps it down. The end of the press has to come from the missing finger id.
    EXPECT_TRUE(Input::IsHeld(MouseButton::Primary)) << "the other finger holds the button";
    EXPECT_FALSE(m_Drawer->isPressing);
    EXPECT_EQ(m_Drawer->fingerId, -1);
    InputFeed::ReleaseFinger(1);
}

TEST_F(ClayDrawingTest, APlayerThatGoesShutsItsStateDownSoTheButtonsStopCallingIt) {
    const Ref<SuperColliderHud> hud = Spawn<SuperColliderHud>();
    hud->playOptionMenu = Spawn<SuperColliderPlayOptionMenu>();
    hud->playOptionMenu->playButton = Spawn<SuperColliderPlayButton>();
    hud->playOptionMenu->stopButton = Spawn<SuperColliderStopButton>();
    hud->drawingModeMenu = Spawn<SuperColliderDrawingModeMenu>();
    hud->clearDrawingButton = Spawn<SuperColliderClearDrawingButton>();
    // The HUD and its parts must be in place before the player enters its state, which is when the
    // play button gets its listener.
    m_Manager->hud = hud;
    const Ref<LocalPlayer> player = Spawn<LocalPlayer>();
    player->SetState<LocalPlayer::SetupLevelState>();
    EXPECT_TRUE(hud->playOptionMenu->playButton->onPressed.HasListeners());
    Destroy(player->GetObject());
    RunFrames();
    EXPECT_FALSE(hud->playOptionMenu->playButton->onPressed.HasListeners());
    EXPECT_FALSE(hud->drawingModeMenu->onChanged.HasListeners());
    EXPECT_FALSE(hud->clearDrawingButton->onPressed.HasListeners());
}

}
}
