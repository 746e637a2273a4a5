/*
 * Tests the separate puzzles of the spy hunt, along with its music and its tap detection. Puzzle
 * tests load a scene through Open, dismiss the instructions and then drive the game object
 * directly or through simulated keys and taps. Music and input tests spawn just the component they
 * need. Since much of the behaviour depends on time, the running of frames between steps is part
 * of what is tested.
 */
#include "engine/audio/audio_clip.h"
#include "engine/input/input_feed.h"
#include "engine/platform/device_settings.h"
#include "engine/render/camera.h"
#include "minigames/word_puzzles/spy_hunt/crunchers.h"
#include "minigames/word_puzzles/spy_hunt/input_manager.h"
#include "minigames/word_puzzles/spy_hunt/light_bulbs.h"
#include "minigames/word_puzzles/spy_hunt/memory_chips.h"
#include "minigames/word_puzzles/spy_hunt/music.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"

using namespace KarvexHunt;

namespace {

class SpyHuntPuzzlesTest : public PointerTest {
protected:
    // The music tests compare what Play returns with a fresh load of the same name, so two loads
    // of one clip have to compare equal.
    static Ref<AudioClip> Clip(const char* name) {
        return Assets::Load<AudioClip>(std::string("sounds/") + name);
    }

    /// A puzzle's scene on its own, played from its instructions.
    template <class Game>
    static Ref<Game> Open(std::string_view scene) {
        Scenes::LoadNow(scene);
        RunFrames(2);
        const auto game = FindComponent<Game>();
        // Scene loading alone is not enough: the helper returns once the puzzle's object is
        // active, so that callers can use it straight away.
        EXPECT_TRUE(
            RunUntil([&] { return game->GetObject()->IsActive() && FindComponent<Game>(); }));
        return game;
    }

    /// The first attempt waits a moment before the danger door opens; a retry opens it at once,
    /// and its camera zooms in again as the first attempt's did. Both puzzles number their states
    /// alike up to the instructions: the wait, the door, the zoom.
    template <class Game>
    static void ExpectARetryToOpenTheDoorAtOnce(std::string_view scene) {
        constexpr int Wait = 0, Door = 1, Zoom = 2, Instructions = 3;
        // EndScreen is looked up in each puzzle's own enum, because the shared numbering is only
        // relied on up to the instructions.
        const auto game = Open<Game>(scene);
        using State = decltype(game->GameState());
        const auto state = [&] { return int(game->GameState()); };
        EXPECT_EQ(state(), Wait);
        // Half a second has to pass without leaving the wait. This sets the first attempt apart
        // from the retry, which leaves it after one frame.
        RunFor(0.5);
        EXPECT_EQ(state(), Wait) << scene;
        ASSERT_TRUE(RunUntil([&] { return state() == Instructions; }));
        game->OnInstructionsOK();
        // Losing is the quickest way to an end screen; accepting that screen is what starts the
        // retry.
        game->LoseGame();
        ASSERT_TRUE(RunUntil([&] { return game->GameState() == State::EndScreen; }));
        game->EndGameAccepted();
        EXPECT_EQ(state(), Wait);
        RunFrames(1);
        EXPECT_EQ(state(), Door) << scene << ": the door opens on the next frame";
        EXPECT_TRUE(RunUntil([&] { return state() == Zoom; }))
            << scene << ": the camera zooms in again";
    }
};

TEST_F(SpyHuntPuzzlesTest, MusicPicksItsClipsByTag) {
    const Ref<MusicManager> music = Spawn<MusicManager>();
    // An unknown tag gives no clip and leaves the player stopped.
    EXPECT_FALSE(music->Play("nothing"));
    EXPECT_EQ(music->PlayState(), AUDIO_PLAY_STATE::Stopped);

    music->AddAudioClip(Clip("pop"), "pair");
    music->AddAudioClip(Clip("tick"), "pair");
    music->AddAudioClip(Clip("coin"), "solo");
    Ref<AudioClip> last = music->Play("pair");
    // With two clips under the tag, never repeating the last one means strict alternation. Eight
    // rounds make a lucky pass of a plain random pick unlikely.
    for (int i = 0; i < 8; ++i) {
        const Ref<AudioClip> next = music->Play("pair");
        EXPECT_NE(next, last) << i;
        last = next;
    }
    // A tag with a single clip has to repeat it, so the rule against repeats must give way here.
    EXPECT_EQ(music->Play("solo"), Clip("coin"));
    EXPECT_EQ(music->Play("solo"), Clip("coin"));
    EXPECT_EQ(music->PlayState(), AUDIO_PLAY_STATE::Playing);
}

TEST_F(SpyHuntPuzzlesTest, TheMusicsPicksOfClipAndLayerDrawNothingOfTheHunt) {
    const Ref<MusicManager> music = Spawn<MusicManager>();
    // Certain layering after 0.2 seconds puts the layer's pick inside the half second measured
    // below. Two clips and two layers leave a real choice for both picks.
    music->layerProbability = 1;
    music->layerDelaySeconds = 0.2f;
    music->AddAudioClip(Clip("pop"), "pair");
    music->AddAudioClip(Clip("tick"), "pair");
    music->AddAudioLayer(Clip("coin"), "pair");
    music->AddAudioLayer(Clip("tick"), "pair");
    // Runs the component's first frames outside the measured callback, so that only the playing is
    // judged.
    RunFrames();
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] {
        music->Play("pair");
        RunFor(0.5);
    }));
}

TEST_F(SpyHuntPuzzlesTest, AnUnloopedSequencePlaysEachClipOnceInOrder) {
    const Ref<MusicManager> music = Spawn<MusicManager>();
    music->playRandom = false;
    music->playLoop = false;
    const Ref<AudioClip> clips[] = {Clip("pop"), Clip("tick"), Clip("coin")};
    for (const Ref<AudioClip>& clip : clips)
        music->AddAudioClip(clip, "three");
    std::vector<std::string> heard{music->Play("three")->GetName()};
    // Samples every 0.05 seconds for ten seconds and notes a name only when it changes. A clip
    // shorter than one sample could be missed, and an immediate repeat of the same clip would not
    // be noted; the final check on audioPlaying shows that the sequence has ended.
    for (int frame = 0; frame < 200; ++frame) {
        RunFor(0.05);
        if (music->clipName() != heard.back() && music->PlayState() == AUDIO_PLAY_STATE::Playing)
            heard.push_back(music->clipName());
    }
    EXPECT_THAT(
        heard, testing::ElementsAre(clips[0]->GetName(), clips[1]->GetName(), clips[2]->GetName()));
    EXPECT_FALSE(music->audioPlaying());
}

TEST_F(SpyHuntPuzzlesTest, AMutedHuntAsksForNoMusic) {
    // The mute is set before the components are spawned, so they see it from their first frame.
    DeviceSettings::SetInt("bgmMute", 1);
    const Ref<SceneObject> host = Spawn(R"(
components:
  KarvexHunt.LevelMusicManager: {menuMusic: [minigames/word_puzzles/spy_hunt/music/globe]}
  KarvexHunt.scrAudioSequencer: {mm: .})");
    RunFrames(2);
    const Ref<scrAudioSequencer> sequencer = host->GetComponent<scrAudioSequencer>();
    sequencer->PlayMenuMusic(2);
    RunFrames(2);
    EXPECT_FALSE(host->GetComponent<LevelMusicManager>()->audioPlaying());
    Destroy(host);
    RunFrames(1);
    // The static pointer to the sequencer must not outlive its object, or later users would find a
    // destroyed one.
    EXPECT_FALSE(scrAudioSequencer::m_AudioSequencer);
}

TEST_F(SpyHuntPuzzlesTest, WiringTurnsOnlyInnerPiecesAndLightsTheBulbsThatItReaches) {
    const auto game = Open<LightBulbsGameManager>("QVRX_GAM_KXHT_LightBulbsGame");
    const Ref<LevelGrid> grid = LevelGrid::Instance;
    ASSERT_TRUE(grid);
    int bulbs = 0;
    Ref<GridItem> inner;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row) {
            const Ref<GridItem> item = grid->At(column, row);
            bulbs += item->IsEndSquare() ? 1 : 0;
            // Keeps the last square that is neither a bulb nor the plug; which one it is does not
            // matter, as the checks compare it with its own earlier state.
            if (!item->IsEndSquare() && !item->IsStartSquare())
                inner = item;
        }
    }
    EXPECT_EQ(bulbs, 4);
    ASSERT_TRUE(inner);
    const std::array<bool, 4> before{inner->ConnectsTop(), inner->ConnectsRight(),
                                     inner->ConnectsBottom(), inner->ConnectsLeft()};
    inner->RotatePiece();
    // A turn is clockwise: what opened to the top now opens to the right, and what opened to the
    // left now opens to the top. With the three turns that follow, the piece has gone full circle
    // and matches its first state.
    EXPECT_EQ(inner->ConnectsRight(), before[0]);
    EXPECT_EQ(inner->ConnectsTop(), before[3]);
    for (int turn = 0; turn < 3; ++turn)
        inner->RotatePiece();
    EXPECT_EQ((std::array<bool, 4>{inner->ConnectsTop(), inner->ConnectsRight(),
                                   inner->ConnectsBottom(), inner->ConnectsLeft()}),
              before);

    const Ref<GridItem> plug = grid->startPiece;
    const bool plugTop = plug->ConnectsTop();
    // The plug ignores the request to turn and counts as connected, being where the wiring starts.
    plug->RotatePiece();
    EXPECT_EQ(plug->ConnectsTop(), plugTop);
    EXPECT_TRUE(plug->IsConnected());
    const int dark = grid->CalculateConnectionChain();
    EXPECT_LE(dark, 4);
    EXPECT_FALSE(game->GameWon());
}

TEST_F(SpyHuntPuzzlesTest, ChipsPairOnlyAcrossTheBoards) {
    const auto game = Open<MemoryGameManager>("QVRX_GAM_KXHT_MemoryGame");
    RunFrames(2);
    std::map<int, std::vector<Ref<ChipScript>>> byId;
    for (const Ref<ChipScript>& chip : FindComponents<ChipScript>())
        byId[chip->GetID()].push_back(chip);
    // Seven ids with two chips each, one per board, make 14 chips. The steps below index ids 0 and
    // 1 directly.
    ASSERT_EQ(byId.size(), 7u);
    for (const auto& [id, chips] : byId) {
        ASSERT_EQ(chips.size(), 2u) << id;
        EXPECT_NE(chips[0]->BoardID(), chips[1]->BoardID()) << id;
    }
    game->OnInstructionsOK();

    const Ref<ChipScript> first = byId[0][0];
    const std::vector<Ref<ChipScript>> all = FindComponents<ChipScript>();
    const Ref<ChipScript> sameBoard = *std::ranges::find_if(all, [&](const Ref<ChipScript>& chip) {
        return chip != first && chip->BoardID() == first->BoardID();
    });
    game->ChipSelected(first);
    // A second chip from the same board is no attempt at a pair, so nothing is marked to turn back
    // and the first chip stays selected.
    game->ChipSelected(sameBoard);
    EXPECT_FALSE(sameBoard->WillDeselect());
    // Takes whichever chip of id 1 lies on the other board; one from the first chip's board would
    // be ignored instead of making a mismatch.
    const Ref<ChipScript> wrong =
        byId[1][0]->BoardID() != first->BoardID() ? byId[1][0] : byId[1][1];
    game->ChipSelected(wrong);
    EXPECT_TRUE(first->WillDeselect());
    EXPECT_TRUE(wrong->WillDeselect());
    // This is the true partner of the first chip, but it comes while the mismatch is still showing
    // and must be ignored.
    game->ChipSelected(byId[0][1]);
    EXPECT_FALSE(byId[0][1]->WillDeselect());
    // Lets the mismatch turn back; selections made before that would be lost and the pairs below
    // would not all form.
    RunFor(1.2);

    for (const auto& [id, chips] : byId) {
        game->ChipSelected(chips[0]);
        game->ChipSelected(chips[1]);
    }
    EXPECT_TRUE(game->GameWon());
    EXPECT_TRUE(
        std::ranges::all_of(byId, [](const auto& entry) { return entry.second[0]->IsPaired(); }));
}

TEST_F(SpyHuntPuzzlesTest, ARetryOpensTheDoorAtOnceAndZoomsInAgain) {
    ExpectARetryToOpenTheDoorAtOnce<MemoryGameManager>("QVRX_GAM_KXHT_MemoryGame");
    ExpectARetryToOpenTheDoorAtOnce<LightBulbsGameManager>("QVRX_GAM_KXHT_LightBulbsGame");
}

TEST_F(SpyHuntPuzzlesTest, ATapThatClosesAButtonOverTheBoardsTurnsNoChip) {
    const auto game = Open<MemoryGameManager>("QVRX_GAM_KXHT_MemoryGame");
    game->OnInstructionsOK();
    RunFrames(2);
    const Ref<SceneObject> chip = FindComponents<ChipScript>().front()->GetObject();
    // Projects the chip to the screen, so that the tap goes through the same pointer path as a
    // player's.
    const Vector2 point = Camera::Main()->WorldToScreenPoint(chip->GetPosition()).XY();
    const Vector3 resting = chip->GetLocalPosition();
    // A button over the whole screen, as Resume or Got it! lies over the boards, that hides
    // itself when it is tapped.
    SpawnScreen(
        "- {name: Go, from: ui/button, rect: {anchor: fill}, OnClick: .->SetActive(false)}");
    Tap(point);
    RunFrames(3);
    ASSERT_FALSE(FindObject("Go"));
    // The chip shifts when it is turned, so an unchanged position shows that the tap ended at the
    // button.
    EXPECT_EQ(chip->GetLocalPosition(), resting);

    // The same tap without the button does move the chip, which proves that the point really lies
    // over it.
    Tap(point);
    RunFrames(3);
    EXPECT_NE(chip->GetLocalPosition(), resting);
}

/// Steps the selector with the arrow keys, a move at a time.
void WalkTo(const Ref<Selector>& selector, int cell) {
    // At most 20 steps, so that a selector that does not move ends in a failed check and not in an
    // endless loop.
    for (int step = 0; step < 20 && selector->CurrentIndex() != cell; ++step) {
        const int here = selector->CurrentIndex();
        // The grid is five cells wide, so the remainder by 5 is the column. Columns are matched
        // first, then rows: from 0 to 13 the keys are Right three times, to 3, then Down to 8 and
        // 13.
        const Key key = here % 5 < cell % 5   ? Key::Right
                        : here % 5 > cell % 5 ? Key::Left
                        : here < cell         ? Key::Down
                                              : Key::Up;
        InputFeed::PressKey(key);
        FrameLoop::RunFor(0.05);
        InputFeed::ReleaseKey(key);
        // The pause after the release keeps the next press a separate move.
        FrameLoop::RunFor(0.25);
    }
    // A fatal check in a helper leaves only the helper; the calling test runs on after a failed
    // walk.
    ASSERT_EQ(selector->CurrentIndex(), cell);
}

void Save() {
    InputFeed::PressKey(Key::Space);
    FrameLoop::RunFrames(1);
    InputFeed::ReleaseKey(Key::Space);
    FrameLoop::RunFor(0.3);
}

TEST_F(SpyHuntPuzzlesTest, OnlyTheThreeNewestSavesCountTowardTheTargets) {
    const auto game = Open<CrunchersGame>("QVRX_GAM_KXHT_NumberCrunchers");
    for (const Ref<Scanner>& scanner : game->Scanners()) {
        scanner->SetEnabled(false);
        // The scanners are switched off and given a row far from the grid, so that they cannot
        // disturb the walk.
        scanner->m_RowNum = 99;
    }
    game->OnInstructionsOK();
    const Ref<Selector> selector = FindComponent<Selector>();
    const auto [first, second, third] = game->TargetIndices();
    // The selector starts on cell 0. Since that is no target, saving it gives a wrong entry that
    // must later be pushed out.
    EXPECT_EQ(std::ranges::count(game->TargetIndices(), 0), 0);

    Save();
    // Saving the same cell again adds no second entry.
    Save();
    EXPECT_THAT(selector->Saved(), testing::ElementsAre(0));
    WalkTo(selector, first);
    Save();
    WalkTo(selector, second);
    Save();
    EXPECT_THAT(selector->Saved(), testing::ElementsAre(0, first, second));
    EXPECT_FALSE(game->GameWon());

    WalkTo(selector, first);
    Save();
    // Saving a cell that is already held moves it to the newest place, so the list stays at three
    // and nothing drops out.
    EXPECT_THAT(selector->Saved(), testing::ElementsAre(0, second, first));
    WalkTo(selector, third);
    Save();
    // The fourth different cell pushes out the oldest, 0. The three targets are now held in
    // another order than TargetIndices gives, and that still wins.
    EXPECT_THAT(selector->Saved(), testing::ElementsAre(second, first, third));
    EXPECT_TRUE(game->GameWon());
    EXPECT_EQ(game->GameState(), CrunchersGame::NumberCrunchersGameState::EndScreen);
}

TEST_F(SpyHuntPuzzlesTest, TheFileWallsClockShowsTheFullTimeWhileTheInstructionsAreRead) {
    const auto game = Open<CrunchersGame>("QVRX_GAM_KXHT_NumberCrunchers");
    const auto clock = FindComponent<KarvexHunt::Timer>();
    ASSERT_TRUE(clock && clock->GetObject()->IsActive());
    RunFor(2);
    EXPECT_EQ(clock->Label(), "01:30");
    game->OnInstructionsOK();
    RunFor(1.5f);
    // 90 seconds less 1.5 is 88.5, shown as 01:28 because the fraction is dropped.
    EXPECT_EQ(clock->Label(), "01:28");
}

TEST_F(SpyHuntPuzzlesTest, ATapIsAPressAndAReleaseCloseTogetherSeenForOneFrame) {
    Spawn<InputManager>();
    // Presses at one point and releases at another, then runs a single frame, the one in which
    // GetPressed can report the tap.
    const auto tap = [](Vector2 from, Vector2 to) {
        InputFeed::MoveMouse(from);
        InputFeed::PressMouse();
        FrameLoop::RunFrames(2);
        EXPECT_TRUE(InputManager::GetDown());
        InputFeed::MoveMouse(to);
        InputFeed::ReleaseMouse();
        FrameLoop::RunFrames(1);
    };
    InputManager::InputState state;
    tap({100, 100}, {110, 100});
    EXPECT_TRUE(InputManager::GetPressed(state, false, 0, 40));
    // The remembered position is that of the press, not of the release 10 away.
    EXPECT_EQ(InputManager::LastDown().Position, Vector2(100, 100));
    RunFrames(1);
    EXPECT_FALSE(InputManager::GetPressed(state, false, 0, 40));

    // The release is 200 away, beyond the 40 passed to GetPressed, so this is a drag and no tap.
    tap({100, 100}, {300, 100});
    EXPECT_FALSE(InputManager::GetPressed(state, false, 0, 40));
    EXPECT_FALSE(InputManager::GetHeld());
}

}
