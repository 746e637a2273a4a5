/*
 * Checks the parts of the hidden-object game one by one: the session and level data, the view, the
 * tiles, the objects and the dragon, the freeze, the HUD, the messages and the item list. A part
 * is spawned from a few lines of YAML or from its own template, driven by direct calls or taps,
 * and watched as `RunFor` moves time on. Two further tests, and part of a third, load the scene of
 * every level in the game data and check how it is built. State is shared through fixtures, which
 * make a fresh set of objects for each test.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/dragon/hidden_objects/background_tiles.h"
#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/dragon/hidden_objects/hud.h"
#include "minigames/dragon/hidden_objects/input_freeze.h"
#include "minigames/dragon/hidden_objects/messages.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "support/engine_test.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"

namespace Camouflage {
namespace {

using HiddenObjectsTest = EngineTest;

TEST_F(HiddenObjectsTest, TheObjectsLeftAreCountedAcrossTheirKinds) {
    CamouflageSessionData session;
    // A record is an id and a quantity, so two of kind 3 and one of kind 5 make three objects
    // left.
    session.sceneItems = {{3, 2}, {5, 1}};
    EXPECT_EQ(session.SceneItemRemainQty(), 3);
    // `GetItem` hands out the session's own record, so lowering the quantity here changes the sum.
    --session.GetItem(3).qty;
    EXPECT_EQ(session.SceneItemRemainQty(), 2);
    EXPECT_THROW(session.GetItem(4), std::out_of_range);
    session.passedTime = 12;
    session.searchState = SearchingState::DRAGON;
    session.Reset();
    EXPECT_EQ(session.SceneItemRemainQty(), 0);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_EQ(session.searchState, SearchingState::NONE);
}

TEST_F(HiddenObjectsTest, AMedalNeedsATableAndATimeWithinARow) {
    CamouflageLevelData level;
    // A row is a time limit and its medal, and the limit itself still counts: 120 earns 3, 120.5
    // falls to the row of 180 and earns 2, 240 earns 1, and 241 is past every row and earns 0.
    level.resultRewards = {{120, 3}, {180, 2}, {240, 1}};
    // The rows are filled in already, but they count for nothing until `hasResultRewards` is set.
    EXPECT_EQ(MedalsFor(level, 10), 0) << "without a table no medal";
    level.hasResultRewards = true;
    const std::pair<float, int> cases[] = {{120, 3}, {120.5f, 2}, {240, 1}, {241, 0}};
    for (const auto& [seconds, medal] : cases)
        EXPECT_EQ(MedalsFor(level, seconds), medal) << seconds;
    EXPECT_THAT(ObjectiveLabels(level), testing::ElementsAre("120s", "180s", "240s"));
}

TEST_F(HiddenObjectsTest, TheHubsTwoGamesTakeTheLastLevelOfTheirKind) {
    CamouflageDataAsset data;
    // The first and third levels keep the default kind, which is the rainforest, so the third is
    // the last of that kind, and the cave has the second alone.
    data.levels.resize(3);
    data.levels[0].id = 4;
    data.levels[1].id = 7;
    data.levels[1].sceneType = EnvrionmentSceneType::CAVE;
    data.levels[2].id = 9;
    EXPECT_EQ(data.GetLastLevel(EnvrionmentSceneType::RAINFOREST).id, 9);
    EXPECT_EQ(data.GetLastLevel(EnvrionmentSceneType::CAVE).id, 7);
    // Levels are looked up by id and not by position: 4 finds the first of three levels, and 5,
    // which no level has, throws.
    EXPECT_EQ(data.GetLevel(4).id, 4);
    EXPECT_THROW(data.GetLevel(5), std::out_of_range);
}

TEST_F(HiddenObjectsTest, TheViewKeepsTheSceneInSightAndZoomsBySteps) {
    // The view moves the main camera, so one has to stand in the scene with that tag. It starts 20
    // units in front of the picture.
    Spawn(R"(
name: Camera
tag: MainCamera
position: [0, 0, -20]
components: {Camera: {fieldOfView: 40}}
)");
    const auto view = Instantiate(Assets::Load<Template>("minigames/dragon/hidden_objects/view"))
                          ->GetComponent<SceneScrollableView>();
    // The size of the scene is given before the first frame and before the limits are asked for,
    // since the limits follow from how much of this size is out of sight.
    view->scrollExtents = {16, 9, 0};
    RunFrames(1);
    const Vector2 limits = view->PanLimits();
    EXPECT_GT(limits.x, 0);
    EXPECT_GT(limits.y, 0);
    // The target is far outside on both axes, and each is held back on its own with its sign kept:
    // x stops at the upper limit and y at the lower one.
    view->SetTargetPosition({100, -100, 0});
    EXPECT_FLOAT_EQ(view->targetPosition.x, limits.x);
    EXPECT_FLOAT_EQ(view->targetPosition.y, -limits.y);
    // The place is drawn at random, so one draw would show little; five are tried, with a little
    // slack for rounding.
    for (int i = 0; i < 5; ++i) {
        view->RandomisePosition();
        const Vector3 at = view->contentTransform->GetPosition();
        EXPECT_LE(std::abs(at.x), limits.x + 1e-4f);
        EXPECT_LE(std::abs(at.y), limits.y + 1e-4f);
    }
    // `targetZoom` is the camera's z, so -12 is nearer to the picture than the -20 it starts from.
    // The camera sees less from there, and the picture may be dragged further before an edge
    // shows.
    view->targetZoom = -12;
    RunFor(1);
    EXPECT_NEAR(Camera::Main()->GetObject()->GetPosition().z, -12, 0.01f) << "the camera follows";
    EXPECT_GT(view->PanLimits().x, limits.x) << "nearer, more of the scene lies out of sight";
    // No frame runs after the reset, so the values must be back at once and not by way of the
    // usual easing.
    view->ResetToStart();
    EXPECT_EQ(view->targetZoom, view->maxZoom);
    EXPECT_EQ(view->positionDamping, 25);
    EXPECT_EQ(view->contentTransform->GetPosition(), view->originPosition);
}

/// An environment of hidden objects, some of them behind a door.
TEST_F(EngineTest, BackgroundTilesLieInRowsFromTheTopLeftCentredAndAShortLastRowIsNotCounted) {
    // Ten tiles in four columns make rows of 4, 4 and 2. Only the two whole rows count for the
    // size: 4 × 2 = 8 wide and 2 × 1 = 2 high.
    const Ref<SceneObject> wall = Spawn(R"(
components:
  BoxCollider: {}
  Camouflage.BackgroundSpriteTileContainer:
    tileSprites: [shapes/square, shapes/circle, shapes/square, shapes/circle, shapes/square, shapes/circle, shapes/square, shapes/circle, shapes/square, shapes/circle]
    tileSize: [2, 1]
    columns: 4
)");
    const auto tiles = wall->GetComponent<Camouflage::BackgroundSpriteTileContainer>();
    ASSERT_EQ(wall->GetChildCount(), 10u) << "laid as it loads";
    EXPECT_EQ(tiles->GetExtents(), Vector3(8, 2, 0)) << "two whole rows of four";
    EXPECT_EQ(wall->GetChild(0)->GetName(), "tile_0");
    // Half the counted size puts the first tile at (-4, 1). Tile 5 is in the second column of the
    // second row, at -4 + 2 = -2 and 1 - 1 = 0. Tile 9, in the short third row, lies one lower and
    // so outside the counted size.
    EXPECT_EQ(wall->GetChild(0)->GetLocalPosition(), Vector3(-4, 1, 0));
    EXPECT_EQ(wall->GetChild(5)->GetLocalPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(wall->GetChild(9)->GetLocalPosition(), Vector3(-2, -1, 0)) << "the third row";
    // With its pivot at the top left, a tile hangs right and down from its position, which is why
    // the first tile sits on the very corner of the counted area.
    EXPECT_EQ(wall->GetChild(0)->GetComponent<SpriteRenderer>()->GetSprite()->GetPivot(),
              Vector2(0, 1));
    EXPECT_EQ(wall->GetComponent<BoxCollider>()->GetSize(), Vector3(8, 2, 1));
    tiles->Refresh();
    // Counting waits for a frame, by which time just one set of tiles may be left.
    RunFrames();
    EXPECT_EQ(wall->GetChildCount(), 10u) << "laid afresh, not twice";
}

class SceneObjectsTest : public EngineTest {
protected:
    /// Runs `check` on each level's scene, loaded and a frame on, with the box of its picture.
    void ForEachLevelScene(const std::function<void(const Ref<SceneObject>& environment,
                                                    const Bounds& picture)>& check);

    // Builds an environment with one door and `objects` things in a row of children. The first
    // `behindDoor` are named `Hidden` and listed by the door through their paths, so `behindDoor`
    // must not be larger than `objects`. Every third thing, from the first on, has id 4 and the
    // others id 7: six things are two fours and four sevens.
    Ref<HiddenObjectSceneContainer> Make(int objects, int behindDoor = 0) {
        std::string yaml = R"(
name: Environment
components:
  Camouflage.HiddenObjectSceneContainer: {}
children:
  - name: Door
    components:
      Camouflage.HiddenObjectSceneInteractable: {type: OBJECT_FADE, hiddenItems: [)";
        for (int i = 0; i < behindDoor; ++i)
            yaml += fmt::format("{}../Hidden {}", i ? ", " : "", i);
        yaml += "]}\n      BoxCollider: {}\n";
        for (int i = 0; i < objects; ++i) {
            yaml +=
                fmt::format("  - {{name: {} {}, components: {{Camouflage.HiddenObjectSceneObject: "
                            "{{id: {}}}, BoxCollider: {{}}}}}}\n",
                            i < behindDoor ? "Hidden" : "Object", i, i % 3 == 0 ? 4 : 7);
        }
        return Spawn(yaml)->GetComponent<HiddenObjectSceneContainer>();
    }
};

TEST_F(SceneObjectsTest, AShareOfTheObjectsTakesPartAndNeverFewerThanTen) {
    // Half of thirty is 15, while a fifth would be 6 and is raised to the least number, 10. A
    // share of 0.96 is already expected to take all thirty.
    const std::pair<float, int> cases[] = {{0.96f, 30}, {0.5f, 15}, {0.2f, 10}};
    for (const auto& [scale, taking] : cases) {
        const auto container = Make(30);
        container->RandomizeItems(scale);
        EXPECT_EQ(container->activeSceneObjects.size(), size_t(taking)) << scale;
        // Taken away before the next share is tried, so that two environments never stand side by
        // side.
        Destroy(container->GetObject());
    }
    // The least number gives way when the scene has less to offer: six things cannot become ten,
    // so all six take part.
    const auto few = Make(6);
    few->RandomizeItems(0.2f);
    EXPECT_EQ(few->activeSceneObjects.size(), 6u) << "with fewer than ten, all of them";
    int fours = 0;
    for (const auto& object : few->activeSceneObjects)
        fours += object->id == 4 ? 1 : 0;
    // The values hold one record for each kind and not for each object, with id 4 before id 7. The
    // quantity is how many of the chosen objects are of that kind.
    EXPECT_THAT(few->GetValues(),
                testing::ElementsAre(testing::Field(&CamouflageHiddenSceneItemData::id, 4),
                                     testing::Field(&CamouflageHiddenSceneItemData::id, 7)));
    EXPECT_EQ(few->GetValues()[0].qty, fours);
}

TEST_F(SceneObjectsTest, AnObjectBehindAClosedDoorStaysHiddenUntilTheDoorOpens) {
    const auto container = Make(12, 2);
    RunFrames(1);
    // A share of 1 chooses every object, so the hidden one surely takes part and only the door can
    // be the reason that it is inactive.
    container->RandomizeItems(1);
    const Ref<SceneObject> hidden = container->GetObject()->FindChild("Hidden 0");
    EXPECT_FALSE(hidden->IsActiveSelf()) << "chosen, but behind the door";
    const auto door =
        container->GetObject()->GetComponentInChildren<HiddenObjectSceneInteractable>();
    door->OnClicked();
    EXPECT_FALSE(hidden->IsActiveSelf()) << "a door opens only while the game takes taps";
    container->SetInteractionEnabled(true);
    door->OnClicked();
    EXPECT_TRUE(hidden->IsActiveSelf());
    EXPECT_TRUE(door->hasBeenOpened);

    // The notes have to stand in the scene before the tap that is to show one. They are spawned
    // between taps without running a frame, so no time is lost from the window in which the taps
    // are counted.
    const auto notes =
        Instantiate(Assets::Load<Template>("minigames/dragon/hidden_objects/hud/notes"),
                    Spawn("name: Canvas\ncomponents: {Canvas: {}}"))
            ->GetComponent<CamouflageMessageContainer>();
    // The tap that opened the door was the first, so this is the second and shows nothing yet.
    door->OnClicked();
    EXPECT_FALSE(notes->GetObject()->GetComponentInChildren<CamouflageMessage>());
    door->OnClicked();
    const auto note = notes->GetObject()->GetComponentInChildren<CamouflageMessage>();
    ASSERT_TRUE(note) << "the third tap within the window";
    EXPECT_EQ(note->labelTextField->GetText(), "Already opened");
    EXPECT_EQ(door->currentNumClicks, 0) << "the count starts again";
}

TEST_F(SceneObjectsTest, AFoundObjectFadesAndLeavesTheSearch) {
    // A click plays its sound through the game manager's audio player, so the audio manager, the
    // game manager and a clip named `itemPressed` are in place before the first click.
    Spawn("from: minigames/framework/audio_manager");
    Spawn(R"(
components:
  Camouflage.CamouflageGameManager:
    {gameData: minigames/dragon/hidden_objects/game_data, audioPlayer: .}
  Dudu.AudioPlayer:
    audioClips:
      [{name: itemPressed, audioClip: minigames/dragon/hidden_objects/sounds/item_pressed}]
)");
    const auto container = Make(10);
    container->RandomizeItems(1);
    std::vector<int> found;
    container->onItemClicked.Add(
        Forever, [&](Ref<HiddenObjectSceneObject> object) { found.push_back(object->id); });
    const Ref<HiddenObjectSceneObject> first = container->activeSceneObjects.front();
    // The click happens inside this check, so the find noted below comes from the same tap. The
    // search places its things by chance, and a sound that drew from the same chance would change
    // what is drawn next.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] { first->Click(); }))
        << "its sound draws nothing of the search";
    EXPECT_THAT(found, testing::ElementsAre(4));
    // The object stays in the list while it fades, so being listed does not mean that it may be
    // tapped. It has to refuse the second click itself, or one thing would be counted twice.
    first->Click();
    EXPECT_EQ(found.size(), 1u) << "a found object takes no more taps";
    EXPECT_EQ(container->activeSceneObjects.size(), 10u) << "it leaves once it has faded";
    RunFor(0.5);
    EXPECT_EQ(container->activeSceneObjects.size(), 9u);
}

TEST_F(SceneObjectsTest, TheDragonIsFoundOnlyByItsOpenEye) {
    const auto dragon = Spawn(R"(
name: Dragon
components: {Camouflage.HiddenDragonObject: {}}
children:
  - {name: Eye A, components: {Camouflage.DragonEyeInteractable: {isInteractionEnabled: true}}}
  - {name: Eye B, components: {Camouflage.DragonEyeInteractable: {isInteractionEnabled: true}}}
)")
                            ->GetComponent<HiddenDragonObject>();
    int found = 0;
    dragon->onFound = {Forever, [&] { ++found; }};
    // `Setup` gathers the eyes that may take part, and `Startup` then picks one of them as
    // `currentEye`, so the calls have to come in this order.
    dragon->Setup(1);
    EXPECT_EQ(dragon->selectedEyes.size(), 2u);
    dragon->Startup();
    ASSERT_TRUE(dragon->currentEye);
    // Every eye takes clicks here, so the silence of the others comes from their not being the
    // picked one and not from being switched off.
    for (const auto& eye : dragon->selectedEyes) {
        if (eye != dragon->currentEye)
            eye->onClicked();
    }
    EXPECT_EQ(found, 0);
    dragon->currentEye->onClicked();
    EXPECT_EQ(found, 1);

    // A replay sets the dragon up again: every eye takes part once, and a tap counts once.
    dragon->Setup(1);
    ASSERT_EQ(dragon->selectedEyes.size(), 2u);
    EXPECT_NE(dragon->selectedEyes[0], dragon->selectedEyes[1]);
    dragon->Startup();
    // Set back just before the click, so that a handler left over from the first `Setup` would
    // show as 2.
    found = 0;
    dragon->currentEye->onClicked();
    EXPECT_EQ(found, 1);
}

}
}

namespace Camouflage {
namespace {

// Walks through the levels of the shipped game data and loads each scene beside those before it,
// to check that its painting, objects, covers and pictures fit together. The dragon's part
// afterwards uses the environment of the last level in the loop. It follows the eye through its
// whole course: shut away, revealed, blinking and hidden again.
TEST_F(SceneObjectsTest, EveryLevelsSceneIsWiredAndItsDragonPeeksThroughItsAnimation) {
    const auto& data =
        *Assets::Load<CamouflageDataAsset>("minigames/dragon/hidden_objects/game_data");
    const auto& info =
        *Assets::Load<CamouflageSceneItemInfoList>("minigames/dragon/hidden_objects/item_info");
    const auto pictures =
        Instantiate(Assets::Load<Template>("minigames/dragon/hidden_objects/pictures"))
            ->GetComponent<CamouflageTemplateManager>();
    EXPECT_NO_THROW(data.GetLastLevel(EnvrionmentSceneType::RAINFOREST));
    EXPECT_NO_THROW(data.GetLastLevel(EnvrionmentSceneType::CAVE));
    Ref<SceneObject> environment;
    for (const CamouflageLevelData& level : data.levels) {
        SCOPED_TRACE(level.name);
        ASSERT_EQ(level.resultRewards.size(), 3u);
        const Ref<Scene> scene = Scenes::LoadNow(level.sceneName, SceneMode::Additive);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->GetName(), level.sceneName) << "the address is the scene's name";
        // Emptied for each level, so that a scene without an environment fails here and does not
        // pass with the one found before.
        environment = {};
        for (const Ref<SceneObject>& root : scene->GetRoots()) {
            if (root->GetName() == SceneObjectName::ENVIRONMENT)
                environment = root;
        }
        ASSERT_TRUE(environment);
        RunFrames(1);
        const auto container = environment->GetComponent<HiddenObjectSceneContainer>();
        ASSERT_TRUE(container && container->boundsCollider);
        // The view keeps its sight within the collider's box in the environment's own plane: the
        // painting lies in that plane and covers the box, so that no edge of the dark behind it
        // shows, however far the picture is dragged.
        const Bounds painting =
            environment->FindChild("Painting")->GetComponent<SpriteRenderer>()->GetBounds();
        // The collider's size is laid around the environment's position. With a box 16 wide around
        // x 0, the painting has to reach from -8 or further to 8 or further.
        const Vector3 size = container->boundsCollider->GetSize();
        const Vector3 middle = environment->GetPosition();
        EXPECT_NEAR(painting.center.z, middle.z, 1e-3f) << "the painting lies in the plane";
        EXPECT_LE(painting.Min().x, middle.x - size.x / 2 + 1e-3f);
        EXPECT_GE(painting.Max().x, middle.x + size.x / 2 - 1e-3f);
        EXPECT_LE(painting.Min().y, middle.y - size.y / 2 + 1e-3f);
        EXPECT_GE(painting.Max().y, middle.y + size.y / 2 - 1e-3f);
        container->RandomizeItems(level.difficultyScale);
        EXPECT_GE(container->activeSceneObjects.size(), 10u);
        // Both lookups throw for an id they do not know, so a kind that was placed without its
        // info or its picture is caught here.
        for (const auto& value : container->GetValues()) {
            EXPECT_NO_THROW(info.GetItem(value.id));
            EXPECT_NO_THROW(pictures->GetHiddenObjectImageTemplate(value.id));
        }
        // What a child looks for in the list is the very drawing that hides, and a tap finds it
        // anywhere on that drawing and never in a box smaller than a fingertip's.
        for (const auto& object :
             environment->GetComponentsInChildren<HiddenObjectSceneObject>(Search::WithInactive)) {
            SCOPED_TRACE(object->GetObject()->GetName());
            const auto drawn = object->GetComponent<SpriteRenderer>();
            const auto listed = Instantiate(pictures->GetHiddenObjectImageTemplate(object->id))
                                    ->GetComponent<Image>();
            ASSERT_TRUE(drawn && listed);
            EXPECT_EQ(drawn->GetSprite(), listed->GetSprite());
            const Vector3 hit = object->GetComponent<BoxCollider>()->GetSize();
            // The box must hold the drawing and be at least 0.9 each way: a drawing 0.5 wide still
            // needs 0.9, and one 1.4 wide needs 1.4.
            EXPECT_GE(hit.x, std::max(0.9f, drawn->GetSize().x));
            EXPECT_GE(hit.y, std::max(0.9f, drawn->GetSize().y));
        }
        for (const auto& cover :
             environment->GetComponentsInChildren<HiddenObjectSceneInteractable>(
                 Search::WithInactive)) {
            ASSERT_FALSE(cover->hiddenItems.empty()) << cover->GetObject()->GetName();
            for (const auto& item : cover->hiddenItems) {
                ASSERT_TRUE(item) << cover->GetObject()->GetName();
                // Checked after `RandomizeItems`, which must not bring out a chosen thing while
                // its cover is closed.
                EXPECT_FALSE(item->IsActiveSelf()) << item->GetName() << " is behind a cover";
            }
            // This kind of cover names a transform to work with, so an empty one is an error here,
            // while the other kinds may leave it out.
            if (cover->type == HiddenObjectSceneInteractionType::OBJECT_MOVABLE)
                EXPECT_TRUE(cover->targetTransform);
        }
    }
    EXPECT_THROW(pictures->GetHiddenObjectImageTemplate(99), std::out_of_range);

    const auto dragon = environment->GetComponentInChildren<HiddenDragonObject>();
    dragon->Setup(1);
    ASSERT_EQ(dragon->selectedEyes.size(), 4u);
    // Where the eye is shut away, so is the dragon's body, so that one dragon lies in the scene.
    const auto bodyShown = [](const Ref<DragonEyeInteractable>& eye) {
        return eye->GetObject()->FindChild("Dragon")->GetComponent<SpriteRenderer>()->GetColor().a;
    };
    // The eyes get a moment to reach their shut state before the body's alpha is read.
    RunFor(0.3);
    for (const auto& eye : dragon->selectedEyes)
        EXPECT_EQ(bodyShown(eye), 0) << eye->GetObject()->GetName();
    dragon->Startup();
    const Ref<DragonEyeInteractable> eye = dragon->currentEye;
    // `isReady` is set by the end of the reveal, and an eye that never became ready could not be
    // found, so the time allowed has to cover the whole reveal.
    RunFor(0.6);
    EXPECT_TRUE(eye->isOpen && eye->isReady) << "the reveal's end reached the eye";
    for (const auto& other : dragon->selectedEyes)
        EXPECT_EQ(bodyShown(other), other == eye ? 1 : 0) << other->GetObject()->GetName();
    bool closed = false, reopened = false;
    // At most 180 steps of 0.05 seconds, which is 9 seconds, and the loop stops early once the
    // blink is seen. The steps are short because a lid that shut and opened within one step would
    // be missed.
    for (int i = 0; i < 180 && !reopened; ++i) {
        RunFor(0.05);
        closed = closed || !eye->isOpen;
        // The eye must have been seen shut before an open one counts; otherwise the open eye at
        // the start would pass as reopened.
        reopened = closed && eye->isOpen;
    }
    EXPECT_TRUE(reopened) << "within its longest wait, a blink shuts the lid and opens it again";
    bool hidden = false;
    eye->onHideCompleted.Add(Forever, [&] { hidden = true; });
    eye->PlayEyeHide();
    RunFor(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(eye->isOpen);
    EXPECT_EQ(bodyShown(eye), 0) << "the dragon goes with its eye";
}

/// The environment of a level's scene, loaded beside the others; none without one.
Ref<SceneObject> LevelEnvironment(const CamouflageLevelData& level) {
    const Ref<Scene> scene = Scenes::LoadNow(level.sceneName, SceneMode::Additive);
    if (!scene)
        return {};
    for (const Ref<SceneObject>& root : scene->GetRoots()) {
        if (root->GetName() == SceneObjectName::ENVIRONMENT)
            return root;
    }
    return {};
}

void SceneObjectsTest::ForEachLevelScene(
    const std::function<void(const Ref<SceneObject>& environment, const Bounds& picture)>& check) {
    const auto& data =
        *Assets::Load<CamouflageDataAsset>("minigames/dragon/hidden_objects/game_data");
    for (const CamouflageLevelData& level : data.levels) {
        SCOPED_TRACE(level.name);
        const Ref<SceneObject> environment = LevelEnvironment(level);
        // A failed assertion of this kind leaves only the function it stands in: here it ends the
        // walk through the levels, while one inside `check` ends the check of that level and the
        // next level still runs.
        ASSERT_TRUE(environment);
        RunFrames(1);
        const auto box = environment->GetComponent<HiddenObjectSceneContainer>()->boundsCollider;
        // The picture is taken as the collider's size around the environment's position, not as
        // the painting's own bounds, because this box is what the view keeps in sight.
        check(environment, Bounds::FromSize(environment->GetPosition(), box->GetSize()));
    }
}

/// `sight` lies wholly inside `picture`, seen face on.
bool LiesInside(const Bounds& picture, const Bounds& sight) {
    // Two opposite corners are enough for upright boxes. Both get the picture's own depth, since
    // `Contains` also looks at z and things lie a little before or behind the painting.
    return picture.Contains({sight.Min().x, sight.Min().y, picture.center.z}) &&
           picture.Contains({sight.Max().x, sight.Max().y, picture.center.z});
}

/// `prop` comes after `below` in the drawing order, so that it lies over it where they meet.
bool DrawnOver(const SpriteRenderer& prop, const SpriteRenderer& below) {
    // The layer decides first and the order counts only within one layer, so order 0 on a higher
    // layer still lies over order 50 on a lower one. When both are equal the answer is false.
    const SortOrder over = prop.GetSortOrder(), under = below.GetSortOrder();
    return over.layer != under.layer ? over.layer > under.layer : over.order > under.order;
}

// However a place hides the dragon, the eye that it opens there lies inside the picture and no
// prop that stays through the hunt is drawn over the whole of its white, so that the dragon can
// always be found. The things to find count for nothing here: they are gone by then.
TEST_F(SceneObjectsTest, EveryPlaceOfTheDragonLeavesItsOpenEyeInSight) {
    ForEachLevelScene([&](const Ref<SceneObject>& environment, const Bounds& picture) {
        const auto eyes =
            environment->GetComponentsInChildren<DragonEyeInteractable>(Search::WithInactive);
        ASSERT_FALSE(eyes.empty());
        for (const auto& eye : eyes) {
            // All the places are opened at once and without the dragon's own choice of one, so
            // that each of them is checked in a single pass.
            eye->SetVisible(true);
            eye->PlayEyeShow();
        }
        RunFor(0.6);
        const auto found = environment->GetComponentsInChildren<HiddenObjectSceneObject>();
        // A renderer counts as found when it is the thing itself or lies anywhere under it, so
        // that the parts of a thing are left out with it.
        const auto isFound = [&](const SceneObject& object) {
            return std::ranges::any_of(
                found, [&](const auto& thing) { return object.IsUnder(thing->GetObject()); });
        };
        for (const auto& eye : eyes) {
            const std::string& place = eye->GetObject()->GetName();
            const auto white =
                eye->GetObject()->FindChild("Face/White")->GetComponent<SpriteRenderer>();
            // Measured only after the reveal has run, as a shut eye shows too little white.
            // `extents` is half the size, so the white must be more than 0.2 wide.
            const Bounds sight = white->GetBounds();
            EXPECT_GT(sight.extents.x, 0.1f) << "the eye at " << place << " opens";
            EXPECT_TRUE(LiesInside(picture, sight))
                << "the eye at " << place << " lies inside the picture";
            for (const auto& prop : environment->GetComponentsInChildren<SpriteRenderer>()) {
                const SceneObject& object = *prop->GetObject();
                // Left out are the eye's own parts, the things that are gone by then, whatever is
                // invisible, and whatever is drawn beneath the white, as none of these can hide
                // it.
                if (object.IsUnder(eye->GetObject()) || isFound(object) ||
                    prop->GetColor().a <= 0 || !DrawnOver(*prop, *white))
                    continue;
                const Bounds over = prop->GetBounds();
                // A prop fails only if its box reaches past the white on all four sides. One that
                // covers a part of it, such as a leaf across a corner, is allowed.
                EXPECT_FALSE(over.Min().x <= sight.Min().x && over.Min().y <= sight.Min().y &&
                             over.Max().x >= sight.Max().x && over.Max().y >= sight.Max().y)
                    << object.GetName() << " hides all of the eye at " << place;
            }
        }
    });
}

// Whatever lies over a corner of a thing to find, so that it sits in its place, leaves more than
// half of it to be seen, and it lies inside the picture, where the view reaches it at every zoom.
// Only the door or the leaves that it hides behind until they are tapped may cover it whole.
TEST_F(SceneObjectsTest, EveryThingToFindLiesInThePictureWithMostOfItInSight) {
    ForEachLevelScene([&](const Ref<SceneObject>& environment, const Bounds& picture) {
        const auto covers = environment->GetComponentsInChildren<HiddenObjectSceneInteractable>(
            Search::WithInactive);
        const auto props = environment->GetComponentsInChildren<SpriteRenderer>();
        for (const auto& thing :
             environment->GetComponentsInChildren<HiddenObjectSceneObject>(Search::WithInactive)) {
            const Ref<SceneObject> object = thing->GetObject();
            SCOPED_TRACE(object->GetName());
            const auto drawn = thing->GetComponent<SpriteRenderer>();
            ASSERT_TRUE(drawn);
            const Bounds sight = drawn->GetBounds();
            EXPECT_TRUE(LiesInside(picture, sight)) << "it lies inside the picture";
            // A cover excuses only the things on its own list. The same door counts as an ordinary
            // prop for a thing that it does not hide.
            const auto hidesIt = [&](const SceneObject& prop) {
                return std::ranges::any_of(covers, [&](const auto& cover) {
                    return prop.IsUnder(cover->GetObject()) &&
                           std::ranges::find(cover->hiddenItems, object) !=
                               cover->hiddenItems.end();
                });
            };
            // Adds up the areas of the boxes that lie over the thing. Where two of them overlap,
            // that part counts twice, so the sum can be more than what is truly covered but not
            // less.
            float covered = 0;
            std::string over;
            for (const auto& prop : props) {
                const SceneObject& lying = *prop->GetObject();
                if (lying.IsUnder(object) || hidesIt(lying) || prop->GetColor().a <= 0 ||
                    !DrawnOver(*prop, *drawn))
                    continue;
                const Bounds on = prop->GetBounds();
                const float width =
                    std::min(on.Max().x, sight.Max().x) - std::max(on.Min().x, sight.Min().x);
                const float height =
                    std::min(on.Max().y, sight.Max().y) - std::max(on.Min().y, sight.Min().y);
                // Both have to be tested: boxes that lie apart on both axes give two negative
                // numbers, whose product would be positive and would count as cover.
                if (width > 0 && height > 0) {
                    covered += width * height;
                    over += " " + lying.GetName();
                }
            }
            // For a thing 2 wide and 1 high the limit is 1, and the comparison is strict, so two
            // props that take 0.5 each already fail. The names gathered on the way tell which
            // props to move.
            EXPECT_LT(covered, 0.5f * sight.Size().x * sight.Size().y)
                << "so much lies over it:" << over;
        }
    });
}

}
}

namespace Camouflage {
namespace {

/// The freeze against random tapping, on a view of its own; the frost has a template of its own.
class InputFreezeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Ref<SceneObject> view = Spawn(R"(
name: View
components: {Camouflage.SceneScrollableView: {}}
)");
        scrollView = view->GetComponent<SceneScrollableView>();
        scrollView->SetInteractionEnabled(true);
        // The handler is added by code, so its template, its container and its callback are set by
        // hand before any tap is made.
        freeze = view->AddComponent<CamouflageInputFreezeHandler>();
        freeze->overlayTemplate =
            Assets::Load<Template>("minigames/dragon/hidden_objects/freeze_overlay");
        canvas = Spawn("name: Canvas\ncomponents: {Canvas: {}}");
        freeze->overlayContainer = canvas;
        // Penalties are added up, not just noted, so that a second one for the same freeze would
        // show in the total.
        freeze->onPenalty = {Forever, [this](float seconds) { penalty += seconds; }};
    }

    void TearDown() override {
        Destroy(canvas);
        Destroy(scrollView->GetObject());
        // Destroyed objects go with the next frame, so one is run while the engine is still up,
        // before the base class takes it down.
        RunFrames(1);
        EngineTest::TearDown();
    }

    /// So many fingers touch down in one frame and lift in the next.
    static void Taps(int count) {
        for (int i = 0; i < count; ++i)
            InputFeed::PressFinger(100 + i, {50.0f + float(i), 50});
        RunFrames(1);
        for (int i = 0; i < count; ++i)
            InputFeed::ReleaseFinger(100 + i);
        RunFrames(1);
    }

    Ref<SceneScrollableView> scrollView;
    Ref<CamouflageInputFreezeHandler> freeze;
    Ref<SceneObject> canvas;
    float penalty = 0;
};

TEST_F(InputFreezeTest, TenTapsInOneWindowFreezeInputForAWhileAtACost) {
    Taps(10);
    RunFrames(1);
    ASSERT_TRUE(freeze->isActive);
    EXPECT_EQ(penalty, GameConstants::freezePenaltyTime);
    EXPECT_FALSE(scrollView->isInteractionEnabled);
    const auto overlay = FindComponent<CamouflageInputFreezeOverlay>();
    ASSERT_TRUE(overlay);
    Taps(10);
    // The count stays at the ten that brought the freeze for as long as it lasts, and goes back to
    // 0 when input returns.
    EXPECT_EQ(freeze->currentClickNum, 10) << "taps while frozen are not counted";
    // Stops a little short of the end, to show that the freeze lasts its full time. The second
    // that follows covers the rest of it and the melting of the frost.
    RunFor(GameConstants::freezeDuration - 0.2);
    EXPECT_TRUE(freeze->isActive);
    EXPECT_GE(overlay->alpha, 0.8f) << "the frost pulses between 0.8 and 1";
    RunFor(1);
    EXPECT_FALSE(overlay) << "the frost melts away";
    EXPECT_FALSE(freeze->isActive);
    EXPECT_EQ(freeze->currentClickNum, 0);
    EXPECT_TRUE(scrollView->isInteractionEnabled);
    EXPECT_EQ(penalty, GameConstants::freezePenaltyTime) << "one freeze, one penalty";
}

TEST_F(InputFreezeTest, WindowsAreFixedAndAFoundObjectClearsTheCount) {
    RunFrames(1);
    // Brings the window near its end, so that the short pause between the two groups of five falls
    // across its border. The ten taps lie close together, and a window that moved along with them
    // would have frozen the input.
    RunFor(1.85);
    Taps(5);
    RunFor(0.2);
    Taps(5);
    RunFor(0.5);
    EXPECT_FALSE(freeze->isActive)
        << "five at the end of a window and five at the start of the next";
    RunFor(1.5);
    // Makes sure that the taps below start early in a window. If a border fell among them, the
    // count would be cleared by the window and not by the find.
    ASSERT_LT(freeze->passedTime, 0.5f) << "a new window";
    Taps(9);
    // Nine taps and two more would be eleven, past the ten that freeze. The find sets the count
    // back, so only the last two are left in it.
    freeze->OnItemFound({3, 1});
    Taps(2);
    RunFrames(1);
    EXPECT_FALSE(freeze->isActive);
    EXPECT_EQ(penalty, 0);
}

TEST_F(InputFreezeTest, LeavingTheSearchTakesTheFrostAway) {
    Taps(10);
    RunFrames(1);
    ASSERT_TRUE(FindComponent<CamouflageInputFreezeOverlay>());
    // Only the handler is destroyed, while the view and the canvas that holds the frost stay, so
    // the frost must be taken away by the handler itself.
    Destroy(freeze);
    RunFrames(1);
    EXPECT_FALSE(FindComponent<CamouflageInputFreezeOverlay>());
}

}
}

namespace Camouflage {
namespace {

class HudTest : public PointerTest {};

TEST_F(HudTest, TheHintRechargesBeforeAPressCountsAndPausesWithTheGame) {
    const Ref<SceneObject> screen =
        SpawnScreen("  - {from: minigames/dragon/hidden_objects/hint_button}");
    const auto hint = screen->GetComponentInChildren<CamouflageHintButton>();
    const auto fill = hint->maskCircle;
    int presses = 0;
    hint->onClicked.Add(Forever, [&] { ++presses; });
    // The wait is cut to two seconds, so that each time below can be read against it.
    hint->waitDurationTime = 2;
    hint->StartClock();
    Tap("Hint");
    EXPECT_EQ(presses, 0) << "not while it recharges";
    RunFor(1);
    // The disc opens as `startAngle` falls to 0, and half the wait leaves about 180. The tolerance
    // of 25 degrees is room for the frames that the tap and the steps take.
    EXPECT_NEAR(fill->startAngle, 180, 25) << "half full after half the wait";
    hint->Pause();
    // Longer than the whole wait, so a clock that ran on through the pause would have made the
    // hint ready.
    RunFor(3);
    EXPECT_FALSE(hint->isReady) << "the recharge waits while the game is paused";
    hint->Resume();
    // With the second from before the pause this makes 2.1 seconds, just over the wait of 2.
    RunFor(1.1);
    ASSERT_TRUE(hint->isReady);
    EXPECT_EQ(fill->startAngle, 0) << "the whole disc";
    // The clock stops exactly at the wait, although the steps went past it.
    EXPECT_EQ(hint->passedTime, hint->waitDurationTime);
    Tap("Hint");
    EXPECT_EQ(presses, 1);

    hint->StopClock();
    hint->ResetToStart();
    Tap("Hint");
    EXPECT_EQ(presses, 1) << "a reset hint cannot be pressed";
    // Again longer than the wait, so it is the stopped clock and not a lack of time that keeps the
    // hint from being ready.
    RunFor(3);
    EXPECT_FALSE(hint->isReady) << "and does not recharge until its clock starts";
}

TEST_F(HudTest, TheCounterShowsItsNumberOnlyWhileObjectsRemain) {
    const Ref<SceneObject> screen =
        SpawnScreen("  - {from: minigames/dragon/hidden_objects/remaining_info}");
    const auto info = screen->GetComponentInChildren<CamouflageRemainingItemInfo>();
    info->SetCurrentValue(3);
    EXPECT_EQ(info->numTextField->GetText(), "3");
    EXPECT_TRUE(info->numTextField->IsEnabled());
    info->PlayBounce();
    // Read before any frame runs: the bounce begins by setting the larger scale at once and then
    // eases back to 1.
    EXPECT_FLOAT_EQ(info->GetObject()->GetLocalScale().x, 1.3f);
    RunFor(1.6);
    EXPECT_NEAR(info->GetObject()->GetLocalScale().x, 1, 1e-3);
    info->SetCurrentValue(0);
    EXPECT_FALSE(info->numTextField->IsEnabled());
}

}
}

namespace Camouflage {
namespace {

class MessagesTest : public PointerTest {
protected:
    template <class T>
    static Ref<T> Show(std::string_view name) {
        // The name is put into the path of a HUD template, so it has to be the template's own
        // name; `T` is then looked up among the children of the new screen.
        const Ref<SceneObject> screen =
            SpawnScreen(fmt::format("  - {{from: minigames/dragon/hidden_objects/hud/{}}}", name));
        return screen->GetComponentInChildren<T>();
    }
};

TEST_F(MessagesTest, TheItemsToFindMessageTakesPressesOnlyOnceItHasLanded) {
    const auto message = Show<CamouflageItemsToFindMessage>("items_to_find");
    message->SetCurrentValue(12);
    EXPECT_EQ(message->infoTextField->GetText(), "Find 12 Hidden Items");
    message->animateOutDelay = 0.9f;
    bool leaving = false, closed = false;
    message->OnAnimateOutStart = {Forever, [&] { leaving = true; }};
    message->onClosed = {Forever, [&] { closed = true; }};
    message->AnimateIn(0);
    Tap("Container");
    EXPECT_FALSE(leaving) << "a press while it lands is ignored";
    RunFor(0.6);
    ASSERT_TRUE(message->isShowing);
    // Together with the 0.6 before, this is 4.4 seconds since `AnimateIn`. The message starts to
    // leave between there and 4.6, and that time includes the 0.9 of `animateOutDelay`.
    RunFor(3.8);
    EXPECT_FALSE(leaving) << "its time and the wait after it";
    RunFor(0.2);
    EXPECT_TRUE(leaving);
    // The start of leaving and the end are told apart: `onClosed` comes only when the way out is
    // over, and the message is then destroyed without a further call.
    EXPECT_FALSE(closed);
    RunFor(0.5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(message);
}

TEST_F(MessagesTest, APressCutsAShowingMessageShort) {
    const auto message = Show<CamouflageDragonFoundMessage>("dragon_found");
    bool gone = false;
    message->onAnimateOutComplete = {Forever, [&] { gone = true; }};
    message->AnimateIn(0);
    RunFor(0.7);
    ASSERT_TRUE(message->isShowing);
    Tap("Container");
    // Both flags fall with the press itself, while the message is still on its way out, so that a
    // second press cannot send it away again.
    EXPECT_FALSE(message->isShowing);
    EXPECT_FALSE(message->isInteractionEnabled);
    RunFor(0.6);
    EXPECT_TRUE(gone);

    const auto rising = Show<CamouflageStartFindDragonMessage>("find_dragon");
    EXPECT_EQ(rising->showTime, 2);
    // The resting place is read before `AnimateIn`, which moves the container 1000 down at once.
    const Vector3 place = rising->containerTransform->GetLocalPosition();
    rising->AnimateIn(0);
    EXPECT_NEAR(rising->containerTransform->GetLocalPosition().y, place.y - 1000, 1e-3)
        << "it rises from below the screen";
    RunFor(0.6);
    EXPECT_NEAR(rising->containerTransform->GetLocalPosition().y, place.y, 1e-3);
    // Covers the two seconds of `showTime` and the way back down.
    RunFor(3.5);
    EXPECT_FALSE(rising) << "and sinks back once its time is up";
}

TEST_F(MessagesTest, ANoteTakesThePlaceOfTheOneShowingAndFadesWhenPressed) {
    const auto notes = Show<CamouflageMessageContainer>("notes");
    const auto first = notes->AddMessage("Already opened", 0);
    // The first note gets a frame of its own, so that the second truly meets one that is showing.
    RunFrames(1);
    const auto second = notes->AddMessage("Already opened", 0);
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->labelTextField->GetText(), "Already opened");
    RunFor(0.3);
    Tap("Note");
    // Far less than the three seconds a note stays, so its end here comes from the press.
    RunFor(0.6);
    EXPECT_FALSE(second) << "a press fades it at once";
    const auto third = notes->AddMessage("Already opened", 0);
    // The note outlasts its three seconds by its fade: it is still there at 3.5 and gone by 3.9.
    RunFor(3.5);
    EXPECT_TRUE(third);
    RunFor(0.4);
    EXPECT_FALSE(third) << "left alone, it goes after three seconds";
}

TEST_F(MessagesTest, TheResultPanelTellsTheWholeSecondsAndTheMedalAndGoesBeforeItsCallback) {
    const auto panel = Show<CamouflageResultMessage>("result");
    CamouflageSessionData session;
    // The panel cuts the fraction off, so 59.99 reads 59, and stops at 999, which is what 1234.5
    // shows. The score given to the hub is rounded up instead.
    const std::tuple<float, int, const char*, const char*> cases[] = {
        {59.99f, 3, "59s", "Gold"}, {1234.5f, 2, "999s", "Silver"}, {0, 0, "0s", "Not this time"}};
    for (const auto& [seconds, medals, time, medal] : cases) {
        session.passedTime = seconds;
        session.medals = medals;
        // The one panel is filled three times, so each call has to replace both texts of the call
        // before.
        panel->SetResult(session);
        EXPECT_EQ(panel->timeTakenTextField->GetText(), time);
        EXPECT_EQ(panel->medalsNumTextField->GetText(), medal);
    }
    panel->AnimateIn();
    RunFor(1.2);
    bool gone = false;
    // The state of the panel is read inside the callback. Read after the wait, it would be gone in
    // any case and tell nothing about the order.
    panel->AnimateOut({Forever, [&] { gone = !panel || panel->IsDoomed(); }});
    RunFor(0.5);
    EXPECT_TRUE(gone) << "the panel is destroyed before its callback runs";
}

}
}

namespace Camouflage {
namespace {

/// The list of kinds to find, with the pictures of every kind in the scene.
class ItemListTest : public PointerTest {
protected:
    // Makes a list with kinds numbered from 1, whose quantities alternate between 1 and 2: kind 1
    // has one object, kind 2 has two. The pictures come first, because the entries take their
    // images from them, and the width is set before `SetData`, as the layout depends on it. The
    // last frame lets the entries learn whether they are in view.
    Ref<CamouflageHiddenItemList> MakeList(float width, int kinds) {
        Instantiate(Assets::Load<Template>("minigames/dragon/hidden_objects/pictures"));
        const Ref<SceneObject> screen =
            SpawnScreen("  - {from: minigames/dragon/hidden_objects/hud/item_list}");
        const auto list = screen->GetComponentInChildren<CamouflageHiddenItemList>();
        list->GetObject()->GetRect()->SetWidth(width);
        std::vector<CamouflageHiddenSceneItemData> records;
        for (int i = 0; i < kinds; ++i)
            records.push_back({i + 1, i % 2 + 1});
        list->SetData(records);
        RunFrames(1);
        return list;
    }
};

TEST_F(ItemListTest, TheListScrollsOnlyWhenItsEntriesDoNotFit) {
    const auto wide = MakeList(1200, 6);
    // Entries lie 190 apart and the first is at 85, so the sixth is at 85 + 5 × 190 = 1035, and
    // another 85 to its edge makes 1120. The 80 left over from 1200 is shared, 40 to each side.
    EXPECT_FLOAT_EQ(wide->containerTransform->GetSize().x, 1120);
    EXPECT_FALSE(wide->scrollRect->IsHorizontal());
    EXPECT_FLOAT_EQ(wide->containerTransform->GetAnchoredPosition().x, 40) << "centred";
    for (const auto& item : wide->currentItems)
        EXPECT_TRUE(item->isInView);
    // The same six entries need 1120 and now have 1000, so the list has to scroll and starts with
    // its last entry out of view.
    const auto narrow = MakeList(1000, 6);
    EXPECT_TRUE(narrow->scrollRect->IsHorizontal());
    EXPECT_FALSE(narrow->currentItems.back()->isInView);
    EXPECT_GT(narrow->currentItems.back()->distanceFromView, 0) << "right of the view";
    EXPECT_FLOAT_EQ(narrow->currentItems[2]->GetObject()->GetRect()->GetAnchoredPosition().x,
                    85 + 380);
}

TEST_F(ItemListTest, AFoundKindIsSoughtOutAndASecondFindDoesNotRedirectTheSeek) {
    // Ten entries need far more than 500, so the last one starts out of sight and the seek has
    // some way to go.
    const auto list = MakeList(500, 10);
    const auto last = list->currentItems.back();
    list->ScrollToItem(last->Id(), last->data);
    ASSERT_EQ(list->seekingItem, last);
    // The first entry was in view at the start, so a seek that gave way to it would leave the last
    // one unseen.
    list->ScrollToItem(1, list->currentItems.front()->data);
    EXPECT_EQ(list->seekingItem, last) << "a find during the seek does not redirect it";
    ASSERT_TRUE(RunUntil([&] { return !list->IsScrollingToItem(); }, 5));
    EXPECT_TRUE(last->isInView);
    EXPECT_THROW(list->ScrollToItem(99, {}), std::out_of_range);
}

TEST_F(ItemListTest, AnEntryTurnsGreyAndStruckOnceNoneOfItsKindRemain) {
    const auto list = MakeList(1200, 2);
    const auto pair = list->currentItems[1];
    ASSERT_EQ(pair->data.qty, 2);
    EXPECT_EQ(pair->qtyTextField->GetText(), "2");
    // A find carries the kind and how many of it are left, not how many were found. Every entry
    // may be told of every find: the first one, of kind 1, has to let this record of kind 2 pass.
    list->currentItems[0]->OnItemFound({2, 1});
    pair->OnItemFound({2, 1});
    EXPECT_EQ(pair->qtyTextField->GetText(), "1");
    EXPECT_FALSE(pair->strikeLine->IsActiveSelf());
    EXPECT_FALSE(pair->containerImage->IsGrey());
    EXPECT_EQ(list->currentItems[0]->data.qty, 1) << "another kind ignores it";
    EXPECT_TRUE(pair->GetObject()->GetComponentInChildren<CamouflageHiddenItemFoundHighlight>());
    // The quantity 0 is what changes the look of the entry: the line appears, the number goes and
    // the box turns grey, all within this call.
    pair->OnItemFound({2, 0});
    EXPECT_TRUE(pair->strikeLine->IsActiveSelf());
    EXPECT_FALSE(pair->qtyContainerObject->IsActiveSelf());
    EXPECT_TRUE(pair->containerImage->IsGrey());
    RunFor(1);
    EXPECT_FALSE(pair->GetObject()->GetComponentInChildren<CamouflageHiddenItemFoundHighlight>())
        << "the flash goes";
    EXPECT_FLOAT_EQ(pair->GetObject()->GetLocalScale().x, 1);
}

}
}

namespace Camouflage {
namespace {

TEST_F(HudTest, PenaltiesCountAtOnceAndTheirLabelsShowSideBySide) {
    const auto clock = SpawnScreen("  - {from: minigames/dragon/hidden_objects/hud/clock}")
                           ->GetComponentInChildren<CamouflageClock>();
    CamouflageSessionData session;
    session.passedTime = 41.7f;
    clock->SetCurrentValue(session.passedTime);
    EXPECT_EQ(clock->timeTextField->GetText(), "41s");
    // The ten seconds go into the session at once, 41.7 + 10 = 51.7, and the label only tells of
    // them. Waiting for the label would let a game end without its penalty.
    clock->AddPenaltyTime(10, session);
    EXPECT_FLOAT_EQ(session.passedTime, 51.7f);
    RunFor(1);
    clock->AddPenaltyTime(10, session);
    RunFor(1);
    // Two seconds after the first penalty and one after the second, so both labels are still
    // within their three seconds.
    const auto labels = clock->timeInfoContainer->GetComponentsInChildren<CamouflageClockAddTime>();
    ASSERT_EQ(labels.size(), 2u) << "two penalties within three seconds";
    EXPECT_EQ(labels[0]->valueTextField->GetText(), "+10s");
    // Now 3.2 seconds after the first penalty and 2.2 after the second, so just the second label
    // is left.
    RunFor(1.2);
    EXPECT_EQ(clock->timeInfoContainer->GetChildren().size(), 1u);
    EXPECT_EQ(clock->timeTextField->GetColor(), Color::White)
        << "the pulse stops when the first label ends";
}

}
}
