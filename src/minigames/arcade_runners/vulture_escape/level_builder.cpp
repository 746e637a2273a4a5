/*
 * Fills a level with random pieces, block by block, and keeps it rolling ahead of the hero. Build
 * lays pieces along a cursor and asks its virtual GetSceneObject for each, which is all that the
 * wall and ornament blocks override. LevelBuilder swaps two sets of three blocks when the hero
 * crosses switchPosX, rebuilds the older set in front and shifts the level's box, which the camera
 * and the hero's bounds then take over. Floor leapfrogs two plain sections on a switch line of its
 * own.
 */
#include "minigames/arcade_runners/vulture_escape/level_builder.h"

#include "minigames/arcade_runners/vulture_escape/camera.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/element_pool.h"
#include "minigames/arcade_runners/vulture_escape/hero.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/elements.h"
#include "minigames/framework/platformer/level_manager.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::Build, Engine::Behaviour,
             Fields(BlockSize, RandomGap, MaxGapSize, MinGapSize),
             Watched(BlockNumber, levelLenght, MyElements, end))
LUM_DESCRIBE(ArcadeRunners::Vulture::BuildBackgroundWall, ArcadeRunners::Vulture::Build)
LUM_DESCRIBE(ArcadeRunners::Vulture::BuildBackgroundOrnaments, ArcadeRunners::Vulture::Build)
LUM_DESCRIBE(ArcadeRunners::Vulture::LevelBuilder, Engine::Behaviour,
             Fields(BackgroundWall, BackgroundOrnament, Obstacles, ExitFader),
             Watched(numBlocks, LevelLenght, ObstacleblockNumber, obstacleBlockSize, switchPosX),
             Methods(SwitchBlocks))
LUM_DESCRIBE(ArcadeRunners::Vulture::Floor, Engine::Behaviour, Fields(floorSection1, floorSection2),
             Watched(switchPosX))

namespace ArcadeRunners::Vulture {
namespace {

/// The level's last block keeps this much room at its end for the exit.
constexpr float ExitRoom = 25;
/// A fill gives up after this many pieces that did not fit.
constexpr int MostMisfits = 5;
/// Half the level's height: its box runs from -5 to 5.
constexpr float HalfHeight = 5;
/// The box starts this far past the first block's start.
constexpr float BoundsLead = 5;

/// The hero of the level in play, if there is one yet.
Ref<SceneObject> Hero() {
    const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance();
    const Ref<Character> hero = coordinator ? coordinator->GetCurrentPlayer() : nullptr;
    return hero ? hero->GetObject() : nullptr;
}

}

void Build::OnCreate() {
    // LevelBuilder::OnStart fills blocks in the same call that makes them, so the pool has to be
    // known from creation on.
    elementPool = ElementPool::Instance();
}

void Build::DestroyElements() {
    for (const Ref<SceneObject>& element : MyElements) {
        if (element)
            Destroy(element);
    }
    MyElements.clear();
}

void Build::BuildBlock() {
    DestroyElements();
    pos = {};
    BuildElements();
}

Ref<SceneObject> Build::GetSceneObject() {
    return elementPool ? elementPool->GetRandomElement(RANDOMELEMENT::BACKGROUND_WALL) : nullptr;
}

Ref<SceneObject> BuildBackgroundWall::GetSceneObject() {
    return elementPool ? elementPool->GetRandomElement(RANDOMELEMENT::BACKGROUND_WALL) : nullptr;
}

Ref<SceneObject> BuildBackgroundOrnaments::GetSceneObject() {
    return elementPool ? elementPool->GetRandomElement(RANDOMELEMENT::BACKGROUND_COLONS) : nullptr;
}

void Build::BuildElements() {
    if (BlockSize < 1)
        return;
    // x is the cursor, the right edge of what is laid so far. In a block of 10 with pieces of 4
    // and no gaps, two are laid with centres at 2 and 6; a third would end at 12, so it is
    // destroyed and x goes back to 8 for another try.
    float x = 0;
    int misfits = 0;
    while (x < BlockSize) {
        Ref<SceneObject> obj = GetSceneObject();
        Ref<Dudu::Platformer::ElementData> data =
            obj ? obj->GetComponent<Dudu::Platformer::ElementData>() : nullptr;
        if (!data) {
            // Without pieces that know their width the block cannot be filled.
            Log::Error("[Build] '{}' has no level pieces with an ElementData to lay",
                       GetObject()->GetName());
            if (obj)
                Destroy(obj);
            return;
        }
        // Near the end of the last block the drawn piece gives way to the exit: in a block of 100,
        // once x is past 75.
        if (data->IsLastObstacleBlock() && x > BlockSize - ExitRoom && elementPool) {
            Destroy(obj);
            obj = elementPool->GetItem(ITEM::EXIT);
            data = obj ? obj->GetComponent<Dudu::Platformer::ElementData>() : nullptr;
            if (!data) {
                Log::Error("[Build] The level's exit has no ElementData");
                if (obj)
                    Destroy(obj);
                return;
            }
            data->SetExit();
            end = true;
        }
        // The gap goes before the piece, the first one included; limits of 2 and 5 with a draw of
        // 0.5 move x by 3.5.
        if (RandomGap)
            x += MinGapSize + float(random.NextDouble()) * (MaxGapSize - MinGapSize);
        x += data->GetSize() / 2;
        // Parented first, so that the local position counts from the block's origin; SetX follows
        // before CheckBoundary, which reads the edges from data.
        obj->SetParent(GetObject());
        obj->SetLocalPosition({x, 0, 0});
        data->SetX(x);
        x += data->GetSize() / 2;
        // The exit is not tested against the block's end. Moving x past BlockSize is what ends the
        // loop, here and at the sixth misfit; without that cap, room too small for every piece
        // would keep it drawing for ever.
        if (end) {
            x = float(BlockSize) + 1;
        } else if (!CheckBoundary(obj, data, x) && ++misfits > MostMisfits) {
            x = float(BlockSize) + 1;
        }
    }
}

bool Build::CheckBoundary(Ref<SceneObject> obj, Ref<Dudu::Platformer::ElementData> elementData,
                          float& cursor) {
    // A piece that ends exactly at BlockSize still fits.
    if (elementData->GetXmax() > float(BlockSize)) {
        cursor = elementData->GetXmin();
        Destroy(obj);
        return false;
    }
    MyElements.push_back(obj);
    return true;
}

void LevelBuilder::OnCreate() {
    if (ExitFader)
        ExitFader->SetActive(true);
    // Reset before OnStart builds the blocks, so that the first GetObstacleBlockNumber returns 1.
    ObstacleblockNumber = 0;
}

void LevelBuilder::OnStart() {
    const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance();
    LevelLenght = coordinator ? coordinator->GetDificulty() : VultureCoordinator::LevelLength;
    LM = Dudu::Platformer::LevelManager::Instance();
    cam = FindComponent<CameraControllerR>();
    cl = FindComponent<CharacterLevelBoundsR>();
    if (!BackgroundWall || !BackgroundOrnament || !Obstacles) {
        Log::Error("[LevelBuilder] '{}' needs its three first blocks", GetObject()->GetName());
        return;
    }
    obstacleBlockSize = float(Obstacles->GetComponent<Build>()->GetBlockSize());
    firstBlock = true;
    ActiveBlocks = {BackgroundWall, BackgroundOrnament, Obstacles};
    // Copied while the originals are still empty; copies made after BuildBlock would bring the
    // laid pieces along as children.
    _backgroundWall = Instantiate(BackgroundWall, GetObject());
    _backgroundOrnament = Instantiate(BackgroundOrnament, GetObject());
    _obstacles = Instantiate(Obstacles, GetObject());
    InactiveBlocks = {_backgroundWall, _backgroundOrnament, _obstacles};
    for (const Ref<SceneObject>& block : ActiveBlocks)
        block->GetComponent<Build>()->BuildBlock();
    PlaceInactiveBlocks();

    const float s = obstacleBlockSize;
    // For blocks of 100 the box runs from x 5 to 205, and the first switch comes at 150, the
    // middle of the second block when the first starts at 0.
    if (LM)
        LM->SetLevelBounds(Rect({BoundsLead, -HalfHeight}, {2 * s, 2 * HalfHeight}));
    numBlocks = 1;
    MoveBounds(0);
    switchPosX = 1.5f * s;
}

void LevelBuilder::PlaceInactiveBlocks() {
    for (size_t i = 0; i < ActiveBlocks.size(); ++i) {
        const Ref<Build> ahead = ActiveBlocks[i]->GetComponent<Build>();
        // Each block goes right in front of its own counterpart, by that one's size, and is filled
        // afresh.
        InactiveBlocks[i]->SetPosition(ActiveBlocks[i]->GetPosition() +
                                       Vector3(float(ahead->GetBlockSize()), 0, 0));
        InactiveBlocks[i]->GetComponent<Build>()->BuildBlock();
    }
}

void LevelBuilder::MoveBounds(float by) {
    if (LM && by != 0) {
        Rect bounds = LM->GetLevelBounds();
        bounds.x += by;
        LM->SetLevelBounds(bounds);
    }
    if (cam)
        cam->SetLevelbounds();
    if (cl)
        cl->SetLevelBounds();
}

void LevelBuilder::OnFrame() {
    const Ref<SceneObject> hero = Hero();
    // obstacleBlockSize stays 0 when OnStart gave up for want of blocks, which keeps the switch
    // from running.
    if (hero && obstacleBlockSize > 0 && hero->GetPosition().x > switchPosX)
        SwitchBlocks();
}

void LevelBuilder::SwitchBlocks() {
    ++numBlocks;
    // After the swap the set the hero is in counts as active and the one behind it goes ahead:
    // with blocks of 100, crossing 150 moves the set at 0 to 200, the box to 105 to 305 and the
    // next switch to 250.
    std::swap(ActiveBlocks, InactiveBlocks);
    PlaceInactiveBlocks();
    MoveBounds(obstacleBlockSize);
    switchPosX += obstacleBlockSize;
}

void LevelBuilder::OnDisable() {
    for (const auto* set : {&ActiveBlocks, &InactiveBlocks}) {
        for (const Ref<SceneObject>& block : *set) {
            if (const Ref<Build> build = block ? block->GetComponent<Build>() : nullptr)
                build->DestroyElements();
        }
    }
}

void Floor::OnStart() {
    floorSectionLenght = SectionLength;
    switchPosX = SectionLength;
    activeFloorSection = floorSection1;
    inactiveFloorSection = floorSection2;
    if (!floorSection1 || !floorSection2) {
        Log::Error("[Floor] '{}' needs its two sections", GetObject()->GetName());
        return;
    }
    pos = floorSection1->GetPosition();
    Place();
}

void Floor::Place() {
    // pos runs on with each call: section 1 at 0 puts section 2 at 140, and crossing 140 sends
    // section 1 to 280 and the next switch to 280.
    pos.x += float(floorSectionLenght);
    inactiveFloorSection->SetPosition(pos);
}

void Floor::OnFrame() {
    const Ref<SceneObject> hero = Hero();
    if (!hero || !inactiveFloorSection || hero->GetPosition().x <= float(switchPosX))
        return;
    switchPosX += floorSectionLenght;
    std::swap(activeFloorSection, inactiveFloorSection);
    Place();
}

}
