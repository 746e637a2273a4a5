/*
 * Takes the ride from a crash or a wreck back to play. Both down states turn the rider into a
 * ragdoll, take the player out of play and start a delay that leads to the recovery panel. Once
 * that panel is gone, the restarting state builds a new pair at the last checkpoint, holds it
 * through a countdown and drops it. The first wheel contact makes the player active and adds a
 * timed shelter. The session's isPlayerActive flag is cleared on the way down and set again on
 * landing, and a missing HUD skips its waits instead of blocking the restart.
 */
#include "minigames/escape_ride/player_crash.h"

#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerDownState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState)
LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::CrashOption, IMPACT, SAW, DEATH_AREA, LASER)
LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::DestroyOption, HIT_OBSTACLE, VORPUFF, LASER,
                  LIMITS_EXCEEDED)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerCrashedState,
             Dudu::Gorvane::EscapeQuelmont::PlayerDownState, Fields(crashOption))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerDestroyedState,
             Dudu::Gorvane::EscapeQuelmont::PlayerDownState, Fields(destroyOption))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerRestartingState,
             Dudu::Gorvane::EscapeQuelmont::PlayerState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayerInvulnerableBehaviour,
             Dudu::Gorvane::EscapeQuelmont::PlayerBehaviour, Watched(passedTime))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The rider tumbles this long before the recovery panel.
constexpr float DownTime = 3;
// Seconds the rider's eyes stay closed after a crash; a wreck leaves the eyes alone.
constexpr float EyesShutTime = 2;
constexpr float HeadColliderWait = 0.2f;
constexpr char HitImpactSound[] = "hitImpact";
constexpr float HitImpactVolume = 0.35f;
constexpr float HitImpactPitchMin = 0.9f;
constexpr float HitImpactPitchMax = 1.1f;
constexpr float RestartHintDelay = 2.5f;
/// Dismissals of the restart catcher after which its hint is known.
constexpr int RestartHintUses = 3;
constexpr float WreckSpineImpulse = 50;

// The camera on a tumbling rider.
constexpr Vector3 FallenCameraOffset{-4, 0, 10};
constexpr float FallenCameraFollowSpeed = 0.6f;
constexpr float CrashShake = 0.5f;

// A new bike at the checkpoint.
constexpr float RestartLift = 0.2f;
constexpr float RestartDropSpeed = 2;

// Shelter after a restart.
constexpr Color ShelterColor = Color::White;
constexpr float ShelterStart = 0.1f;
constexpr float ShelterEnd = 0.5f;
constexpr float ShelterPulse = 1;
/// `Character::InvulnerableOption` and `Motorbike::InvulnerableOption` flags: lasers, saws and
/// knocks for the rider; lasers, saws and Vorpuffs for the bike.
constexpr int ShelteredRider = 7;
constexpr int ShelteredBike = 7;

Ref<EscapeQuelmontGameManager> Manager() {
    return EscapeQuelmontGameManager::Instance();
}

}

// A crash and a wreck.

void PlayerDownState::FollowRider() {
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    if (!manager || !manager->gameCamera)
        return;
    const Ref<GameCamera> camera = manager->gameCamera;
    // Just a camera that is following a target is retuned; in another camera state the rider gets
    // the shake and slow motion alone.
    if (const auto follow = camera->GetCurrentState().As<GameCameraFollowTargetState>()) {
        // The rider's root stays where the bike threw it; its spine tumbles on.
        follow->target = character->spineRigidBody ? character->spineRigidBody->GetObject()
                                                   : character->GetObject();
        // Added to the offset the state already has, so a second call on the same camera state
        // would shift it by another (-4, 0, 10).
        follow->positionOffset += FallenCameraOffset;
        follow->followSpeed = FallenCameraFollowSpeed;
    }
    camera->AddShake(CrashShake);
    camera->AddSlowMo();
}

void PlayerDownState::TakeOutOfPlay() {
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        environment->SetPlayerDeactivated();
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    if (!manager)
        return;
    if (manager->hud) {
        manager->hud->ClearMessages();
        manager->hud->ClearContents();
    }
    // Stays false through the whole restart until PlayerRestartingState::OnGrounded sets it again.
    manager->sessionData.isPlayerActive = false;
}

void PlayerDownState::StartDelay(bool hidesPhysics) {
    // Stored because it is not used until the delay ends. A crash passes true; a wreck passes
    // false, so its rider is hidden while the physics stays simulated.
    hidesRiderPhysics = hidesPhysics;
    delayMotion = MakeDelay(DownTime, {this, &PlayerDownState::OnDelayComplete});
}

void PlayerDownState::OnFrame() {
    // This state advances the delay itself, so the wait stands still whenever the state gets no
    // frames. The completion test keeps a finished delay from being updated again.
    if (delayMotion && !delayMotion->IsComplete())
        delayMotion->Update(Time::Delta());
}

void PlayerDownState::OnDelayComplete() {
    // The rider is tested because three seconds have passed since the state began using it.
    if (character) {
        character->SetVisible(false);
        if (hidesRiderPhysics)
            character->SetPhysicsSimulated(false);
    }
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    // With no HUD there is no panel whose end could trigger the restart, so it begins at once.
    if (!manager || !manager->hud) {
        OnRecoveryGone();
        return;
    }
    characterRecoveryMessage = manager->hud->ShowCharacterRecoveryMessage(
        player->characterType, {this, &PlayerDownState::OnRecoveryGone});
}

void PlayerDownState::OnRecoveryGone() {
    player->SetState<PlayerRestartingState>();
}

void PlayerDownState::ShowDeathRestartMessage() {
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    if (!manager || !manager->hud)
        return;
    const GorvanePlayerGameData brand = GorvaneUtil::GetPlayer();
    // The hint is asked for only while the player's saved data does not list it as shown; the
    // catcher itself appears either way.
    wasHintShown = brand.HasMessageShown(PlayerMessageNames::ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN);
    deathRestartMessage = manager->hud->ShowDeathRestartMessage(
        RestartHintDelay, !wasHintShown, {this, &PlayerDownState::OnRestartTapped});
}

// Counts taps across rides in the saved record. With a limit of 3, the taps that bring the count
// to 1 and 2 just save it, the one that reaches 3 also marks the hint as known, and from 4 on the
// equality test returns early, so the brand data is not written again.
void PlayerDownState::OnRestartTapped() {
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    ++record.tapToReplayInteractionCount;
    EscapeQuelmontUtils::SavePlayer(record);
    if (record.tapToReplayInteractionCount != RestartHintUses)
        return;
    GorvanePlayerGameData brand = GorvaneUtil::GetPlayer();
    // Checked first so that the message is not listed twice.
    if (!brand.HasMessageShown(PlayerMessageNames::ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN))
        brand.messagesShown.emplace_back(PlayerMessageNames::ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN);
    GorvaneUtil::SavePlayer(brand);
}

void PlayerDownState::Shutdown() {
    if (characterRecoveryMessage) {
        // Gone without starting a second restart.
        characterRecoveryMessage->onAnimateOutCompleted = {};
        characterRecoveryMessage->AnimateOut();
    }
    if (deathRestartMessage)
        Destroy(deathRestartMessage->GetObject());
}

// Reads crashOption, so whoever switches to this state has to set it before Startup runs.
void PlayerCrashedState::Startup() {
    character->SetState<CharacterRagdollState>();
    vehicle->SetState<MotorbikeCrashedState>();
    if (const Ref<CharacterEyes> eyes = character->eyes) {
        eyes->StopBlinking();
        eyes->CloseEyes();
        // The delay is placed on the eyes, not on this state, so reopening them does not depend on
        // the state still being current.
        ComponentExtensions::DelayCallback(eyes, EyesShutTime, {eyes, [eyes] {
                                                                    eyes->OpenEyes();
                                                                    eyes->PlayBlinking();
                                                                }});
    }
    // The other crash causes play no sound here. The random pitch between 0.9 and 1.1 keeps
    // repeated impacts from sounding identical.
    if (crashOption == CrashOption::IMPACT)
        if (const auto audio = player->GetComponent<AudioPlayer>())
            audio->PlayAudioOn(GetObject(), HitImpactSound, HitImpactVolume, AudioLayerType::SFX,
                               SoundChance::GetRange(HitImpactPitchMin, HitImpactPitchMax));
    FollowRider();
    if (character->HasLimbTransform(CharacterBoneNames::HEAD))
        character->GetLimbTransform(CharacterBoneNames::HEAD)
            ->AddComponent<CharacterCollider2DActivator>()
            ->waitTime = HeadColliderWait;
    TakeOutOfPlay();
    StartDelay(true);
    ShowDeathRestartMessage();
    // Comes last, so listeners find the player already out of play and the delay to the recovery
    // panel set up.
    player->onCrashed();
}

// An empty string means that no message is shown; Startup tests for it.
std::string PlayerDestroyedState::InfoText(DestroyOption option) {
    switch (option) {
    case DestroyOption::VORPUFF:
        return "VORPUFFS BROKE YOUR RIDE!";
    case DestroyOption::LIMITS_EXCEEDED:
        return "YOUR RIDE IS BUSTED!";
    default:
        return {};
    }
}

void PlayerDestroyedState::Startup() {
    character->SetState<CharacterRagdollState>();
    vehicle->SetState<MotorbikeDestroyedState>();
    // The bike's velocity gives just the direction, not the strength. At (3, 4) the length is 5,
    // the direction (0.6, 0.8) and the impulse (30, 40); a bike twice as fast throws the rider
    // equally hard. A bike at rest has no direction to normalize, so the impulse is skipped.
    const Vector2 flight = vehicle->ChassisRigidBody()->GetVelocity();
    if (character->spineRigidBody && flight.Length() > 0)
        character->spineRigidBody->AddForce(flight.Normalized() * WreckSpineImpulse,
                                            ForceMode::Impulse);
    FollowRider();
    TakeOutOfPlay();
    const std::string text = InfoText(destroyOption);
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    // Has to follow TakeOutOfPlay, which clears the HUD's messages and would wipe this one.
    if (!text.empty() && manager && manager->hud)
        manager->hud->ShowInfoMessage(text, 0);
    StartDelay(false);
    ShowDeathRestartMessage();
    player->onCrashed();
}

// The restart.

void PlayerRestartingState::Startup() {
    player->CreateCharacterAtLastCheckpoint();
    // The references are taken again from the player after the creation, since the ones this state
    // started with may belong to the pair that went down.
    vehicle = player->vehicle;
    character = player->character;
    // Kinematic and without velocity, the bike holds its place during the countdown instead of
    // falling or rolling off.
    vehicle->SetKinematic();
    vehicle->SetVelocity({}, 0);
    character->SetVelocity({}, 0);
    // Lasts for the hold; OnCountdownComplete hands the bodies back to the vehicle before the bike
    // turns dynamic.
    vehicle->SetParentRigidBodiesToChassis();
    vehicle->SnapToGround();
    // The lift comes after the snap, which would otherwise bring the bike back to the ground. It
    // goes along the chassis' own up, so on a slope the bike moves away from the surface and not
    // straight up.
    vehicle->SetPosition(vehicle->ChassisPosition() + vehicle->ChassisUp() * RestartLift,
                         vehicle->ChassisRotation());
    const Ref<EscapeQuelmontGameManager> manager = Manager();
    if (manager && manager->hud) {
        manager->hud->ClearMessages();
        manager->hud->ClearContents();
        resumePlayCountdown = manager->hud->PlayResumePlayCountdown(
            {this, &PlayerRestartingState::OnCountdownComplete});
    }
    player->onRestartStart();
    // Without a HUD no countdown exists to call back, so the drop follows directly. It stands
    // after onRestartStart so that listeners hear of the start before the bike falls.
    if (!resumePlayCountdown)
        OnCountdownComplete();
}

void PlayerRestartingState::OnPhysicsStep() {
    if (vehicle)
        DriveItself();
}

void PlayerRestartingState::OnCountdownComplete() {
    vehicle->SetParentRigidBodiesToVehicle();
    vehicle->SetDynamic();
    // Pushes the bike towards its own underside: with up at (0, 1) the velocity is (0, -2). On a
    // slope it heads for the surface it was lifted from.
    vehicle->SetVelocity(vehicle->ChassisUp().XY() * -RestartDropSpeed, 0);
    // The end of the countdown does not resume play; that waits for a wheel to touch the ground,
    // which leads to OnGrounded.
    vehicle->AddCallback<MotorbikeWheelGroundContactCallback>(
        [this](MotorbikeWheelGroundContactCallback& callback) {
            callback.onComplete = {this, &PlayerRestartingState::OnGrounded};
        });
}

void PlayerRestartingState::OnGrounded() {
    // Held in a local because SetState replaces this state, so the calls after it must not depend
    // on the state's own members.
    const Ref<Player> owner = player;
    if (const Ref<EscapeQuelmontGameManager> manager = Manager())
        manager->sessionData.isPlayerActive = true;
    owner->SetState<PlayerActiveState>();
    // Follows the switch to the active state, so the starting speed goes to a bike that is already
    // being ridden.
    owner->SetOffAtCheckpointSpeed();
    owner->onRestartDone();
    owner->AddBehaviour<PlayerInvulnerableBehaviour>();
}

void PlayerRestartingState::Shutdown() {
    // Removes the countdown's object with the state, also when the state ends before the countdown
    // does.
    if (resumePlayCountdown)
        Destroy(resumePlayCountdown->GetObject());
}

// Shelter.

void PlayerInvulnerableBehaviour::OnCreate() {
    // The bike and rider are fetched once, so the shelter stays tied to the pair that existed when
    // it was added.
    player = GetComponent<Player>();
    if (player) {
        vehicle = player->vehicle;
        character = player->character;
    }
}

void PlayerInvulnerableBehaviour::Startup() {
    character->SetMaterial(character->highlightMaterial);
    character->PlayHighlight(ShelterColor, ShelterStart, ShelterEnd, ShelterPulse, -1);
    vehicle->PlayHighlight(ShelterColor, ShelterStart, ShelterEnd, ShelterPulse, -1);
    // These are bit flags: 7 is 1 + 2 + 4 and switches on three protections at once. Shutdown
    // writes 0, which also clears flags that something else may have set.
    character->invulnerableOption = ShelteredRider;
    vehicle->invulnerableOption = ShelteredBike;
    // Lets the shelter end early if a new pair is created before its time is up.
    player->onCharacterCreated.Add(this, &PlayerInvulnerableBehaviour::OnCharacterCreated);
}

void PlayerInvulnerableBehaviour::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime < player->invulerableWaitTime)
        return;
    // Holds the watched time at the limit, so the last frame does not show it running past.
    passedTime = player->invulerableWaitTime;
    // The protection and highlight are taken off before the behaviour is destroyed, so neither can
    // outlast it.
    Shutdown();
    Destroy(Ref(this));
}

// Undoes Startup for whichever of the pair still exists, and leaves the player's event so that it
// no longer calls this behaviour.
void PlayerInvulnerableBehaviour::Shutdown() {
    if (character) {
        character->StopHighlight();
        character->SetMaterial(character->defaultMaterial);
        character->invulnerableOption = 0;
    }
    if (vehicle) {
        vehicle->StopHighlight();
        vehicle->invulnerableOption = 0;
    }
    if (player)
        player->onCharacterCreated.Remove(this, &PlayerInvulnerableBehaviour::OnCharacterCreated);
}

void PlayerInvulnerableBehaviour::OnCharacterCreated() {
    // A new rider and bike start with no shelter; the old ones are going.
    player->onCharacterCreated.Remove(this, &PlayerInvulnerableBehaviour::OnCharacterCreated);
    Destroy(Ref(this));
}

}
