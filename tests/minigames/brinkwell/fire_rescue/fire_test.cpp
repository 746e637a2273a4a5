/*
 * Follows fire through a room, from a single floor tile to the state of the whole room. A tile set
 * burning gets a panel with a fire target and flames, and spraying that target empty puts the tile
 * out. The danger manager counts the burning tiles, derives the danger category from the count and
 * runs the clock that starts and spreads fires. Pickups, arrows, screen flashes, the wall sign and
 * the door lamp are tested on the same manager fixture, most of them with plain parts in place of
 * the game's own. Fire targets and barrels add themselves to the environment's lists, but the
 * tiles made here are listed by hand.
 */
#include "engine/physics3d/body3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/manager_fixture.h"
#include "minigames/brinkwell/fire_rescue/markers.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/effects/screen_flash.h"

namespace Brinkwell::FireRescue {
namespace {

/// The manager, a room environment and its tiles, with fire made of plain parts.
class FireTest : public ManagerTest {
protected:
    FireTest() {
        environment = Spawn("{name: Environment, components: "
                            "{Brinkwell.FireRescue.SceneEnvironment: {}}}")
                          ->GetComponent<SceneEnvironment>();
        // Has to be set before a test lights a tile or spawns a barrel, as those end up in this
        // environment's lists.
        manager->sceneEnvironment = environment;
        fireTemplate = Template::Parse("{name: Fire, components: {Brinkwell.FireRescue.Fire: {}}}");
        targetTemplate = Template::Parse(
            "{name: FireTarget, components: {Brinkwell.FireRescue.FireTarget: {}}}");
        panelTemplate = Template::Parse(
            "{name: Panel, components: {Brinkwell.FireRescue.FloorFirePanel: {}}, "
            "children: [{name: Nozzle A, position: [0.2, 0, 0]}, {name: Nozzle B}]}");
        // The references are set on the template's own component, so panels made from it later
        // carry them. The two child objects serve as nozzles, which is why a burning tile ends up
        // with two flames.
        const Ref<FloorFirePanel> panel = panelTemplate->GetComponent<FloorFirePanel>();
        panel->FireTemplate = fireTemplate;
        panel->FireTargetTemplate = targetTemplate;
        panel->nozzleTransforms = panelTemplate->GetRoot()->GetChildren();
        // Both counters run on through a whole test, so later checks expect totals and not the
        // change since the last check.
        manager->onFloorTileActiveChanged.Add(manager, [this](Ref<FloorTile>) { ++tileChanges; });
        manager->onFireTargetRemoved.Add(manager, [this](Ref<FireTarget>) { ++targetsRemoved; });
    }

    /// A row of tiles, each next to its neighbours, the first `ignitions` of them ignition tiles.
    std::vector<Ref<FloorTile>> Row(int count, int ignitions = 0) {
        // Tiles stand one unit apart along x, starting at the origin. Row(9, 1) gives an ignition
        // tile at x = 0 and plain tiles from x = 1 to 8.
        std::vector<Ref<FloorTile>> tiles;
        for (int i = 0; i < count; ++i) {
            const char* kind = i < ignitions ? "FloorFireIgnitionTile" : "FloorTile";
            const Ref<FloorTile> tile =
                Spawn(fmt::format("{{name: Tile {}, position: [{}, 0, 0], components: "
                                  "{{Brinkwell.FireRescue.{}: {{}}}}}}",
                                  i, i, kind),
                      environment->GetObject())
                    ->GetComponent<FloorTile>();
            tile->FirePanelTemplate = panelTemplate;
            tiles.push_back(tile);
            environment->floorTiles.push_back(tile);
            // The cast gives null for a plain tile, so only ignition tiles enter the second list;
            // they are in the general list as well.
            if (const auto ignition = tile.As<FloorFireIgnitionTile>())
                environment->ignitionFloorTiles.push_back(ignition);
        }
        // Neighbours need a second pass, because the tile after the current one does not exist yet
        // during the first. The end tiles get one neighbour, and a row of one tile gets none.
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                tiles[i]->nearbyFloorTiles.push_back(tiles[i - 1]);
            if (i + 1 < count)
                tiles[i]->nearbyFloorTiles.push_back(tiles[i + 1]);
        }
        return tiles;
    }

    static int Burning(const std::vector<Ref<FloorTile>>& tiles) {
        return int(
            std::ranges::count_if(tiles, [](const Ref<FloorTile>& t) { return t->isActive; }));
    }

    Ref<SceneEnvironment> environment;
    Ref<Template> fireTemplate;
    Ref<Template> targetTemplate;
    Ref<Template> panelTemplate;
    int tileChanges = 0;
    int targetsRemoved = 0;
};

TEST_F(FireTest, ATileBurnsOnceFlippedWithItsTargetAndGoesOutWhenTheTargetIsSprayedEmpty) {
    const Ref<FloorTile> tile = Row(1)[0];
    tile->SetActivated(false);
    tile->SetActivated(false);
    EXPECT_EQ(tileChanges, 1) << "a burning tile set burning again changes nothing";
    // No frame has run yet, so the tile must already be in its lowered, flipped place when the
    // call returns.
    EXPECT_NEAR(tile->GetObject()->GetLocalPosition().y, -0.1f, 1e-5f);
    ASSERT_TRUE(tile->panel);
    const Ref<FireTarget> target = tile->panel->fireTarget;
    ASSERT_TRUE(target);
    EXPECT_EQ(environment->fireTargets.size(), 1u) << "the target signs itself in";
    EXPECT_TRUE(target->GetComponentsInChildren<Fire>().empty()) << "flames come at frame end";
    RunFrames(2);
    ASSERT_EQ(target->fires.size(), 2u) << "one at each nozzle, and the target has them";
    EXPECT_EQ(target->fires[0]->GetObject()->GetName(), "Fire");

    // Health starts at 1, so this leaves 0.4. The next loss of 1 is more than what is left and
    // stops at 0.
    target->RemoveHealth(0.6f);
    EXPECT_NEAR(target->health, 0.4f, 1e-5f);
    EXPECT_TRUE(target->IsAvailable());
    target->RemoveHealth(1);
    EXPECT_EQ(target->health, 0);
    EXPECT_FALSE(target->IsAvailable());
    // The listener is added only once the target is empty, so the flag can be set only by the
    // third call.
    bool raised = false;
    target->onHealthChanged.Add(target, [&raised] { raised = true; });
    target->RemoveHealth(1);
    EXPECT_FALSE(raised) << "an empty target raises nothing";
    EXPECT_FALSE(tile->isActive) << "out at once";
    EXPECT_EQ(tileChanges, 2);
    // At 0.15 seconds the target is already gone but the tile has not begun to flip back. By 0.55
    // it lies at height 0 again and its panel is gone. The event that the tile is out came before
    // all this, at the moment the target ran empty.
    RunFor(0.15);
    EXPECT_NEAR(tile->GetObject()->GetLocalPosition().y, -0.1f, 1e-5f)
        << "it flips back after a fifth of a second";
    EXPECT_EQ(targetsRemoved, 1) << "the target went after the next physics step";
    EXPECT_TRUE(environment->fireTargets.empty());
    RunFor(0.4);
    EXPECT_FALSE(tile->panel) << "flipped back, the panel goes";
    EXPECT_NEAR(tile->GetObject()->GetLocalPosition().y, 0, 1e-4f);
    tile->SetDeactivated(false);
    EXPECT_EQ(tileChanges, 2) << "putting out a tile that does not burn raises nothing";
}

TEST_F(FireTest, TheFireCountMakesTheDangerAndTheAlarmSpreadsTheFireEveryWaitAndTwoSeconds) {
    std::vector<Ref<FloorTile>> tiles = Row(9, 1);
    // Tile 5 cuts the row in two. Tiles 6 to 8 can be reached only through it, so spreading fire
    // never gets to them and they burn only when a test lights them directly.
    tiles[5]->isAvailable = false;
    manager->sessionData.ignitionWaitTime = 10;
    const Ref<SceneDangerStatusManager> danger =
        manager->GetObject()->AddComponent<SceneDangerStatusManager>();
    EXPECT_EQ(danger->activeFireCount, 0);
    EXPECT_EQ(manager->sessionData.dangerCategory, DangerCategoryValue::SAFE);

    // With a wait of 10 seconds and 2 of alarm the first fire is due at 12.0, and the checks stand
    // at 11.9 and 12.1.
    RunFor(11.9);
    EXPECT_EQ(Burning(tiles), 0) << "ten seconds of timer, then two of alarm";
    EXPECT_TRUE(manager->sessionData.hasIgnitionStarted);
    RunFor(0.2);
    EXPECT_EQ(Burning(tiles), 1) << "the ignition tile catches";
    EXPECT_TRUE(tiles[0]->isActive);
    EXPECT_FALSE(manager->sessionData.hasIgnitionStarted);
    EXPECT_EQ(danger->activeFireCount, 1);
    // The fire count follows the tile at once, but the category is worked out a frame later. The
    // same frame is needed below before the start and end of the highest danger are checked.
    RunFrames(1);
    EXPECT_EQ(manager->sessionData.dangerCategory, DangerCategoryValue::CAUTION);

    // Only tiles 1 to 4 lie between the first fire and the blocked tile, so six calls are more
    // than enough and the last ones find nothing to take.
    for (int round = 0; round < 6; ++round)
        danger->IntensifyRoomDanger();
    EXPECT_EQ(Burning(tiles), 5) << "the spread stops at the tile that fire cannot take";
    EXPECT_FALSE(tiles[5]->isActive);

    int maxStarted = 0;
    danger->onMaxDangerCategoryStarted.Add(danger, [&maxStarted] { ++maxStarted; });
    // Lit by hand beyond the blocked tile, this is the sixth fire, and with six the danger is at
    // its highest.
    tiles[7]->SetActivated(false);
    RunFrames(1);
    EXPECT_EQ(danger->activeFireCount, 6);
    EXPECT_EQ(maxStarted, 1);
    EXPECT_TRUE(manager->sessionData.isDangerMax);
    // The passed time is compared exactly with its earlier value: the clock must stand still, not
    // merely slow down.
    const float frozen = manager->sessionData.ignitionPassedTime;
    RunFor(1);
    EXPECT_EQ(manager->sessionData.ignitionPassedTime, frozen) << "at the highest danger it waits";

    int maxEnded = 0;
    danger->onMaxDangerCategoryEnded.Add(danger, [&maxEnded] { ++maxEnded; });
    // Back to five fires, which ends the highest danger.
    tiles[7]->SetDeactivated(false);
    RunFrames(1);
    EXPECT_EQ(maxEnded, 1);
    danger->SetDeactivated();
    const float held = manager->sessionData.ignitionPassedTime;
    // Lit after the manager was switched off. The count still goes from 5 to 6, so switching off
    // stops the clock and not the counting.
    tiles[8]->SetActivated(false);
    RunFor(1);
    EXPECT_EQ(manager->sessionData.ignitionPassedTime, held) << "switched off, no time passes";
    EXPECT_EQ(danger->activeFireCount, 6) << "but it keeps counting";
}

// The rate rises in a straight line from 0.05 at one fire to 0.15 at fifteen. Eight fires are 7 of
// the 14 steps, so the rate is 0.05 + 0.10 * 7 / 14 = 0.10. Beyond fifteen it stays at 0.15, as
// forty fires show.
TEST_F(FireTest, TheHealthDamageRisesFromOneFireToFifteen) {
    EXPECT_NEAR(SceneDangerStatusManager::HealthDamageRate(1), 0.05f, 1e-6f);
    EXPECT_NEAR(SceneDangerStatusManager::HealthDamageRate(8), 0.10f, 1e-6f);
    EXPECT_NEAR(SceneDangerStatusManager::HealthDamageRate(15), 0.15f, 1e-6f);
    EXPECT_NEAR(SceneDangerStatusManager::HealthDamageRate(40), 0.15f, 1e-6f);
}

TEST_F(FireTest, ABarrelInFireBurnsForFiveSecondsThenExplodesAndTellsTheGame) {
    const Ref<Template> info =
        Template::Parse("{name: Info, components: {Brinkwell.FireRescue.BombInfo: {}}}");
    const Ref<Bomb> bomb = Spawn("{name: Barrel, components: {Brinkwell.FireRescue.Bomb: {}}}",
                                 environment->GetObject())
                               ->GetComponent<Bomb>();
    // Given before the barrel comes to harm, because a loss of health brings up the info panel
    // made from this template.
    bomb->InfoTemplate = info;
    EXPECT_EQ(environment->bombs.size(), 1u);
    EXPECT_TRUE(bomb->HasRigidBody());
    Ref<Bomb> exploded;
    manager->onBombExploded.Add(manager, [&exploded](Ref<Bomb> which) { exploded = which; });

    // Harm begins only after a full second in the fire, so leaving at 0.9 costs nothing, and the
    // two seconds that follow show that no delayed loss was left running.
    bomb->FireDamageStarted();
    RunFor(0.9);
    bomb->FireDamageEnded();
    RunFor(2);
    EXPECT_EQ(bomb->health, 1) << "out of the fire within a second: no harm";

    // Started twice on purpose. If each call added its own burning, the barrel would be gone well
    // before the check at 4.9 seconds.
    bomb->FireDamageStarted();
    bomb->FireDamageStarted();
    RunFor(4.9);
    EXPECT_FALSE(exploded);
    EXPECT_GT(bomb->health, 0);
    RunFor(0.2);
    EXPECT_EQ(exploded, bomb);
    EXPECT_FALSE(bomb->isActive);
    // Up to a tenth of a second of gravity has slowed the barrel by now, so the limit is 9 here,
    // against the 10 expected straight after Explode in a later test.
    EXPECT_GT(bomb->currentRigidBody->GetVelocity().y, 9) << "it leaps as it blows up";
}

TEST_F(FireTest, APickupsBarsShowEachByItselfAndGoAgainWhileItsPanelStays) {
    const auto seen = [](Ref<InfoBar> bar) {
        return CanvasGroup::GetEffectOn(bar->barTransform->GetObject()).alpha;
    };
    // The game's own barrel is used here, since its info panel has the health bar that the bare
    // template of other tests lacks.
    const Ref<Bomb> bomb =
        Spawn("{from: minigames/brinkwell/fire_rescue/pieces/barrel}", environment->GetObject())
            ->GetComponent<Bomb>();
    bomb->RemoveHealth(0.1f);
    RunFor(0.5);
    ASSERT_TRUE(bomb->info && bomb->info->healthBar);
    EXPECT_FLOAT_EQ(seen(bomb->info->healthBar), 1) << "a burn shows the barrel's health";
    RunFor(2);
    EXPECT_FLOAT_EQ(seen(bomb->info->healthBar), 0) << "and two seconds on it goes";
    EXPECT_TRUE(bomb->info->isShown);

    const Ref<Extinguisher> extinguisher =
        Spawn("{from: minigames/brinkwell/fire_rescue/pieces/extinguisher, position: [3, 0, 0]}",
              environment->GetObject())
            ->GetComponent<Extinguisher>();
    extinguisher->isBusy = false;
    // Selecting brings up the fuel bar alone. The health bar shares the panel but stays at 0, so
    // showing one bar must not show the other.
    extinguisher->Selected();
    RunFor(0.5);
    ASSERT_TRUE(extinguisher->info && extinguisher->info->fuelBar && extinguisher->info->healthBar);
    EXPECT_FLOAT_EQ(seen(extinguisher->info->fuelBar), 1) << "a chosen one shows its foam";
    EXPECT_FLOAT_EQ(seen(extinguisher->info->healthBar), 0) << "and no burn that it has not had";
}

TEST_F(FireTest, APickupLosesHealthByItsFactorAndIsThrownToTheRightOfItsFacing) {
    const Ref<Bomb> bomb = Spawn("{name: Barrel, components: {Brinkwell.FireRescue.Bomb: "
                                 "{healthDamageFactor: 0}}}",
                                 environment->GetObject())
                               ->GetComponent<Bomb>();
    int changes = 0, empties = 0;
    bomb->onHealthChanged.Add(bomb, [&changes] { ++changes; });
    bomb->onHealthEmpty.Add(bomb, [&empties] { ++empties; });
    // The loss is multiplied by the factor, here 2 * 0 = 0, so neither health nor events change.
    bomb->RemoveHealth(2);
    EXPECT_EQ(changes, 0) << "proof against fire";
    bomb->InfoTemplate =
        Template::Parse("{name: Info, components: {Brinkwell.FireRescue.BombInfo: {}}}");
    bomb->healthDamageFactor = 1;
    bomb->health = 0.5f;
    // Half a point is left, so this loss stops at 0 and raises the change and the empty event once
    // each. The further loss finds nothing to take and raises neither.
    bomb->RemoveHealth(2);
    bomb->RemoveHealth(1);
    EXPECT_EQ(bomb->health, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(empties, 1) << "and a further loss raises nothing";
    EXPECT_TRUE(bomb->HasInfo()) << "its health shows over it";

    // The throw varies within limits, so it is repeated ten times and checked against ranges: flat
    // speed 1.4 to 1.75, upward speed 3.5 to 4.2, and a direction within about 30 degrees of the
    // right. The barrel is not turned, so its right is +x.
    for (int throwNumber = 0; throwNumber < 10; ++throwNumber) {
        // Cleared before each throw, so speed from the last one cannot add to this one and break
        // the upper limits.
        bomb->currentRigidBody->SetVelocity(Vector3::Zero);
        bomb->Throw(0, 1);
        const Vector3 velocity = bomb->currentRigidBody->GetVelocity();
        const Vector3 flat{velocity.x, 0, velocity.z};
        EXPECT_GE(flat.Length(), 1.4f - 1e-3f);
        EXPECT_LE(flat.Length(), 1.75f + 1e-3f);
        EXPECT_GE(velocity.y, 3.5f - 1e-3f);
        EXPECT_LE(velocity.y, 4.2f + 1e-3f);
        EXPECT_LE(Vector3::Angle(flat, Vector3::Right), 30.5f);
    }
    EXPECT_FALSE(bomb->isBusy);
}

TEST_F(FireTest, ArrowsGoByTheirIdOrWithTheirTargetAndAFlashTakesTheColourItIsGiven) {
    const Ref<SceneObject> overlay = Spawn("{name: Overlay, components: {Canvas: {}}}");
    manager->canvasOverlayTransform = overlay;
    manager->canvasTransform = overlay;
    manager->SceneArrowMarkerTemplate =
        Template::Parse("{name: Arrow, components: {Brinkwell.FireRescue.SceneArrowMarker: {}}}");
    const Ref<SceneObject> barrel = Spawn("{name: Barrel}");
    const Ref<SceneObject> spot = Spawn("{name: Spot}");
    // Two arrows share one id but point at different targets. A single removal by that id must
    // take both, while removing an unknown id must change nothing, which leaves just the
    // "moveArea" arrow.
    manager->AddSceneMarkerArrow("bomb", barrel, {}, {0, 40});
    manager->AddSceneMarkerArrow("bomb", spot, {}, {0, 40});
    const Ref<SceneArrowMarker> kept = manager->AddSceneMarkerArrow("moveArea", spot, {}, {});
    manager->RemoveSceneMarkerArrow("nothing");
    manager->RemoveSceneMarkerArrow("bomb");
    RunFrames(1);
    ASSERT_EQ(overlay->GetComponentsInChildren<SceneArrowMarker>().size(), 1u);
    // The remaining arrow is not removed by its id; losing its target has to be enough.
    Destroy(spot);
    RunFrames(2);
    EXPECT_FALSE(kept) << "it goes with its target";

    manager->ScreenFlashTemplate =
        Template::Parse("{name: Flash, components: {Image: {}, Dudu.ScreenFlash: {}}}");
    const Ref<Dudu::ScreenFlash> flash = manager->PlayScreenFlash(0.05f, 0.2f);
    // Set after the flash has been created but before its first frame, so the flash must not fix
    // its colour at creation.
    flash->startColor = Color(1, 0, 0, 0.8f);
    RunFrames(1);
    EXPECT_EQ(flash->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 0.8f));
    RunFor(0.3);
    EXPECT_FALSE(flash) << "faded out and gone";
}

TEST_F(FireTest, AFireOutOfViewGetsAnArrowAtTheEdgePointingAtIt) {
    // The tile will burn at the origin, 40 units to the right of this camera, so it is far outside
    // the view.
    const Ref<SceneObject> camera =
        Spawn("{name: Main Camera, tag: MainCamera, position: [-40, 10, -10], "
              "rotation: [45, 0, 0], components: {Camera: {}}}");
    const Ref<SceneObject> hud = Spawn("{name: HUD, components: {Canvas: {}}}");
    const Ref<FireRescueTargetLocationMarkerManager> markers =
        Spawn("{name: Markers, components: "
              "{Brinkwell.FireRescue.FireRescueTargetLocationMarkerManager: {}}}",
              hud)
            ->GetComponent<FireRescueTargetLocationMarkerManager>();
    // Both the template and the marker manager must be in place before the tile is lit, because a
    // marker is made at the moment a fire appears.
    markers->MarkerTemplate = Template::Parse(
        "{name: Marker, components: {Brinkwell.FireRescue.FireRescueTargetLocationMarker: {}}}");
    const std::vector<Ref<FloorTile>> tiles = Row(1);
    tiles[0]->SetActivated(false);
    ASSERT_EQ(markers->currentLocationMarkers.size(), 1u) << "a marker for each new fire";
    RunFrames(2);
    const Ref<FireRescueTargetLocationMarker> marker = markers->currentLocationMarkers[0];
    EXPECT_TRUE(marker->isVisible) << "far off to the right";
    EXPECT_GT(marker->GetObject()->GetLocalPosition().x, 0) << "on the right of the screen";

    // From 10 up and 10 back, a camera tilted down by 45 degrees looks straight at the origin, so
    // the burning tile is now in the middle of the view.
    camera->SetPosition({0, 10, -10});
    RunFrames(1);
    EXPECT_FALSE(marker->isVisible) << "in view, no arrow";
    tiles[0]->panel->fireTarget->RemoveHealth(1);
    RunFrames(1);
    EXPECT_TRUE(markers->currentLocationMarkers.empty()) << "put out, its arrow goes";
}

TEST_F(FireTest, ABurstPushesWhatStandsNearByHowNearItIs) {
    const Ref<Bomb> bomb = Spawn("{name: Barrel, components: {Brinkwell.FireRescue.Bomb: {}}}",
                                 environment->GetObject())
                               ->GetComponent<Bomb>();
    // Gravity is switched off for the balls, so the only speed they can have is the push of the
    // burst.
    const auto ball = [](float x) {
        return Spawn(fmt::format("{{name: Ball, position: [{}, 0, 0], components: {{Body3D: "
                                 "{{gravityScale: 0}}, SphereCollider: {{radius: 0.1}}}}}}",
                                 x))
            ->GetComponent<Body3D>();
    };
    const Ref<Body3D> near = ball(1.5f);
    const Ref<Body3D> far = ball(2.5f);
    RunFrames(1);
    bomb->Explode();
    // The push falls by 6 for each unit of distance, from 20 at the barrel to 2 at three units: 20
    // - 6 * 1.5 = 11. The same line would still give 5 at 2.5 units, so the zero for the far ball
    // shows that the reach is cut off apart from this falloff.
    EXPECT_NEAR(near->GetVelocity().x, 11, 0.05f) << "20 at the barrel, 2 three away";
    EXPECT_NEAR(near->GetVelocity().Length(), 11, 0.05f) << "straight away from it";
    EXPECT_EQ(far->GetVelocity().Length(), 0) << "beyond its reach";
    EXPECT_GE(bomb->currentRigidBody->GetVelocity().y, 10);
}

TEST_F(FireTest, TheRoomsDangerSignFollowsItsBurningTilesAndShowsAnyOtherValueOnWhite) {
    const std::vector<Ref<FloorTile>> tiles = Row(6);
    tiles[0]->SetActivated(false);
    const Ref<WallDisplay> sign =
        Spawn("{from: minigames/brinkwell/fire_rescue/pieces/wall_display}",
              environment->GetObject())
            ->GetComponent<WallDisplay>();
    RunFrames(1);
    // Waits 0.4 seconds before it compares, so that a colour change has finished; the colours must
    // then match exactly.
    const auto shows = [&](const std::string& text, Color color) {
        RunFor(0.4);
        EXPECT_EQ(sign->conditionTextField->GetText(), text);
        EXPECT_EQ(sign->backgroundRenderer->GetColor(), color) << text;
    };
    shows("CAUTION", sign->cautionColor);
    // Lights tiles 1 to 4, which makes five fires with the first. Five still mean caution, and the
    // sixth turns the sign to hazardous, the same step at which the danger manager reports its
    // highest danger.
    for (int i = 1; i < 5; ++i)
        tiles[i]->SetActivated(false);
    shows("CAUTION", sign->cautionColor);
    tiles[5]->SetActivated(false);
    shows("HAZARDOUS", sign->hazardousColor);
    for (const Ref<FloorTile>& tile : tiles)
        tile->SetDeactivated(false);
    shows("SAFE", sign->safeColor);

    // A value outside the three known states must not break the sign: it reads SAFE, but on white
    // instead of the safe colour. The check follows at once, without waiting for a fade.
    sign->SetStatus(3, false);
    EXPECT_EQ(sign->conditionTextField->GetText(), "SAFE");
    EXPECT_EQ(sign->backgroundRenderer->GetColor(), Color::White);
}

TEST_F(FireTest, ARoomDoorsLampColoursABulbOfItsOwnRedUntilTheDoorIsToOpenThenGreen) {
    const Ref<RoomDoor> door =
        Spawn("{from: minigames/brinkwell/fire_rescue/pieces/room_door}")->GetComponent<RoomDoor>();
    RunFrames(1);
    const Ref<RoomDoorStatusLight> lamp = door->statusLight;
    ASSERT_TRUE(lamp->lightMaterial) << "the bulb is a part of its own, with a material to colour";
    // The renderer's slot must hold this very material; otherwise the lamp could recolour its
    // material without the bulb changing.
    EXPECT_EQ(lamp->meshRenderer->GetSharedMaterial(RoomDoorStatusLight::LightSlot),
              lamp->lightMaterial);
    EXPECT_EQ(lamp->lightMaterial->GetColor(), lamp->inActiveColor);
    door->SetStatusActive();
    // The colour gets 0.4 seconds to change over before it is compared exactly.
    RunFor(0.4);
    EXPECT_EQ(lamp->lightMaterial->GetColor(), lamp->activeColor);
}

}
}
