/*
 * Runs a round in which slices topple onto six spots, using a queue of five scene objects that
 * moves on with game time. The server's seed fills the queue in InitCheese. Once the cinematic has
 * ended, OnFrame drives RunFall, which tilts slot 2, tests the local player once per slice and
 * calls SpawnSlice to score, shift and refill. A client judges only its own player; crushes found
 * here and those that arrive by message both go through ApplyCrush. The records in m_PlayerData
 * feed the scores, the results and the rewards, so End_Game empties them last.
 */
#include "world/map_games/falling_cheese/falling_cheese.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_PLST_HoleySwiss_Data, Engine::DataAsset,
             Fields(Easy_CheeseSlice, Medium_CheeseSlice, Hard_CheeseSlice))
LUM_DESCRIBE(World::MapGame_PLST_HoleySwiss_UI, World::MapGame_UI_Base,
             Fields(m_MapGame, m_PlayerScoreText, m_PlayerSquashedObject))
LUM_DESCRIBE(World::Mapgame_PLST_HoleySwiss, World::MapGameBase,
             Fields(m_SpeechBubble, m_SpeechText, m_UI, m_PlayerSpawnPoint, m_IndicatorTemplate,
                    m_TotalDuration, m_GameEndTeleportPoint, m_CheeseDropAnimCurve,
                    m_CheeseDropTime, m_EndgameCheeseDropTime, m_DropTimeSpeedCurve,
                    m_CheckCrushTime, m_WarmUpTime, m_CheeseParent, m_HoleReach, m_BottomLeftRef,
                    m_TopLeftRef, m_BottomMiddleRef, m_TopMiddleRef, m_BottomRightRef,
                    m_TopRightRef, m_GameData, m_WaitingSliceMaterial, m_FallingSliceMaterial))

namespace World {

using namespace NetworkMessages_HoleySwissCheese;

namespace {

// Must equal SpotCount: IsCrushedAt indexes a hole code by spot without checking its length.
constexpr size_t CodeLength = 6;
/// Where the slices of the queue wait, in the cheese parent's space: 0 to 2 stand, 2 falls next,
/// 3 has fallen last and 4 before it.
const std::array<Vector3, Mapgame_PLST_HoleySwiss::QueueLength> SlicePositions{
    Vector3{0, 0, -0.2f}, Vector3{0, 0, 0}, Vector3{0, 0, 0.05f}, Vector3{0, 0, 0},
    Vector3{0, -0.1f, 0}};
// RunFall turns the slice in slot 2 from this rotation to Flat; PlaceQueue gives slots 0 to 2 this
// one and slots 3 and 4 the other.
const Quaternion Upright = Quaternion::Euler({-90, 0, 0});
const Quaternion Flat = Quaternion::Identity;
constexpr float MarkerHeight = 0.4f;
/// Squared units.
constexpr float TieTolerance = 1e-4f;
// Seconds between the first mark in ApplyCrush and the second in MarkCrushedAgain.
constexpr float CrushMarkedAgain = 0.5f;
/// The pools by game progress: easy, then medium, then hard.
constexpr float EasyUntil = 0.2f, MediumUntil = 0.5f;

// MoreThan is exclusive, so a score equal to it falls to the next tier: 10 dodges pay 25 tokens
// and 15 experience, 11 pay 50 and 20.
struct RewardTier {
    int MoreThan;
    int Tokens;
    int Experience;
};
/// From the top: the first tier whose floor the score passes pays.
constexpr RewardTier RewardTiers[] = {
    {45, 100, 30}, {31, 75, 25}, {10, 50, 20}, {4, 25, 15}, {-1, 10, 10}};

// True when both codes have a hole at the same spot. "010010" and "010000" share the second spot;
// "010010" and "101000" share none, so a player has to move between those two slices.
bool SharesHole(const std::string& a, const std::string& b) {
    for (size_t spot = 0; spot < CodeLength && spot < a.size() && spot < b.size(); ++spot) {
        if (a[spot] == '1' && b[spot] == '1')
            return true;
    }
    return false;
}

const RewardTier& TierFor(int score) {
    for (const RewardTier& tier : RewardTiers) {
        if (score > tier.MoreThan)
            return tier;
    }
    // Reached only by scores of -1 or less, as the last floor is -1. Scores start at 0 and only go
    // up, so this mainly gives the function a result on each path.
    return RewardTiers[std::size(RewardTiers) - 1];
}

}

// A null slice or a name shorter than six characters reads as solid cheese. Such a code shares no
// hole with another, so GetNextSlice accepts it after anything, and IsCrushedAt finds no safe spot
// under it.
std::string MapGame_PLST_HoleySwiss_Data::HoleCode(const Ref<SceneObject>& slice) {
    if (!slice)
        return std::string(CodeLength, '0');
    const std::string& name = slice->GetName();
    return name.size() < CodeLength ? std::string(CodeLength, '0')
                                    : name.substr(name.size() - CodeLength);
}

// The HUD

void MapGame_PLST_HoleySwiss_UI::StartGame() {
    MapGame_UI_Base::StartGame();
    if (const Ref<MapGameManager> manager = MapGameManager::Instance()) {
        if (const auto game = manager->GetCurrentMapGame().As<Mapgame_PLST_HoleySwiss>())
            m_MapGame = game;
    }
    // Wipes the number left on the HUD by an earlier round.
    UpdateScoreText(0);
}

void MapGame_PLST_HoleySwiss_UI::UpdateScoreText(int score) {
    if (m_PlayerScoreText)
        m_PlayerScoreText->SetText(std::to_string(score));
}

void MapGame_PLST_HoleySwiss_UI::SetPlayerSquashedObjectActive(bool active) {
    if (m_PlayerSquashedObject)
        m_PlayerSquashedObject->SetActive(active);
}

// Set-up

void Mapgame_PLST_HoleySwiss::OnStart() {
    MapGameBase::OnStart();
    // Replaces the default of the member with the round's length from the data file. The HUD timer
    // counts from this value, while difficulty and speed follow m_TotalDuration.
    m_Duration = MapGameDataFile::Get(GameType()).Require("m_Duration").AsFloat();
    for (auto& [id, record] : m_PlayerData)
        record = {};
    m_CurrentWarmupTime = m_WarmUpTime;
}

void Mapgame_PLST_HoleySwiss::OnEnable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(HOLEYSWISSCHEESE_INIT_CHEESE, this,
                              &Mapgame_PLST_HoleySwiss::InitCheese);
    inbound.AddMessageHandler(HOLEYSWISSCHEESE_CRUSH_PLAYER, this,
                              &Mapgame_PLST_HoleySwiss::OnCrushMessage);
    NetworkMapGameHandler::AddMapGameHandler(GameType(), this);
}

void Mapgame_PLST_HoleySwiss::OnDisable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(HOLEYSWISSCHEESE_INIT_CHEESE);
    inbound.RemoveMessageHandler(HOLEYSWISSCHEESE_SPAWN_CHEESE);
    inbound.RemoveMessageHandler(HOLEYSWISSCHEESE_CRUSH_PLAYER);
    NetworkMapGameHandler::RemoveMapGameHandler(GameType());
}

void Mapgame_PLST_HoleySwiss::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType(), model.m_TimeToStart);
}

void Mapgame_PLST_HoleySwiss::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
        // Takes down the notice that CrushLocalPlayer may have put up in the round before.
        m_UI->SetPlayerSquashedObjectActive(false);
    }
}

Ref<IslandPlayer> Mapgame_PLST_HoleySwiss::FindPlayer(uint32_t ownerId) {
    return MapGameSteps::PlayerByOwner(ownerId);
}

// The order is that of the characters in a hole code, top-middle before bottom-middle, which
// differs from the order in which the members are declared. Index n here, character n of a code
// and m_Indicators[n] must mean the same spot, or markers and crushes would disagree with the
// slices.
std::array<Ref<SceneObject>, Mapgame_PLST_HoleySwiss::SpotCount>
Mapgame_PLST_HoleySwiss::Spots() const {
    return {m_BottomLeftRef,   m_TopLeftRef,     m_TopMiddleRef,
            m_BottomMiddleRef, m_BottomRightRef, m_TopRightRef};
}

// The start

void Mapgame_PLST_HoleySwiss::DoStartGame() {
    MapGameBase::DoStartGame();
    if (IsLocalPlayerEnrolled())
        BeginStartCinematic();
}

void Mapgame_PLST_HoleySwiss::Start_Game(const BeginMapGameModel& model) {
    HoleySwissCheeseSettings settings;
    try {
        // If this throws, the settings stay as they were default-made and the round still starts;
        // the size check in the loop below copes with however few positions there are.
        settings = model.GetModelSettings<HoleySwissCheeseSettings>();
    } catch (const WireError& fault) {
        Log::Warning("[PLST_HoleySwissCheese] The start settings cannot be read: {}", fault.what());
    }
    m_Enrolled = model.m_EnrolledPlayers;
    const Vector3 origin =
        m_PlayerSpawnPoint ? m_PlayerSpawnPoint->GetPosition() : GetObject()->GetPosition();
    // The index counts every enrolled id, including those without a player, so a missing player
    // leaves a gap instead of moving the others to different positions.
    for (size_t index = 0; index < m_Enrolled.size(); ++index) {
        const uint32_t id = m_Enrolled[index];
        const Ref<IslandPlayer> player = FindPlayer(id);
        if (!player) {
            Log::Error("[PLST_HoleySwissCheese] Player is null for enrolled player [{}].", id);
            continue;
        }
        // A spawn list too short for everyone leaves the rest where they stand.
        if (index < settings.PlayerSpawnPositions.size()) {
            // The offset lies on the ground plane: its y becomes the world's z. An offset of (1.5,
            // -2) puts the player at the origin plus (1.5, 0, -2).
            const Vector2 offset = settings.PlayerSpawnPositions[index];
            StartRoutine(WarpNextFrame(player, origin + Vector3{offset.x, 0, offset.y}));
        }
        player->HidePlayer(GetObject());
    }
    if (m_UI) {
        m_UI->GetObject()->SetActive(true);
        m_UI->StartGame();
        m_UI->SetTimer(m_Duration);
    }
}

// The parameters are taken by value because the routine outlives the loop in Start_Game that
// starts it; references would dangle after the first wait. The player may also be gone by the next
// frame, hence the test after it.
Routine Mapgame_PLST_HoleySwiss::WarpNextFrame(Ref<IslandPlayer> player, Vector3 position) {
    co_await NextFrame();
    if (!player)
        co_return;
    if (const Ref<NavAgent> agent = player->GetNavAgent())
        agent->Warp(position);
    player->SetPosition(position);
}

void Mapgame_PLST_HoleySwiss::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled())
        return;
    // Undoes the hiding done in Start_Game, except for players already crushed, who stay hidden
    // and without control.
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (!player || GetPlayerData(player->GetOwnerID()).IsCrushed)
            continue;
        player->ShowPlayer(GetObject());
        player->MakePlayerControllable(GetObject());
    }
    ShowMarkersFor(FallingCode());
    if (m_UI)
        m_UI->SetTimer(m_Duration - CurrentGameTime() + CINEMATIC_DURATION);
    // Opens the gate in OnFrame: without it no slice moves.
    m_GameStarted = true;
}

// The queue

Ref<SceneObject> Mapgame_PLST_HoleySwiss::MakeSlice(const Ref<SceneObject>& original) {
    if (!original)
        return nullptr;
    const Ref<SceneObject> parent = m_CheeseParent ? m_CheeseParent : GetObject();
    const Ref<SceneObject> slice = Instantiate(original, parent);
    // The copy's hole code is read from the end of its own name later on, so the name has to end
    // exactly as the original's does.
    slice->SetName(original->GetName());
    slice->SetLocalRotation(Upright);
    slice->SetActive(true);
    return slice;
}

void Mapgame_PLST_HoleySwiss::InitCheese(const IntModel& seed) {
    if (m_GameState != MapGameState::PLAYING || !m_GameData)
        return;
    // A second seed in the same round starts over, so the old copies are destroyed before their
    // slots are reused.
    ClearQueue();
    m_MasterSeed = seed.m_Value;
    m_SlicesSpawned = 0;
    m_Random = Engine::RandomGenerator(m_MasterSeed);
    const std::vector<Ref<SceneObject>>& easy = m_GameData->Easy_CheeseSlice;
    if (easy.empty()) {
        Log::Error("[Mapgame_PLST_HoleySwiss] There are no easy slices");
        return;
    }
    m_ActiveCheeseSlices[0] = MakeSlice(easy[size_t(m_Random.Next(int(easy.size())))]);
    // Each slot is chosen against the one before it, so neighbours avoid sharing a hole. With a
    // master seed of 100, slots 1 to 4 draw with 100, 101, 102 and 103.
    for (size_t slot = 1; slot < QueueLength; ++slot) {
        const std::string before =
            MapGame_PLST_HoleySwiss_Data::HoleCode(m_ActiveCheeseSlices[slot - 1]);
        m_ActiveCheeseSlices[slot] =
            MakeSlice(GetNextSlice(before, m_MasterSeed + m_SlicesSpawned));
        ++m_SlicesSpawned;
    }
    m_LastSpawnedSliceCode = MapGame_PLST_HoleySwiss_Data::HoleCode(m_ActiveCheeseSlices[4]);
    PlaceQueue();
    // The first spawn draws with the master seed plus one, as every client does.
    m_SlicesSpawned = 1;
    // The markers are made once and kept for later rounds, where they are only switched on and
    // off. A spot without a reference gets no marker, and its entry stays null.
    if (!m_HasIndicators && m_IndicatorTemplate) {
        const auto spots = Spots();
        for (size_t spot = 0; spot < SpotCount; ++spot) {
            if (!spots[spot])
                continue;
            m_Indicators[spot] = Instantiate(m_IndicatorTemplate, spots[spot]);
            m_Indicators[spot]->SetLocalPosition({0, MarkerHeight, 0});
        }
        m_HasIndicators = true;
    }
    ShowMarkersFor(std::string(CodeLength, '0'));
    // The first fall begins when cinematic and warm-up are over: with the default warm-up of 3
    // seconds, at 15.36667 seconds of game time.
    m_CheeseDropTimestamp = m_WarmUpTime + CINEMATIC_DURATION;
    m_CurrentCheeseDropTimeMax = m_CheeseDropTime;
}

// Snaps the slices to the resting pose of their slots. It has to run after each shift, since
// rotation and material depend on the slot and not on the slice.
void Mapgame_PLST_HoleySwiss::PlaceQueue() {
    for (size_t slot = 0; slot < QueueLength; ++slot) {
        const Ref<SceneObject>& slice = m_ActiveCheeseSlices[slot];
        if (!slice)
            continue;
        slice->SetLocalPosition(SlicePositions[slot]);
        slice->SetLocalRotation(slot >= 3 ? Flat : Upright);
        const Ref<Material>& look = slot < 2 ? m_WaitingSliceMaterial : m_FallingSliceMaterial;
        if (look) {
            for (const Ref<MeshRenderer>& renderer : slice->GetComponentsInChildren<MeshRenderer>())
                renderer->SetMaterial(look);
        }
    }
}

// Shows a marker at each hole of the code. Callers pass a code of zeros to hide them all.
void Mapgame_PLST_HoleySwiss::ShowMarkersFor(const std::string& code) {
    for (size_t spot = 0; spot < SpotCount; ++spot) {
        if (m_Indicators[spot])
            m_Indicators[spot]->SetActive(spot < code.size() && code[spot] == '1');
    }
}

std::string Mapgame_PLST_HoleySwiss::FallingCode() const {
    return MapGame_PLST_HoleySwiss_Data::HoleCode(m_ActiveCheeseSlices[2]);
}

// With a total of 120 seconds, slices are easy before 24 seconds of game time, medium before 60
// and hard from then on. A total of zero or less counts as the end of the round and gives the hard
// pool. m_GameData must be set.
const std::vector<Ref<SceneObject>>& Mapgame_PLST_HoleySwiss::PoolForNow() const {
    const float progress = m_TotalDuration > 0 ? CurrentGameTime() / m_TotalDuration : 1;
    if (progress < EasyUntil)
        return m_GameData->Easy_CheeseSlice;
    if (progress < MediumUntil)
        return m_GameData->Medium_CheeseSlice;
    return m_GameData->Hard_CheeseSlice;
}

// Clients agree on a pick only if pool, last code and seed are the same for them. The generator is
// seeded afresh for each pick, so the number of earlier draws has no influence.
Ref<SceneObject> Mapgame_PLST_HoleySwiss::GetNextSlice(const std::string& lastCode, int32_t seed) {
    const std::vector<Ref<SceneObject>>& pool = PoolForNow();
    if (pool.empty())
        return nullptr;
    m_Random = Engine::RandomGenerator(seed);
    const size_t first = size_t(m_Random.Next(int(pool.size())));
    // Walks the pool once from the drawn index, wrapping at the end: with five slices and a draw
    // of 3, the order is 3, 4, 0, 1, 2. If each of them shares a hole with the last code, the
    // first of the pool is used anyway.
    for (size_t tried = 0; tried < pool.size(); ++tried) {
        const Ref<SceneObject>& candidate = pool[(first + tried) % pool.size()];
        if (!SharesHole(MapGame_PLST_HoleySwiss_Data::HoleCode(candidate), lastCode))
            return candidate;
    }
    Log::Warning("[Mapgame_PLST_HoleySwiss] Could not find a valid slice for code {}, subbing out "
                 "now",
                 lastCode);
    return pool.front();
}

// The falls

void Mapgame_PLST_HoleySwiss::OnFrame() {
    MapGameBase::OnFrame();
    // Onlookers stop here, so the queue moves and scores count only on the clients of enrolled
    // players.
    if (m_GameState != MapGameState::PLAYING || !m_GameStarted || !IsLocalPlayerEnrolled())
        return;
    if (CurrentGameTime() <= CINEMATIC_DURATION)
        return;
    // This countdown merely holds RunFall back. The position within a fall comes from game time
    // and m_CheeseDropTimestamp, so frame lengths do not shift the schedule.
    if (m_CurrentWarmupTime > 0) {
        m_CurrentWarmupTime -= Time::Delta();
        return;
    }
    RunFall();
}

void Mapgame_PLST_HoleySwiss::RunFall() {
    // The drop time is zero until InitCheese has run, and it is a divisor below.
    if (!m_ActiveCheeseSlices[2] || m_CurrentCheeseDropTimeMax <= 0)
        return;
    const float elapsed = CurrentGameTime() - m_CheeseDropTimestamp;
    m_CurrentCheeseDropTime = elapsed;
    const float remaining = m_CurrentCheeseDropTimeMax - elapsed;
    const float progress =
        Math::Clamp01(m_CheeseDropAnimCurve.Evaluate(1 - remaining / m_CurrentCheeseDropTimeMax));
    m_ActiveCheeseSlices[2]->SetLocalRotation(Quaternion::Slerp(Upright, Flat, progress));
    // Slots 0 to 3 slide towards the place of the next slot while slot 2 tilts, so the shift in
    // SpawnSlice meets them there when the curve ends at 1. Slot 4 has no next place and is
    // destroyed at that shift.
    for (size_t slot = 0; slot < 4; ++slot) {
        if (const Ref<SceneObject>& slice = m_ActiveCheeseSlices[slot])
            slice->SetLocalPosition(SlicePositions[slot] +
                                    (SlicePositions[slot + 1] - SlicePositions[slot]) * progress);
    }
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    // Tested once per slice, on the first frame with m_CheckCrushTime or less remaining; by
    // default that is 2 seconds into a drop of 2.5. Whoever stands under a hole at that moment
    // survives this slice, wherever they go afterwards.
    if (remaining <= m_CheckCrushTime && !m_CheckedCrush && local &&
        !GetPlayerData(local->GetOwnerID()).IsCrushed) {
        m_CheckedCrush = true;
        if (IsCrushedAt(local->GetPosition()))
            CrushLocalPlayer();
    }
    // Must follow the crush test. SpawnSlice moves the queue on and gives the points, so after it
    // FallingCode would describe the next slice, and a player just hit would already have scored.
    // A long frame that skips the whole test window still gets its test first.
    if (remaining <= 0)
        SpawnSlice();
}

void Mapgame_PLST_HoleySwiss::SpawnSlice() {
    if (m_ActiveCheeseSlices[4])
        Destroy(m_ActiveCheeseSlices[4]);
    // Copies from the back so that no slice is overwritten before it has moved on. Slot 0 is then
    // emptied, as it would otherwise refer to the same slice as slot 1.
    for (size_t slot = QueueLength - 1; slot > 0; --slot)
        m_ActiveCheeseSlices[slot] = m_ActiveCheeseSlices[slot - 1];
    m_ActiveCheeseSlices[0] = nullptr;

    // A player who has left the room dodges nothing more.
    for (const uint32_t id : m_Enrolled) {
        // Makes a record with a score of 0 for an enrolled player who has none yet.
        PlayerData& record = GetPlayerData(id);
        if (!record.IsCrushed && FindPlayer(id))
            ++record.Score;
    }
    if (const Ref<IslandPlayer> local = IslandManager::LocalPlayer(); local && m_UI)
        m_UI->UpdateScoreText(GetPlayerData(local->GetOwnerID()).Score);

    m_ActiveCheeseSlices[0] =
        MakeSlice(GetNextSlice(m_LastSpawnedSliceCode, m_MasterSeed + m_SlicesSpawned));
    ++m_SlicesSpawned;
    m_LastSpawnedSliceCode = MapGame_PLST_HoleySwiss_Data::HoleCode(m_ActiveCheeseSlices[0]);
    PlaceQueue();

    // Advances by the length of the drop just finished, before a new length is set, and not to the
    // current time. Lateness therefore does not add up: after a stall, one slice is spawned per
    // frame until the queue has caught up.
    m_CheeseDropTimestamp += m_CurrentCheeseDropTimeMax;
    const float progress = m_TotalDuration > 0 ? CurrentGameTime() / m_TotalDuration : 1;
    const float blend = Math::Clamp01(m_DropTimeSpeedCurve.Evaluate(progress));
    // Blends from the normal to the final drop time: with 2.5 and 1.75, a blend of 0.5 gives 2.125
    // seconds.
    m_CurrentCheeseDropTimeMax =
        m_CheeseDropTime + (m_EndgameCheeseDropTime - m_CheeseDropTime) * blend;
    // The queue has already shifted, so this is the code of the slice about to fall. Markers help
    // only during the easy part; after that they stay off.
    ShowMarkersFor(progress < EasyUntil ? FallingCode() : std::string(CodeLength, '0'));
    m_CheckedCrush = false;
}

// Crushes

bool Mapgame_PLST_HoleySwiss::IsCrushedAt(Vector3 position) const {
    const auto spots = Spots();
    std::array<float, SpotCount> gaps{};
    float nearest = Math::Infinity;
    for (size_t spot = 0; spot < SpotCount; ++spot) {
        gaps[spot] = Math::Infinity;
        if (!spots[spot])
            continue;
        const Vector3 at = spots[spot]->GetPosition();
        const float dx = at.x - position.x, dz = at.z - position.z;
        gaps[spot] = dx * dx + dz * dz;
        nearest = std::min(nearest, gaps[spot]);
    }
    // Standing exactly m_HoleReach away from the nearest spot is already out of reach.
    if (nearest >= m_HoleReach * m_HoleReach)
        return true;
    // Spots that are as near as the nearest, but for rounding, tie; a hole among them saves.
    const std::string code = FallingCode();
    // With squared gaps of 0.25 to two spots, a hole at either one saves. With 0.25 and 0.26, the
    // difference exceeds the tolerance and only the nearer spot counts.
    for (size_t spot = 0; spot < SpotCount; ++spot) {
        if (gaps[spot] <= nearest + TieTolerance && code[spot] == '1')
            return false;
    }
    return true;
}

void Mapgame_PLST_HoleySwiss::CrushLocalPlayer() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (!local)
        return;
    if (m_UI)
        m_UI->SetPlayerSquashedObjectActive(true);
    NetworkManager::Instance()->SendNetworkMessage(HOLEYSWISSCHEESE_CRUSH_PLAYER);
    // The crush takes effect here at once, without waiting for a reply. Should the same crush also
    // arrive as a message, it only sets the same mark again.
    ApplyCrush(local->GetOwnerID());
}

void Mapgame_PLST_HoleySwiss::ApplyCrush(uint32_t ownerId) {
    if (m_GameState != MapGameState::PLAYING)
        return;
    // Set before anything else, so the mark stands even when the player's object cannot be found.
    GetPlayerData(ownerId).IsCrushed = true;
    StartRoutine(MarkCrushedAgain(ownerId));
    if (const Ref<IslandPlayer> player = FindPlayer(ownerId)) {
        player->MakePlayerUncontrollable(GetObject());
        player->HidePlayer(GetObject());
    }
}

Routine Mapgame_PLST_HoleySwiss::MarkCrushedAgain(uint32_t ownerId) {
    // A crush that crossed a spawn on its way here still counts.
    co_await Seconds(CrushMarkedAgain);
    // The round may have ended during the wait. GetPlayerData makes missing records, so without
    // this test it could add one back after ClearPlayArea had emptied them.
    if (m_GameState == MapGameState::PLAYING)
        GetPlayerData(ownerId).IsCrushed = true;
}

// The end

void Mapgame_PLST_HoleySwiss::End_Game(const EndMapGameModel& model) {
    if (m_UI)
        m_UI->EndGame();
    const Vector3 back =
        m_GameEndTeleportPoint ? m_GameEndTeleportPoint->GetPosition() : GetObject()->GetPosition();
    // Goes by the ids from Start_Game and frees crushed players too, since ApplyCrush hid them and
    // took away their control.
    for (const uint32_t id : m_Enrolled) {
        const Ref<IslandPlayer> player = FindPlayer(id);
        if (!player)
            continue;
        if (const Ref<NavAgent> agent = player->GetNavAgent())
            agent->Warp(back);
        player->SetPosition(back);
        player->ShowPlayer(GetObject());
        player->MakePlayerControllable(GetObject());
    }
    // Results come before the manager ends the game, and ClearPlayArea after both: ShowResults and
    // the two reward getters read m_PlayerData, and a missing record would count as a score of 0.
    ShowResults();
    ClearQueue();
    ShowMarkersFor(std::string(CodeLength, '0'));
    m_SlicesSpawned = 0;
    m_GameStarted = false;
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
    ClearPlayArea();
}

void Mapgame_PLST_HoleySwiss::CleanupMapGame() {
    MapGameBase::CleanupMapGame();
    if (m_UI)
        m_UI->EndGame();
    // Paying runs this in the middle of the end, which empties the records itself.
    if (m_GameState != MapGameState::ENDED)
        ClearPlayArea();
}

void Mapgame_PLST_HoleySwiss::ClearPlayArea() {
    // Must run before m_Enrolled is cleared, as the ids are the only way here to the players who
    // need releasing. Calling the method again is harmless: the list and the queue are then empty.
    for (const uint32_t id : m_Enrolled) {
        if (const Ref<IslandPlayer> player = FindPlayer(id)) {
            player->ShowPlayer(GetObject());
            player->MakePlayerControllable(GetObject());
        }
    }
    ClearQueue();
    ShowMarkersFor(std::string(CodeLength, '0'));
    m_SlicesSpawned = 0;
    m_GameStarted = false;
    m_PlayerData.clear();
    m_Enrolled.clear();
    m_CheckedCrush = false;
}

void Mapgame_PLST_HoleySwiss::ShowResults() {
    std::vector<LeaderboardEntry> entries;
    // Lists every enrolled id, even those who have left or have no record; they appear as "Player"
    // or with a score of 0.
    for (const uint32_t id : m_Enrolled) {
        const Ref<IslandPlayer> player = FindPlayer(id);
        const auto record = m_PlayerData.find(id);
        if (record == m_PlayerData.end())
            Log::Warning("HoleySwissCheese - Exception logging scores [no record of {}].", id);
        const int score = record == m_PlayerData.end() ? 0 : record->second.Score;
        entries.push_back(
            {player ? player->m_PlayerName : "Player", std::to_string(score), float(score)});
    }
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const auto mine = local ? m_PlayerData.find(local->GetOwnerID()) : m_PlayerData.end();
    float total = 0;
    for (const auto& [id, record] : m_PlayerData)
        total += float(record.Score);
    // Averages over the records, not over the enrolled ids: scores of 12, 7 and 5 give 8.0. The
    // test for no records avoids dividing by zero.
    const float average = m_PlayerData.empty() ? 0 : total / float(m_PlayerData.size());
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries), {fmt::format("<b>Slices Dodged:</b> {}",
                                         mine == m_PlayerData.end() ? 0 : mine->second.Score),
                             fmt::format("<b>Average Slices Dodged:</b> {:.1f}", average)});
}

// Iterates by reference so that the array's own entries become null; RunFall and FallingCode rely
// on that to recognise an empty slot.
void Mapgame_PLST_HoleySwiss::ClearQueue() {
    for (Ref<SceneObject>& slice : m_ActiveCheeseSlices) {
        if (slice)
            Destroy(slice);
        slice = nullptr;
    }
}

// Looks the record up without making one. A local player without a record counts as 0 dodges and
// gets the lowest tier, 10 tokens.
int Mapgame_PLST_HoleySwiss::GetTokensEarnt() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const auto mine = local ? m_PlayerData.find(local->GetOwnerID()) : m_PlayerData.end();
    return TierFor(mine == m_PlayerData.end() ? 0 : mine->second.Score).Tokens;
}

int Mapgame_PLST_HoleySwiss::GetExperienceEarnt() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const auto mine = local ? m_PlayerData.find(local->GetOwnerID()) : m_PlayerData.end();
    return TierFor(mine == m_PlayerData.end() ? 0 : mine->second.Score).Experience;
}

// Announcements

void Mapgame_PLST_HoleySwiss::Announce(const std::string& message) {
    if (!m_SpeechBubble || !m_SpeechText)
        return;
    // The same text already on show is left alone, so repeated calls do not start another
    // relayout.
    if (m_SpeechBubble->IsActive() && m_SpeechText->GetText() == message)
        return;
    m_SpeechBubble->SetActive(true);
    m_SpeechText->SetText(message);
    m_SpeechText->SetEnabled(false);
    m_SpeechText->SetEnabled(true);
    StartRoutine(RelayoutBubble());
}

// Waits for the end of the frame so that the fitter is switched off and on after the new text has
// been set. The bubble is tested again because it may have gone in the meantime.
Routine Mapgame_PLST_HoleySwiss::RelayoutBubble() {
    co_await EndOfFrame();
    if (const Ref<SizeFitter> fitter =
            m_SpeechBubble ? m_SpeechBubble->GetComponent<SizeFitter>() : nullptr) {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

void Mapgame_PLST_HoleySwiss::HideAnnouncement() {
    if (m_SpeechBubble)
        m_SpeechBubble->SetActive(false);
}

}
