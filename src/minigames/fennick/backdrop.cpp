/*
 * Fills the space behind the menus with falling balls and keeps the surrounding pieces fitted to
 * the main camera's view. The spawner scatters a first batch over the view, then drops single
 * balls from above it at random intervals, and a trigger below the view destroys them. The sizes
 * come from the view's corners projected to a given depth, so they hold only for the current
 * camera and are measured again when the window changes. While the scene exists it also slows the
 * shared manual 2D physics simulation.
 */
#include "minigames/fennick/backdrop.h"

#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/fennick/game_camera.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/manual_simulation.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Fennick::BallSceneAreaSpawner, Engine::Behaviour,
             Fields(BallTemplates, spawnStartMin, spawnStartMax, spawnWaitMinTime, spawnWaitMaxTime,
                    eyesAssetTypes, mouthAssetTypes, otherAssetTypes))
LUM_DESCRIBE(Fennick::BallSceneAreaBoundaryTrigger, Engine::Behaviour,
             Fields(currentCollider, offsetY, offsetSize))
LUM_DESCRIBE(Fennick::BallSceneBackground, Engine::Behaviour, Fields(fillSpriteRenderer, padding))
LUM_DESCRIBE(Fennick::BallBackgroundScene, Engine::Behaviour,
             Fields(boundaryTrigger, spawner, background))
LUM_DESCRIBE(Fennick::PaperBackground, Engine::Behaviour, Fields(spriteRenderers))

namespace Fennick {
namespace {

// In degrees to either side of straight down, for both the ball's tilt and its course.
constexpr float SwayAngle = 30;
constexpr float StartSpeedMin = 5;
constexpr float StartSpeedMax = 10;
constexpr float StartSpinMin = 5;
constexpr float StartSpinMax = 70;
/// Balls start within the view, this far inside its top and bottom and short of its right.
constexpr float StartEdgeInsetY = 0.15f;
constexpr float StartEdgeInsetRight = 0.5f;
constexpr float TopInsetX = 0.5f;
constexpr float TopHeightMin = 1;
constexpr float TopHeightMax = 2;
/// Now and then a ball drops fast.
constexpr float FastChance = 0.1f;
constexpr float FastSpeedMin = 15;
constexpr float FastSpeedMax = 25;
constexpr float SpinMin = 20;
constexpr float SpinMax = 60;

/// A corner of the main camera's view, at a distance from it.
Vector3 ViewPoint(float x, float y, float distance) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera all corners fall on the origin, so sizes measured between them come
    // out as zero, apart from any padding.
    return camera ? camera->ViewportToWorldPoint({x, y, distance}) : Vector3::Zero;
}

// The depth that ViewPoint needs to land on the plane at this z: a camera at -10 and a plane at 5
// give 15.
float DistanceFromCamera(float z) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? z - camera->GetObject()->GetPosition().z : z;
}

// Turns straight down by the angle and scales it. An angle of 0 gives a plain drop, and 30 degrees
// at speed 10 gives 5 sideways and about 8.66 down.
Vector2 Falling(float degrees, float speed) {
    return (Quaternion::Euler({0, 0, degrees}) * Vector3{0, -1, 0}).XY() * speed;
}

Ref<Dudu::Physics2DManualSimulation> Simulation() {
    return FindComponent<Dudu::Physics2DManualSimulation>();
}

}

// Puts the first balls in view at once, so that the backdrop does not begin empty while the first
// wait runs. The feature lists are filled beforehand, because SpawnBall draws from them.
void BallSceneAreaSpawner::OnStart() {
    FillFeatureIds();
    const float distance = DistanceFromCamera(GetObject()->GetPosition().z);
    const Vector3 topLeft = ViewPoint(0, 1, distance);
    const Vector3 bottomRight = ViewPoint(1, 0, distance);
    const int count = Dudu::RandomUtil::GetRange(spawnStartMin, spawnStartMax);
    for (int i = 0; i < count; ++i) {
        const float x =
            topLeft.x + (bottomRight.x - StartEdgeInsetRight - topLeft.x) * Random::Value();
        const float top = topLeft.y + StartEdgeInsetY;
        const float y = top + (bottomRight.y - StartEdgeInsetY - top) * Random::Value();
        const float angle = Random::Range(-SwayAngle, SwayAngle);
        SpawnBall({x, y, GetObject()->GetPosition().z}, Quaternion::Euler({0, 0, angle}),
                  Falling(angle, Random::Range(StartSpeedMin, StartSpeedMax)),
                  Dudu::RandomUtil::GetRangeDirection(StartSpinMin, StartSpinMax));
    }
    RestartWait();
}

// Replaces the lists set on the component with the ids from the game's data, sorted by feature.
// When there is no manager or no data they are kept, and the balls are dressed from them instead.
void BallSceneAreaSpawner::FillFeatureIds() {
    if (!SuperColliderGameManager::IsAvailable() || !SuperColliderGameManager::Instance()->gameData)
        return;
    eyesAssetTypes.clear();
    mouthAssetTypes.clear();
    otherAssetTypes.clear();
    for (const SuperColliderCharacterCustomisationData& option :
         SuperColliderGameManager::Instance()->gameData->characterCustomisationOptions) {
        switch (option.featureType) {
        case CharacterFeatureType::EYES:
            eyesAssetTypes.push_back(option.id);
            break;
        case CharacterFeatureType::MOUTH:
            mouthAssetTypes.push_back(option.id);
            break;
        case CharacterFeatureType::OTHER:
            otherAssetTypes.push_back(option.id);
            break;
        // An option without a feature fits none of the lists and is left out.
        case CharacterFeatureType::NONE:
            break;
        }
    }
}

// Draws a new wait for each ball, so that they do not fall in a steady beat.
void BallSceneAreaSpawner::RestartWait() {
    spawnPassedTime = 0;
    spawnWaitTime = Random::Range(spawnWaitMinTime, spawnWaitMaxTime);
}

// Makes at most one ball a frame, however long the frame was, as the passed time goes back to zero
// instead of carrying the rest over.
void BallSceneAreaSpawner::OnFrame() {
    spawnPassedTime += Time::Delta();
    if (spawnPassedTime < spawnWaitTime)
        return;
    SpawnBall();
    RestartWait();
}

Ref<Character> BallSceneAreaSpawner::SpawnBall() {
    const float distance = DistanceFromCamera(GetObject()->GetPosition().z);
    const Vector3 topLeft = ViewPoint(0, 1, distance);
    const Vector3 topRight = ViewPoint(1, 1, distance);
    const float along = Random::Value();
    // A random point along the view's top edge, kept 0.5 clear of both corners. It is then raised
    // by 1 to 2 units, so that the ball comes into being above the edge and falls into view.
    const Vector3 edge = Vector3::Lerp(topLeft + Vector3{TopInsetX, 0, 0},
                                       topRight - Vector3{TopInsetX, 0, 0}, along);
    const Vector3 position = edge + Vector3::Up * Random::Range(TopHeightMin, TopHeightMax);
    const float angle = Random::Range(-SwayAngle, SwayAngle);
    // About one ball in ten takes the fast range of 15 to 25, the others 5 to 10. The tilt and the
    // course share one angle, so a ball falls along its own lean.
    const float speed = Random::Value() <= FastChance ? Random::Range(FastSpeedMin, FastSpeedMax)
                                                      : Random::Range(StartSpeedMin, StartSpeedMax);
    return SpawnBall(position, Quaternion::Euler({0, 0, angle}), Falling(angle, speed),
                     Dudu::RandomUtil::GetRangeDirection(SpinMin, SpinMax));
}

// Places, dresses and launches one ball under the spawner. The result is empty when no template is
// drawn or the instance has no Character, so a caller that uses it must check. A feature whose
// list is empty is skipped, leaving the ball as its template made it.
Ref<Character> BallSceneAreaSpawner::SpawnBall(Vector3 position, Quaternion rotation,
                                               Vector2 velocity, float angularVelocity) {
    const Ref<Template> ballTemplate = Dudu::RandomUtil::GetValue(BallTemplates);
    if (!ballTemplate)
        return {};
    const Ref<Character> ball = Instantiate(ballTemplate, GetObject())->GetComponent<Character>();
    if (!ball)
        return {};
    ball->SetPosition(position, rotation);
    if (!otherAssetTypes.empty())
        ball->SetOtherFeature(Dudu::RandomUtil::GetValue(otherAssetTypes));
    if (!mouthAssetTypes.empty())
        ball->SetMouthFeature(Dudu::RandomUtil::GetValue(mouthAssetTypes));
    if (!eyesAssetTypes.empty())
        ball->SetEyesFeature(Dudu::RandomUtil::GetValue(eyesAssetTypes));
    ball->SetBodyAsDynamic();
    ball->SetVelocity(velocity);
    ball->SetAngularVelcoity(angularVelocity);
    return ball;
}

void BallSceneAreaBoundaryTrigger::OnCreate() {
    if (!currentCollider)
        currentCollider = GetComponent<BoxCollider2D>();
    // Keeps the depth at which the object was placed, replacing the default, because SnapToBounds
    // measures at this depth and writes it back into the position.
    zDepth = GetObject()->GetPosition().z;
    // Fitted at once: until the window first changes size the box would stand where the
    // backdrop placed it, taking balls away in the middle of the view and missing the rest.
    SnapToBounds();
}

void BallSceneAreaBoundaryTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other || other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    // The collider may belong to a part of the ball, so the Character is looked for up through the
    // parents and its whole object is destroyed.
    if (const Ref<Character> ball = other->GetObject()->GetComponentInParent<Character>())
        Destroy(ball->GetObject());
}

void BallSceneAreaBoundaryTrigger::SnapToBounds() {
    if (!currentCollider)
        return;
    const float distance = DistanceFromCamera(zDepth);
    const Vector3 bottomLeft = ViewPoint(0, 0, distance);
    const Vector3 bottomRight = ViewPoint(1, 0, distance);
    const float height = currentCollider->GetSize().y;
    // Hangs the box downwards from the object's position, so that its top edge lies offsetY below
    // the view. With the view's bottom at -5, an offset of 1 and a height of 2, it reaches from -6
    // to -8. The added width catches balls that have drifted past the sides.
    currentCollider->SetOffset({0, -height / 2});
    currentCollider->SetSize({bottomRight.x - bottomLeft.x + offsetSize, height});
    GetObject()->SetPosition({0, bottomLeft.y - offsetY, zDepth});
}

void BallSceneBackground::SnapToBounds() {
    if (!fillSpriteRenderer)
        return;
    // Measured on the plane at z 0, whatever the depth of this object.
    const float distance = DistanceFromCamera(0);
    const Vector3 topLeft = ViewPoint(0, 1, distance);
    const Vector3 bottomRight = ViewPoint(1, 0, distance);
    // The padding counts on both sides: a view of 10 by 6 with 0.5 gives a sprite of 11 by 7.
    fillSpriteRenderer->SetSize(
        {bottomRight.x - topLeft.x + 2 * padding, topLeft.y - bottomRight.y + 2 * padding});
}

void BallBackgroundScene::OnCreate() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &BallBackgroundScene::OnWindowDimensionsChanged);
    // The simulation is shared, so this slows all the 2D physics it runs, not just the balls,
    // until OnDestroy.
    if (const Ref<Dudu::Physics2DManualSimulation> simulation = Simulation())
        simulation->speedFactor = SimulationSpeed;
}

// Undoes OnCreate. The manager would otherwise keep calling a scene that is gone, and the next
// screen's physics would stay slow. The factor goes back to 1, not to a value remembered from
// before.
void BallBackgroundScene::OnDestroy() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &BallBackgroundScene::OnWindowDimensionsChanged);
    if (const Ref<Dudu::Physics2DManualSimulation> simulation = Simulation())
        simulation->speedFactor = 1;
}

void BallBackgroundScene::OnWindowDimensionsChanged() {
    // The camera fits its view to the new screen only late in the frame: it is fitted first, so
    // that the trigger and the fill are measured against the view the screen will show.
    if (const Ref<Camera> camera = Camera::Main())
        if (const Ref<GameCamera> game = camera->GetComponent<GameCamera>())
            game->FitToScreen();
    // The spawner needs no call here, because it asks for the view's corners anew at each spawn.
    if (boundaryTrigger)
        boundaryTrigger->SnapToBounds();
    if (background)
        background->SnapToBounds();
}

// Measured at this object's own depth and without padding, so the sprites match the view exactly
// only while the object stays at that z.
void PaperBackground::SnapToBounds() {
    const float distance = DistanceFromCamera(GetObject()->GetPosition().z);
    const Vector3 topLeft = ViewPoint(0, 1, distance);
    const Vector3 bottomRight = ViewPoint(1, 0, distance);
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers)
        if (sprite)
            sprite->SetSize({bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
}

}
