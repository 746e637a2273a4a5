/*
 * Runs a client's side of a map game in which players gather gems into a tail that follows them,
 * lose the tail when they crash, and give up a gem to dash. The server's messages arrive through
 * Network_GemHuntHandler and end in the Apply methods, which change the field. Local touches and
 * dashes start in OnGemTouched and Dash, which change some state at once and tell the server. A
 * gem is named by its index in m_Gems, so clients must create gems in the same order from the same
 * seed. A gem's Owner and the tails in m_PlayerData describe the same fact and have to change
 * together.
 */
#include "world/map_games/gem_hunt/gem_hunt_game.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/gem_hunt/gem_hunt_gem.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/session/spawn_beacon.h"

#include <numbers>

LUM_DESCRIBE(World::MapGame_SKRL_PlayerCollider, Engine::Behaviour, Fields(m_MapGame))
LUM_DESCRIBE(World::MapGame_SKRL_UI, World::MapGame_UI_Base, Fields(m_MapGame))
LUM_DESCRIBE(World::MapGame_SKRL_GemHunt, World::MapGameBase,
             Fields(m_PlayerCollider, m_GemTemplate, m_GemParent, m_Canvas, m_SharkText,
                    m_DashButton, m_TimerText, m_GemText, m_GemSpawnRadius, m_GemSpawnWeighting,
                    m_PlayerSpawnRadius, m_GameDuration, m_CountdownTime, m_UnownedGemMaterial,
                    m_EnemyGemMaterial, m_FriendlyGemMaterial, m_Crown, m_ImmunityFX, m_UI,
                    m_GemCollected, m_Dazed, m_GemScatter, m_Dash),
             Methods(Dash))

namespace World {

using namespace NetworkMessages_ScavengerHunt;

namespace {

constexpr const char* GemHuntArea = "GemHunt";
constexpr const char* NoBumpsTrophy = "SKRL_SCAV_NO_BUMPS";
constexpr const char* LotsOfGemsTrophy = "SKRL_LOTSA_GEMS";
constexpr float CrownHeight = 1.5f;
// Shared by the respawn, the loss of control and the wait before the immunity effect. It is part
// of ImmunityTime, so the effect is visible for 5 - 1.5 = 3.5 seconds.
constexpr float RespawnDelay = 1.5f;
constexpr float ImmunityTime = 5;
constexpr float ScatterRadius = 4;
constexpr float ScatterGlide = 0.5f;
constexpr float DashTime = 0.4f;
// Together with DashTime this gives a dash of about 0.4 * 5 = 2 units.
constexpr float DashSpeed = 5;
constexpr float DashRayLength = 999;

// Network positions are pairs of x and z, so the pair's y becomes the world's z.
Vector3 Flat(Vector2 point, float height) {
    return {point.x, height, point.y};
}

}

// The HUD

void MapGame_SKRL_UI::StartGame() {
    MapGame_UI_Base::StartGame();
    if (const Ref<MapGameManager> manager = MapGameManager::Instance()) {
        // If the running game is of another kind, the reference set before is kept.
        if (const auto game = manager->GetCurrentMapGame().As<MapGame_SKRL_GemHunt>())
            m_MapGame = game;
    }
}

void MapGame_SKRL_UI::EndGame() {
    m_isPlaying = false;
    HideAllUI();
}

// The network side

Network_GemHuntHandler::Network_GemHuntHandler(Ref<MapGame_SKRL_GemHunt> mapGame)
    : m_MapGame(mapGame) {
    // Messages whose model a game method takes as it is go straight to the game; the others pass
    // through a method here that unpacks the fields. The handlers point at the game and at this
    // object, so ClearMessages has to run before either is gone.
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(SCAVENGERHUNT_INIT_GEMS, m_MapGame.Get(),
                              &MapGame_SKRL_GemHunt::InitGems);
    inbound.AddMessageHandler(SCAVENGERHUNT_SET_GEM_OWNER, this,
                              &Network_GemHuntHandler::OnGemOwner);
    inbound.AddMessageHandler(SCAVENGERHUNT_DAZE_PLAYER, m_MapGame.Get(),
                              &MapGame_SKRL_GemHunt::ApplyCrash);
    inbound.AddMessageHandler(SCAVENGERHUNT_SPAWN_GEM, m_MapGame.Get(),
                              &MapGame_SKRL_GemHunt::SpawnGem);
    inbound.AddMessageHandler(SCAVENGERHUNT_DASH, this, &Network_GemHuntHandler::OnDash);
    inbound.AddMessageHandler(SCAVENGERHUNT_REMOVE_GEM_OWNER, this,
                              &Network_GemHuntHandler::OnDrop);
    inbound.AddMessageHandler(SCAVENGERHUNT_MOVE_FRAME, m_MapGame.Get(),
                              &MapGame_SKRL_GemHunt::ApplyMoveFrame);
    NetworkMapGameHandler::AddMapGameHandler(GameType, this);
}

void Network_GemHuntHandler::ClearMessages() {
    NetworkMapGameHandler::RemoveMapGameHandler(GameType);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    // This list has to match the registrations in the constructor. A message added there and
    // forgotten here would keep a handler to a destroyed object.
    for (const NetworkMessageBase* message : std::initializer_list<const NetworkMessageBase*>{
             &SCAVENGERHUNT_INIT_GEMS, &SCAVENGERHUNT_SET_GEM_OWNER, &SCAVENGERHUNT_DAZE_PLAYER,
             &SCAVENGERHUNT_SPAWN_GEM, &SCAVENGERHUNT_DASH, &SCAVENGERHUNT_REMOVE_GEM_OWNER,
             &SCAVENGERHUNT_MOVE_FRAME})
        inbound.RemoveMessageHandler(*message);
}

void Network_GemHuntHandler::OnGemOwner(const ScavengerHuntSetGemOwnerModel& model) {
    m_MapGame->ApplyGemOwner(model.m_GemID, model.m_PlayerID);
}

void Network_GemHuntHandler::OnDash(const ScavengerHuntDashModel& model) {
    m_MapGame->ApplyDash(model.m_PlayerID, model.m_Direction);
}

void Network_GemHuntHandler::OnDrop(const ScavengerHuntRemoveGemOwnerModel& model) {
    m_MapGame->ApplyDrop(model.m_GemID, model.m_GemPosition);
}

void Network_GemHuntHandler::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType, model.m_TimeToStart);
}

void Network_GemHuntHandler::Start_Game(const BeginMapGameModel& model) {}

void Network_GemHuntHandler::End_Game(const EndMapGameModel& model) {
    m_MapGame->EndWithResults(model);
}

// The game

void MapGame_SKRL_GemHunt::OnStart() {
    MapGameBase::OnStart();
    // The field, the start places and the clock are the server's too: both read them from one file.
    const MapGameDataFile& data = MapGameDataFile::Get(GameType());
    // Values these fields held before, such as those set through the described fields, are
    // replaced here. Require is used for all four, so each must be in the file.
    m_GemSpawnRadius = data.Require("m_GemSpawnRadius").AsFloat();
    m_PlayerSpawnRadius = data.Require("m_PlayerSpawnRadius").AsFloat();
    m_GameDuration = data.Require("m_GameDuration").AsFloat();
    m_CountdownTime = data.Require("m_CountdownTime").AsFloat();
    // Creating the handler registers it for messages, so the settings above are read first.
    m_NetworkHandler = std::make_unique<Network_GemHuntHandler>(this);
    // A gem answers only the hunter's volume: the ground under it and the gems beside it, which
    // every gliding gem of a tail would otherwise be tested against each frame, pass unnoticed.
    LayerMatrix& layers = Physics3D::Settings().layers;
    const int gems = Layers::FromName("Gem");
    layers.SetIgnored(gems, gems);
    layers.SetIgnored(gems, Layers::FromName("Foreground"));
}

void MapGame_SKRL_GemHunt::OnDestroy() {
    MapGameBase::OnDestroy();
    // Messages could otherwise still be delivered to this game after its destruction.
    if (m_NetworkHandler)
        m_NetworkHandler->ClearMessages();
    if (m_Crown)
        Destroy(m_Crown);
}

void MapGame_SKRL_GemHunt::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
    }
}

void MapGame_SKRL_GemHunt::DoStartGame() {
    MapGameBase::DoStartGame();
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const bool enrolled = IsLocalPlayerEnrolled();
    if (enrolled) {
        if (m_Canvas)
            m_Canvas->SetActive(true);
        m_hasLocalPlayerBeenDazed = false;
    }
    const Vector3 centre = GetObject()->GetPosition();
    const auto count = float(m_EnrolledPlayers.size());
    float angle = 0;
    // Players stand on a circle, evenly spaced in enrolment order and facing the centre. Four
    // players and a radius of 5 give (5, 0), (0, 5), (-5, 0) and (0, -5). With nobody enrolled the
    // loop does not run, so the division by count is not reached.
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (player) {
            player->SetPosition(centre + Vector3{m_PlayerSpawnRadius * std::cos(angle), 0,
                                                 m_PlayerSpawnRadius * std::sin(angle)});
            player->LookAtPosition(centre);
        }
        // A missing player still uses up an angle, so the places of the others do not shift.
        angle += 2 * std::numbers::pi_v<float> / count;
    }
    if (m_PlayerCollider && local)
        m_PlayerCollider->SetPosition(local->GetPosition());
    m_Countdown = true;
    // m_CurrentTime first holds the countdown and later the time left to play. Time the game has
    // already run is taken off: a countdown of 3 with 0.5 gone leaves 2.5, which is also how long
    // the player is held.
    m_CurrentTime = m_CountdownTime - CurrentGameTime();
    if (local)
        local->MakePlayerUncontrollableForDuration(m_CurrentTime, this);
    // EndWithResults registers the player again. Between the two, UpdateLocalDestination reports
    // where the player is heading through its own message.
    if (enrolled && local)
        NetworkBehaviour::Unregister(local);
    if (m_GemText)
        m_GemText->SetText("0");
    if (m_UI)
        m_UI->StartGame();
    UpdateDashButton();
    // These two start afresh here, while m_gemsCollected is set to zero in EndWithResults once the
    // trophy has read it.
    m_LongestTail = 0;
    m_Crashes = 0;
}

void MapGame_SKRL_GemHunt::OnFrame() {
    MapGameBase::OnFrame();
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled())
        return;
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (!local)
        return;
    const float seconds = Time::Delta();
    m_CurrentTime -= seconds;
    // The fraction is cut off and the seconds are padded: 125.7 becomes 125 and shows as 2:05.
    const int whole = int(m_CurrentTime);
    if (m_TimerText)
        m_TimerText->SetText(fmt::format("{}:{:02}", whole / 60, whole % 60));
    if (m_GemText)
        m_GemText->SetText(std::to_string(LocalTailLength()));
    if (m_Countdown) {
        // The countdown replaces the text set above and rounds up, so 2.3 shows as 3 and the last
        // second reads 1 rather than 0.
        if (m_TimerText)
            m_TimerText->SetText(std::to_string(int(std::ceil(m_CurrentTime))));
        if (m_CurrentTime <= 0) {
            // From here the same clock counts down the playing time. Nothing in this method ends
            // the game at zero; that comes with the server's end message.
            m_Countdown = false;
            m_CurrentTime = m_GameDuration;
        }
    } else {
        UpdateLocalDestination();
        // The collecting volume is a separate object, so it has to be moved to the player each
        // frame for gems and other players to touch it.
        if (m_PlayerCollider)
            m_PlayerCollider->SetPosition(local->GetPosition());
        if (Input::WasPressed(Key::Space))
            Dash();
        FollowTails();
    }
    PlaceCrown();
}

// Keeps the local player running without a stop and reports the heading. The caller has checked
// that a local player exists.
void MapGame_SKRL_GemHunt::UpdateLocalDestination() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const Ref<NavAgent> agent = local->GetNavAgent();
    Vector2 destination;
    if (!local->IsUncontrollable() && agent) {
        const Vector3 position = local->GetPosition();
        Vector3 target;
        if (agent->HasPath()) {
            target = agent->GetDestination();
            // A target nearer than one unit is pushed out to one unit in the same direction. One
            // that is 0.4 ahead becomes 1 ahead, so the agent does not arrive and halt.
            if (Vector3::Distance(target, position) < 1) {
                target = position + (target - position).Normalized();
                agent->SetDestination(target);
            }
        } else {
            // Without a path the player runs on in the direction it faces.
            target = position + local->GetForward();
            agent->SetDestination(target);
        }
        destination = {target.x, target.z};
    }
    // Steering happens every frame, but the message waits until SEND_DELAY has passed. The
    // destination is in world x and z, as ApplyMoveFrame reads it; the false marks the entry as a
    // run and not a dash.
    if (m_SendDelay <= 0) {
        NetworkManager::Instance()->SendNetworkMessage(SCAVENGERHUNT_MOVE_FRAME,
                                                       {local->GetOwnerID(), false, destination});
        m_SendDelay = SEND_DELAY;
    } else {
        m_SendDelay -= Time::Delta();
    }
}

// Each tail is a chain: the first gem follows the player's visual root and every later one follows
// the point the gem before it is heading for. The order of record.Gems is therefore the order seen
// on screen.
void MapGame_SKRL_GemHunt::FollowTails() {
    for (const PlayerData& record : m_PlayerData) {
        if (!record.Player || record.Gems.empty())
            continue;
        const Ref<SceneObject> root = record.Player->GetVisualRoot();
        Vector3 target = root ? root->GetPosition() : record.Player->GetPosition();
        bool towardsPlayer = true;
        for (const Ref<MapGame_SKRL_Gem>& gem : record.Gems) {
            // Missing gems leave target and flag untouched, so the first gem still present is the
            // one that follows the player.
            if (!gem)
                continue;
            gem->UpdatePosition(target, towardsPlayer);
            target = gem->TargetLerpPosition();
            towardsPlayer = false;
        }
    }
}

// The field

void MapGame_SKRL_GemHunt::InitGems(const ScavengerHuntInitGemsModel& model) {
    // The old field goes first because gem numbers start at zero again with the new one.
    ClearGemField();
    m_GemRandom.emplace(model.m_Seed);
    for (int made = 0; made < model.m_Count; ++made)
        CreateGem();
}

void MapGame_SKRL_GemHunt::SpawnGem() {
    // One more gem only makes sense on top of a field this client has laid.
    if (m_GemRandom)
        CreateGem();
}

// Picks a place relative to the game's centre. It takes two numbers from the generator, distance
// before angle, and a changed order or count would move every later gem.
Vector2 MapGame_SKRL_GemHunt::RandomGemPosition() {
    const float radius = m_GemSpawnRadius;
    const Vector3 centre = GetObject()->GetPosition();
    const auto u = float(m_GemRandom->NextDouble());
    // Pi cancels out, leaving radius * sqrt(u). The root spreads points evenly over the disc
    // instead of crowding the middle: with radius 10, u = 0.25 gives 5.
    const float distance =
        std::sqrt(radius * radius * std::numbers::pi_v<float> * u / std::numbers::pi_v<float>);
    // The curve turns the share of the radius into a new share, so it can draw gems inward or
    // outward. A straight curve from 0 to 1 keeps the even spread.
    const float weight = m_GemSpawnWeighting.Evaluate(radius > 0 ? distance / radius : 0);
    const float angle = float(m_GemRandom->NextDouble()) * std::numbers::pi_v<float> * 2;
    const Vector3 candidate =
        centre + Vector3{weight * radius * std::cos(angle), 0, weight * radius * std::sin(angle)};
    // The point is moved to the nearest walkable place within 2 units in the gem area; if there is
    // none, the unadjusted point is used.
    const Vector3 point = Navigation::FindNearest(candidate, 2, GemHuntArea).value_or(candidate);
    return {point.x - centre.x, point.z - centre.z};
}

void MapGame_SKRL_GemHunt::CreateGem() {
    // The place is drawn before the template is checked, so the generator advances even when no
    // gem can be made.
    const Vector2 place = RandomGemPosition();
    if (!m_GemTemplate)
        return;
    const Ref<MapGame_SKRL_Gem> gem =
        Instantiate(m_GemTemplate, m_GemParent ? m_GemParent : GetObject());
    // The place is an offset from the game's centre, so m_GemParent has to sit at that centre for
    // the gem to land where it was computed.
    gem->GetObject()->SetLocalPosition({place.x, 0, place.y});
    gem->Game = this;
    gem->SetLook(m_UnownedGemMaterial);
    gem->GetObject()->SetActive(true);
    // The index given here is the gem's number in network messages. Gems are not removed singly
    // from this list, since that would renumber those behind.
    m_Gems.push_back(gem);
}

// Gems, claims and player records go together, because tails and claims refer to the gems
// destroyed here. Clearing the records also discards tail lengths and immunity, so results must be
// read beforehand.
void MapGame_SKRL_GemHunt::ClearGemField() {
    for (const Ref<MapGame_SKRL_Gem>& gem : m_Gems) {
        if (gem)
            Destroy(gem->GetObject());
    }
    m_Gems.clear();
    m_TemporarilyOwnedGems.clear();
    m_PlayerData.clear();
    // An empty generator marks that no field is laid and makes SpawnGem do nothing until the next
    // InitGems.
    m_GemRandom.reset();
    m_Leader.reset();
    if (m_Crown) {
        m_Crown->SetParent(GetObject());
        m_Crown->SetActive(false);
    }
}

// Records

MapGame_SKRL_GemHunt::PlayerData&
MapGame_SKRL_GemHunt::GetPlayerData(const Ref<IslandPlayer>& player) {
    // A player without a record gets an empty one. Calling this inside a loop over m_PlayerData
    // could therefore change the list being walked.
    const auto found = std::ranges::find(m_PlayerData, player, &PlayerData::Player);
    if (found != m_PlayerData.end())
        return *found;
    return m_PlayerData.emplace_back(PlayerData{player});
}

MapGame_SKRL_GemHunt::PlayerData* MapGame_SKRL_GemHunt::FindPlayerData(uint32_t ownerId) {
    const Ref<IslandPlayer> player = FindPlayer(ownerId);
    // The result is null when the player cannot be found; a known player gets a record if there
    // was none.
    return player ? &GetPlayerData(player) : nullptr;
}

Ref<IslandPlayer> MapGame_SKRL_GemHunt::FindPlayer(uint32_t ownerId) const {
    return MapGameSteps::PlayerByOwner(ownerId);
}

// The leader is kept as an owner ID and looked up on each call, so clearing or adding records
// leaves no stale pointer behind.
const MapGame_SKRL_GemHunt::PlayerData* MapGame_SKRL_GemHunt::GetLeader() const {
    if (!m_Leader)
        return nullptr;
    for (const PlayerData& record : m_PlayerData) {
        if (record.Player && record.Player->GetOwnerID() == *m_Leader)
            return &record;
    }
    return nullptr;
}

bool MapGame_SKRL_GemHunt::IsTemporarilyOwned(const Ref<MapGame_SKRL_Gem>& gem) const {
    // A gem is in this list from the moment it is claimed here until the server's answer is
    // applied.
    return std::ranges::count(m_TemporarilyOwnedGems, gem) > 0;
}

int MapGame_SKRL_GemHunt::GemIdOf(const Ref<MapGame_SKRL_Gem>& gem) const {
    const auto found = std::ranges::find(m_Gems, gem);
    // The answer -1 means that the gem is not part of the present field, and callers must not use
    // it as an index.
    return found == m_Gems.end() ? -1 : int(found - m_Gems.begin());
}

int MapGame_SKRL_GemHunt::LocalTailLength() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    // Searches directly instead of through GetPlayerData, so asking for the length adds no record.
    // A player without one has length 0.
    for (const PlayerData& record : m_PlayerData) {
        if (record.Player == local)
            return int(record.Gems.size());
    }
    return 0;
}

// Collecting

void MapGame_SKRL_GemHunt::OnGemTouched(Ref<MapGame_SKRL_Gem> gem, Ref<Collider> other) {
    // Gems report whatever touches them, and only the local player's volume counts. Each client
    // thus decides for its own player alone.
    if (!other || !m_PlayerCollider || other->GetObject() != m_PlayerCollider ||
        m_GameState != MapGameState::PLAYING)
        return;
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    // An immune player neither gathers gems nor crashes into them.
    if (!local || GetPlayerData(local).Immune)
        return;
    if (!gem->Owner)
        SetGemOwner(gem, local);
    else
        DazePlayer(local);
}

void MapGame_SKRL_GemHunt::SetGemOwner(Ref<MapGame_SKRL_Gem> gem, Ref<IslandPlayer> player) {
    const int id = GemIdOf(gem);
    if (id < 0 || !player)
        return;
    // The claim is applied before the gem enters the provisional list. In the other order
    // ApplyGemOwner would take this first call for the server's answer and strike the claim off at
    // once.
    ApplyGemOwner(id, player->GetOwnerID());
    PlaySound(m_GemCollected);
    m_TemporarilyOwnedGems.push_back(gem);
    if (player == IslandManager::LocalPlayer())
        ++m_gemsCollected;
    NetworkManager::Instance()->SendNetworkMessage(SCAVENGERHUNT_SET_GEM_OWNER,
                                                   {id, player->GetOwnerID()});
}

// Serves both the local claim and the server's word. For a provisional gem the server decides: if
// this client claimed gem 7 and the server names another player, the gem leaves the local tail and
// joins that player's. Once confirmed, a gem changes hands only after it was dropped or scattered.
void MapGame_SKRL_GemHunt::ApplyGemOwner(int gemId, uint32_t ownerId) {
    if (!IsLocalPlayerEnrolled() || m_GameState == MapGameState::ENDED || gemId < 0 ||
        gemId >= int(m_Gems.size()))
        return;
    const Ref<MapGame_SKRL_Gem> gem = m_Gems[size_t(gemId)];
    const Ref<IslandPlayer> player = FindPlayer(ownerId);
    if (!gem || !player)
        return;
    const bool provisional = IsTemporarilyOwned(gem);
    // A gem in a tail cannot be claimed; only the server's answer to a claim moves it.
    if (gem->Owner && !provisional)
        return;
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    gem->SetLook(player == local ? m_FriendlyGemMaterial : m_EnemyGemMaterial);
    if (provisional) {
        // A crash or drop may have taken the owner away while the claim was waiting, and then
        // there is no tail to remove the gem from.
        if (gem->Owner)
            std::erase(GetPlayerData(gem->Owner).Gems, gem);
        std::erase(m_TemporarilyOwnedGems, gem);
    }
    PlayerData& owner = GetPlayerData(player);
    owner.Gems.push_back(gem);
    gem->Owner = player;
    if (owner.Gems.size() >= 2) {
        // The gem has already been added, so the one before it is at size - 2: the third gem
        // follows index 1. It starts at that gem's place and joins the end of the tail.
        gem->PrecedingGem = owner.Gems[owner.Gems.size() - 2];
        if (gem->PrecedingGem)
            gem->GetObject()->SetPosition(gem->PrecedingGem->GetObject()->GetPosition());
    }
    // This comes after the move, so that following starts from the new place.
    gem->ResetLerpTarget();
    if (provisional)
        return;
    UpdateDashButton();
    ChooseLeader();
    if (player == local && int(owner.Gems.size()) > m_LongestTail)
        m_LongestTail = int(owner.Gems.size());
}

// The crown and the dash button

void MapGame_SKRL_GemHunt::ChooseLeader() {
    if (m_PlayerData.empty())
        return;
    const PlayerData* leader = &m_PlayerData.front();
    for (const PlayerData& record : m_PlayerData) {
        // Only a longer tail takes the lead, so with lengths 3, 5 and 5 the second record wins.
        // When all tails are empty the first record leads.
        if (record.Gems.size() > leader->Gems.size())
            leader = &record;
    }
    m_Leader = leader->Player ? std::optional(leader->Player->GetOwnerID()) : std::nullopt;
    if (m_Crown)
        m_Crown->SetActive(true);
    PlaceCrown();
}

// The crown is set above the leader by position, not by parenting, so OnFrame calls this again
// each frame.
void MapGame_SKRL_GemHunt::PlaceCrown() {
    const PlayerData* leader = GetLeader();
    if (!leader || !m_Crown || !leader->Player)
        return;
    const Ref<SceneObject> root = leader->Player->GetVisualRoot();
    m_Crown->SetPosition((root ? root->GetPosition() : leader->Player->GetPosition()) +
                         Vector3{0, CrownHeight, 0});
}

void MapGame_SKRL_GemHunt::UpdateDashButton() {
    // A dash costs a gem, so the button needs a tail. Gems still waiting for the server count
    // here, though Dash will not spend them.
    if (m_DashButton)
        m_DashButton->SetInteractable(LocalTailLength() > 0);
}

// Dashing

void MapGame_SKRL_GemHunt::Dash() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled() || !local ||
        local->IsUncontrollable())
        return;
    const std::vector<Ref<MapGame_SKRL_Gem>>& tail = GetPlayerData(local).Gems;
    // Searches from the end of the tail for a gem whose ownership is settled, because the server
    // may still give a provisional one to someone else. If all are provisional, there is no dash.
    const auto last = std::ranges::find_if(tail.rbegin(), tail.rend(), [&](const auto& gem) {
        return gem && !IsTemporarilyOwned(gem);
    });
    if (last == tail.rend())
        return;
    // The gem is copied out because ApplyDrop removes it from the tail, after which the iterator
    // must not be used.
    const Ref<MapGame_SKRL_Gem> dropped = *last;
    const Vector3 at = dropped->GetObject()->GetPosition();
    const int id = GemIdOf(dropped);
    ApplyDrop(id, at);
    NetworkManager::Instance()->SendNetworkMessage(SCAVENGERHUNT_REMOVE_GEM_OWNER, {id, at});
    Log::Info("[VYX_NETWORK] Sending Dash Message");
    // Only the drop is applied straight away. The movement starts when the dash comes back and
    // ApplyDash runs.
    NetworkManager::Instance()->SendNetworkMessage(SCAVENGERHUNT_DASH,
                                                   {local->GetOwnerID(), DashDirection(local)});
    PlaySound(m_Dash);
}

// Gives a unit direction on the ground. An active touch outside the UI points the dash at the
// ground under the finger; without one, or when the ray hits nothing, the player dashes straight
// ahead.
Vector2 MapGame_SKRL_GemHunt::DashDirection(const Ref<IslandPlayer>& player) const {
    const Vector3 position = player->GetPosition();
    const std::span<const Touch> touches = Input::GetTouches();
    const Ref<Camera> camera = Camera::Main();
    if (!touches.empty() && !touches.front().IsOver() && camera &&
        !Pointers::IsOverUi(touches.front().fingerId)) {
        const Ray ray = camera->ScreenPointToRay(touches.front().position);
        if (const auto hit =
                Physics3D::Raycast(ray, DashRayLength, QueryFilter(player->GetGroundLayer())))
            return Vector2{hit->point.x - position.x, hit->point.z - position.z}.Normalized();
    }
    const Ref<NavAgent> agent = player->GetNavAgent();
    const Vector3 forward = agent ? agent->GetObject()->GetForward() : player->GetForward();
    return Vector2{forward.x, forward.z}.Normalized();
}

void MapGame_SKRL_GemHunt::ApplyDash(uint32_t playerId, Vector2 direction) {
    if (!IsLocalPlayerEnrolled() || m_GameState == MapGameState::ENDED)
        return;
    const Ref<IslandPlayer> player = FindPlayer(playerId);
    if (!player)
        return;
    if (const Ref<Animator> animator = player->GetAnimator())
        animator->SetTrigger("Dash");
    StartRoutine(DashRoutine(player, direction));
}

Routine MapGame_SKRL_GemHunt::DashRoutine(Ref<IslandPlayer> player, Vector2 direction) {
    float elapsed = 0;
    // The player is tested again after each wait because it may leave during the dash. At 0.02
    // seconds a frame, each step is 0.1 units and about 20 steps make up the dash.
    while (elapsed < DashTime && player) {
        const float seconds = Time::Delta();
        const Vector3 step = Vector3{direction.x, 0, direction.y} * (seconds * DashSpeed);
        player->GetObject()->MoveBy(step);
        // The destination is shifted by the same step, otherwise the agent would steer back
        // towards the old one.
        if (const Ref<NavAgent> agent = player->GetNavAgent(); agent && agent->HasPath())
            agent->SetDestination(agent->GetDestination() + step);
        elapsed += seconds;
        co_await NextFrame();
    }
}

void MapGame_SKRL_GemHunt::ApplyDrop(int gemId, Vector3 position) {
    if (!IsLocalPlayerEnrolled() || m_GameState == MapGameState::ENDED || gemId < 0 ||
        gemId >= int(m_Gems.size()) || !m_Gems[size_t(gemId)])
        return;
    const Ref<MapGame_SKRL_Gem> gem = m_Gems[size_t(gemId)];
    // A drop that was already applied finds no owner and ends here, so repeating it changes
    // nothing.
    if (!gem->Owner) {
        Log::Error("Gem Owner is null");
        return;
    }
    // Takes the former owner out and clears the field in one step, since the owner is still needed
    // to find the tail.
    const Ref<IslandPlayer> former = std::exchange(gem->Owner, nullptr);
    std::erase(GetPlayerData(former).Gems, gem);
    gem->PrecedingGem = nullptr;
    gem->GetObject()->SetPosition(position);
    gem->ResetLerpTarget();
    gem->SetLook(m_UnownedGemMaterial);
    if (former == IslandManager::LocalPlayer())
        UpdateDashButton();
    // Losing a gem can cost the former owner the lead, whichever player that was.
    ChooseLeader();
}

// Crashing

void MapGame_SKRL_GemHunt::DazePlayer(Ref<IslandPlayer> player) {
    // Reports a crash of the local player, which both callers pass. The tail stays as it is until
    // the server's message reaches ApplyCrash.
    if (!player || GetPlayerData(player).Immune)
        return;
    // Immunity is set before the answer arrives, so further touches in the meantime do not report
    // the same crash again. ImmunityRoutine lifts it later.
    GetPlayerData(player).Immune = true;
    m_hasLocalPlayerBeenDazed = true;
    ++m_Crashes;
    PlaySound(m_GemScatter);
    PlaySound(m_Dazed);
    NetworkManager::Instance()->SendNetworkMessage(SCAVENGERHUNT_DAZE_PLAYER);
}

void MapGame_SKRL_GemHunt::OnPlayerBumped(Ref<Collider> other) {
    if (m_GameState != MapGameState::PLAYING || !other)
        return;
    // The collider may belong to a child object, so the player is looked for among its parents
    // too.
    const Ref<IslandPlayer> bumped = other->GetComponentInParent<IslandPlayer>();
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (bumped && local && bumped != local && IsLocalPlayerEnrolled())
        DazePlayer(local);
}

void MapGame_SKRL_GemHunt::ApplyCrash(const ScavengerHuntDazePlayerModel& model) {
    if (!IsLocalPlayerEnrolled() || m_GameState == MapGameState::ENDED)
        return;
    const Ref<IslandPlayer> player = FindPlayer(model.m_PlayerID);
    if (!player)
        return;
    PlayerData& record = GetPlayerData(player);
    // The seed comes with the message and each gem takes two numbers in tail order, so clients
    // with the same tail scatter it to the same places.
    Engine::RandomGenerator scatter(model.m_GemScatterSeed);
    const Vector3 at = player->GetPosition();
    const float height = GetObject()->GetPosition().y;
    for (const Ref<MapGame_SKRL_Gem>& gem : record.Gems) {
        if (!gem)
            continue;
        gem->Owner = nullptr;
        gem->PrecedingGem = nullptr;
        gem->SetLook(m_UnownedGemMaterial);
        const double angle = scatter.NextDouble() * 2 * std::numbers::pi;
        // The root again spreads the gems evenly over the disc: a draw of 0.25 gives 0.5 * 4 = 2
        // units from the player.
        const double radius = std::sqrt(scatter.NextDouble()) * ScatterRadius;
        const Vector3 around{at.x + float(radius * std::cos(angle)), height,
                             at.z + float(radius * std::sin(angle))};
        const Vector3 landing =
            Navigation::FindNearest(around, ScatterRadius, GemHuntArea).value_or(around);
        // The gem is set on the player first and then glides outward, so the tail appears to burst
        // from the point of the crash.
        gem->GetObject()->SetPosition(at);
        gem->ResetLerpTarget();
        gem->StartRoutine(gem->MoveTo(landing, ScatterGlide));
    }
    // The tail is emptied after the loop, because removing gems one by one would disturb the list
    // being walked.
    record.Gems.clear();
    if (const Ref<Animator> animator = player->GetAnimator())
        animator->SetTrigger("Crash");
    StartRoutine(ImmunityRoutine(model.m_PlayerID, ImmunityTime, RespawnDelay));
    const Vector3 centre = GetObject()->GetPosition();
    // The message gives the spawn position relative to the game's centre, with z in the pair's y.
    StartRoutine(RespawnRoutine(
        player,
        {centre.x + model.m_PlayerSpawnPosition.x, centre.z + model.m_PlayerSpawnPosition.y},
        RespawnDelay));
    player->MakePlayerUncontrollableForDuration(RespawnDelay, this);
    // Making the present place the destination stops the agent from carrying on along its old
    // path.
    if (const Ref<NavAgent> agent = player->GetNavAgent())
        agent->SetDestination(player->GetPosition());
    UpdateDashButton();
    ChooseLeader();
}

Routine MapGame_SKRL_GemHunt::ImmunityRoutine(uint32_t ownerId, float duration, float effectDelay) {
    // This marks the record on every client that handles the crash, whereas DazePlayer marked it
    // only where the crash was reported.
    if (PlayerData* record = FindPlayerData(ownerId))
        record->Immune = true;
    co_await Seconds(effectDelay);
    // Player and record are looked up anew after the wait, since the player may have left and
    // ClearGemField may have thrown the records away.
    const Ref<IslandPlayer> player = FindPlayer(ownerId);
    if (!player) {
        if (PlayerData* record = FindPlayerData(ownerId))
            record->Immune = false;
        co_return;
    }
    const auto root = [&] {
        return player->GetVisualRoot() ? player->GetVisualRoot() : player->GetObject();
    };
    Ref<SceneObject> effect;
    if (m_ImmunityFX) {
        effect = Instantiate(m_ImmunityFX);
        effect->SetPosition(root()->GetPosition());
        effect->SetRotation(m_ImmunityFX->GetRotation());
        effect->SetActive(true);
    }
    // The wait before the effect counts towards the whole duration, so it is subtracted. The end
    // of the game cuts the loop short, and the effect is still destroyed below.
    for (float left = duration - effectDelay;
         left > 0 && player && m_GameState != MapGameState::ENDED; left -= Time::Delta()) {
        if (effect)
            effect->SetPosition(root()->GetPosition());
        co_await NextFrame();
    }
    if (effect)
        Destroy(effect);
    if (PlayerData* record = player ? &GetPlayerData(player) : nullptr)
        record->Immune = false;
}

Routine MapGame_SKRL_GemHunt::RespawnRoutine(Ref<IslandPlayer> player, Vector2 position,
                                             float delay) {
    co_await Seconds(delay);
    // Only x and z come from the server; the height is the one the player has when the delay is
    // over.
    if (player)
        player->SetPosition({position.x, player->GetPosition().y, position.y});
}

// Running

void MapGame_SKRL_GemHunt::ApplyMoveFrame(const GameMovementFrameModel& model) {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    for (const PlayerMovementFrameModel& move : model.m_PlayerMoves) {
        const Ref<IslandPlayer> player = FindPlayer(move.m_PlayerId);
        if (!player)
            continue;
        if (move.m_Dash) {
            Log::Info("[VYX_NETWORK] Do dash");
            // In a dash entry m_Destination holds a direction, not a place.
            ApplyDash(move.m_PlayerId, move.m_Destination);
        } else if (player != local) {
            if (const Ref<NavAgent> agent = player->GetNavAgent())
                agent->SetDestination(Flat(move.m_Destination, player->GetPosition().y));
        }
    }
}

// The end

void MapGame_SKRL_GemHunt::EndWithResults(const EndMapGameModel& model) {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const bool enrolled = IsLocalPlayerEnrolled();
    if (enrolled && local) {
        NetworkBehaviour::Register(local);
        if (!m_hasLocalPlayerBeenDazed)
            Hub::TrophyProgress::Set(NoBumpsTrophy, 1);
        // The trophy counts the gems claimed during the game, not the final tail, so those lost in
        // crashes still count.
        Hub::TrophyProgress::RaiseTo(LotsOfGemsTrophy, m_gemsCollected);
        m_gemsCollected = 0;
        std::vector<std::pair<Ref<IslandPlayer>, int>> tails;
        for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
            if (player)
                tails.emplace_back(player, int(GetPlayerData(player).Gems.size()));
        }
        // The shortest tail comes first and equal ones keep enrolment order: lengths 4, 1 and 4
        // are listed as 1, 4, 4.
        std::ranges::stable_sort(tails, {}, &std::pair<Ref<IslandPlayer>, int>::second);
        std::vector<LeaderboardEntry> entries;
        for (const auto& [player, length] : tails)
            entries.push_back({player->m_PlayerName, std::to_string(length), float(length)});
        Play_MPG_Leaderboard_UIScreen::Initialize(
            std::move(entries), {fmt::format("<b>Your Final Tail:</b> {}", LocalTailLength()),
                                 fmt::format("<b>Your Longest Tail:</b> {}", m_LongestTail),
                                 fmt::format("<b>Crashes:</b> {}", m_Crashes), ""});
    }
    // The players gather again by the arrival point; a result without a seed still ends the game.
    int32_t seed = 0;
    try {
        seed = model.GetModelResults<IntModel>().m_Value;
    } catch (const WireError& fault) {
        Log::Warning("[MapGame_SKRL_GemHunt] The end carries no seed: {}", fault.what());
    }
    Engine::RandomGenerator placement(seed);
    if (const Ref<SpawnBeacon> beacon = GetMapGameSpawnBeacon()) {
        const Vector3 base = beacon->GetObject()->GetPosition();
        for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
            if (!player)
                continue;
            // The draws are stored in two statements because the order of evaluation inside one
            // expression could differ, and clients must use the numbers alike. Each offset lies
            // within 1.5 units of the beacon: 0.9 gives (0.9 - 0.5) * 3 = 1.2.
            const auto u = float(placement.NextDouble());
            const auto v = float(placement.NextDouble());
            player->SetPosition(base + Vector3{(u - 0.5f) * 3, 0, (v - 0.5f) * 3});
        }
    }
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
    // Onlookers laid the field too, and have no clean-up of their own to take it away.
    if (!enrolled)
        ClearGemField();
}

void MapGame_SKRL_GemHunt::CleanupMapGame() {
    MapGameBase::CleanupMapGame();
    if (m_Canvas)
        m_Canvas->SetActive(false);
    // From here on LocalTailLength is 0, so the rewards below have to be asked for earlier.
    ClearGemField();
    if (m_UI)
        m_UI->EndGame();
}

void MapGame_SKRL_GemHunt::Announce(const std::string& message) {
    if (!m_SharkText)
        return;
    // The text's parent is the bubble around it, so showing and hiding work on the parent.
    if (const Ref<SceneObject> bubble = m_SharkText->GetObject()->GetParent())
        bubble->SetActive(true);
    m_SharkText->SetText(message);
}

void MapGame_SKRL_GemHunt::HideAnnouncement() {
    if (!m_SharkText)
        return;
    if (const Ref<SceneObject> bubble = m_SharkText->GetObject()->GetParent();
        bubble && bubble->IsActive())
        bubble->SetActive(false);
}

int MapGame_SKRL_GemHunt::GetTokensEarnt() const {
    // Multiplying before the integer division matters. A tail of 5 among 8 players gives 40 / 12 =
    // 3 tokens, while 8 / 12 on its own would already be 0.
    return LocalTailLength() * GetNumPlayersEnrolled() / 12;
}

int MapGame_SKRL_GemHunt::GetExperienceEarnt() const {
    // The same product over 6, so 40 gives 6; the remainder is dropped.
    return LocalTailLength() * GetNumPlayersEnrolled() / 6;
}

void MapGame_SKRL_GemHunt::PlaySound(const Ref<Hub::SoundDefinition>& sound) const {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    // A sound that is not set is skipped, so callers need not check.
    if (sound && audio)
        audio->PlaySound(sound);
}

// The local player's volume

void MapGame_SKRL_PlayerCollider::OnOverlapBegin(Ref<Collider> other) {
    if (m_MapGame)
        m_MapGame->OnPlayerBumped(other);
}

}
