/*
 * Animates the spots from which snowballs are thrown in a map game, moves the balls across the
 * grid, and rolls a separate ball for a cinematic. A spot is told of a throw ahead of its moment
 * by Fire, then checks the game clock each frame until the remaining time fits the throw
 * animation, and so the release falls on the fire time. A flying ball is placed from the same
 * clock, reports a hit on the local player to the game, and removes itself at the far edge or when
 * the game ends. The cinematic ball keeps its own time and is driven by being enabled and
 * disabled.
 */
#include "world/map_games/frozen_fight/frozen_fight.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/manager/network_manager.h"
#include "world/cameras/camera_manager.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_TLMR_FrozenFight_GlacimpSpot, Engine::Behaviour,
             Fields(m_SnowmanAnimator, m_SnowmanSpawnAndThrowDuration, m_SnowmanThrowDuration,
                    m_GlacimpSpawnAndThrowDuration, m_GlacimpThrowDuration, m_AvailableVisual,
                    m_SnowballParent, m_Snowball, m_TakenGraphic, m_ArrowTransform,
                    m_SnowmanSpawnSFX, m_YPosCurve))
LUM_DESCRIBE(World::MapGame_TLMR_FrozenFight_Snowball, Engine::Behaviour,
             Fields(m_TileMovementPerSecond, m_HeightCurve, m_DestructionParticles, m_ThrowSFX,
                    m_DestructionSFX))
LUM_DESCRIBE(World::MapGame_TLMR_FrozenFight_Cinematic_Snowball, Engine::Behaviour,
             Fields(m_RollTime, m_HeightCurve, m_EndPoint, m_DestructionParticles, m_ThrowSFX,
                    m_DestructionSFX))

namespace World {

using namespace MapGameSteps;

using namespace NetworkMessages_FrozenFight;

namespace {

Quaternion SnowballTurned(float degrees) {
    // Degrees about the vertical axis: 0 faces positive z, 90 positive x and 270 negative x,
    // matching the flight directions set in the ball's Initialize.
    return Quaternion::Euler({0, degrees, 0});
}

Ref<SceneObject> LeftHandOf(const Ref<IslandPlayer>& player) {
    // The result is null without a player, and Release then leaves the ball under its present
    // parent.
    return player ? player->GetObject()->FindDescendant("LeftHand") : nullptr;
}

}

void MapGame_TLMR_FrozenFight_GlacimpSpot::Initialize(Ref<TLMR_FrozenFight> game) {
    m_MapGame = game;
    // The resting place is stored once because OnFrame moves the arrow; adding the bob to the
    // arrow's current position would make it drift away.
    m_BasePos = m_ArrowTransform ? m_ArrowTransform->GetPosition() : GetObject()->GetPosition();
    if (const Ref<Camera> camera = Camera::Main())
        m_CameraTransform = camera->GetObject();
    // True here means that no throw is waiting, so AnimationUpdate does nothing until Fire clears
    // the flag.
    m_Throwing = true;
    if (m_TakenGraphic)
        m_TakenGraphic->GetObject()->SetActive(false);
}

// Schedules a throw for a moment on the game clock. A null player means that the spot's snowman
// throws instead.
void MapGame_TLMR_FrozenFight_GlacimpSpot::Fire(float time, Ref<IslandPlayer> player) {
    m_Player = player;
    m_FireTime = time;
    // On the glacimp's own screen the gathering of snow starts now and the throw follows later. On
    // other screens nothing shows until AnimationUpdate plays spawn and throw as one animation.
    if (m_MapGame && m_MapGame->IsLocalPlayerGlacimp()) {
        if (player) {
            player->ShowPlayerModel();
            if (const Ref<Animator> animator = player->GetAnimator())
                animator->SetTrigger("GlacimpGatherSnow");
        } else {
            PlayAt(m_SnowmanSpawnSFX, GetObject()->GetPosition());
            if (m_SnowmanAnimator)
                m_SnowmanAnimator->SetTrigger("GatherSnow");
        }
    }
    m_Throwing = false;
    // The ball stays hidden until Release puts it in the thrower's hand.
    if (m_Snowball)
        m_Snowball->SetActive(false);
    // The fire time may already be closer than the animation is long, so the throw is tried now
    // instead of a frame later.
    AnimationUpdate();
}

// Starts the waiting throw once its time comes, at most once for each Fire, because m_Throwing is
// set at the end.
void MapGame_TLMR_FrozenFight_GlacimpSpot::AnimationUpdate() {
    if (m_Throwing || !m_MapGame)
        return;
    const float remaining = m_FireTime - m_MapGame->CurrentTime();
    Ref<SceneObject> hand;
    if (m_MapGame->IsLocalPlayerGlacimp()) {
        if (remaining > m_GlacimpThrowDuration)
            return;
        if (m_Player) {
            // The start point is the share of the animation that should have passed already. With
            // a duration of 2 and 1.5 seconds remaining it is (2 - 1.5) / 2 = 0.25, so a late
            // start still ends on the fire time.
            if (const Ref<Animator> animator = m_Player->GetAnimator())
                animator->PlayFrom("GlacimpThrow",
                                   (m_GlacimpThrowDuration - remaining) / m_GlacimpThrowDuration);
            hand = LeftHandOf(m_Player);
        } else {
            if (m_SnowmanAnimator)
                m_SnowmanAnimator->PlayFrom("Throw", (m_SnowmanThrowDuration - remaining) /
                                                         m_SnowmanThrowDuration);
            hand = m_SnowballParent;
        }
    } else {
        if (remaining > m_GlacimpSpawnAndThrowDuration)
            return;
        if (m_Player) {
            m_Player->ShowPlayerModel();
            if (const Ref<Animator> animator = m_Player->GetAnimator())
                animator->PlayFrom("GlacimpSpawnAndThrow",
                                   (m_GlacimpSpawnAndThrowDuration - remaining) /
                                       m_GlacimpSpawnAndThrowDuration);
            hand = LeftHandOf(m_Player);
        } else {
            PlayAt(m_SnowmanSpawnSFX, GetObject()->GetPosition());
            if (m_SnowmanAnimator)
                m_SnowmanAnimator->PlayFrom("SpawnAndThrow",
                                            (m_SnowmanSpawnAndThrowDuration - remaining) /
                                                m_SnowmanSpawnAndThrowDuration);
            hand = m_SnowballParent;
        }
    }
    Release(hand);
    m_Throwing = true;
}

void MapGame_TLMR_FrozenFight_GlacimpSpot::Release(Ref<SceneObject> hand) {
    if (!m_Snowball)
        return;
    if (hand) {
        // The ball takes the hand as parent without keeping its world place, and the zeroed local
        // position then sets it exactly on the hand.
        m_Snowball->SetParent(hand, false);
        m_Snowball->SetLocalPosition({});
    }
    m_Snowball->SetActive(true);
}

void MapGame_TLMR_FrozenFight_GlacimpSpot::OnFrame() {
    AnimationUpdate();
    // Arrow and mark take the camera's direction to stay flat to the screen, and are pushed
    // towards the camera. The spot's own direction serves when no main camera was found.
    const Vector3 forward =
        m_CameraTransform ? m_CameraTransform->GetForward() : GetObject()->GetForward();
    const Vector3 towardCamera = -forward;
    if (m_ArrowTransform) {
        m_ArrowTransform->SetRotation(Quaternion::LookRotation(forward));
        m_ArrowTransform->SetPosition(
            m_BasePos + m_ArrowTransform->GetUp() * m_YPosCurve.Evaluate(float(Time::RealNow())) +
            towardCamera);
    }
    if (m_TakenGraphic) {
        const Ref<SceneObject> mark = m_TakenGraphic->GetObject();
        mark->SetRotation(Quaternion::LookRotation(forward));
        mark->SetPosition(GetObject()->GetPosition() + Vector3{0, 0.5f, 0} + towardCamera);
    }
}

void MapGame_TLMR_FrozenFight_GlacimpSpot::ShowTakenPopup() {
    StartRoutine(FadeTakenMark());
}

Routine MapGame_TLMR_FrozenFight_GlacimpSpot::FadeTakenMark() {
    if (!m_TakenGraphic)
        co_return;
    m_TakenGraphic->GetObject()->SetActive(true);
    const Ref<Material> material = m_TakenGraphic->GetMaterial();
    // The time left doubles as the alpha, so the mark fades from opaque to clear in one second.
    for (float left = 1; left > 0; left -= Time::Delta()) {
        if (material)
            material->SetColor(Color(1, 1, 1, left));
        co_await NextFrame();
    }
    m_TakenGraphic->GetObject()->SetActive(false);
}

void MapGame_TLMR_FrozenFight_GlacimpSpot::OnDestroy() {
    // Release may have hung the ball on a player's hand, so it is taken back before the spot goes
    // and does not stay with the player.
    if (m_Snowball && m_SnowballParent)
        m_Snowball->SetParent(m_SnowballParent, false);
}

void MapGame_TLMR_FrozenFight_Snowball::Initialize(Ref<TLMR_FrozenFight> game, int spot,
                                                   float spawnTime) {
    m_MapGame = game;
    m_SpawnTime = spawnTime;
    // The spot number holds both edge and lane: the quotient by the grid size picks the edge, the
    // remainder the lane. With size 8, spot 10 gives side 1 and lane 2, so x is 4 - 2 - 0.5 = 1.5
    // and the ball runs from z -4 to 4. The half puts it on the middle of a tile.
    const int size = game->GridSize();
    const float h = float(size) * 0.5f;
    const int i = spot % size;
    const int side = spot / size;
    float turn = 0;
    if (side == 1) {
        m_StartPoint = {h - float(i) - 0.5f, 0.5f, -h};
        m_EndPoint = {h - float(i) - 0.5f, 0.5f, h};
    } else if (side == 0) {
        m_StartPoint = {h, 0.5f, h - float(i) - 0.5f};
        m_EndPoint = {-h, 0.5f, h - float(i) - 0.5f};
        turn = 270;
    } else {
        m_StartPoint = {-h, 0.5f, float(i) - h + 0.5f};
        m_EndPoint = {h, 0.5f, float(i) - h + 0.5f};
        turn = 90;
    }
    GetObject()->SetLocalRotation(SnowballTurned(turn));
    GetObject()->SetLocalPosition(m_StartPoint + Vector3{0, m_HeightCurve.Evaluate(0), 0});
    // A tile is one unit wide, so the path is as long as the grid size: 8 tiles at 4 per second
    // take 2 seconds.
    m_LifeTime = float(size) / m_TileMovementPerSecond;
    // OnDestroy takes this subscription back, so the game holds no call to a ball that is gone.
    game->OnGameEnd.Add(this, &MapGame_TLMR_FrozenFight_Snowball::DestroySelf);
    PlayAt(m_ThrowSFX, GetObject()->GetPosition());
}

void MapGame_TLMR_FrozenFight_Snowball::OnFrame() {
    if (!m_MapGame || m_Destroyed)
        return;
    // Progress comes from the game clock rather than from summed frame times, so a ball created
    // late or after a slow frame still appears where it should be.
    const float t = (m_MapGame->CurrentTime() - m_SpawnTime) / m_LifeTime;
    GetObject()->SetLocalPosition(Vector3::Lerp(m_StartPoint, m_EndPoint, Math::Clamp01(t)) +
                                  Vector3{0, m_HeightCurve.Evaluate(t), 0});
    if (t >= 1)
        DestroySelf();
}

void MapGame_TLMR_FrozenFight_Snowball::OnOverlapBegin(Ref<Collider> other) {
    // One snowball hits a player once, however often its contact with them begins.
    if (!m_MapGame || m_Destroyed || m_HasHitLocalPlayer || !IslandPlayer::IsLocalPlayer(other))
        return;
    m_HasHitLocalPlayer = true;
    m_MapGame->LocalPlayerHit();
}

void MapGame_TLMR_FrozenFight_Snowball::DestroySelf() {
    // The end of the path and the end of the game can both lead here; the flag lets the first one
    // through and also stops movement and hits.
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    Destroy(GetObject());
}

void MapGame_TLMR_FrozenFight_Snowball::OnDestroy() {
    if (m_MapGame)
        m_MapGame->OnGameEnd.RemoveAllOf(this);
    // Burst and sound belong here rather than in DestroySelf, so they also play when something
    // else destroys the ball.
    Burst(m_DestructionParticles, GetObject()->GetPosition(), GetObject()->GetRotation());
    PlayAt(m_DestructionSFX, GetObject()->GetPosition());
}

void MapGame_TLMR_FrozenFight_Cinematic_Snowball::OnEnable() {
    m_StartPoint = GetObject()->GetPosition();
    m_HasStart = true;
    // The ball makes one full turn per 4.4 units of path. Over 8.8 units in 2 seconds that is 720
    // degrees, or 360 per second. The lower bound on the roll time prevents a division by zero.
    m_RotationPerSecond =
        Vector3::Distance(m_StartPoint, m_EndPoint) / 4.4f * 360 / std::max(m_RollTime, 0.01f);
    m_CurrentTime = 0;
    Place();
    PlayAt(m_ThrowSFX, m_StartPoint);
}

void MapGame_TLMR_FrozenFight_Cinematic_Snowball::OnFrame() {
    Place();
    GetObject()->SetLocalRotation(GetObject()->GetLocalRotation() *
                                  Quaternion::Euler({m_RotationPerSecond * Time::Delta(), 0, 0}));
    // m_CurrentTime is the share of the roll done, not seconds. It runs on past 1, where Place
    // holds the ball at the end point while the height curve still gets the larger value.
    m_CurrentTime += Time::Delta() / std::max(m_RollTime, 0.01f);
}

void MapGame_TLMR_FrozenFight_Cinematic_Snowball::Place() {
    GetObject()->SetPosition(Vector3::Lerp(m_StartPoint, m_EndPoint, Math::Clamp01(m_CurrentTime)) +
                             Vector3{0, m_HeightCurve.Evaluate(m_CurrentTime), 0});
}

void MapGame_TLMR_FrozenFight_Cinematic_Snowball::OnDisable() {
    // Without an earlier OnEnable there is no start point to return to.
    if (!m_HasStart)
        return;
    Burst(m_DestructionParticles, GetObject()->GetPosition(), GetObject()->GetRotation());
    // The burst must come before this move to appear where the ball stopped. Returning to the
    // start lets the next OnEnable read the same start point again.
    GetObject()->SetPosition(m_StartPoint);
    PlayAt(m_DestructionSFX, m_StartPoint);
}

}
