/*
 * Runs the client's side of a herding game whose chickens are steered by server messages. The
 * network handler receives waves, destinations and rescues and passes them to the game or its
 * chicken manager, which makes the chickens and keeps the counts. Each chicken then moves itself
 * frame by frame towards its last destination, while the game reports the local player's place
 * back. The HUD, the score and the rewards all read the manager's counts, so these have to be used
 * before the manager's EndGame sets the rescued count to zero.
 */
#include "world/map_games/chicken_chaser/chicken_chaser.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/interaction/random_points.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/play_area_components.h"
#include "world/map_games/reward_tiers.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_ZQVU_ChickenSpawner, Engine::Behaviour,
             Fields(m_InitialSpawnPosition, m_SpawnDestination, m_Animator, m_OpenDuration,
                    m_DoorOpenSFX, m_DoorCloseSFX))
LUM_DESCRIBE(World::MapGame_ChickenRescueZone, Engine::Behaviour, Fields(m_VisualIndicator))
LUM_DESCRIBE(World::MapGame_ZQVU_ChickenInfluenceZone, Engine::Behaviour,
             Fields(m_InfluenceVector, m_isStrongInfluence))
LUM_DESCRIBE(World::MapGame_ZQVU_Chicken, Engine::Behaviour,
             Fields(m_DestinationTolerance, m_MinPeriodBetweenIdleSFX, m_MaxPeriodBetweenIdleSFX,
                    m_IdleSFX, m_FleeSFX, m_RescuedSFX, m_PickupDropSFX, m_FleeEffect, m_Animator,
                    m_Renderer))
LUM_DESCRIBE(World::MapGame_ZQVU_ChickenManager, Engine::Behaviour,
             Fields(m_ChickenTemplate, m_Spawners, m_RescueZone))
LUM_DESCRIBE(World::MapGame_UI_ChickenChaser, World::MapGame_UI_Base,
             Fields(m_MapGame, m_ChickensSavedText))
LUM_DESCRIBE_RECORD(World::ChickenRewardData,
                    Fields(PercentageRescuedThreshold, TokenReward, XPReward))
LUM_DESCRIBE(World::MapGame_ZQVU_ChickenChaser, World::MapGameBase,
             Fields(m_ChickenManager, m_OOBVolume, m_PlayerStarts, m_RescueZone, m_UI,
                    m_SpeechBubble, m_AlternativeAnnouncement, m_PlayerMoveSpeed, m_RewardDataList))

namespace World {

using namespace NetworkMessages_ChickenChaser;

namespace {

constexpr const char* ChickensTrophy = "ZQVU_CHICKENS";
/// Seconds that a chicken stays after the game before it goes.
constexpr float RemoveDelay = 0.25f;

// Messages carry flat positions; their y is world z and the height is 0, so (3, 7) becomes (3, 0,
// 7).
Vector3 Ground(Vector2 point) {
    return {point.x, 0, point.y};
}

void SetBubble(const Ref<Text>& text, bool shown) {
    // The parent is switched rather than the text itself, so whatever else hangs under that parent
    // appears and vanishes with it.
    if (text && text->GetObject()->GetParent())
        text->GetObject()->GetParent()->SetActive(shown);
}

}

// The network side

Network_ChickenChaserHandler::Network_ChickenChaserHandler(Ref<MapGame_ZQVU_ChickenChaser> mapGame)
    : m_MapGame(mapGame) {
    // Whatever is registered here has to be taken out again in ClearMessages, since the
    // registrations point at this handler.
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(CHICKENCHASER_SPAWN_NEXT_WAVE, this,
                              &Network_ChickenChaserHandler::Handle_Next_Wave);
    inbound.AddMessageHandler(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION, this,
                              &Network_ChickenChaserHandler::Handle_Destinations);
    inbound.AddMessageHandler(CHICKENCHASER_RESCUE_CHICKEN, this,
                              &Network_ChickenChaserHandler::Handle_Rescue);
    NetworkMapGameHandler::AddMapGameHandler(GameType, this);
}

// Called from the game's OnDestroy, before the handler itself is freed, so that no later message
// reaches a dead object.
void Network_ChickenChaserHandler::ClearMessages() {
    NetworkMapGameHandler::RemoveMapGameHandler(GameType);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(CHICKENCHASER_SPAWN_NEXT_WAVE);
    inbound.RemoveMessageHandler(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION);
    inbound.RemoveMessageHandler(CHICKENCHASER_RESCUE_CHICKEN);
}

void Network_ChickenChaserHandler::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType, model.m_TimeToStart);
}

void Network_ChickenChaserHandler::Start_Game(const BeginMapGameModel& model) {
    // The game time from the server goes to the HUD clock and nowhere else; the end of the game
    // comes as a message of its own.
    m_MapGame->SetGameTime(model.GetModelSettings<ChickenChaserStartModel>().m_GameTime);
}

void Network_ChickenChaserHandler::End_Game(const EndMapGameModel& model) {
    // The results come first because ApplyResults needs the local player and the others still
    // enrolled, and finishing the game can empty that list.
    m_MapGame->ApplyResults(model.GetModelResults<ChickenChaserEndModel>());
    m_MapGame->FinishGame();
}

// Static, so the game can send its report without going through its handler object.
void Network_ChickenChaserHandler::Send_Update_PlayerPosition(
    const UpdatePlayerInfluenceModel& model) {
    NetworkManager::Instance()->SendNetworkMessage(CHICKENCHASER_UPDATE_PLAYER_POSITION, model);
}

void Network_ChickenChaserHandler::Handle_Next_Wave(const NextWaveModel& model) {
    if (const Ref<MapGame_ZQVU_ChickenManager> manager = m_MapGame->GetChickenManager())
        manager->SpawnWave(model);
}

void Network_ChickenChaserHandler::Handle_Destinations(
    const UpdateChickenDestinationsModel& model) {
    if (const Ref<MapGame_ZQVU_ChickenManager> manager = m_MapGame->GetChickenManager())
        manager->UpdateDestinations(model);
}

void Network_ChickenChaserHandler::Handle_Rescue(const RescueChickenModel& model) {
    m_MapGame->ChickenRescued(model);
}

// The coop

void MapGame_ZQVU_ChickenSpawner::OpenDoor() {
    // A chicken that comes out while the door is open does not extend the time. With a duration of
    // 5, one that follows 3 seconds after the first still sees the door close 2 seconds later.
    if (m_isOpen)
        return;
    m_isOpen = true;
    if (m_Animator)
        m_Animator->SetTrigger("Open");
    // Taken once and copied into the delayed call, so both sounds come from the same spot. Without
    // a spawn position the coop's own place serves.
    const Vector3 door = m_InitialSpawnPosition ? m_InitialSpawnPosition->GetObject()->GetPosition()
                                                : GetObject()->GetPosition();
    Hub::AudioManager::Play(m_DoorOpenSFX, door);
    CallLater(m_OpenDuration, {this, [this, door] {
                                   Hub::AudioManager::Play(m_DoorCloseSFX, door);
                                   if (m_Animator)
                                       m_Animator->SetTrigger("Close");
                                   m_isOpen = false;
                               }});
}

// The pen

void MapGame_ChickenRescueZone::OnStart() {
    // The wander area is looked up on the pen's own object; without one, GetRandomPoint gives the
    // pen's position each time.
    m_RescueWanderRadius = GetObject()->GetComponent<PointInRadius>();
    if (m_VisualIndicator)
        m_VisualIndicator->SetActive(m_isActive);
}

void MapGame_ChickenRescueZone::StartGame() {
    m_isActive = true;
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        m_MapGame = manager->GetCurrentMapGame();
    if (m_VisualIndicator)
        m_VisualIndicator->SetActive(true);
}

void MapGame_ChickenRescueZone::EndGame() {
    if (m_VisualIndicator)
        m_VisualIndicator->SetActive(false);
    m_isActive = false;
}

Vector3 MapGame_ChickenRescueZone::GetRandomPoint() const {
    return m_RescueWanderRadius ? m_RescueWanderRadius->GetRandomPointInArea()
                                : GetObject()->GetPosition();
}

// Influence zones

void MapGame_ZQVU_ChickenInfluenceZone::OnOverlapBegin(Ref<Collider> other) {
    const Ref<MapGame_ZQVU_Chicken> chicken =
        other ? other->GetObject()->GetComponentInParent<MapGame_ZQVU_Chicken>() : nullptr;
    // A chicken may touch the zone with more than one collider, so the zone is listed once at
    // most.
    if (chicken && std::ranges::count(chicken->InfluenceZones(), Ref{this}) == 0)
        chicken->InfluenceZones().push_back(this);
}

void MapGame_ZQVU_ChickenInfluenceZone::OnOverlapEnd(Ref<Collider> other) {
    const Ref<MapGame_ZQVU_Chicken> chicken =
        other ? other->GetObject()->GetComponentInParent<MapGame_ZQVU_Chicken>() : nullptr;
    if (chicken)
        std::erase(chicken->InfluenceZones(), Ref{this});
}

// The chicken

void MapGame_ZQVU_Chicken::Initialise(const ChickenAgentDataModel& model,
                                      Ref<MapGame_ZQVU_ChickenManager> manager) {
    // Has to run right after the chicken is made, as the id is what later moves and rescues are
    // matched by. The destination comes with the model, so the chicken can walk before the first
    // update arrives.
    m_Id = model.m_ObjectID;
    m_ActiveTimer = model.m_ActivateTimer;
    m_SpawnIndex = model.m_SpawnIndex;
    m_Manager = manager;
    GetObject()->SetPosition(Ground(model.m_CurrentPosition));
    m_CurrentDestination = Ground(model.m_Destination);
    DrawIdleInterval();
    // A chicken with time left on its timer exists but is not drawn; OnFrame shows it when the
    // timer runs out.
    if (m_ActiveTimer > 0 && m_Renderer)
        m_Renderer->SetEnabled(false);
}

void MapGame_ZQVU_Chicken::DrawIdleInterval() {
    m_IdleSFXTimer = Random::Range(m_MinPeriodBetweenIdleSFX, m_MaxPeriodBetweenIdleSFX);
}

void MapGame_ZQVU_Chicken::SetDestination(Vector3 destination) {
    // After the rescue the chicken picks its own places in the pen, and a late update from the
    // server must not call it back out.
    if (!IsRescued_)
        m_CurrentDestination = destination;
}

void MapGame_ZQVU_Chicken::Rescue() {
    // The destination is left as it is, so the chicken first finishes its walk; on arrival OnFrame
    // sends it to a point in the pen.
    IsRescued_ = true;
    Hub::AudioManager::Play(m_RescuedSFX, GetObject()->GetPosition());
    ShowFleeEffect(false);
}

void MapGame_ZQVU_Chicken::ShowFleeEffect(bool shown) {
    if (m_FleeEffect)
        m_FleeEffect->SetActive(shown);
}

void MapGame_ZQVU_Chicken::OnFrame() {
    const float frame = Time::Delta();
    // A waiting chicken skips all that follows, including movement and idle sounds. In the frame
    // where the timer reaches zero the coop opens, the chicken is shown and it starts to walk at
    // once.
    if (m_ActiveTimer > 0) {
        m_ActiveTimer -= frame;
        if (m_ActiveTimer > 0)
            return;
        // The coop whose index the server named; an index that is not there opens nothing.
        if (m_Manager) {
            if (const Ref<MapGame_ZQVU_ChickenSpawner> coop = m_Manager->GetSpawner(m_SpawnIndex))
                coop->OpenDoor();
        }
        if (m_Renderer)
            m_Renderer->SetEnabled(true);
    }
    const Vector3 position = GetObject()->GetPosition();
    if (position != m_CurrentDestination) {
        const Vector3 toGo = m_CurrentDestination - position;
        // At 2 units a second, a frame of 0.02 seconds gives a step of 0.04. When less than that
        // is left the chicken is put on the destination itself, so it does not overshoot and swing
        // back and forth.
        const float step = Speed * frame;
        if (toGo.Length() < step)
            GetObject()->SetPosition(m_CurrentDestination);
        else
            GetObject()->SetPosition(position + toGo.Normalized() * step);
        GetObject()->LookAt(m_CurrentDestination);
        if (m_Animator)
            m_Animator->SetFloat("Speed", 1);
    } else if (m_Animator) {
        m_Animator->SetFloat("Speed", 0);
    }
    // The position is read again because the chicken may just have moved. Within 0.1 of its goal a
    // rescued chicken draws a new point in the pen, which keeps it wandering without any message.
    if (IsRescued_ && Vector3::Distance(GetObject()->GetPosition(), m_CurrentDestination) < 0.1f &&
        m_Manager) {
        if (const Ref<MapGame_ChickenRescueZone> pen = m_Manager->GetRescueZone())
            m_CurrentDestination = pen->GetRandomPoint();
    }
    m_IdleSFXTimer -= frame;
    // The timer is drawn afresh for rescued chickens too, though they stay silent.
    if (m_IdleSFXTimer < 0) {
        if (!IsRescued_)
            Hub::AudioManager::Play(m_IdleSFX, GetObject()->GetPosition());
        DrawIdleInterval();
    }
}

void MapGame_ZQVU_Chicken::OnOverlapBegin(Ref<Collider> other) {
    const Ref<IslandPlayer> player = MapGameSteps::PlayerOf(other);
    // A player with several colliders counts once, so the flee sound is not repeated for each of
    // them.
    if (!player || std::ranges::count(m_InfluencingPlayers, player) > 0)
        return;
    m_InfluencingPlayers.push_back(player);
    Hub::AudioManager::Play(m_FleeSFX, GetObject()->GetPosition());
    // A chicken still hidden in its coop, or already in the pen, shows no flee effect.
    if (!IsRescued_ && (!m_Renderer || m_Renderer->IsEnabled()))
        ShowFleeEffect(true);
}

void MapGame_ZQVU_Chicken::OnOverlapEnd(Ref<Collider> other) {
    const Ref<IslandPlayer> player = MapGameSteps::PlayerOf(other);
    if (!player)
        return;
    std::erase(m_InfluencingPlayers, player);
    // The effect lasts until the last of the nearby players has gone. With two players close by,
    // the first one leaving changes nothing.
    if (m_InfluencingPlayers.empty())
        ShowFleeEffect(false);
}

// The manager

void MapGame_ZQVU_ChickenManager::SpawnWave(const NextWaveModel& wave) {
    for (const ChickenAgentDataModel& model : wave.m_Chickens) {
        if (!m_ChickenTemplate)
            break;
        const Ref<SceneObject> copy = Instantiate(
            m_ChickenTemplate, Ground(model.m_CurrentPosition), Quaternion::Identity, GetObject());
        const Ref<MapGame_ZQVU_Chicken> chicken = copy->GetComponent<MapGame_ZQVU_Chicken>();
        // A template without the chicken component adds nothing to the list or the counts.
        if (!chicken)
            continue;
        m_ChickenList.push_back(chicken);
        chicken->Initialise(model, this);
        // The total follows the number made so far, across waves: two waves of 4 give 8. Until the
        // first chicken it holds its starting value, and EndGame does not reset it, so the next
        // game's first chicken sets it back to 1.
        m_TotalChickens = m_ChickensSpawned + 1;
        ++m_ChickensSpawned;
    }
}

void MapGame_ZQVU_ChickenManager::UpdateDestinations(const UpdateChickenDestinationsModel& model) {
    for (const ChickenMoveModel& move : model.m_Updates) {
        // An id that no chicken has is passed over without effect.
        for (const Ref<MapGame_ZQVU_Chicken>& chicken : m_ChickenList) {
            if (chicken && chicken->GetId() == move.m_ID && !chicken->IsRescued())
                chicken->SetDestination(Ground(move.m_Destination));
        }
    }
}

bool MapGame_ZQVU_ChickenManager::RescueChicken(uint32_t id) {
    const auto chicken = std::ranges::find_if(
        m_ChickenList, [&](const auto& chicken) { return chicken && chicken->GetId() == id; });
    // An unknown id leaves the count alone, so the share of rescued chickens is not changed by a
    // message for a chicken that this client never made.
    if (chicken == m_ChickenList.end())
        return false;
    (*chicken)->Rescue();
    ++m_NumChickensRescued;
    return true;
}

Ref<MapGame_ZQVU_ChickenSpawner> MapGame_ZQVU_ChickenManager::GetSpawner(int index) const {
    // The index comes from a server message, so both ends are checked; with 3 coops, -1 and 3 both
    // give none.
    return index >= 0 && index < int(m_Spawners.size()) ? m_Spawners[index] : nullptr;
}

// The list is emptied at once while the objects live on for the short delay, so messages in that
// time no longer find them. A second call meets an empty list and destroys nothing twice.
void MapGame_ZQVU_ChickenManager::EndGame() {
    m_NumChickensRescued = 0;
    m_ChickensSpawned = 0;
    for (const Ref<MapGame_ZQVU_Chicken>& chicken : m_ChickenList) {
        if (chicken)
            Destroy(chicken->GetObject(), RemoveDelay);
    }
    m_ChickenList.clear();
}

// The HUD

void MapGame_UI_ChickenChaser::StartGame() {
    m_isPlaying = true;
    m_isPregame = false;
    ShowUIIfEnrolled();
    GetObject()->SetActive(true);
    // Fetched anew at each start, and OnFrame writes no count while it is null.
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        m_MapGame = manager->GetCurrentMapGame().As<MapGame_ZQVU_ChickenChaser>();
}

void MapGame_UI_ChickenChaser::EndGame() {
    m_isPlaying = false;
    HideAllUI();
}

void MapGame_UI_ChickenChaser::OnFrame() {
    MapGame_UI_Base::OnFrame();
    if (!m_isPlaying || !m_MapGame || !m_ChickensSavedText)
        return;
    if (const Ref<MapGame_ZQVU_ChickenManager> chickens = m_MapGame->GetChickenManager()) {
        const int total = chickens->TotalChickens();
        // ChickensRemaining returns the rescued count, so the sum comes back to that number. With
        // 12 chickens and 5 rescued it is 12 - (12 - 5) = 5, shown as "5/12".
        m_ChickensSavedText->SetText(
            fmt::format("{}/{}", total - (total - chickens->ChickensRemaining()), total));
    }
}

// The game

void MapGame_ZQVU_ChickenChaser::OnStart() {
    MapGameBase::OnStart();
    // Made here rather than in the constructor, so messages are taken from the moment the game
    // starts up in the scene until OnDestroy.
    m_NetworkHandler = std::make_unique<Network_ChickenChaserHandler>(this);
}

void MapGame_ZQVU_ChickenChaser::OnDestroy() {
    MapGameBase::OnDestroy();
    if (m_NetworkHandler)
        m_NetworkHandler->ClearMessages();
}

float MapGame_ZQVU_ChickenChaser::Performance() const {
    // The total is the divisor, so zero is caught first. With 3 of 12 rescued the result is 0.25.
    if (!m_ChickenManager || m_ChickenManager->TotalChickens() == 0)
        return 0;
    return float(m_ChickenManager->ChickensRescued()) / float(m_ChickenManager->TotalChickens());
}

void MapGame_ZQVU_ChickenChaser::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        // The clock first counts down to the start; SetGameTime replaces it with the length of the
        // game when the server's start message arrives.
        m_UI->SetTimer(TimeUntilStart());
    }
}

void MapGame_ZQVU_ChickenChaser::DoStartGame() {
    MapGameBase::DoStartGame();
    if (m_OOBVolume)
        m_OOBVolume->StartGame();
    if (m_RescueZone)
        m_RescueZone->StartGame();
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (const Ref<NavAgent> agent = player ? player->GetNavAgent() : nullptr) {
            // The old speed is read before the new one is set, because CleanupMapGame puts it back
            // from this field.
            m_DefaultPlayerMoveSpeed = agent->GetSpeed();
            player->SetSpeed(m_PlayerMoveSpeed);
        }
    }
    // What comes before this also runs for an onlooker, who sees the pen and the other players'
    // speed; the cinematic and the HUD are for participants.
    if (!IsLocalPlayerEnrolled())
        return;
    BeginStartCinematic();
    if (m_UI)
        m_UI->StartGame();
}

void MapGame_ZQVU_ChickenChaser::SetGameTime(float seconds) {
    if (m_UI)
        m_UI->SetTimer(seconds);
}

void MapGame_ZQVU_ChickenChaser::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    // Players are handed to their starting places once the cinematic is over, not when the game
    // starts.
    if (m_PlayerStarts)
        m_PlayerStarts->StartGame(m_EnrolledPlayers);
}

void MapGame_ZQVU_ChickenChaser::OnFrame() {
    MapGameBase::OnFrame();
    // The timer belongs to this game and is handed to the base's check, which yields a place when
    // a report is due. An interval of 0.2 means about five reports a second.
    if (const std::optional<Vector2> place = PlaceReportDue(m_UpdateTimer, UPDATE_INTERVAL))
        Network_ChickenChaserHandler::Send_Update_PlayerPosition(
            {IslandManager::LocalPlayer()->GetOwnerID(), *place});
}

void MapGame_ZQVU_ChickenChaser::ChickenRescued(const RescueChickenModel& model) {
    // Trophy progress is for an enrolled local player named in the message, but the chicken goes
    // to the pen on every client that gets it.
    if (const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled()) {
        for (const uint32_t player : model.m_PlayerGainsId) {
            if (player == local->GetOwnerID()) {
                Log::Info("Adding Score");
                Hub::TrophyProgress::Add(ChickensTrophy);
            }
        }
    }
    if (m_ChickenManager)
        m_ChickenManager->RescueChicken(model.m_ChickenId);
}

void MapGame_ZQVU_ChickenChaser::ApplyResults(const ChickenChaserEndModel& results) {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    // An onlooker gets no leaderboard.
    if (!local)
        return;
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    std::vector<LeaderboardEntry> entries;
    int localCount = 0;
    for (const ChickenChaserResults& result : results.m_PlayerResults) {
        Ref<IslandPlayer> player =
            players ? players->GetIslandPlayerByOwnerID(result.m_PlayerId) : nullptr;
        if (!player) {
            // A player the session no longer finds may still be held in the enrolled list, so the
            // name can come from there. A result that matches neither is left out of the board.
            const auto enrolled = std::ranges::find_if(m_EnrolledPlayers, [&](const auto& one) {
                return one && one->GetOwnerID() == result.m_PlayerId;
            });
            if (enrolled != m_EnrolledPlayers.end())
                player = *enrolled;
        }
        if (!player)
            continue;
        // The count is given twice, as text to show and as a number.
        entries.push_back({player->m_PlayerName, std::to_string(result.m_RescuedCount),
                           float(result.m_RescuedCount)});
        if (player == local)
            localCount = result.m_RescuedCount;
    }
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries),
        {fmt::format("<b>Chickens Herded:</b> {}", localCount),
         fmt::format("<b>Total Chickens Herded:</b> {}", results.m_ChickensRescued)});
}

void MapGame_ZQVU_ChickenChaser::FinishGame() {
    // Asked before the game is ended, because the clean-up can empty the list this answer depends
    // on.
    const bool onlooker = !IsLocalPlayerEnrolled();
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
    // Every client made the chickens, but the base cleans up only after a participant.
    if (onlooker && m_ChickenManager)
        m_ChickenManager->EndGame();
}

ChickenRewardData
MapGame_ZQVU_ChickenChaser::ChooseReward(const std::vector<ChickenRewardData>& table,
                                         float fraction) {
    return ChooseRewardTier(table, fraction);
}

ChickenRewardData MapGame_ZQVU_ChickenChaser::ChosenReward() const {
    // Worked out afresh on each call from the manager's counts. After the manager's EndGame the
    // rescued count is 0, so the reward has to be read before that.
    return ChooseReward(m_RewardDataList, Performance());
}

int MapGame_ZQVU_ChickenChaser::GetTokensEarnt() const {
    return ChosenReward().TokenReward;
}

int MapGame_ZQVU_ChickenChaser::GetExperienceEarnt() const {
    return ChosenReward().XPReward;
}

void MapGame_ZQVU_ChickenChaser::CleanupMapGame() {
    // The base empties the list of players, whose speed is then put back.
    const std::vector<Ref<IslandPlayer>> players = m_EnrolledPlayers;
    // Noted before the base cleans up for the same reason as the list, so that the HUD is still
    // closed for a participant.
    const bool wasEnrolled = IsLocalPlayerEnrolled();
    MapGameBase::CleanupMapGame();
    if (m_OOBVolume) {
        // Players are moved while the volume is still running, before it is told that the game is
        // over.
        m_OOBVolume->MovePlayers();
        m_OOBVolume->EndGame();
    }
    if (m_ChickenManager)
        m_ChickenManager->EndGame();
    if (m_RescueZone)
        m_RescueZone->EndGame();
    for (const Ref<IslandPlayer>& player : players) {
        if (player)
            player->SetSpeed(m_DefaultPlayerMoveSpeed);
    }
    if (wasEnrolled && m_UI)
        m_UI->EndGame();
}

void MapGame_ZQVU_ChickenChaser::ShowBubble(const Ref<Text>& text, const std::string& message) {
    if (!text)
        return;
    SetBubble(text, true);
    text->SetText(message);
}

void MapGame_ZQVU_ChickenChaser::Announce(const std::string& message) {
    // The two bubbles split by state: the speech bubble serves before and after play, the other
    // one during it.
    if (m_GameState != MapGameState::PLAYING)
        ShowBubble(m_SpeechBubble, message);
    else
        ShowBubble(m_AlternativeAnnouncement, message);
}

void MapGame_ZQVU_ChickenChaser::HideAnnouncement() {
    // Both are hidden whatever the state, since the game may have moved on to or out of PLAYING
    // after the message was shown.
    SetBubble(m_SpeechBubble, false);
    SetBubble(m_AlternativeAnnouncement, false);
}

}
