/*
 * Takes a gnome through waiting, growing, marching, standing and shrinking. InitGnome resets the
 * flags and starts Awaken, whose end releases the march that OnFrame drives; RemoveGnome starts
 * ShrinkAway, which ends in KillUsAll and the holder's being switched off. Two flags, holdForAwake
 * and gnomeReachedItsPosition, hold the march back, and isSlowlyDying stops the gnome from slowing
 * the avatar.
 */
#include "minigames/arcade_runners/haunted_house/lawn_gnome.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/tween/tween.h"
#include "engine/physics3d/body3d.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/player_character.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::LawnGnomeScript, Engine::Behaviour,
             Fields(maxXPositionValue, minXPositionValue, speed),
             Watched(direction, endPositionValue, holdForAwake, gnomeReachedItsPosition,
                     isSlowlyDying),
             Methods(InitGnome, TimeToAwake, RemoveGnome, KillUsAll))

namespace ArcadeRunners::HauntedHouse {
namespace {

constexpr float FloorHeight = -3.593f;
constexpr float GnomeGrowSeconds = 0.3f;
/// Where a gnome comes out, and how long it waits to.
constexpr float StartMinX = -7;
constexpr float StartMaxX = -5;
constexpr float StartMinZ = 1.35f;
constexpr float StartMaxZ = 3;
constexpr float LongestWaitToAwake = 2;
constexpr float LongestWaitToGo = 1.5f;
constexpr float ShortestWait = 0.1f;
/// A gnome's size, as it is put back in the pool for its next use.
constexpr float NormalSize = 15;

// The tag is read from the collider's own object, but the script may sit on a parent. Anything
// else that touches the gnome gives null and is ignored.
Ref<PlayerCharacterScript> PlayerOf(const Ref<Collider>& other) {
    const Ref<SceneObject> object = other->GetObject();
    return object->GetTag() == "Player" ? object->GetComponentInParent<PlayerCharacterScript>()
                                        : nullptr;
}

}

void LawnGnomeScript::OnEnable() {
    if (!anim)
        anim = GetComponentInChildren<Animator>();
    if (!gnomeRigidbody)
        gnomeRigidbody = GetComponent<Body3D>();
    const Ref<GameController> game = GameController::Current();
    // Being enabled starts a fresh run only while this penalty is on.
    if (game && game->GetRunningPenalty() == "LawnGnome")
        InitGnome();
}

void LawnGnomeScript::InitGnome() {
    holdForAwake = true;
    direction = 0;
    gnomeReachedItsPosition = false;
    // A gnome taken from the pool again must slow the avatar as a new one does.
    isSlowlyDying = false;
    gnomeYPosition = FloorHeight;
    // With the default limits the spot lies between -2 and 2, and the start between -7 and -5, so
    // the march to the right always has its goal ahead.
    endPositionValue = Random::Range(minXPositionValue, maxXPositionValue);
    GetObject()->SetLocalPosition(
        {Random::Range(StartMinX, StartMaxX), FloorHeight, Random::Range(StartMinZ, StartMaxZ)});
    StartRoutine(Awaken(Random::Range(ShortestWait, LongestWaitToAwake)), "Awaken");
    if (const Ref<SceneObject> holder = GetObject()->GetParent(); holder && !holder->IsActiveSelf())
        holder->SetActive(true);
    direction = 1;
}

Routine LawnGnomeScript::Awaken(float delay) {
    // The size must be read before it is set to zero, as it is what the gnome grows back to.
    const Vector3 size = GetObject()->GetLocalScale();
    GetObject()->SetLocalScale({});
    co_await Seconds(delay);
    co_await Tween::Scale(GetObject(), size, GnomeGrowSeconds);
    TimeToAwake();
}

void LawnGnomeScript::OnFrame() {
    Move(float(direction));
}

void LawnGnomeScript::Move(float) {
    if (holdForAwake || gnomeReachedItsPosition)
        return;
    // The test comes before the step, so the gnome stops at its spot or a little past it, not
    // exactly on it.
    if (GetObject()->GetLocalPosition().x >= endPositionValue) {
        gnomeReachedItsPosition = true;
        if (anim)
            anim->SetBool("isStill", true);
        return;
    }
    // At speed 2, a frame of 0.02 seconds gives a step of 0.04.
    movement = Vector3(1, 0, 0) * speed * Time::Delta();
    if (gnomeRigidbody)
        gnomeRigidbody->MoveTo(GetObject()->GetPosition() + movement);
    else
        GetObject()->MoveBy(movement);
}

void LawnGnomeScript::OnOverlapBegin(Ref<Collider> other) {
    if (isSlowlyDying)
        return;
    if (const Ref<PlayerCharacterScript> player = PlayerOf(other))
        player->PushBack();
}

// This has no check for a shrinking gnome: an avatar slowed before the shrinking began must still
// get its speed back.
void LawnGnomeScript::OnOverlapEnd(Ref<Collider> other) {
    if (const Ref<PlayerCharacterScript> player = PlayerOf(other))
        player->StopPushBack();
}

void LawnGnomeScript::RemoveGnome() {
    // Set before the random wait, so the gnome stops slowing newcomers at once although it still
    // stands for up to 1.5 seconds.
    isSlowlyDying = true;
    StartRoutine(ShrinkAway(Random::Range(ShortestWait, LongestWaitToGo)), "ShrinkAway");
}

Routine LawnGnomeScript::ShrinkAway(float delay) {
    co_await Seconds(delay);
    co_await Tween::Scale(GetObject(), {}, GnomeGrowSeconds);
    KillUsAll();
}

void LawnGnomeScript::KillUsAll() {
    if (const Ref<SceneObject> holder = GetObject()->GetParent())
        holder->SetActive(false);
    // Shrinking has left the scale at zero. Without this the next Awaken would read zero as the
    // size to grow to, and the gnome would stay invisible.
    GetObject()->SetLocalScale(Vector3::One * NormalSize);
}

}
