#include "world/map_games/spotlight_dodge/spotlight_dodge.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/play_area_components.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_ZQV_Dog, Engine::Behaviour,
             Fields(m_StartingPositionTolerance, m_PlayerCarrySpeed, m_ResettingTimeout,
                    m_PickupDropSFX, m_SavedSFX, m_LoopSFX, m_Animator))
LUM_DESCRIBE(World::MapGame_ZQV_Spanner, Engine::Behaviour, Fields(m_CarryOffset))
LUM_DESCRIBE(World::MapGame_ZQV_Kennel, Engine::Behaviour, Fields())
LUM_DESCRIBE_ENUM(World::SpotlightGate::GateType, Front, Back)
LUM_DESCRIBE_RECORD(World::SpotlightGate,
                    Fields(m_Type, m_Animator, m_OpeningIndicator, m_ClosingIndicator))
LUM_DESCRIBE(World::MapGame_GateManager, Engine::Behaviour,
             Fields(m_GateList, m_StateChangeDelay, m_FrontOpenSFX, m_FrontCloseSFX, m_BackOpenSFX,
                    m_BackCloseSFX, m_GatesChangingSFX))
LUM_DESCRIBE(World::MapGame_ZQV_Spotlight, Engine::Behaviour,
             Fields(m_PathPoints, m_Speed, m_DifficultyThreshold, m_DestinationTolerance,
                    m_ActivationTime, m_GeneratorID))
LUM_DESCRIBE(World::MapGame_ZQV_SpotlightManager, Engine::Behaviour,
             Fields(m_Spotlights, m_LightsSabotagedSFX, m_LightsOnSFX))
LUM_DESCRIBE(World::MapGame_ZQV_SpotlightDeactivator, Engine::Behaviour,
             Fields(m_GeneratorID, m_WorkingSFX))
LUM_DESCRIBE_RECORD(World::SpotlightLightIndicator,
                    Fields(GeneratorID, OnImage, OffImage, SparkingImage))
LUM_DESCRIBE(World::MapGame_UI_SpotlightDodge, World::MapGame_UI_Base, Fields(m_LightIndicators))
LUM_DESCRIBE(World::MapGame_ZQV_SpotlightDodge, World::MapGameBase,
             Fields(m_SpotlightManager, m_GateManager, m_DogRescueZone, m_OOBVolume,
                    m_CinematicDuration, m_PlayDuration, m_SpeechBubble, m_UI, m_PlayerMoveSpeed,
                    m_DogTemplate, m_SpannerTemplate, m_DogParent, m_SpannerParent,
                    m_PlayerSpawnPoint, m_SpotlightStunDuration, m_FuseBoxes, m_TokensPerDogRescued,
                    m_XPPerDogRescued, m_ExpectedRescuedDogsPerPlayer, m_PlayerScoreText,
                    m_RoomScoreText))

namespace World {

using namespace NetworkMessages_SpotlightDodge;

namespace {

constexpr const char* DogsTrophy = "ZQVU_DOGS";
constexpr const char* LotsOfDogsTrophy = "ZQVU_LOTSA_DOGS";

Ref<MapGame_ZQV_SpotlightDodge> CurrentGame() {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    return manager ? manager->GetCurrentMapGame().As<MapGame_ZQV_SpotlightDodge>() : nullptr;
}

Ref<IslandPlayer> PlayerOf(const Ref<Collider>& body) {
    return body ? body->GetObject()->GetComponentInParent<IslandPlayer>() : nullptr;
}

Ref<IslandPlayer> PlayerById(uint32_t ownerId) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    return players ? players->GetIslandPlayerByOwnerID(ownerId) : nullptr;
}

void Trigger(const Ref<Animator>& animator, const std::string& name) {
    if (animator && animator->IsEnabled() && animator->GetObject()->IsActive())
        animator->SetTrigger(name);
}

void TriggerPlayer(const Ref<IslandPlayer>& player, const std::string& name) {
    if (player)
        Trigger(player->GetAnimator(), name);
}

uint32_t LocalOwnerId() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    return local ? local->GetOwnerID() : 0;
}

void SetText(const Ref<Text>& text, int value) {
    if (text)
        text->SetText(std::to_string(value));
}

}

// The dog

void MapGame_ZQV_Dog::OnCreate() {
    m_Agent = GetComponent<NavAgent>();
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &MapGame_ZQV_Dog::OnInteract);
}

void MapGame_ZQV_Dog::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(this, &MapGame_ZQV_Dog::OnInteract);
    if (HoldingPlayer)
        ReleaseCarrier();
    Hub::AudioManager::Stop(m_LoopHandle);
}

void MapGame_ZQV_Dog::Initialise(Ref<MapGame_ZQV_SpotlightDodge> game, Vector3 start, int16_t id) {
    m_Game = game;
    m_StartingPosition = start;
    ID = id;
    if (m_Agent)
        m_Agent->SetDestination(start);
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance(); audio && m_LoopSFX)
        m_LoopHandle = audio->PlaySound(m_LoopSFX, GetObject());
}

void MapGame_ZQV_Dog::OnInteract(Ref<IslandPlayer> player) {
    if (IsPickedup || IsRescued || Owner || (IsResetting && player == m_PreviouslyHeldPlayer))
        return;
    if (m_Game)
        m_Game->PickupDog(this);
}

void MapGame_ZQV_Dog::CompletePickup(uint32_t ownerId) {
    HoldingPlayer = PlayerById(ownerId);
    Owner = ownerId;
    if (HoldingPlayer)
        HoldingPlayer->SetSpeed(m_PlayerCarrySpeed);
    m_PreviouslyHeldPlayer = HoldingPlayer;
    IsPickedup = true;
    if (m_Agent)
        m_Agent->SetEnabled(false);
    TriggerPlayer(HoldingPlayer, "PickUpDog");
    Trigger(m_Animator, "PickUpDog");
    if (m_Animator) {
        m_Animator->SetBool("Held", true);
        m_Animator->SetBool("Run", false);
    }
    const Ref<Avatar::BlankAvatarMesh> mesh =
        HoldingPlayer ? HoldingPlayer->GetAvatarMesh() : nullptr;
    if (const Ref<SceneObject> hand = mesh ? mesh->GetLeftHand() : nullptr) {
        GetObject()->SetParent(hand);
        GetObject()->SetLocalPosition(Vector3::Zero);
        GetObject()->SetLocalRotation(Quaternion::Identity);
    }
    Hub::AudioManager::Play(m_PickupDropSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::ReleaseCarrier() {
    if (HoldingPlayer && m_Game && CurrentGame() == m_Game)
        HoldingPlayer->SetSpeed(m_Game->PlayerMoveSpeed());
    TriggerPlayer(HoldingPlayer, "PutDownDog");
    HoldingPlayer = nullptr;
}

void MapGame_ZQV_Dog::CompleteDrop(bool reset) {
    IsPickedup = false;
    Owner.reset();
    if (HoldingPlayer)
        ReleaseCarrier();
    HoldingPlayer = nullptr;
    if (m_Agent)
        m_Agent->SetEnabled(true);
    const Vector3 here = GetObject()->GetPosition();
    GetObject()->SetParent(m_Game ? m_Game->GetObject() : nullptr);
    GetObject()->SetPosition({here.x, 0, here.z});
    GetObject()->SetRotation(Quaternion::Identity);
    if (m_Agent)
        m_Agent->Warp(GetObject()->GetPosition());
    if (reset) {
        if (m_Agent)
            m_Agent->SetDestination(m_StartingPosition);
        IsResetting = true;
        m_ResetTimer = 0;
        if (m_Animator)
            m_Animator->SetBool("Run", true);
    }
    if (m_Animator)
        m_Animator->SetBool("Held", false);
    Trigger(m_Animator, "PutDownDog");
    Hub::AudioManager::Play(m_PickupDropSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::DogRescued() {
    IsRescued = true;
    IsResetting = false;
    CompleteDrop(false);
    m_RescuePosition = RescuePoint;
    if (m_Agent)
        m_Agent->SetDestination(m_RescuePosition);
    Hub::AudioManager::Stop(m_LoopHandle, 1);
    Hub::AudioManager::Play(m_SavedSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_Dog::OnFrame() {
    const auto speedOf = [](const Ref<NavAgent>& agent) {
        return agent->GetSpeed() > 0
                   ? std::clamp(agent->GetVelocity().Length() / agent->GetSpeed(), 0.f, 1.f)
                   : 0.f;
    };
    if (HoldingPlayer) {
        if (m_Animator && HoldingPlayer->GetNavAgent())
            m_Animator->SetFloat("Speed", speedOf(HoldingPlayer->GetNavAgent()));
    } else if (IsPickedup) {
        // The carrier has left the island.
        CompleteDrop(true);
    } else if (m_Agent && m_Agent->IsEnabled() && m_Agent->IsOnMesh() && m_Animator) {
        m_Animator->SetFloat("Speed", speedOf(m_Agent));
    }
    if (IsResetting) {
        m_ResetTimer += Time::Delta();
        if (m_ResetTimer > m_ResettingTimeout ||
            Vector3::Distance(GetObject()->GetPosition(), m_StartingPosition) <
                m_StartingPositionTolerance) {
            IsResetting = false;
            if (m_Animator)
                m_Animator->SetBool("Run", false);
        }
    }
    if (IsRescued && Vector3::Distance(GetObject()->GetPosition(), m_RescuePosition) <
                         m_StartingPositionTolerance)
        GetObject()->SetActive(false);
}

// The spanner

void MapGame_ZQV_Spanner::OnCreate() {
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &MapGame_ZQV_Spanner::OnInteract);
}

void MapGame_ZQV_Spanner::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(this, &MapGame_ZQV_Spanner::OnInteract);
}

void MapGame_ZQV_Spanner::OnInteract(Ref<IslandPlayer> player) {
    if (m_Game)
        m_Game->PickupSpanner(this);
}

void MapGame_ZQV_Spanner::ClearOwner() {
    Owner = nullptr;
    const Vector3 local = GetObject()->GetLocalPosition();
    GetObject()->SetLocalPosition({local.x, 0, local.z});
}

void MapGame_ZQV_Spanner::OnFrame() {
    if (!Owner)
        return;
    const Ref<NavAgent> agent = Owner->GetNavAgent();
    const Ref<SceneObject> body = agent ? agent->GetObject() : nullptr;
    if (!body)
        return;
    const Quaternion turn = body->GetRotation();
    GetObject()->SetPosition(body->GetPosition() + turn * Vector3::Right * m_CarryOffset.x +
                             turn * Vector3::Up * m_CarryOffset.y +
                             turn * Vector3::Forward * m_CarryOffset.z);
}

// The kennel

Vector3 MapGame_ZQV_Kennel::GetRescuePosition() const {
    const Vector3 position = GetObject()->GetPosition();
    return {position.x, 0, position.z};
}

void MapGame_ZQV_Kennel::OnOverlapBegin(Ref<Collider> other) {
    const Ref<IslandPlayer> player = PlayerOf(other);
    if (!m_isActive || !player || player != IslandManager::LocalPlayer())
        return;
    if (const Ref<MapGame_ZQV_SpotlightDodge> game = CurrentGame())
        game->RescueZoneEntered();
}

// The gates

void MapGame_GateManager::OnStart() {
    for (const SpotlightGate& gate : m_GateList)
        ++(gate.m_Type == SpotlightGate::GateType::Front ? m_NumFrontGates : m_NumBackGates);
}

Ref<SceneObject> MapGame_GateManager::AnimatorObject(int gate) const {
    const Ref<Animator>& animator = m_GateList[gate].m_Animator;
    return animator ? animator->GetObject() : GetObject();
}

void MapGame_GateManager::UpdateGates(const std::vector<bool>& states) {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    if (!game || !game->IsLocalPlayerEnrolled())
        return;
    // A state past the last gate names no gate.
    const int count = std::min(int(states.size()), int(m_GateList.size()));
    for (int gate = 0; gate < count; ++gate) {
        const bool open = std::ranges::count(m_CurrentlyAnimated, gate) > 0;
        const SpotlightGate& entry = m_GateList[gate];
        if (open && !states[gate]) {
            m_ToClose.push_back(gate);
            if (entry.m_ClosingIndicator)
                entry.m_ClosingIndicator->SetActive(true);
            Hub::AudioManager::Play(m_GatesChangingSFX, AnimatorObject(gate)->GetPosition());
        } else if (!open && states[gate]) {
            m_ToOpen.push_back(gate);
            if (entry.m_OpeningIndicator)
                entry.m_OpeningIndicator->SetActive(true);
        }
    }
    m_DelayingUntilStateChange = true;
    m_StateChangeTimer = 0;
    m_CurrentlyAnimated.clear();
    for (int gate = 0; gate < count; ++gate) {
        if (states[gate])
            m_CurrentlyAnimated.push_back(gate);
    }
}

void MapGame_GateManager::Move(int gate, bool open) {
    const SpotlightGate& entry = m_GateList[gate];
    if (entry.m_Animator) {
        entry.m_Animator->ResetTrigger(open ? "Close" : "Open");
        entry.m_Animator->SetTrigger(open ? "Open" : "Close");
    }
    const Ref<SceneObject>& indicator = open ? entry.m_OpeningIndicator : entry.m_ClosingIndicator;
    if (indicator)
        indicator->SetActive(false);
    const bool front = entry.m_Type == SpotlightGate::GateType::Front;
    Hub::AudioManager::Play(open ? (front ? m_FrontOpenSFX : m_BackOpenSFX)
                                 : (front ? m_FrontCloseSFX : m_BackCloseSFX),
                            AnimatorObject(gate)->GetPosition());
}

void MapGame_GateManager::OnFrame() {
    if (!m_DelayingUntilStateChange)
        return;
    m_StateChangeTimer += Time::Delta();
    if (m_StateChangeTimer <= m_StateChangeDelay)
        return;
    for (const int gate : m_ToOpen)
        Move(gate, true);
    for (const int gate : m_ToClose)
        Move(gate, false);
    m_ToOpen.clear();
    m_ToClose.clear();
    m_DelayingUntilStateChange = false;
}

void MapGame_GateManager::EndGame() {
    m_hasStarted = false;
    for (const SpotlightGate& gate : m_GateList) {
        if (gate.m_Animator) {
            gate.m_Animator->ResetTrigger("Open");
            gate.m_Animator->SetTrigger("Close");
        }
    }
    m_CurrentlyAnimated.clear();
    m_ToOpen.clear();
    m_ToClose.clear();
}

// A spotlight

Vector3 MapGame_ZQV_Spotlight::BezierPoint(const std::vector<Vector3>& points, float progress) {
    const int segments = (int(points.size()) - 1) / 3;
    if (segments <= 0)
        return points.empty() ? Vector3::Zero : points.front();
    const float along = std::clamp(progress, 0.f, 1.f) * float(segments);
    const int segment = std::min(int(along), segments - 1);
    const float t = along - float(segment);
    const Vector3& a = points[3 * segment];
    const Vector3& b = points[3 * segment + 1];
    const Vector3& c = points[3 * segment + 2];
    const Vector3& d = points[3 * segment + 3];
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

void MapGame_ZQV_Spotlight::OnStart() {
    m_SpeedFactor = m_Speed / 100;
}

bool MapGame_ZQV_Spotlight::ShownHere() const {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    return game && game->IsLocalPlayerEnrolled();
}

void MapGame_ZQV_Spotlight::Hide() {
    GetObject()->SetActive(false);
    m_isMoving = false;
}

void MapGame_ZQV_Spotlight::Activate() {
    if (ShownHere())
        GetObject()->SetActive(true);
    m_isActive = true;
    if (m_isMoving)
        return;
    m_CurrentDestination = 1;
    m_Progress = 0;
    if (m_isTravelingInReverse) {
        if (m_PathPoints.size() <= 3)
            std::ranges::reverse(m_PathPoints);
        m_isTravelingInReverse = false;
    }
    if (!m_PathPoints.empty())
        GetObject()->SetPosition(m_PathPoints.front());
    if (GetObject()->IsActive())
        StartRoutine(Activation_Routine(), "Activation");
}

Routine MapGame_ZQV_Spotlight::Activation_Routine() {
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        const float grown = elapsed / m_ActivationTime;
        if (grown >= 1)
            break;
        GetObject()->SetLocalScale({grown, 1, grown});
        co_await NextFrame();
    }
    co_await NextFrame();
    GetObject()->SetLocalScale(Vector3::One);
    m_isMoving = true;
}

void MapGame_ZQV_Spotlight::Deactivate() {
    m_isActive = false;
    if (!ShownHere()) {
        StopRoutine("Activation");
        Hide();
    }
}

void MapGame_ZQV_Spotlight::ForceDeactivate() {
    StopRoutine("Activation");
    GetObject()->SetActive(false);
    m_isActive = false;
    m_isMoving = false;
}

void MapGame_ZQV_Spotlight::OnFrame() {
    if (m_PathPoints.size() < 2 || !m_isMoving)
        return;
    if (m_PathPoints.size() <= 3)
        MoveStraight(Time::Delta());
    else
        MoveAlongCurve(Time::Delta());
}

void MapGame_ZQV_Spotlight::MoveStraight(float seconds) {
    const Vector3 position = GetObject()->GetPosition();
    if (Vector3::Distance(position, m_PathPoints[m_CurrentDestination]) < m_DestinationTolerance) {
        if (++m_CurrentDestination >= int(m_PathPoints.size())) {
            if (!m_isActive)
                return Hide();
            std::ranges::reverse(m_PathPoints);
            m_CurrentDestination = 1;
            m_isTravelingInReverse = !m_isTravelingInReverse;
        }
    }
    GetObject()->SetPosition(
        Vector3::MoveTowards(position, m_PathPoints[m_CurrentDestination], m_Speed * seconds));
}

void MapGame_ZQV_Spotlight::MoveAlongCurve(float seconds) {
    m_Progress += (m_isTravelingInReverse ? -1 : 1) * m_SpeedFactor * seconds;
    bool turned = false;
    if (m_Progress > 1) {
        m_Progress = 0.99f;
        m_isTravelingInReverse = true;
        turned = true;
    } else if (m_Progress < 0) {
        m_Progress = 0;
        m_isTravelingInReverse = false;
        turned = true;
    }
    if (turned && !m_isActive)
        return Hide();
    const Vector3 before = GetObject()->GetPosition();
    GetObject()->SetPosition(BezierPoint(m_PathPoints, m_Progress));
    m_LastStepSize = Vector3::Distance(before, GetObject()->GetPosition());
    m_SpeedFactor *= m_LastStepSize < m_Speed * seconds ? 1.1f : 0.9f;
}

void MapGame_ZQV_Spotlight::OnOverlapBegin(Ref<Collider> other) {
    if (!m_isMoving || !m_Manager)
        return;
    const Ref<IslandPlayer> player = PlayerOf(other);
    const Ref<MapGame_ZQV_SpotlightDodge> game = m_Manager->GetMapGame();
    if (!player || player != IslandManager::LocalPlayer() || !game ||
        !game->IsLocalPlayerEnrolled())
        return;
    game->SpotlightHit();
    ++MapGame_ZQV_SpotlightDodge::TimesSpotted;
}

// The spotlights' manager

void MapGame_ZQV_SpotlightManager::OnStart() {
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light) {
            light->SetManager(this);
            light->ForceDeactivate();
        }
    }
    Lobby_Inbound::Instance().AddMessageHandler(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS, this,
                                                &MapGame_ZQV_SpotlightManager::OnSpotlightsUpdated);
}

void MapGame_ZQV_SpotlightManager::OnDestroy() {
    Lobby_Inbound::Instance().RemoveMessageHandler(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS);
}

void MapGame_ZQV_SpotlightManager::StartGame() {
    m_hasStarted = true;
    m_MapGame = CurrentGame();
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light)
            m_Generators.try_emplace(light->GeneratorID(), true);
    }
}

void MapGame_ZQV_SpotlightManager::EndGame() {
    m_hasStarted = false;
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light)
            light->ForceDeactivate();
    }
    m_ActiveSpotlights.clear();
}

bool MapGame_ZQV_SpotlightManager::IsGeneratorActive(int generatorId) const {
    const auto generator = m_Generators.find(generatorId);
    return generator == m_Generators.end() || generator->second;
}

std::vector<int> MapGame_ZQV_SpotlightManager::Draw(int candidates, int32_t seed) {
    Engine::RandomGenerator random(seed);
    std::vector<int> pool(candidates);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    for (int draw = 0; draw < candidates; ++draw) {
        const int position = random.Next(int(pool.size()));
        drawn.push_back(position);
        pool.erase(pool.begin() + position);
    }
    return drawn;
}

void MapGame_ZQV_SpotlightManager::OnSpotlightsUpdated(
    const SpotlightUpdateSpotlightsModel& model) {
    std::vector<Ref<MapGame_ZQV_Spotlight>> candidates;
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light && light->DifficultyThreshold() <= model.m_Difficulty)
            candidates.push_back(light);
    }
    const std::vector<int> drawn = Draw(int(candidates.size()), model.m_RandomNumber);
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    if (!game || !game->IsLocalPlayerEnrolled() || !m_hasStarted)
        return;
    for (int position = 0; position < int(candidates.size()); ++position) {
        if (std::ranges::count(drawn, position) == 0)
            candidates[position]->Deactivate();
    }
    m_ActiveSpotlights.clear();
    for (const int position : drawn) {
        m_ActiveSpotlights.push_back(candidates[position]);
        if (!candidates[position]->IsActive())
            candidates[position]->Activate();
    }
    for (auto& [generator, on] : m_Generators)
        on = true;
    Hub::AudioManager::Play(m_LightsOnSFX);
}

void MapGame_ZQV_SpotlightManager::SabotageSpotlights(int generatorId) {
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light && light->GeneratorID() == generatorId)
            light->ForceDeactivate();
    }
    if (const auto generator = m_Generators.find(generatorId); generator != m_Generators.end())
        generator->second = false;
    Hub::AudioManager::Play(m_LightsSabotagedSFX);
}

// A fuse box

void MapGame_ZQV_SpotlightDeactivator::OnStart() {
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this,
                                                   &MapGame_ZQV_SpotlightDeactivator::OnInteract);
}

void MapGame_ZQV_SpotlightDeactivator::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(
            this, &MapGame_ZQV_SpotlightDeactivator::OnInteract);
}

void MapGame_ZQV_SpotlightDeactivator::StartGame() {
    m_isActive = true;
    m_MapGame = CurrentGame();
    Hub::AudioManager::Play(m_WorkingSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_SpotlightDeactivator::OnInteract(Ref<IslandPlayer> player) {
    if (m_MapGame && m_isActive)
        m_MapGame->GeneratorUsed(this);
}

// The HUD

void MapGame_UI_SpotlightDodge::StartGame() {
    m_isPlaying = true;
    m_isPregame = false;
    ShowUIIfEnrolled();
    m_MapGame = CurrentGame();
}

void MapGame_UI_SpotlightDodge::EndGame() {
    m_isPlaying = false;
    HideAllUI();
}

void MapGame_UI_SpotlightDodge::OnFrame() {
    MapGame_UI_Base::OnFrame();
    const Ref<MapGame_ZQV_SpotlightManager> lights =
        m_MapGame ? m_MapGame->GetSpotlightManager() : nullptr;
    if (!m_isPlaying || !lights)
        return;
    for (const SpotlightLightIndicator& lamp : m_LightIndicators) {
        const bool on = lights->IsGeneratorActive(lamp.GeneratorID);
        if (lamp.OnImage)
            lamp.OnImage->SetActive(on);
        if (lamp.OffImage)
            lamp.OffImage->SetActive(!on);
        if (lamp.SparkingImage)
            lamp.SparkingImage->SetActive(!on);
    }
}

// The game

void MapGame_ZQV_SpotlightDodge::OnStart() {
    MapGameBase::OnStart();
    NetworkMapGameHandler::AddMapGameHandler(GameType(), this);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    using Game = MapGame_ZQV_SpotlightDodge;
    inbound.AddMessageHandler(SPOTLIGHTDODGE_SPAWN_DOG, this, &Game::Handle_SpawnDog);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_SPAWN_SPANNER, this, &Game::Handle_SpawnSpanner);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_PICKUP_DOG, this, &Game::Handle_PickupDog);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_SPOTLIGHT_HIT, this, &Game::Handle_Hit);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_RESCUE_DOG, this, &Game::Handle_Rescue);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_PICKUP_SPANNER, this, &Game::Handle_PickupSpanner);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_USE_GENERATOR, this, &Game::Handle_UseGenerator);
    inbound.AddMessageHandler(SPOTLIGHTDODGE_UPDATE_GATE_STATE, this, &Game::Handle_Gates);
}

void MapGame_ZQV_SpotlightDodge::OnDestroy() {
    MapGameBase::OnDestroy();
    NetworkMapGameHandler::RemoveMapGameHandler(GameType());
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_SPAWN_DOG);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_SPAWN_SPANNER);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_PICKUP_DOG);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_SPOTLIGHT_HIT);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_RESCUE_DOG);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_PICKUP_SPANNER);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_USE_GENERATOR);
    inbound.RemoveMessageHandler(SPOTLIGHTDODGE_UPDATE_GATE_STATE);
}

bool MapGame_ZQV_SpotlightDodge::Playing() const {
    return m_GameState == MapGameState::PLAYING && IsLocalPlayerEnrolled();
}

float MapGame_ZQV_SpotlightDodge::Performance() const {
    const int players = GetNumPlayersEnrolled();
    return players == 0 ? 0 : float(m_RoomScore) / float(players * m_ExpectedRescuedDogsPerPlayer);
}

int MapGame_ZQV_SpotlightDodge::GetTokensEarnt() const {
    const int players = GetNumPlayersEnrolled();
    return players == 0 ? 0 : m_RoomScore * m_TokensPerDogRescued / players;
}

int MapGame_ZQV_SpotlightDodge::GetExperienceEarnt() const {
    const int players = GetNumPlayersEnrolled();
    return players == 0 ? 0 : m_RoomScore * m_XPPerDogRescued / players;
}

void MapGame_ZQV_SpotlightDodge::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType(), model.m_TimeToStart);
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(model.m_TimeToStart);
    }
}

void MapGame_ZQV_SpotlightDodge::Start_Game(const BeginMapGameModel& model) {
    if (!IsLocalPlayerEnrolled())
        return;
    if (m_UI)
        m_UI->StartGame();
    BeginStartCinematic();
    SpotlightsDisabled = 0;
    TimesSpotted = 0;
    ClearDogsAndSpanners();
    // Watching the yard from the start, or it would send the players just placed in it out again.
    if (m_OOBVolume)
        m_OOBVolume->StartGame();
    const auto settings = model.GetModelSettings<SpotlightDodgeSettings>();
    const Vector3 origin = m_PlayerSpawnPoint ? m_PlayerSpawnPoint->GetPosition() : Vector3::Zero;
    // A player without a place stays where they are.
    const size_t placed =
        std::min(settings.PlayerSpawnPositions.size(), model.m_EnrolledPlayers.size());
    for (size_t index = 0; index < model.m_EnrolledPlayers.size(); ++index) {
        const Ref<IslandPlayer> player = PlayerById(model.m_EnrolledPlayers[index]);
        if (!player)
            continue;
        if (index < placed) {
            const Vector2 offset = settings.PlayerSpawnPositions[index];
            const Vector3 spot = origin + Vector3{offset.x, 0, offset.y};
            if (const Ref<NavAgent> agent = player->GetNavAgent())
                agent->Warp(spot);
            player->SetPosition(spot);
        }
        player->HidePlayer(this);
        // Known from the start: a game that ends inside the cinematic puts this speed back too.
        if (const Ref<NavAgent> agent = player->GetNavAgent())
            m_DefaultPlayerMoveSpeed = agent->GetSpeed();
    }
    m_BufferedDogSpawns.clear();
    m_PlayerScore = 0;
    m_RoomScore = 0;
    ShowScores();
    m_PlayerScores.clear();
    for (const uint32_t player : model.m_EnrolledPlayers)
        m_PlayerScores[player] = 0;
}

void MapGame_ZQV_SpotlightDodge::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (const Ref<NavAgent> agent = player ? player->GetNavAgent() : nullptr) {
            m_DefaultPlayerMoveSpeed = agent->GetSpeed();
            player->SetSpeed(m_PlayerMoveSpeed);
        }
    }
    if (m_DogRescueZone)
        m_DogRescueZone->StartGame();
    if (m_SpotlightManager)
        m_SpotlightManager->StartGame();
    if (m_GateManager)
        m_GateManager->StartGame();
    for (const Ref<MapGame_ZQV_SpotlightDeactivator>& box : m_FuseBoxes) {
        if (box)
            box->StartGame();
    }
    if (m_UI)
        m_UI->SetTimer(m_CinematicDuration + m_PlayDuration - CurrentGameTime());
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (player)
            player->ShowPlayer(this);
    }
    for (const SpotlightCarryableModel& spawn : std::exchange(m_BufferedDogSpawns, {}))
        CreateDog(spawn);
}

void MapGame_ZQV_SpotlightDodge::Handle_SpawnDog(const SpotlightCarryableModel& model) {
    if (!Playing())
        return;
    // Only while the cinematic runs: one that has stopped early would never let them out.
    if (GetIsCinematicActive() && CurrentGameTime() < m_CinematicDuration)
        m_BufferedDogSpawns.push_back(model);
    else
        CreateDog(model);
}

void MapGame_ZQV_SpotlightDodge::CreateDog(const SpotlightCarryableModel& model) {
    if (!m_DogTemplate || !m_DogParent)
        return;
    const Vector3 at = m_DogParent->GetPosition() + Vector3{model.Position.x, 0, model.Position.y};
    const Ref<SceneObject> copy = Instantiate(m_DogTemplate, at, Quaternion::Identity, m_DogParent);
    const Ref<MapGame_ZQV_Dog> dog = copy->GetComponent<MapGame_ZQV_Dog>();
    if (!dog)
        return;
    dog->Initialise(this, copy->GetPosition(), model.ID);
    m_Dogs.push_back(dog);
}

void MapGame_ZQV_SpotlightDodge::Handle_SpawnSpanner(const SpotlightCarryableModel& model) {
    if (!Playing() || !m_SpannerTemplate || !m_SpannerParent)
        return;
    const Ref<SceneObject> copy = Instantiate(m_SpannerTemplate, m_SpannerParent);
    copy->SetLocalPosition({model.Position.x, 0, model.Position.y});
    const Ref<MapGame_ZQV_Spanner> spanner = copy->GetComponent<MapGame_ZQV_Spanner>();
    if (!spanner)
        return;
    spanner->SetGame(this);
    spanner->m_ID = model.ID;
    m_Spanners.push_back(spanner);
}

Ref<MapGame_ZQV_Dog> MapGame_ZQV_SpotlightDodge::GetDogByPlayerID(uint32_t ownerId) const {
    for (const Ref<MapGame_ZQV_Dog>& dog : m_Dogs) {
        if (dog && dog->Owner == ownerId)
            return dog;
    }
    return nullptr;
}

Ref<MapGame_ZQV_Spanner> MapGame_ZQV_SpotlightDodge::SpannerOf(uint32_t ownerId) const {
    const Ref<IslandPlayer> player = PlayerById(ownerId);
    for (const Ref<MapGame_ZQV_Spanner>& spanner : m_Spanners) {
        if (spanner && player && spanner->Owner == player)
            return spanner;
    }
    return nullptr;
}

void MapGame_ZQV_SpotlightDodge::PickupDog(Ref<MapGame_ZQV_Dog> dog) {
    if (!Playing() || GetDogByPlayerID(LocalOwnerId()))
        return;
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_PICKUP_DOG,
                                                   {dog->ID, LocalOwnerId()});
}

void MapGame_ZQV_SpotlightDodge::Handle_PickupDog(const SpotlightObjectIdentifierModel& model) {
    if (!Playing())
        return;
    for (const Ref<MapGame_ZQV_Dog>& dog : m_Dogs) {
        if (dog && dog->ID == model.m_SpotlightObjectID) {
            dog->CompletePickup(model.m_OwnerPlayerID);
            break;
        }
    }
    // One thing at a time: a dog or a spanner.
    if (const Ref<MapGame_ZQV_Spanner> spanner = SpannerOf(model.m_OwnerPlayerID))
        spanner->ClearOwner();
}

void MapGame_ZQV_SpotlightDodge::RescueZoneEntered() {
    if (!Playing())
        return;
    const uint32_t local = LocalOwnerId();
    const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(local);
    if (!dog)
        return;
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_RESCUE_DOG, *dog->Owner);
    ApplyRescue(local);
    Hub::TrophyProgress::Add(DogsTrophy);
    Hub::TrophyProgress::RaiseTo(LotsOfDogsTrophy, m_PlayerScore);
}

void MapGame_ZQV_SpotlightDodge::Handle_Rescue(const UintModel& model) {
    if (Playing())
        ApplyRescue(model.m_Value);
}

void MapGame_ZQV_SpotlightDodge::ApplyRescue(uint32_t ownerId) {
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->DogRescued();
    if (const auto score = m_PlayerScores.find(ownerId); score != m_PlayerScores.end())
        ++score->second;
    if (ownerId == LocalOwnerId())
        ++m_PlayerScore;
    ++m_RoomScore;
    ShowScores();
}

void MapGame_ZQV_SpotlightDodge::ShowScores() {
    SetText(m_PlayerScoreText, m_PlayerScore);
    SetText(m_RoomScoreText, m_RoomScore);
}

void MapGame_ZQV_SpotlightDodge::SpotlightHit() {
    if (!Playing())
        return;
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_SPOTLIGHT_HIT);
    ApplyHit(LocalOwnerId());
}

void MapGame_ZQV_SpotlightDodge::Handle_Hit(const UintModel& model) {
    if (Playing())
        ApplyHit(model.m_Value);
}

void MapGame_ZQV_SpotlightDodge::ApplyHit(uint32_t ownerId) {
    if (const Ref<IslandPlayer> player = PlayerById(ownerId)) {
        player->PlayEmoteLocally("Blinded", true);
        player->StopPlayerMovement();
        player->MakePlayerUncontrollableForDuration(m_SpotlightStunDuration, this);
    }
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->CompleteDrop(true);
    if (const Ref<MapGame_ZQV_Spanner> spanner = SpannerOf(ownerId))
        spanner->ClearOwner();
}

void MapGame_ZQV_SpotlightDodge::PickupSpanner(Ref<MapGame_ZQV_Spanner> spanner) {
    const uint32_t local = LocalOwnerId();
    if (!Playing() || spanner->Owner || SpannerOf(local))
        return;
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_PICKUP_SPANNER,
                                                   {spanner->m_ID, local});
    ApplySpannerPickup(spanner->m_ID, local);
}

void MapGame_ZQV_SpotlightDodge::Handle_PickupSpanner(const SpotlightObjectIdentifierModel& model) {
    if (Playing())
        ApplySpannerPickup(model.m_SpotlightObjectID, model.m_OwnerPlayerID);
}

void MapGame_ZQV_SpotlightDodge::ApplySpannerPickup(int16_t spannerId, uint32_t ownerId) {
    for (const Ref<MapGame_ZQV_Spanner>& spanner : m_Spanners) {
        if (spanner && spanner->m_ID == spannerId)
            spanner->SetOwner(PlayerById(ownerId));
    }
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->CompleteDrop(true);
}

void MapGame_ZQV_SpotlightDodge::GeneratorUsed(Ref<MapGame_ZQV_SpotlightDeactivator> box) {
    const uint32_t local = LocalOwnerId();
    const auto index = std::ranges::find(m_FuseBoxes, box);
    if (!Playing() || !SpannerOf(local) || index == m_FuseBoxes.end())
        return;
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_USE_GENERATOR,
                                                   {local, uint8_t(index - m_FuseBoxes.begin())});
    ApplyGeneratorUse(box, local);
}

void MapGame_ZQV_SpotlightDodge::Handle_UseGenerator(const SpotlightUseGeneratorModel& model) {
    // A box that this scene does not have is ignored.
    if (Playing() && model.m_GeneratorID < m_FuseBoxes.size())
        ApplyGeneratorUse(m_FuseBoxes[model.m_GeneratorID], model.m_PlayerID);
}

void MapGame_ZQV_SpotlightDodge::ApplyGeneratorUse(Ref<MapGame_ZQV_SpotlightDeactivator> box,
                                                   uint32_t ownerId) {
    const Ref<MapGame_ZQV_Spanner> spanner = SpannerOf(ownerId);
    if (!spanner || !box)
        return;
    std::erase(m_Spanners, spanner);
    Destroy(spanner->GetObject());
    if (m_SpotlightManager)
        m_SpotlightManager->SabotageSpotlights(box->GeneratorID());
    ++SpotlightsDisabled;
}

void MapGame_ZQV_SpotlightDodge::Handle_Gates(const SpotlightGateStateModel& model) {
    if (m_GateManager)
        m_GateManager->UpdateGates(model.m_GateState);
}

void MapGame_ZQV_SpotlightDodge::UpdateDifficulty(float difficulty) {
    if (m_SpotlightManager)
        m_SpotlightManager->OnSpotlightsUpdated({difficulty, 0});
}

void MapGame_ZQV_SpotlightDodge::End_Game(const EndMapGameModel& model) {
    if (IsLocalPlayerEnrolled()) {
        std::vector<std::pair<Ref<IslandPlayer>, int>> scored;
        for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
            if (player)
                scored.emplace_back(player, m_PlayerScores[player->GetOwnerID()]);
        }
        std::ranges::stable_sort(scored, {}, &std::pair<Ref<IslandPlayer>, int>::second);
        std::vector<LeaderboardEntry> entries;
        for (const auto& [player, score] : scored)
            entries.push_back({player->m_PlayerName, std::to_string(score), float(score)});
        Play_MPG_Leaderboard_UIScreen::Initialize(
            std::move(entries), {fmt::format("<b>Dogs You Saved:</b> {}", m_PlayerScore),
                                 fmt::format("<b>Total Dogs Saved:</b> {}", m_RoomScore),
                                 fmt::format("<b>Spotlights Disabled:</b> {}", SpotlightsDisabled),
                                 fmt::format("<b>Times Spotted:</b> {}", TimesSpotted)});
        ClearDogsAndSpanners();
    }
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
}

void MapGame_ZQV_SpotlightDodge::ClearDogsAndSpanners() {
    for (const Ref<MapGame_ZQV_Dog>& dog : m_Dogs) {
        if (!dog)
            continue;
        // Now, while the game's speeds still hold: the dog goes only at the end of the frame,
        // after the clean-up has given the carrier back its walking speed.
        if (dog->HoldingPlayer)
            dog->ReleaseCarrier();
        Destroy(dog->GetObject());
    }
    m_Dogs.clear();
    for (const Ref<MapGame_ZQV_Spanner>& spanner : m_Spanners) {
        if (spanner)
            Destroy(spanner->GetObject());
    }
    m_Spanners.clear();
}

void MapGame_ZQV_SpotlightDodge::CleanupMapGame() {
    // The base empties the list of players, whose speed is then put back.
    const std::vector<Ref<IslandPlayer>> players = m_EnrolledPlayers;
    MapGameBase::CleanupMapGame();
    // A room lost in play has no end of game to take the yard's dogs and spanners away.
    ClearDogsAndSpanners();
    for (const Ref<IslandPlayer>& player : players) {
        if (player)
            player->SetSpeed(m_DefaultPlayerMoveSpeed);
    }
    if (m_SpotlightManager)
        m_SpotlightManager->EndGame();
    if (m_DogRescueZone)
        m_DogRescueZone->EndGame();
    if (m_GateManager)
        m_GateManager->EndGame();
    if (m_OOBVolume)
        m_OOBVolume->EndGame();
    if (m_UI)
        m_UI->EndGame();
}

void MapGame_ZQV_SpotlightDodge::Announce(const std::string& message) {
    if (!m_SpeechBubble)
        return;
    if (const Ref<SceneObject> bubble = m_SpeechBubble->GetObject()->GetParent())
        bubble->SetActive(true);
    m_SpeechBubble->SetText(message);
}

void MapGame_ZQV_SpotlightDodge::HideAnnouncement() {
    if (const Ref<SceneObject> bubble =
            m_SpeechBubble ? m_SpeechBubble->GetObject()->GetParent() : nullptr)
        bubble->SetActive(false);
}

}
