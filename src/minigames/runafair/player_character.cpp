/*
 * Moves the player's body and plays out what it is doing: walking, standing, falling over, dashing
 * and giving a high five. State components call the body's helpers in the physics step to keep it
 * upright, push or slow it and update the animator, while separate behaviours carry books, serve
 * at the till and run the high five. Animation events take the fall and the high five from phase
 * to phase. The setters fill a new state or behaviour through a callback, and completion actions
 * are copied out before the component that holds them is taken away.
 */
#include "minigames/runafair/player_character.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particles.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/lightning_line.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::PlayerCharacterState, Dudu::FlaggedWhilePaused)
LUM_DESCRIBE(RunAFair::PlayerCharacterInActiveState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterActiveState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterIdleState, RunAFair::PlayerCharacterState)
LUM_DESCRIBE(RunAFair::PlayerCharacterLookAtState, RunAFair::PlayerCharacterState, Watched(target))
LUM_DESCRIBE(RunAFair::PlayerCharacterFallOverState, RunAFair::PlayerCharacterState,
             Watched(currentAction, target, landedPassedTime),
             Methods(OnAnimEventFallLandedCompleted, OnAnimEventGetUpCompleted))
LUM_DESCRIBE(RunAFair::PlayerHighFiveEmotionBehaviour, RunAFair::CharacterEmotionBehaviour,
             Watched(customerCharacter, isFacing, isComplete, isEffectsUpdating, lineEffect,
                     handEffectObject, starsEffectObject),
             Methods(OnAnimEventHandMovedForward, OnAnimEventHighFiveInteractionStarted,
                     OnAnimEventHighFiveInteractionEnded, OnAnimEventHighFivePlayCompleted, Pause,
                     Resume))
LUM_DESCRIBE(RunAFair::DashMovement, Dudu::FlaggedWhilePaused, Watched(passedTime))
LUM_DESCRIBE(RunAFair::PlayerCharacter, RunAFair::ShopCharacter,
             Fields(HighFiveStarsEffectTemplate, minMoveSpeed, dashSpeed, dashTime, bookCarryLimit,
                    smokeParticleSystem),
             Watched(player, isDashing),
             Methods(OnAnimEventFootStep, OnAnimEventMovementEnded, Pause, Resume))
LUM_DESCRIBE(RunAFair::PlayerCharacterResetTrigger, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::PlayerStartLocation, Engine::Behaviour)

namespace RunAFair {

using namespace Dudu;

namespace {

namespace AudioName {
constexpr char FOOT_STEP_LEFT[] = "footStepLeft";
constexpr char FOOT_STEP_RIGHT[] = "footStepRight";
constexpr char MOVEMENT_ENDED[] = "movmementEnded";
constexpr char HIGH_FIVE[] = "highFive";
constexpr char FALL_LANDED[] = "fallLanded";
}

namespace PlayerTriggerName {
// All the triggers in this list are cleared by `ResetPoseAnimatorTriggers`. A new one has to be
// added there too, or it can stay set when another pose starts.
constexpr char IDLE[] = "Idle";
constexpr char HIGH_FIVE[] = "High Five";
constexpr char FALL_OVER[] = "Fall Over";
constexpr char FALL_LAND[] = "Fall Land";
constexpr char GET_UP[] = "Get Up";
constexpr char USING_CASH_REGISTER[] = "Using Cash Register";
}

// Step events that come within this time of the last step heard are dropped.
constexpr float FootStepGap = 0.15f;
constexpr float SmokeFade = 8;
// Twice the factor that a falling body uses, so a standing one comes to rest sooner.
constexpr float StandingDecay = 2;

/// Keeps a standing body on the floor and upright while it comes to rest.
void SlowToAStand(PlayerCharacter& body) {
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.DecayAngularVelocity(StandingDecay);
    body.DecayVelocity(StandingDecay);
    body.ApplyAnimatorValues();
}

}

// The states use `character` without a check, so they belong on an object that has a
// PlayerCharacter.
void PlayerCharacterState::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
}

// Takes the body out of play: its work is dropped, forces no longer move it and its animation
// holds. Shutdown undoes the last two, but removed behaviours do not come back, and locked ones
// were not removed at all.
void PlayerCharacterInActiveState::Startup() {
    character->RemoveActionBehaviours();
    character->RemoveEmotionBehaviour();
    character->SetBodyAsKinematic(true);
    character->PauseAnimator(true);
}

void PlayerCharacterInActiveState::Shutdown() {
    character->SetBodyAsKinematic(false);
    character->PauseAnimator(false);
}

void PlayerCharacterActiveState::OnPhysicsStep() {
    if (isPaused)
        return;
    // The order matters: the body is put right before it is pushed, and the animator and the
    // steering entity come last, once this step's velocity has been set.
    PlayerCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.ApplyMovement();
    body.ApplyAnimatorValues();
    body.UpdateSteeringEntity();
}

void PlayerCharacterIdleState::Startup() {
    character->SetPoseAnimatorTrigger(PlayerTriggerName::IDLE);
}

void PlayerCharacterIdleState::OnPhysicsStep() {
    if (isPaused)
        return;
    SlowToAStand(*character);
    // A standing body keeps its steering entity up to date as well, just as a walking one does.
    character->UpdateSteeringEntity();
}

void PlayerCharacterLookAtState::OnPhysicsStep() {
    if (isPaused)
        return;
    SlowToAStand(*character);
    // Without a target the body simply stands as it last faced.
    if (target)
        character->FaceTowardsPosition(target->GetPosition(), 1);
    character->UpdateSteeringEntity();
}

// Starts a fall that goes from IN_AIR to FALLING when the flight is over, to LANDED on the landing
// event, and to GETTING_UP after a short wait. The get-up event then leaves for idle. Reads the
// target and tangents that `SetFallOverState` fills in.
void PlayerCharacterFallOverState::Startup() {
    character->StartFall(flight, target, startTangent, endTangent);
}

void PlayerCharacterFallOverState::Shutdown() {
    flight.Remove();
    // Left kinematic, the body would not answer to the forces of the next state.
    character->SetBodyAsKinematic(false);
}

void PlayerCharacterFallOverState::OnFrame() {
    if (isPaused)
        return;
    PlayerCharacter& body = *character;
    if (currentAction == FallAction::IN_AIR) {
        // The flight moves the scene object each frame; the physics step then brings the rigid
        // body after it.
        flight.Fly(*GetObject(), Time::Delta());
    } else if (currentAction == FallAction::LANDED) {
        landedPassedTime += Time::Delta();
        // With a wait of 0.07 seconds and frames of 0.02, the count goes 0.02, 0.04, 0.06, 0.08,
        // and the body gets up in the fourth frame.
        if (landedWaitTime > landedPassedTime)
            return;
        currentAction = FallAction::GETTING_UP;
        body.StartGettingUp(true);
    }
}

void PlayerCharacterFallOverState::OnPhysicsStep() {
    if (isPaused)
        return;
    PlayerCharacter& body = *character;
    body.ApplyAngleSnapping();
    body.UpdateSteeringEntity();
    body.DecayVelocity(1);
    body.DecayAngularVelocity(1);
    body.ApplyAnimatorValues();
    body.ClampVelocity();
    // From here on only the flight matters. The slowing above goes on in the later phases too.
    if (currentAction != FallAction::IN_AIR)
        return;
    // The flight has set the object's pose, not the body's, so the pose is copied over. Without
    // this the rigid body would be left behind on the way.
    if (body.currentRigidBody) {
        body.currentRigidBody->SetPosition(GetObject()->GetPosition());
        body.currentRigidBody->SetRotation(GetObject()->GetRotation());
    }
    // Asked after the copy, so the landing begins with the rigid body at the pose the flight
    // reached.
    if (!flight.IsOver())
        return;
    currentAction = FallAction::FALLING;
    body.LandFall(flight);
}

void PlayerCharacterFallOverState::OnAnimEventFallLandedCompleted() {
    currentAction = FallAction::LANDED;
    character->PlayAudio(AudioName::FALL_LANDED, 1, 1);
    // A random pause of 0.05 to 0.1 seconds, which OnFrame waits out before the body gets up.
    landedWaitTime = RandomUtil::GetRange(0.05f, 0.1f);
}

void PlayerCharacterFallOverState::OnAnimEventGetUpCompleted() {
    // Copied first, because going idle replaces this state and its members may go with it. The
    // caller hears of the end when the body is already idle.
    const Action<> complete = onComplete;
    character->SetIdleState();
    complete();
}

void DashMovement::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
    if (!character)
        return;
    // The smoke is optional; a body without it dashes all the same. PlayerCharacter's OnFrame
    // fades the rate set here.
    if (const Ref<Particles> smoke = character->smokeParticleSystem) {
        smoke->rate = SmokeRate;
        smoke->Emit(SmokeBurst);
    }
    // Lifts the speed cap in `ApplyMovement`, which would otherwise cut the dash back to
    // `maxSpeed`.
    character->isDashing = true;
}

void DashMovement::OnDestroy() {
    // The flag belongs to the body, not to one dash, so it stays up while another dash is still on
    // the object.
    if (character &&
        !character->GetObject()->GetComponents<DashMovement>(Search::SkipDoomed).size())
        character->isDashing = false;
}

void DashMovement::OnPhysicsStep() {
    if (!isPaused && character)
        character->AddForce(character->MovementDirection() * character->dashSpeed,
                            ForceMode::Impulse);
}

void DashMovement::OnFrame() {
    if (isPaused || !character)
        return;
    character->ApplyAnimatorValues();
    passedTime += Time::Delta();
    if (passedTime >= character->dashTime) {
        // Lowered here already, so the speed cap returns without waiting for the component to be
        // removed.
        character->isDashing = false;
        Destroy(Ref(this));
    }
}

void PlayerCharacter::OnStart() {
    const Ref<SceneEnvironment> environment =
        GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive);
    // Position snapping holds the body on the floor, so contact with the floor's collider is
    // turned off.
    if (environment && environment->floorCollider)
        SetIgnoreCollision(true, {environment->floorCollider});
}

void PlayerCharacter::OnFrame() {
    ShopCharacter::OnFrame();
    if (m_IsPaused)
        return;
    // Eases the smoke towards nothing. At 60 frames a second each frame takes 8/60, about 13
    // percent, of what is left. The clamp keeps a frame longer than an eighth of a second from
    // taking the rate below 0.
    if (smokeParticleSystem)
        smokeParticleSystem->rate =
            Math::Lerp(smokeParticleSystem->rate, 0, Math::Clamp01(Time::Delta() * SmokeFade));
}

// Goes the short way round: from 350 towards 10 at a speed of 0.5, the difference is 20 and the
// target becomes 360. It is not wrapped back, so compare it through `DeltaAngle`. A speed of 1 or
// more goes the whole way.
void PlayerCharacter::MoveTargetTowardsAngle(float value, float speed) {
    targetAngle += Math::DeltaAngle(targetAngle, value) * Math::Clamp01(speed);
}

// A dash starts over instead of adding to the last. The old one is destroyed at once, so two never
// push together and the new one has its full time.
void PlayerCharacter::ApplyDash() {
    for (const Ref<DashMovement>& dash :
         GetObject()->GetComponents<DashMovement>(Search::SkipDoomed))
        DestroyNow(dash);
    GetObject()->AddComponent<DashMovement>();
}

void PlayerCharacter::ClampVelocity() {
    FloorBody::LimitSpeed(currentRigidBody, minSpeed, maxSpeed, speedLimitOffset, speedLimitFactor);
}

void PlayerCharacter::StopMovement(float factor) {
    DecayVelocity(factor);
    DecayAngularVelocity(factor);
    ClampVelocity();
}

// The signed heading error counts, not its size: a heading to the left always drives forward.
void PlayerCharacter::ApplyMovement() {
    if (!currentRigidBody)
        return;
    Body3D& body = *currentRigidBody;
    const float step = Time::Delta();
    float speed = body.GetVelocity().Length();
    const float spin = body.GetAngularVelocity().y;
    // The vertical part is dropped and not put back: the velocity written at the end is flat, and
    // height is left to the position snapping.
    Vector3 velocity = body.GetVelocity().WithY(0);

    const float error = Math::DeltaAngle(FacingAngle(), targetAngle);
    // A large error is turned off by a torque in proportion to it. Within `turnLimit` the angle is
    // set outright, so the body doesn't swing about its heading.
    if (std::abs(error) > turnLimit)
        body.AddTorque({0, error * turnSpeed, 0}, ForceMode::Acceleration);
    else
        SetAngle(targetAngle);
    // Keeps the spin about the upright axis, less its decay, and clears the other two so the body
    // can't tip over.
    body.SetAngularVelocity(
        {0, Math::Lerp(spin, 0, Math::Clamp01(turnDecay * decayVelocityFactor * step)), 0});

    if (IsMoving()) {
        // With `moveWithinAngle` at 30, an error of 40 waits for the turn, while one of -40 drives
        // on.
        if (error < moveWithinAngle) {
            body.AddForce(MovementDirection() * moveSpeed, ForceMode::Acceleration);
            speed = velocity.Length();
        }
    } else if (speed < stopSpeed) {
        // The decay below takes a share each step and would let a slow body creep on, so under
        // `stopSpeed` it is stopped outright.
        velocity = {};
        speed = 0;
    }
    // Limits what the body already has; a dash is let past the cap.
    if (!isDashing && speed > maxSpeed)
        velocity = velocity.Normalized() * maxSpeed;
    // The clamp makes a very long step stop the body at most, not turn it back.
    body.SetVelocity(
        Vector3::Lerp(velocity, {}, Math::Clamp01(speedDecay * decayVelocityFactor * step)));
}

void PlayerCharacter::SetLookAtState(Ref<SceneObject> target) {
    SetState<PlayerCharacterLookAtState>(
        [&](PlayerCharacterLookAtState& state) { state.target = target; });
}

Ref<PlayerCharacterFallOverState> PlayerCharacter::SetFallOverState(Vector3 startTangent,
                                                                    Vector3 endTangent,
                                                                    Vector3 target, float speed,
                                                                    Action<> onComplete) {
    // The flight takes its speed directly; the rest waits in the state for its Startup.
    // `onComplete` runs once the body is up again and idle.
    return SetState<PlayerCharacterFallOverState>([&](PlayerCharacterFallOverState& state) {
        state.startTangent = startTangent;
        state.endTangent = endTangent;
        state.target = target;
        state.flight.moveSpeed = speed;
        state.onComplete = onComplete;
    });
}

bool PlayerCharacter::IsAttackable() const {
    // A body without a player can't be attacked.
    return player && player->isAttackable;
}

void PlayerCharacter::RemoveActionBehaviours() {
    for (const Ref<CharacterActionBehaviour>& behaviour :
         GetObject()->GetComponents<CharacterActionBehaviour>(Search::SkipDoomed)) {
        // Locked behaviours outlast this call, even when the body goes inactive.
        if (behaviour->isLocked)
            continue;
        // Shutdown comes before the removal, while the behaviour is still on its object and can
        // let go of what it holds.
        behaviour->Shutdown();
        DestroyNow(behaviour);
    }
}

Ref<CollectBooksActionBehaviour>
PlayerCharacter::SetCollectBooksActionBehaviour(std::vector<Ref<Book>> selectedBooks,
                                                Action<> onCompleted) {
    // The list comes in by value and is moved on, so the behaviour owns its books and the caller
    // may clear its own list. The player's actions pass an empty `onCompleted`.
    return AddActionBehaviour<CollectBooksActionBehaviour>(
        [&](CollectBooksActionBehaviour& collect) {
            collect.selectedBooks = std::move(selectedBooks);
            collect.onCompleted = std::move(onCompleted);
        });
}

Ref<MoveBooksToStandActionBehaviour>
PlayerCharacter::SetMoveBooksToStandActionBehaviour(std::vector<Ref<Book>> books,
                                                    Ref<BookStand> bookStand, Action<> onComplete) {
    return AddActionBehaviour<MoveBooksToStandActionBehaviour>(
        [&](MoveBooksToStandActionBehaviour& fill) {
            fill.selectedBooks = std::move(books);
            fill.bookStand = bookStand;
            fill.onComplete = std::move(onComplete);
        });
}

Ref<ProcessCustomerOrderActionBehaviour>
PlayerCharacter::SetProcessCustomerOrderActionBehaviour(Ref<PaymentArea> paymentArea,
                                                        Action<> onCompleted) {
    return AddActionBehaviour<ProcessCustomerOrderActionBehaviour>(
        [&](ProcessCustomerOrderActionBehaviour& till) {
            till.paymentArea = paymentArea;
            till.onCompleted = std::move(onCompleted);
        });
}

Ref<PlayerHighFiveEmotionBehaviour>
PlayerCharacter::SetHighFiveEmotionBehaviour(Ref<CustomerCharacter> customerCharacter,
                                             Action<> onComplete) {
    return SetEmotionBehaviour<PlayerHighFiveEmotionBehaviour>(
        [&](PlayerHighFiveEmotionBehaviour& slap) {
            slap.customerCharacter = customerCharacter;
            slap.onComplete = std::move(onComplete);
        });
}

void PlayerHighFiveEmotionBehaviour::Startup() {
    // A trigger still set from an earlier pose could otherwise pull the animator out of the high
    // five.
    character->ResetPoseAnimatorTriggers();
    character->SetPoseAnimatorTrigger(PlayerTriggerName::HIGH_FIVE);
}

void PlayerHighFiveEmotionBehaviour::OnPhysicsStep() {
    if (!m_IsPaused && isFacing && customerCharacter)
        character->FaceTowardsPosition(customerCharacter->Position(), 1);
}

void PlayerHighFiveEmotionBehaviour::OnAnimEventHandMovedForward() {
    character->PlayAudio(AudioName::HIGH_FIVE, 1, 1);
}

void PlayerHighFiveEmotionBehaviour::OnAnimEventHighFiveInteractionStarted() {
    // Without a customer no effects are made, though the pose plays on.
    if (!customerCharacter)
        return;
    ShopCharacter& body = *character;
    lineEffect = body.StartHighFiveLine(*customerCharacter, LineWidth);
    // `character` is held as a ShopCharacter, but the template lives on PlayerCharacter. The
    // unchecked cast means that this behaviour may sit on a player's body only.
    const auto& stars = static_cast<PlayerCharacter&>(body).HighFiveStarsEffectTemplate;
    // The stars hang under the body's parent, so they don't turn with the body; `PlaceStars` moves
    // them instead.
    if (stars)
        starsEffectObject = Instantiate(stars, body.GetObject()->GetParent());
    // Placed now, not first in the next late frame, so the stars don't appear where they were
    // made.
    PlaceStars();
    isEffectsUpdating = true;
}

// Keeps the stars midway between the two hands: with hands at x = 1 and x = 3 they sit at 2. Does
// nothing if either the stars or the customer are missing.
void PlayerHighFiveEmotionBehaviour::PlaceStars() {
    if (starsEffectObject && customerCharacter)
        starsEffectObject->SetPosition(
            Vector3::Lerp(character->HighFiveHand()->GetPosition(),
                          customerCharacter->HighFiveHand()->GetPosition(), 0.5f));
}

void PlayerHighFiveEmotionBehaviour::OnLateFrame() {
    if (m_IsPaused || !isEffectsUpdating || !customerCharacter)
        return;
    if (lineEffect) {
        // The line's end has to follow the partner before its points are worked out anew.
        ShopCharacter::FollowHighFivePartner(lineEffect, *customerCharacter);
        lineEffect->UpdatePoints();
        lineEffect->NextFrame();
    }
    PlaceStars();
}

void PlayerHighFiveEmotionBehaviour::OnAnimEventHighFiveInteractionEnded() {
    if (lineEffect)
        Destroy(lineEffect->GetObject());
    // Cleared so that Shutdown doesn't destroy the same line a second time.
    lineEffect = {};
    isEffectsUpdating = false;
}

void PlayerHighFiveEmotionBehaviour::SetComplete() {
    // A second call does nothing, so `onComplete` runs once at most.
    if (isComplete)
        return;
    isComplete = true;
    // Removing the emotion takes this behaviour off the body, so what is needed afterwards is
    // copied to locals and no member is read past that point.
    const Action<> complete = onComplete;
    const Ref<ShopCharacter> body = character;
    body->RemoveEmotionBehaviour();
    body->SetPoseAnimatorTrigger(PlayerTriggerName::IDLE);
    // Called last, with the emotion gone and the idle pose asked for, so the callback is free to
    // start something new on the body.
    if (complete)
        complete();
}

// Covers a high five that is removed between its start and end events, while the line is still
// there.
void PlayerHighFiveEmotionBehaviour::Shutdown() {
    if (lineEffect)
        Destroy(lineEffect->GetObject());
    lineEffect = {};
}

Ref<AddBooksToDropAreaActionBehaviour> PlayerCharacter::SetBooksToDropAreaActionBehaviour(
    std::vector<Ref<Book>> books, Ref<BookDropArea> bookDropArea, Action<> onCompleted) {
    return AddActionBehaviour<AddBooksToDropAreaActionBehaviour>(
        [&](AddBooksToDropAreaActionBehaviour& unload) {
            unload.selectedBooks = std::move(books);
            unload.bookDropArea = bookDropArea;
            unload.onCompleted = std::move(onCompleted);
        });
}

void PlayerCharacter::ResetPoseAnimatorTriggers() {
    if (!poseAnimator)
        return;
    // A trigger stays set until a transition uses it up or it is reset, so all the pose triggers
    // are cleared together.
    for (const char* trigger :
         {PlayerTriggerName::HIGH_FIVE, PlayerTriggerName::USING_CASH_REGISTER,
          PlayerTriggerName::IDLE, PlayerTriggerName::GET_UP, PlayerTriggerName::FALL_OVER,
          PlayerTriggerName::FALL_LAND})
        poseAnimator->ResetTrigger(trigger);
}

void PlayerCharacter::RemoveAllBooks() {
    // Takes the front book anew each time, because the list changes under the loop. It ends only
    // if `RemoveBook` takes the book out of `books`.
    while (!books.empty())
        RemoveBook(books.front());
}

std::vector<Ref<Book>> PlayerCharacter::DroppableBooks() const {
    std::vector<Ref<Book>> found;
    // Being in the list is not enough here: a book has to be marked as collected as well.
    // `HasCollectedBook` asks for the list alone.
    std::ranges::copy_if(books, std::back_inserter(found),
                         [](const Ref<Book>& book) { return book && book->isCollected; });
    return found;
}

bool PlayerCharacter::HasCollectedBook(const Ref<Book>& book) const {
    return std::ranges::find(books, book) != books.end();
}

std::vector<Ref<Book>> PlayerCharacter::GetBooks(BookType type) const {
    std::vector<Ref<Book>> found;
    // Keeps the order in which the books are carried, so an action that cuts the result to a
    // stand's free slots takes the earliest.
    std::ranges::copy_if(books, std::back_inserter(found), [&](const Ref<Book>& book) {
        return book && book->bookType == type && book->IsAvailable();
    });
    return found;
}

void PlayerCharacter::OnAnimEventFootStep(int side) {
    if (lastFootStepPassedTime <= FootStepGap)
        return;
    // -1 is the left foot; any other value sounds as the right.
    PlayAudio(side == -1 ? AudioName::FOOT_STEP_LEFT : AudioName::FOOT_STEP_RIGHT, footStepVolume,
              0.5f);
    // Restarted by a step that is heard, not by a dropped event, so a run of quick events can't
    // silence the steps for good.
    lastFootStepPassedTime = 0;
}

void PlayerCharacter::OnAnimEventMovementEnded() {
    PlayAudio(AudioName::MOVEMENT_ENDED, footStepVolume * 1.2f, 1);
}

void PlayerCharacter::Pause() {
    ShopCharacter::Pause();
    // Stops the emission but keeps the rate. OnFrame doesn't fade it during the pause, so after
    // Resume the smoke goes on from where it was.
    if (smokeParticleSystem)
        smokeParticleSystem->SetEmissionEnabled(false);
}

void PlayerCharacter::Resume() {
    ShopCharacter::Resume();
    if (smokeParticleSystem)
        smokeParticleSystem->SetEmissionEnabled(true);
}

void PlayerCharacterResetTrigger::OnOverlapBegin(Ref<Collider> other) {
    // Other bodies pass through without effect.
    if (!IsPlayerCharacter(other))
        return;
    // The reset goes through the local player, not the body that came in, and is skipped when
    // there is none.
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->ResetToSpawnPosition();
}

}
