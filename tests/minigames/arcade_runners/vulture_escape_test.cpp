/*
 * Checks the vulture escape runner by running its components in engine scenes and comparing what
 * they produce with numbers worked out by hand. Two fixtures build small scenes from inline YAML,
 * one for the level's blocks and one for the hero, while a third loads the game's own scenes and
 * drives them through the host's interface. The level tests hang on one running count of obstacle
 * blocks: the builder hands it out, and throwers, statue bursts and talon speed follow from it.
 * Where components need to start first, frames run between spawning and checking. Logged errors
 * count as results too, so several tests take them from the log and compare them.
 */
#include "engine/input/input_feed.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/arcade_runners/vulture_escape/camera.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/element_pool.h"
#include "minigames/arcade_runners/vulture_escape/hazards.h"
#include "minigames/arcade_runners/vulture_escape/hero.h"
#include "minigames/arcade_runners/vulture_escape/level_builder.h"
#include "minigames/arcade_runners/vulture_escape/level_exit.h"
#include "minigames/arcade_runners/vulture_escape/menus.h"
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"
#include "minigames/arcade_runners/vulture_escape/obstacles.h"
#include "minigames/arcade_runners/vulture_escape/talons.h"
#include "minigames/arcade_runners/vulture_escape/throwers.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/elements.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/host/mini_game_manager.h"
#include "support/signed_in_test.h"

namespace ArcadeRunners::Vulture {

namespace {

// This text goes through fmt::format before it is parsed, so the lone {} takes the talon's x and
// every literal YAML brace is doubled. A brace added singly would be read as a placeholder. Both
// speeds are 2 here, the baseline against which the effect of a block's number is measured. The
// weapon sits on a child so that its difficulty can be read apart from the body's.
constexpr const char* TalonYaml = R"(
name: Talon
layer: Enemy
tag: Talon
position: [{}, 1, 0]
components:
  BoxCollider2D: {{size: [0.9, 1.2], isTrigger: true}}
  Dudu.Platformer.PlatformerController: {{m_PlatformMask: [Default]}}
  Dudu.Platformer.Character: {{m_CharacterType: AI}}
  Dudu.Platformer.CharacterHorizontalMovement: {{MovementSpeed: 2, WalkSpeed: 2}}
  ArcadeRunners.Vulture.TalonAI: {{m_RunDistance: 9, m_WalkDistance: 4, m_StopDistance: 0.7}}
children:
  - {{name: Gun, components: {{ArcadeRunners.Vulture.TalonWeapon: {{}}}}}}
)";

/// Pieces of a given width, with a pick-up spot and an enemy spot, and an enemy and a pick-up.
class VultureTest : public EngineTest {
protected:
    // The templates are added before the pool that refers to them, and the pool names them by path
    // without the ".template.yaml" ending.
    VultureTest() {
        // The size fills both the name and m_Size, so a piece's name tells its width: "Piece 4" is
        // 4 wide. Tests rely on this when they recognise pieces by name.
        for (int size : {4, 6})
            AddContent(fmt::format("vt/piece{}.template.yaml", size), fmt::format(R"(
name: Piece {}
components: {{Dudu.Platformer.ElementData: {{m_Size: {}}}}}
children:
  - {{name: Pickup Spot, components: {{ArcadeRunners.Vulture.TreasurePlacholder: {{}}}}}}
  - {{name: Enemy Spot, components: {{ArcadeRunners.Vulture.EnemyPlaceholder: {{}}}}}}
)",
                                                                                  size, size));
        // The templates from here on are not run through fmt::format, so their braces stand
        // single, unlike those of the pieces above.
        AddContent("vt/exit.template.yaml",
                   "{name: Exit, components: {Dudu.Platformer.ElementData: {m_Size: 6}}}");
        AddContent("vt/thrower.template.yaml",
                   "{name: Thrower, components: {ArcadeRunners.Vulture.AxThrower: {}}}");
        AddContent("vt/gem.template.yaml", "{name: Gem}");
        // With Speed 0 an axe gets no pace from its template, and its turning part is a child, so
        // flight and spin can be checked separately.
        AddContent("vt/axe.template.yaml", R"(
name: Axe
components: {Dudu.Platformer.Projectile: {Speed: 0}}
children: [{name: Spin, components: {ArcadeRunners.Vulture.AxRotation: {}}}]
)");
        AddContent("vt/antidote.template.yaml", "{name: Antidote}");
        AddContent("vt/bomb.template.yaml",
                   "{name: Bomb, components: {ArcadeRunners.Vulture.Treasure: {}}}");
        // What each kind holds decides the expected numbers elsewhere. The wall has the 4-wide
        // piece alone, which makes its centres predictable, while obstacles have two pieces, so a
        // draw without repeats must alternate. No boss is listed, and the test of a missing kind
        // depends on that.
        m_Pool = Spawn(R"(
name: Pool
components:
  ArcadeRunners.Vulture.ElementPool:
    Exit: vt/exit
    NoObstacle: vt/piece4
    CheckPoint: vt/gem
    AxThrower: vt/thrower
    antidote: vt/antidote
    BackgrundWall: [vt/piece4]
    Colons: [vt/piece4, vt/piece6]
    ObstacleElements: [vt/piece4, vt/piece6]
    Enemy_Easy: [vt/bomb]
    PickableItem: [vt/gem]
)")
                     ->GetComponent<ElementPool>();
    }

    /// A builder with its three first blocks of one size.
    Ref<LevelBuilder> Builder(int size, std::string_view gaps = "RandomGap: false") {
        // The numbered placeholders let two arguments serve all three tracks: {0} is the block
        // size and {1} the gap setting. The gap text is pasted into a YAML mapping, so it has to
        // be a complete "key: value" entry. Callers run frames before they read counts or look for
        // the blocks.
        return Spawn(fmt::format(R"(
name: Builder
components:
  ArcadeRunners.Vulture.LevelBuilder: {{BackgroundWall: ./Wall, BackgroundOrnament: ./Pillars, Obstacles: ./Obstacles}}
children:
  - {{name: Wall, components: {{ArcadeRunners.Vulture.BuildBackgroundWall: {{BlockSize: {0}, {1}}}}}}}
  - {{name: Pillars, components: {{ArcadeRunners.Vulture.BuildBackgroundOrnaments: {{BlockSize: {0}, {1}}}}}}}
  - {{name: Obstacles, components: {{ArcadeRunners.Vulture.BuildObstacles: {{BlockSize: {0}, {1}}}}}}}
)",
                                 size, gaps))
            ->GetComponent<LevelBuilder>();
    }

    // Collects the x centres in the order of the block's own list, so a comparison with
    // ElementsAre checks the laying order as well as the places.
    static std::vector<float> Centres(const Ref<Build>& block) {
        std::vector<float> centres;
        for (const Ref<SceneObject>& element : block->GetMyElements()) {
            // A block's list can also hold throwers, which carry no ElementData and have no width
            // to report. They are skipped here.
            if (const auto data = element->GetComponent<Dudu::Platformer::ElementData>())
                centres.push_back(data->GetX());
        }
        return centres;
    }

    // Kept so that a test can draw from the pool directly, without a block in between.
    Ref<ElementPool> m_Pool;
};

TEST(VultureMedals, TheMedalFollowsThePointsAtTheirMarks) {
    // The scores stand on both sides of each mark: 125 earns medal 3 and 124 only 2, 75 earns 2
    // and 74 only 1, 10 earns 1 and 9 nothing. A comparison that left out the mark itself would
    // fail on 125, 75 or 10.
    const std::pair<int, int> cases[] = {{125, 3}, {124, 2}, {75, 2}, {74, 1},
                                         {10, 1},  {9, 0},   {0, 0}};
    for (const auto& [score, medal] : cases)
        EXPECT_EQ(PlayerDeathAnim::MedalFor(score), medal) << score;
}

// With two obstacle pieces in the pool, forty draws without an immediate repeat come down to
// strict alternation. A plain random choice would almost surely repeat within that many draws.
TEST_F(VultureTest, TheDrawsOfAKindNeverRepeatAndMissingKindsFailSoftly) {
    std::string last;
    for (int draw = 0; draw < 40; ++draw) {
        const Ref<SceneObject> piece = m_Pool->GetRandomElement(RANDOMELEMENT::OBSTACLE);
        EXPECT_NE(piece->GetName(), last);
        // A drawn piece waits at this far-off spot until its caller places it, so code that draws
        // a piece must also set its position.
        EXPECT_EQ(piece->GetLocalPosition(), Vector3(500, 500, 500));
        last = piece->GetName();
    }
    // A kind with a single entry must still yield it. The rule against repeats may not leave such
    // a kind empty-handed.
    EXPECT_EQ(m_Pool->GetRandomElement(RANDOMELEMENT::PICKABLE_ITEM)->GetName(), "Gem");
    // Asking for a kind that the pool lacks gives an empty reference and one logged error, so
    // callers have to check the result before using it.
    EXPECT_FALSE(m_Pool->GetRandomElement(RANDOMELEMENT::BOSS));
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                        "ElementPool:GetRandomElement   No Element")));
}

TEST_F(VultureTest, ABlockLaysItsPiecesFlushWithGapsAndNoneSticksOut) {
    const auto wall =
        Spawn(
            R"({name: Wall, components: {ArcadeRunners.Vulture.BuildBackgroundWall: {BlockSize: 10}}})")
            ->GetComponent<Build>();
    wall->BuildBlock();
    // Pieces of width 4 cover 0 to 4 and 4 to 8, hence the centres 2 and 6. A third would reach
    // 12, past the block's 10, so the last 2 units stay bare.
    EXPECT_THAT(Centres(wall), testing::ElementsAre(2, 6));
    const auto gapped =
        Spawn(
            R"({name: Gapped, components: {ArcadeRunners.Vulture.BuildBackgroundWall: {BlockSize: 14, RandomGap: true, MinGapSize: 1, MaxGapSize: 1}}})")
            ->GetComponent<Build>();
    gapped->BuildBlock();
    // Minimum and maximum gap are both 1, which takes the chance out of the random gap. One gap
    // comes before the first piece as well: the pieces cover 1 to 5 and 6 to 10, with centres 3
    // and 8. A third would cover 11 to 15 and overshoot 14.
    EXPECT_THAT(Centres(gapped), testing::ElementsAre(3, 8));
    // A second fill takes the first's pieces away.
    gapped->BuildBlock();
    // The count is of the object's children and not of the block's list, so old pieces dropped
    // from the list but left in the scene would show up here. It is read after frames have run,
    // which gives removals time to take effect.
    RunFrames();
    EXPECT_EQ(gapped->GetObject()->GetChildren().size(), 2u);
}

// Blocks 100 wide make each shift easy to read: one switch moves the level's box and the switching
// point by one block, while the block left behind travels two.
TEST_F(VultureTest, TheTreadmillMovesTheSetBehindAheadAndTheBoxWithIt) {
    const Ref<SceneObject> level =
        Spawn("{name: Level, components: {Dudu.Platformer.LevelManager: {}}}");
    const Ref<LevelBuilder> builder = Builder(100);
    RunFrames();
    const auto manager = level->GetComponent<Dudu::Platformer::LevelManager>();
    EXPECT_EQ(manager->GetLevelBounds(), Rect({5, -5}, {200, 10}));
    // The second block spans 100 to 200, so the switch falls at its middle. After one switch the
    // point is 250, the middle of the next span, 200 to 300.
    EXPECT_EQ(builder->GetSwitchPosX(), 150);
    // This getter only reads the count. GetObstacleBlockNumber, which differs from it by one
    // capital letter, moves the count on by one, and other tests call it for that effect.
    EXPECT_EQ(builder->GetObstacleblockNumber(), 2);
    builder->SwitchBlocks();
    EXPECT_EQ(manager->GetLevelBounds(), Rect({105, -5}, {200, 10}));
    EXPECT_EQ(builder->GetSwitchPosX(), 250);
    EXPECT_EQ(builder->GetObstacleblockNumber(), 3);
    // The first obstacle block, which the hero left, is now two blocks on and numbered 3.
    const auto first = builder->GetObject()->FindChild("Obstacles")->GetComponent<Build>();
    // The block began at 0 and skips over its neighbour at 100 to land at 200. Moving it by a
    // single width would lay it on top of that neighbour.
    EXPECT_EQ(first->GetObject()->GetPosition().x, 200);
    EXPECT_EQ(first->GetBlockNumber(), 3);
}

TEST_F(VultureTest, TheFirstBlockStartsCalmAndLaterOnesGetThrowersByTheirNumber) {
    Builder(40);
    RunFrames();
    const auto blocks = FindComponents<BuildObstacles>();
    ASSERT_EQ(blocks.size(), 2u);
    // The two blocks are told apart by number, so the test does not depend on the order in which
    // FindComponents returns them.
    const Ref<BuildObstacles> first = blocks[0]->GetBlockNumber() == 1 ? blocks[0] : blocks[1];
    const Ref<BuildObstacles> second = blocks[0] == first ? blocks[1] : blocks[0];
    EXPECT_EQ(first->GetThrowerCount(), 4);
    EXPECT_EQ(second->GetThrowerCount(), 5);
    // A set of x values drops duplicates, so finding four places for four throwers shows that no
    // two share one.
    std::set<float> places;
    int throwers = 0, pieces = 0;
    for (const Ref<SceneObject>& element : first->GetMyElements()) {
        if (element->GetComponent<AxThrower>()) {
            ++throwers;
            places.insert(element->GetLocalPosition().x);
            EXPECT_EQ(element->GetLocalPosition().y, 6);
        } else {
            // The calm start: empty stretches only, the first five without a pick-up.
            EXPECT_EQ(element->GetName(), "Piece 4");
            // The spot of an early piece is switched off, not removed, so FindChild still finds it
            // and its active flag is what gets compared.
            const bool spot = bool(element->FindChild("Pickup Spot")->IsActiveSelf());
            // The counter is raised inside the comparison: pieces 1 to 5 expect false, the sixth
            // and later ones true. Throwers take the other branch and do not disturb the count.
            EXPECT_EQ(spot, ++pieces > 5) << pieces;
        }
    }
    EXPECT_EQ(throwers, 4);
    EXPECT_EQ(places.size(), 4u);
    EXPECT_TRUE(first->GetCheckpoint());

    // Later blocks want 20 throwers, as far as there is room.
    for (int block = 3; block <= 7; ++block)
        second->BuildBlock();
    // The second block started as number 2 and was filled five more times, each filling taking the
    // next number, which gives 7.
    EXPECT_EQ(second->GetBlockNumber(), 7);
    EXPECT_EQ(second->GetThrowerCount(), 20);
    // The count wanted and the count placed differ here: GetThrowerCount reports 20, yet only 10
    // stand on the 40 units of this block. Code that needs the real number has to count the
    // elements.
    EXPECT_EQ(std::ranges::count_if(
                  second->GetMyElements(),
                  [](const Ref<SceneObject>& e) { return bool(e->GetComponent<AxThrower>()); }),
              10);
    EXPECT_EQ(second->GetEnemyThreshold(), 1);
}

// Blocks 200 wide hold enough pieces for the eleven spots read below. The second block is used
// because the first opens with pieces whose spots are switched off.
TEST_F(VultureTest, ThePickUpSpotsGetAnAntidoteSixthAndEveryFifthAfter) {
    Builder(200);
    RunFrames();
    const auto blocks = FindComponents<BuildObstacles>();
    const Ref<BuildObstacles> second = blocks[0]->GetBlockNumber() == 2 ? blocks[0] : blocks[1];
    std::vector<std::string> picked;
    for (const Ref<SceneObject>& element : second->GetMyElements()) {
        // Elements without a spot, and spots that got nothing, are passed over, so the positions
        // in the list count filled spots and not pieces.
        if (const Ref<SceneObject> spot = element->FindChild("Pickup Spot");
            spot && !spot->GetChildren().empty())
            picked.push_back(spot->GetChildren().front()->GetName());
    }
    // This stops the test before the loop below could index past the end of a shorter list.
    ASSERT_GE(picked.size(), 11u);
    // Counting from 0, indices 5 and 10 are the sixth and the eleventh pick-up, five apart. The
    // others come from the pool's single pickable item, the gem.
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(picked[i], i == 5 || i == 10 ? "Antidote" : "Gem") << i;
}

TEST_F(VultureTest, TheLevelsLastBlockEndsInTheExitAndLaysNothingAfterIt) {
    const auto block =
        Spawn(
            R"({name: Last, components: {ArcadeRunners.Vulture.BuildObstacles: {BlockSize: 60}}})")
            ->GetComponent<BuildObstacles>();
    // The builder's own blocks are only 3 wide, narrower than the narrowest piece. The 60-wide
    // block spawned above is the one under test.
    const Ref<LevelBuilder> builder = Builder(3);
    RunFrames();
    // This block fills as the level's 500th.
    for (int filled = builder->GetObstacleblockNumber(); filled < 499; ++filled)
        builder->GetObstacleBlockNumber();
    block->GetObject()->SetParent(builder->GetObject());
    block->BuildBlock();
    // Everything below depends on the number being exactly 500, so a miscount ends the test here
    // and not in a confusing failure about the exit.
    ASSERT_EQ(block->GetBlockNumber(), 500);
    EXPECT_TRUE(block->HasEnded());
    const Ref<SceneObject> exit = block->GetObject()->FindChild("Exit");
    ASSERT_TRUE(exit);
    const auto data = exit->GetComponent<Dudu::Platformer::ElementData>();
    EXPECT_TRUE(data->IsExit());
    // The bound works out to 26.5, so the exit's left edge has to lie beyond that point of the
    // 60-wide block.
    EXPECT_GT(data->GetXmin(), 60 - 25 - 2.5f - 6);
    // Every listed piece must have its centre left of the exit's. The exit would fail this strict
    // comparison against itself, so it is also shown not to be in the block's list.
    for (const Ref<SceneObject>& element : block->GetMyElements()) {
        if (const auto laid = element->GetComponent<Dudu::Platformer::ElementData>())
            EXPECT_LT(laid->GetX(), data->GetX());
    }
}

TEST_F(VultureTest, AStatuesBurstsSweepByHowFarTheLevelHasGone) {
    const Ref<LevelBuilder> builder = Builder(3);
    RunFrames();
    // A statue is spawned only once the count has reached the wanted value, and frames run before
    // its difficulty is read. The three statues therefore stand for three stages of one level.
    const auto statue = [](std::string_view name) {
        return Spawn(fmt::format(
                         "{{name: {}, components: {{ArcadeRunners.Vulture.StatueWeapon: {{}}}}}}",
                         name))
            ->GetComponent<StatueWeapon>();
    };
    // DirectionModifier is called once per shot and each call moves the burst on, so asking twice
    // for one shot would skip a step. Its y is a slope: about 0.577 turns into 30 degrees, and
    // rounding hides float error.
    const auto tilts = [](const Ref<StatueWeapon>& weapon, int shots) {
        std::vector<int> degrees;
        for (int shot = 0; shot < shots; ++shot)
            degrees.push_back(
                int(std::round(std::atan(weapon->DirectionModifier().y) * Math::RadToDeg)));
        return degrees;
    };
    // Two blocks filled at the start: difficulty 1 shoots straight, five to a burst.
    const Ref<StatueWeapon> first = statue("First");
    RunFrames();
    EXPECT_EQ(first->GetDificulty(), 1);
    EXPECT_THAT(tilts(first, 6), testing::ElementsAre(0, 0, 0, 0, 0, 0));
    // The count stands at 2, so two calls made for their side effect bring it to 4, where
    // difficulty 2 begins to show.
    for (int filled = 2; filled < 4; ++filled)
        builder->GetObstacleBlockNumber();
    const Ref<StatueWeapon> second = statue("Second");
    RunFrames();
    EXPECT_EQ(second->GetDificulty(), 2);
    // The tilt alternates between 0 and 30 until the eighth shot, which is 0 where alternation
    // would give 30. The sample is thus long enough to show the pattern breaking off.
    EXPECT_THAT(tilts(second, 8), testing::ElementsAre(0, 30, 0, 30, 0, 30, 0, 0));
    while (builder->GetObstacleblockNumber() < 9)
        builder->GetObstacleBlockNumber();
    const Ref<StatueWeapon> storm = statue("Storm");
    RunFrames();
    EXPECT_EQ(storm->GetDificulty(), 4);
    // Difficulty 4, read at a count of 9, sweeps in steps: the first shot points 30 degrees down
    // and the next 20 down.
    const std::vector<int> burst = tilts(storm, 3);
    EXPECT_EQ(burst.front(), -30);
    EXPECT_EQ(burst[1] - burst[0], 10);
}

TEST_F(VultureTest, AThrowerThrowsItsAxesDownTheWayItFacesUntilAllAreInFlight) {
    const auto thrower = [](bool left) {
        const auto made =
            Spawn(
                "{name: Thrower, position: [0, 6, 0], components: {ArcadeRunners.Vulture.AxThrower: {Ax: vt/axe}}}")
                ->GetComponent<AxThrower>();
        // Side and acceleration are set before the first frames run, so the thrower has them when
        // it starts. The 4 comes back below as the axe's Acceleration.
        made->SetThrower(left, 4);
        return made;
    };
    const Ref<AxThrower> left = thrower(true);
    const Ref<AxThrower> right = thrower(false);
    RunFrames();
    left->Throw();
    right->Throw();
    // Axes are children of their thrower, and waiting ones are inactive, so the first active child
    // is one in flight. With none in flight the result is an empty reference.
    const auto axe = [](const Ref<AxThrower>& from) {
        for (const Ref<SceneObject>& child : from->GetObject()->GetChildren()) {
            if (child->IsActiveSelf())
                return child->GetComponent<Dudu::Platformer::Projectile>();
        }
        return Ref<Dudu::Platformer::Projectile>();
    };
    EXPECT_NEAR(axe(left)->Direction.x, -1, 1e-5f);
    // The slope is the tangent of 30 degrees, downward. The x part stays at exactly 1 or -1, so
    // the vector is longer than 1 and must not be taken for a unit direction.
    EXPECT_NEAR(axe(left)->Direction.y, -0.57735f, 1e-5f);
    EXPECT_NEAR(axe(right)->Direction.x, 1, 1e-5f);
    EXPECT_EQ(axe(left)->Acceleration, 4);
    // Each axe tumbles forward, its head turning the way it flies, the right one mirrored.
    RunFrames(2);
    for (const Ref<AxThrower>& from : {left, right}) {
        const Ref<SceneObject> spin = axe(from)->GetObject()->FindChild("Spin");
        // Rotating the up vector shows where the axe's head leans. Its x must share the sign of
        // the flight direction, which makes the product positive for both sides. The check comes
        // after few frames because past half a turn the head's x changes sign.
        const float headX = (spin->GetRotation() * Vector3::Up).x;
        EXPECT_GT(headX * axe(from)->Direction.x, 0.01f) << from->IsLeft();
    }
    // One axe is already out, so the loop starts at 1 and throws the remaining ones. The trailing
    // underscore is needed because throw is a C++ keyword.
    for (int throw_ = 1; throw_ < AxThrower::AxeCount; ++throw_)
        left->Throw();
    EXPECT_FALSE(left->GiveMeAx());
    // A throw with no axe left must do nothing: the number of active children stays at AxeCount.
    left->Throw();
    EXPECT_EQ(
        std::ranges::count_if(left->GetObject()->GetChildren(),
                              [](const Ref<SceneObject>& child) { return child->IsActiveSelf(); }),
        AxThrower::AxeCount);
}

TEST_F(VultureTest, TheHologramGlitchesOncePerSwitchingOnAndAnEventWithoutListenersIsReported) {
    const Ref<SceneObject> figure = Spawn(R"(
components: {ArcadeRunners.Vulture.HoloManGlitcher: {}, ArcadeRunners.Vulture.Events: {}}
children: [{name: Figure, components: {MeshRenderer: {mesh: {ball: 1}, material: hologram}}}]
)");
    const auto glitcher = figure->GetComponent<HoloManGlitcher>();
    const auto look = figure->FindChild("Figure")->GetComponent<Renderer>()->GetMaterial();
    // Taking the infos also empties them, so each call counts the glitches since the one before.
    // That is why the second switching on again expects 1 and not 2.
    const auto glitches = [this] {
        return std::ranges::count(m_Log.TakeInfos(), std::string("GLITCH"));
    };
    glitcher->SetGlich(true);
    RunFrames(2);
    EXPECT_EQ(look->GetFloat("_Amount"), 1);
    // The effect stays switched on all through these ten units of time, yet only one glitch is
    // logged and both material values return to 0.
    RunFor(10);
    EXPECT_EQ(glitches(), 1);
    EXPECT_EQ(look->GetFloat("_Amount"), 0);
    EXPECT_EQ(look->GetFloat("_CutoutThresh"), 0);
    glitcher->SetGlich(false);
    RunFrames(2);
    glitcher->SetGlich(true);
    RunFrames(1);
    EXPECT_EQ(glitches(), 1);
    // Switched off before the glitch has run its length, the figure stands whole again.
    ASSERT_EQ(look->GetFloat("_CutoutThresh"), 1);
    glitcher->SetGlich(false);
    RunFrames(1);
    EXPECT_EQ(look->GetFloat("_Amount"), 0);
    EXPECT_EQ(look->GetFloat("_CutoutThresh"), 0);

    Events::TriggerEvent(EventName::Reset, figure);
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre("No Listeners for this Event Reset"));
}

TEST_F(VultureTest, ATalonWalksAndShootsByTheNumberOfItsBlock) {
    const Ref<LevelBuilder> builder = Builder(3);
    RunFrames();
    // After one switch the blocks carry the numbers 2 and 3, which gives one talon on either side
    // of the change in speed.
    builder->SwitchBlocks();
    std::map<int, Ref<SceneObject>> blocks;
    for (const Ref<BuildObstacles>& block : FindComponents<BuildObstacles>())
        blocks[block->GetBlockNumber()] = block->GetObject();
    const auto talon = [](Ref<SceneObject> block) {
        return Spawn(fmt::format(TalonYaml, 0), block);
    };
    const Ref<SceneObject> third = talon(blocks.at(3));
    const Ref<SceneObject> second = talon(blocks.at(2));
    // An empty parent leaves this talon outside any block. It then falls back to difficulty 1.
    const Ref<SceneObject> alone = talon({});
    RunFrames();
    const auto walk = [](const Ref<SceneObject>& talon) {
        return talon->GetComponent<Dudu::Platformer::CharacterHorizontalMovement>()->WalkSpeed;
    };
    // Block 3 raises the walking speed from the template's 2 to 2.5, while block 2 leaves it as it
    // was.
    EXPECT_EQ(walk(third), 2.5f);
    EXPECT_EQ(walk(second), 2);
    EXPECT_EQ(alone->GetComponent<TalonAI>()->GetDificulty(), 1);
    EXPECT_EQ(third->FindChild("Gun")->GetComponent<TalonWeapon>()->GetDificulty(), 3);
}

/// A hero on a floor whose top is at y = 0, with the level's box about it.
class VultureHeroTest : public EngineTest {
protected:
    // The floor is 1 high and centred at -0.5, which puts its top at 0. The hero starts slightly
    // above it, and the closing half second lets him come to rest before a test begins.
    VultureHeroTest() {
        Spawn("{position: [0, -0.5, 0], components: {BoxCollider2D: {size: [200, 1]}}}");
        m_Hero = Spawn(R"(
name: Hero
layer: Interactable
position: [0, 1, 0]
components:
  BoxCollider2D: {size: [0.8, 1.8], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {}
  Dudu.Platformer.CharacterHorizontalMovement: {MovementSpeed: 6, WalkSpeed: 6}
  Dudu.Platformer.CharacterJump: {JumpHeight: 2, NumberOfJumps: 2}
  ArcadeRunners.Vulture.PlayerHealth: {m_InitialHealth: 12, m_MaximumHealth: 20}
  ArcadeRunners.Vulture.Direction: {}
)");
        Spawn(
            "{name: Level, components: {Dudu.Platformer.LevelManager: {m_BoundsCenter: [0, 2], m_BoundsSize: [200, 20]}}}");
        m_Health = m_Hero->GetComponent<PlayerHealth>();
        m_Keeper =
            Spawn("{name: Keeper, components: {ArcadeRunners.Vulture.VulturePointsKeeper: {}}}")
                ->GetComponent<VulturePointsKeeper>();
        RunFor(0.5);
    }

    /// Without a hub nobody is signed in to count trophies.
    ~VultureHeroTest() override {
        // Each test of this fixture also fails on unexpected errors in the log. Only the sign-in
        // message is dropped first, so a test that provokes another error has to take it from the
        // log itself.
        std::vector<std::string> errors = m_Log.TakeErrors();
        std::erase_if(errors, [](const std::string& line) {
            return line.find("no player is logged in") != std::string::npos;
        });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    Ref<SceneObject> m_Hero;
    Ref<PlayerHealth> m_Health;
    Ref<VulturePointsKeeper> m_Keeper;
};

TEST_F(VultureHeroTest, ATalonsBitePoisonsOnlyAHeroStillNearAtItsHalfSecond) {
    const Ref<SceneObject> talon = Spawn(fmt::format(TalonYaml, 0.9f));
    RunFrames(3);
    const auto bites = talon->GetComponent<TalonAI>();
    // A bite has to be under way before the hero is moved off, otherwise the missing poison
    // further down would prove nothing.
    ASSERT_TRUE(bites->IsBiting());
    m_Hero->SetPosition({30, 1, 0});
    RunFor(0.6);
    EXPECT_FALSE(m_Health->IsPoisoned());
    // The bite outlasts its moment of poisoning: it still runs at 0.6 and is over by 1.1. Only
    // then is the hero put back, so that a fresh bite is timed from its start.
    EXPECT_TRUE(bites->IsBiting());
    RunFor(0.5);
    EXPECT_FALSE(bites->IsBiting());

    m_Hero->SetPosition(talon->GetPosition() + Vector3(0.5f, 0, 0));
    RunFor(0.3);
    EXPECT_FALSE(m_Health->IsPoisoned());
    RunFor(0.3);
    EXPECT_TRUE(m_Health->IsPoisoned());
}

TEST_F(VultureHeroTest, APoisonBitesFiveEveryThreeSecondsUntilTheHeroDies) {
    const Ref<SceneObject> enemy = Spawn("{name: Talon, layer: Enemy}");
    m_Keeper->AddPoints(30);
    // A hit that takes no health leaves the points gathered without a hit alone. The poison's
    // first bite, which does take health, sets them to 0.
    m_Health->Damage(0, enemy, 0, 1);
    EXPECT_EQ(m_Keeper->GetPointsWithoutGettingHit(), 30);

    m_Health->Poison();
    RunFrames(2);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 7);
    EXPECT_EQ(m_Keeper->GetPointsWithoutGettingHit(), 0);
    // A second poison neither restarts the clock nor bites at once.
    m_Health->Poison();
    RunFor(0.5);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 7);
    // Each bite leaves a second of invincibility.
    m_Health->Damage(3, enemy, 0, 0);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 7);
    RunFor(2.6);
    // The waits of 0.5 and 2.6 add up to just over three seconds, so exactly one more bite has
    // landed: 12, 7, 2. The next takes the remaining 2 and health stops at 0, not at -3.
    EXPECT_EQ(m_Health->GetCurrentHealth(), 2);
    RunFor(3.1);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 0);
    EXPECT_EQ(m_Hero->GetComponent<Dudu::Platformer::Character>()->Condition().GetCurrentState(),
              Dudu::Platformer::ConditionState::Dead);
}

TEST_F(VultureHeroTest, AnAntidoteGivesPointsAndHealthAndCuresThePoison) {
    Spawn(
        R"({name: Potion, position: [3, 1, 0], components: {BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, ArcadeRunners.Vulture.Antidote: {m_HealthToGive: 5}}})");
    m_Health->Poison();
    RunFrames(2);
    ASSERT_TRUE(m_Health->IsPoisoned());
    m_Hero->SetPosition({3, 1, 0});
    RunFrames(2);
    EXPECT_FALSE(m_Health->IsPoisoned());
    EXPECT_FALSE(m_Health->IsSick());
    // The poison's first bite took 12 down to 7, and the potion's 5 brings it back to 12.
    EXPECT_EQ(m_Health->GetCurrentHealth(), 12);
    EXPECT_EQ(m_Keeper->GetPoints(), 10);
}

TEST_F(VultureHeroTest, ABombHurtsOnlyWithinItsReach) {
    // Being touched and being in reach are separate matters. This trigger, 9 wide and centred at
    // -4, spans -8.5 to 0.5 and so overlaps the hero at 0, but its centre is 4 away along x. The
    // second bomb's centre is 3.9 away and takes all 12 health.
    const auto far =
        Spawn(
            "{position: [-4, 1, 0], components: {BoxCollider2D: {size: [9, 2], isTrigger: true}, ArcadeRunners.Vulture.Bomb: {}}}")
            ->GetComponent<Bomb>();
    RunFrames(2);
    EXPECT_TRUE(far->HasExploded());
    EXPECT_EQ(m_Health->GetCurrentHealth(), 12);
    const auto near =
        Spawn(
            "{position: [3.9, 1, 0], components: {BoxCollider2D: {size: [9, 2], isTrigger: true}, ArcadeRunners.Vulture.Bomb: {}}}")
            ->GetComponent<Bomb>();
    RunFrames(2);
    EXPECT_TRUE(near->HasExploded());
    EXPECT_EQ(m_Health->GetCurrentHealth(), 0);
}

TEST_F(VultureHeroTest, TheLastJumpMakesTheHeroGlideAndItCannotGoFarBack) {
    const auto jump = m_Hero->GetComponent<Dudu::Platformer::CharacterJump>();
    const auto walk = m_Hero->GetComponent<Dudu::Platformer::CharacterHorizontalMovement>();
    jump->JumpStart();
    RunFor(0.2);
    // The hero has two jumps and is still in the air, so this one is his last and starts the
    // glide. Its changed speed is temporary, and the template's 6 must be back after landing.
    jump->JumpStart();
    RunFor(0.3);
    EXPECT_EQ(jump->MinimumAirTime, Direction::FlyingAirTime);
    EXPECT_EQ(walk->MovementSpeed, Direction::FlyingSpeed);
    RunFor(6);
    EXPECT_EQ(walk->MovementSpeed, 6);

    m_Hero->SetPosition({20, 1, 0});
    RunFor(0.2);
    m_Hero->SetPosition({10, 1, 0});
    InputFeed::PressKey(Key::Left);
    RunFor(2);
    InputFeed::ReleaseKey(Key::Left);
    // Two seconds at speed 6 would carry the hero from 10 to about -2 if nothing held him. He
    // stops near 7 instead.
    EXPECT_NEAR(m_Hero->GetPosition().x, 7, 0.5f);
}

/// The game as the hub launches it, from its first scene, by a guest.
class VultureFlowTest : public SignedInTest {
protected:
    VultureFlowTest() {
        StartGame();
        PlayAsGuest();
    }

    // The set-up sits here and not in the constructor because GoogleTest's ASSERT macros return
    // from the function, which a constructor does not allow. The scene listener is added after the
    // start scene has loaded, so m_Loaded holds only later scenes.
    void SetUp() override {
        Scenes::LoadNow(MiniGameController::StartScene);
        RunFrames(2);
        m_Game = Minigames::MiniGameBase::Instance();
        ASSERT_TRUE(m_Game.As<MiniGameController>());
        m_Game->LoadGame(Minigames::MinigameInputData(""));
        m_Game->OnGameEnd.Add(this, [this](const Minigames::MinigameOutputData& output) {
            m_Results.push_back({output.GetScore(), int(output.GetMedal())});
        });
        Scenes::OnLoaded.Add(
            this, [this](Ref<Scene> scene, SceneMode) { m_Loaded.push_back(scene->GetName()); });
    }

    // The active name alone is not enough, since loading must have finished too; the extra frames
    // then let the new scene's components start. A failed ASSERT in here leaves only this helper,
    // and the calling test runs on.
    void WaitForScene(std::string_view name) {
        ASSERT_TRUE(RunUntil(
            [name] { return Scenes::GetActive()->GetName() == name && !Scenes::IsLoading(); }, 10))
            << Scenes::GetActive()->GetName();
        RunFrames(3);
    }

    // Looks the keeper up on every call, so a test that changes scenes does not hold on to an
    // earlier reference.
    Ref<VulturePointsKeeper> Keeper() {
        return Dudu::Platformer::PointsKeeper::Instance().As<VulturePointsKeeper>();
    }

    Ref<Minigames::MiniGameBase> m_Game;
    std::vector<std::pair<int, int>> m_Results;
    std::vector<std::string> m_Loaded;
};

TEST_F(VultureFlowTest, ADeathPaysOnceAndAReplayGoesThroughTheRestartSceneAtNoPoints) {
    m_Game->StartGame();
    WaitForScene(MiniGameController::LevelScene);
    Keeper()->AddPoints(80);
    const auto hero = VultureCoordinator::Instance()->GetCurrentPlayer();
    ASSERT_TRUE(hero);
    hero->GetComponent<PlayerHealth>()->Damage(1000, {}, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return !m_Results.empty(); }, 5));
    // 80 points lie between the marks 75 and 125, hence medal 2.
    EXPECT_THAT(m_Results, testing::ElementsAre(std::pair(80, 2)));

    // The run is over: the hero stays down behind its result, and the end of his death
    // animation, come again, pays nothing more.
    RunFor(5);
    EXPECT_EQ(hero->GetComponent<PlayerHealth>()->GetCurrentHealth(), 0);
    hero->GetComponentInChildren<PlayerDeathAnim>()->Dead();
    EXPECT_EQ(m_Results.size(), 1u);

    // Cleared so that the list shows the replay's own path: the restart scene first, then the
    // level.
    m_Loaded.clear();
    m_Game->StartGame();
    WaitForScene(MiniGameController::LevelScene);
    EXPECT_THAT(m_Loaded, testing::ElementsAre(MiniGameController::RestartScene,
                                               MiniGameController::LevelScene));
    EXPECT_EQ(Keeper()->GetPoints(), 0);
    EXPECT_NE(VultureCoordinator::Instance()->GetCurrentPlayer(), hero);
}

TEST_F(VultureFlowTest, TheGamesNamedEventsReachTheirListenersInEveryOneOfItsScenes) {
    std::vector<std::string> heard;
    // The listener is registered in the start scene, on the coordinator's object, and must still
    // be there after the level has loaded. That object is also the sender, so the name heard is
    // its own.
    const Ref<SceneObject> listener = VultureCoordinator::Instance()->GetObject();
    Events::StartListening(EventName::ButtonClick, {listener, [&heard](Ref<SceneObject> sender) {
                                                        heard.push_back(sender->GetName());
                                                    }});
    m_Game->StartGame();
    WaitForScene(MiniGameController::LevelScene);
    Events::TriggerEvent(EventName::ButtonClick, listener);
    EXPECT_THAT(heard, testing::ElementsAre("Run"));
}

TEST_F(VultureFlowTest, TheExitPaysHealthAndAThousandAndTheWinSceneShowsThem) {
    m_Game->StartGame();
    WaitForScene(MiniGameController::LevelScene);
    Keeper()->AddPoints(300);
    const auto hero = VultureCoordinator::Instance()->GetCurrentPlayer();
    const auto health = hero->GetComponent<PlayerHealth>();
    // Takes away all but 12 health, whatever the hero started with, so the payout can be computed:
    // 300 points, 12 for health and 1000 for the exit make 1312.
    health->Damage(health->GetCurrentHealth() - 12, {}, 0, 0);
    const Ref<SceneObject> exit =
        Instantiate(Assets::Load<Template>("minigames/arcade_runners/vulture_escape/pieces/exit"));
    RunFrames();
    exit->GetComponent<Exit>()->End();
    // Ending a second time must pay nothing, as a second payout would push the total past 1312.
    exit->GetComponent<Exit>()->End();
    EXPECT_EQ(Keeper()->GetPoints(), 1312);
    WaitForScene(MiniGameController::WinScene);
    EXPECT_EQ(Keeper()->GetPoints(), 1312);
    EXPECT_THAT(TextsOf(FindComponent<StartGui>()), testing::Contains("1312"));
    // Reaching the exit reports no result to the host, in contrast to a death.
    EXPECT_TRUE(m_Results.empty());

    // Play again starts a new game from here.
    FindComponent<StartGui>()->StartGameButtonPressed();
    WaitForScene(MiniGameController::LevelScene);
    EXPECT_EQ(Keeper()->GetPoints(), 0);
}

TEST_F(VultureFlowTest, EveryPickUpPastTheMarksCountsTheTrophiesAndAHitStartsTheNoHitCountAgain) {
    m_Game->StartGame();
    WaitForScene(MiniGameController::LevelScene);
    // 9 points are one short of the mark, so no trophy is counted. The next three pick-ups bring
    // 10, 15 and 205, and each counts one, which makes 3.
    Keeper()->AddPoints(9);
    Play();
    EXPECT_EQ(TrophyCount("SKRL_POINTS"), 0);
    Keeper()->AddPoints(1);
    Keeper()->AddPoints(5);
    Keeper()->AddPoints(190);
    Play();
    EXPECT_EQ(TrophyCount("SKRL_POINTS"), 3);
    // Of the totals 10, 15 and 205, only the last is past the mark of 200 for points without a
    // hit.
    EXPECT_EQ(TrophyCount("SKRL_POINTS_NO_DAMAGE"), 1);
    // Only the count without a hit starts again. 199 stays below its mark and adds nothing, and
    // one more point makes 200 and the second trophy.
    Keeper()->ResetNoHit();
    Keeper()->AddPoints(199);
    Play();
    EXPECT_EQ(TrophyCount("SKRL_POINTS_NO_DAMAGE"), 1);
    Keeper()->AddPoints(1);
    Play();
    EXPECT_EQ(TrophyCount("SKRL_POINTS_NO_DAMAGE"), 2);
}

}

}
