/*
 * Runs a round in which figures hide, peek out and run to hide points, and players earn rewards by
 * catching them as they peek. When the opening cinematic ends, the game starts the manager, whose
 * spawner makes the figures; the manager then numbers them, gives them their looks and hooks the
 * game and HUD to their catch events. Each figure drives its own state machine from timers in
 * OnFrame, changing state through UpdateState. Catches by the local player raise the count behind
 * the rewards. When time is up, the manager unhooks and destroys the figures.
 */
#include "world/map_games/hide_and_seek/hide_and_seek.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text/text.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/play_area_components.h"
#include "world/map_games/spawning.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE_ENUM(World::DwarfAppearanceType, Fenwo, Ulrik, Dekk, Wyll, Imra, Saffa, Pernille,
                  _COUNT)
LUM_DESCRIBE_ENUM(World::TLMR_HidingDwarf::DwarfState, Hiding, Peeking, Running, Caught)
LUM_DESCRIBE(World::TLMR_DwarfType, Engine::Behaviour, Fields(m_DwarfType))
LUM_DESCRIBE(World::TLMR_DwarfAppearance, Engine::Behaviour, Fields(m_DwarfAppearanceTypeList))
LUM_DESCRIBE(World::TLMR_DwarfHidePosition, Engine::Behaviour)
LUM_DESCRIBE(World::TLMR_HidingDwarf, Engine::Behaviour,
             Fields(m_TimeBetweenPeeks, m_PeekDuration, m_RunFrequency, m_RunDuration,
                    m_RunDestinationTolerance, m_RespawnDuration),
             Watched(m_CurrentState, m_isCaught))
LUM_DESCRIBE(World::TLMR_DwarfManager, Engine::Behaviour,
             Fields(m_Mapgame, m_DwarfHidePositionList, m_MinNumDwarves, m_MaxNumDwarves,
                    m_NumPlayersForMaxDwarves))
LUM_DESCRIBE(World::MapGame_UI_SnowWhiteAndSeek, World::MapGame_UI_Base,
             Fields(m_MapGame, m_DwarvesCaughtText))
LUM_DESCRIBE(World::MapGame_TLMR_SnowWhiteAndSeek, World::MapGameBase,
             Fields(m_DwarfManager, m_PlayerStartPositions, m_UI, m_GameDuration,
                    m_TokensPerDwarfCaught, m_XPPerDwarfCaught, m_BaseTokensEarnt, m_BaseXpEarnt))

namespace World {

namespace {

constexpr int AppearanceCount = int(DwarfAppearanceType::_COUNT);

}

// Looks

void TLMR_DwarfAppearance::OnCreate() {
    // Searches only when the scene supplied no list. Inactive children are included, since a look
    // may stay switched off until it is chosen.
    if (m_DwarfAppearanceTypeList.empty())
        m_DwarfAppearanceTypeList =
            GetObject()->GetComponentsInChildren<TLMR_DwarfType>(Search::WithInactive);
}

// Keeps the look that matches the id and destroys the others, so the choice is final for this
// figure. Ids wrap around: with seven looks, id 9 gives 9 % 7 = 2. When nothing matches, no look
// is left and the result is null.
Ref<Animator> TLMR_DwarfAppearance::InitialiseAppearance(int id) {
    const auto type = DwarfAppearanceType(id % AppearanceCount);
    m_Chosen = nullptr;
    for (const Ref<TLMR_DwarfType>& look : m_DwarfAppearanceTypeList) {
        if (!look)
            continue;
        if (look->GetDwarfType() == type) {
            look->GetObject()->SetActive(true);
            m_Chosen = look->GetObject();
        } else {
            Destroy(look->GetObject());
        }
    }
    if (!m_Chosen) {
        Log::Warning("[TLMR_DwarfAppearance] Could not find dwarf appearance with value {}",
                     EnumName(type));
        return nullptr;
    }
    return m_Chosen->GetComponentInChildren<Animator>(Search::WithInactive);
}

// A figure

void TLMR_HidingDwarf::OnCreate() {
    m_Agent = GetComponent<NavAgent>();
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &TLMR_HidingDwarf::OnTapped);
}

// Until this has run, OnFrame does nothing. The id also names the keys, so id 3 gives DWDE_3 and
// DWS_3, and two figures with the same id would share them.
void TLMR_HidingDwarf::Initialise(uint8_t id, Ref<TLMR_DwarfManager> manager) {
    m_Id = id;
    m_Manager = manager;
    m_TimeUntilNextPeek = m_TimeBetweenPeeks;
    m_TimeUntilNextRun = m_RunFrequency;
    DestinationKey = fmt::format("DWDE_{}", id);
    StateKey = fmt::format("DWS_{}", id);
    if (const Ref<TLMR_DwarfAppearance> appearance = GetComponent<TLMR_DwarfAppearance>()) {
        appearance->InitialiseAppearance(id);
        m_InvisibleParent = appearance->GetChosen();
    }
    m_isInitialised = true;
    WarpTo(HidePoint());
    // Set directly, because UpdateState would first warp a figure that was still running to its
    // old destination.
    m_CurrentState = DwarfState::Hiding;
    EnterState(DwarfState::Hiding);
}

Vector3 TLMR_HidingDwarf::HidePoint() const {
    // Without a manager or a known place, the figure's own position is used, so a warp or run
    // leaves it where it stands.
    const Ref<TLMR_DwarfHidePosition> place =
        m_Manager ? m_Manager->GetPositionById(m_CurrentDestinationId) : nullptr;
    return place ? place->GetRandomPoint() : GetObject()->GetPosition();
}

void TLMR_HidingDwarf::WarpTo(Vector3 position) {
    if (m_Agent)
        m_Agent->Warp(position);
    else
        GetObject()->SetPosition(position);
}

void TLMR_HidingDwarf::OnFrame() {
    if (!m_isInitialised)
        return;
    const float seconds = Time::Delta();
    switch (m_CurrentState) {
    case DwarfState::Hiding:
        m_TimeUntilNextPeek -= seconds;
        m_TimeUntilNextRun -= seconds;
        // Running is tested first, so it wins when both timers have run out. The run timer also
        // falls during a peek, but a run that comes due then waits until the figure is hiding
        // again.
        if (m_TimeUntilNextRun < 0)
            UpdateState(DwarfState::Running);
        else if (m_TimeUntilNextPeek < 0)
            UpdateState(DwarfState::Peeking);
        break;
    case DwarfState::Peeking:
        m_CurrentPeekingTimer -= seconds;
        m_TimeUntilNextRun -= seconds;
        if (m_CurrentPeekingTimer < 0)
            UpdateState(DwarfState::Hiding);
        break;
    case DwarfState::Running:
        m_CurrentRunTimer -= seconds;
        // A run ends on arrival or when its time is up, whichever comes first. The timer also ends
        // the run of a figure that is blocked or has no NavAgent.
        if (Vector3::Distance(GetObject()->GetPosition(), m_NextDestination) <
                m_RunDestinationTolerance ||
            m_CurrentRunTimer < 0)
            UpdateState(DwarfState::Hiding);
        break;
    case DwarfState::Caught:
        m_CurrentRespawnTimer -= seconds;
        if (m_CurrentRespawnTimer < 0) {
            // Cleared before the figure hides again, because CatchDwarf refuses one that still
            // carries the flag.
            m_isCaught = false;
            m_CurrentRespawnTimer = m_RespawnDuration;
            UpdateState(DwarfState::Hiding);
        }
        break;
    }
}

void TLMR_HidingDwarf::UpdateState(DwarfState state) {
    if (m_CurrentState == DwarfState::Running && state != DwarfState::Running) {
        // A run cut short by its timer still ends at the chosen point, since the figure is put
        // there on leaving the state.
        WarpTo(m_NextDestination);
        m_CurrentRunTimer = m_RunDuration;
    }
    m_CurrentState = state;
    EnterState(state);
}

void TLMR_HidingDwarf::EnterState(DwarfState state) {
    switch (state) {
    case DwarfState::Hiding:
        SetModelVisible(false);
        break;
    case DwarfState::Peeking:
        m_CurrentPeekingTimer = m_PeekDuration;
        // The wait for the next peek falls only while hiding, so it counts from the end of this
        // one. With 5 seconds between peeks and 2 seconds of peeking, peeks start about 7 seconds
        // apart if no run comes between.
        m_TimeUntilNextPeek = m_TimeBetweenPeeks;
        SetModelVisible(true);
        break;
    case DwarfState::Running:
        SetModelVisible(true);
        m_TimeUntilNextRun = m_RunFrequency;
        // Picked once and stored, because HidePoint can give a different point on each call, and
        // the agent, the arrival test and the final warp must all use the same one.
        m_NextDestination = HidePoint();
        if (m_Agent)
            m_Agent->SetDestination(m_NextDestination);
        m_CurrentPeekingTimer = m_PeekDuration;
        m_CurrentRunTimer = m_RunDuration;
        break;
    case DwarfState::Caught:
        SetModelVisible(false);
        m_isCaught = true;
        // The model is already hidden here, so players don't see the move to the new point.
        WarpTo(HidePoint());
        m_CurrentRespawnTimer = m_RespawnDuration;
        break;
    }
}

// With no chosen look there is nothing to switch, and the states run on without a visible model.
void TLMR_HidingDwarf::SetModelVisible(bool visible) {
    if (m_InvisibleParent)
        m_InvisibleParent->SetActive(visible);
}

void TLMR_HidingDwarf::CatchDwarf(Ref<IslandPlayer> player) {
    // Only a peeking figure can be caught. The first catch leaves that state at once, so further
    // taps before it returns and peeks again raise no event.
    if (m_CurrentState != DwarfState::Peeking || m_isCaught)
        return;
    m_isCaught = true;
    UpdateState(DwarfState::Caught);
    // Raised after the state change, so listeners find the figure already caught and moved.
    DwarfCaughtEvent(player);
}

// The figures of a round

void TLMR_DwarfManager::OnStart() {
    m_Spawner = GetComponent<MapGame_AuthoritativeSpawner>();
    if (m_Spawner)
        m_Spawner->OnSpawnComplete.Add(this, &TLMR_DwarfManager::OnSpawnComplete);
    // A place's key is its index in the list, held in one byte. Keys are therefore distinct for up
    // to 256 places; index 256 would come round to key 0.
    for (size_t key = 0; key < m_DwarfHidePositionList.size(); ++key) {
        m_DwarfHidePositionDict[uint8_t(key)] = m_DwarfHidePositionList[key];
        m_AvailableHidePositionsDict[uint8_t(key)] = true;
    }
}

int TLMR_DwarfManager::NumberOfDwarves(int enrolledPlayers) const {
    // The step per player is cut to a whole number before it is multiplied. With 2 to 10 figures
    // and 4 players for the maximum, it is 8 / 4 = 2, so 3 enrolled players give 2 + 2 * 3 = 8.
    const int perPlayer =
        int(float(m_MaxNumDwarves - m_MinNumDwarves) / float(m_NumPlayersForMaxDwarves));
    return m_MinNumDwarves + perPlayer * enrolledPlayers;
}

// Only asks for the figures; they join the list when the spawner reports to OnSpawnComplete. With
// no game set, the count is the one for zero players, which is the minimum.
void TLMR_DwarfManager::StartGame() {
    if (m_Spawner)
        m_Spawner->Spawn(NumberOfDwarves(m_Mapgame ? m_Mapgame->GetNumPlayersEnrolled() : 0));
}

void TLMR_DwarfManager::OnSpawnComplete(const std::vector<Ref<SceneObject>>& spawned, int count) {
    for (const Ref<SceneObject>& object : spawned) {
        if (const Ref<TLMR_HidingDwarf> dwarf = object->GetComponent<TLMR_HidingDwarf>())
            m_DwarfList.push_back(dwarf);
    }
    // Ids are indices into the whole list. EndGame empties it, so numbering starts from 0 again in
    // the next round.
    for (size_t id = 0; id < m_DwarfList.size(); ++id) {
        m_DwarfList[id]->Initialise(uint8_t(id), this);
        if (m_Mapgame)
            m_Mapgame->ListenTo(m_DwarfList[id]);
    }
}

void TLMR_DwarfManager::EndGame() {
    for (const Ref<TLMR_HidingDwarf>& dwarf : m_DwarfList) {
        if (!dwarf)
            continue;
        // Unhooked while the figure still exists, undoing the ListenTo call made when it was
        // spawned.
        if (m_Mapgame)
            m_Mapgame->StopListeningTo(dwarf);
        Destroy(dwarf->GetObject());
    }
    m_DwarfList.clear();
}

Ref<TLMR_DwarfHidePosition> TLMR_DwarfManager::GetPositionById(uint8_t key) const {
    const auto found = m_DwarfHidePositionDict.find(key);
    // A key can be present with an empty reference, when an entry in the scene's list was left
    // unset. That counts as missing, so callers must be ready for null.
    if (found == m_DwarfHidePositionDict.end() || !found->second) {
        Log::Warning("[Tlmr_DwarfManager] Couldnt find dwarf hide position with id {}", key);
        return nullptr;
    }
    return found->second;
}

// The game

void MapGame_TLMR_SnowWhiteAndSeek::OnStart() {
    // Switched off: it leaves before it can join the island's games.
    Destroy(GetObject());
}

void MapGame_TLMR_SnowWhiteAndSeek::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
    }
}

void MapGame_TLMR_SnowWhiteAndSeek::DoStartGame() {
    MapGameBase::DoStartGame();
    BeginStartCinematic();
    m_DwarvesCaughtByLocalPlayer = 0;
}

void MapGame_TLMR_SnowWhiteAndSeek::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    // Figures, starting places and the HUD's clock wait for the cinematic to end, so the clock
    // shows the full m_GameDuration from this moment.
    if (m_DwarfManager)
        m_DwarfManager->StartGame();
    if (m_PlayerStartPositions)
        m_PlayerStartPositions->StartGame(EnrolledPlayers());
    if (m_UI) {
        m_UI->StartGame();
        m_UI->SetTimer(m_GameDuration);
    }
}

void MapGame_TLMR_SnowWhiteAndSeek::OnFrame() {
    MapGameBase::OnFrame();
    // The cinematic's length is added to the time limit, so it doesn't eat into play. With a 5
    // second cinematic and a 60 second round, the game ends once m_CurrentGameTime passes 65.
    const float cinematic = m_StartCinematic ? m_StartCinematic->GetDuration() : 0;
    if (m_GameState == MapGameState::PLAYING && cinematic + m_GameDuration < m_CurrentGameTime)
        EndGame();
}

void MapGame_TLMR_SnowWhiteAndSeek::DoEndGame() {
    MapGameBase::DoEndGame();
    if (m_DwarfManager)
        m_DwarfManager->EndGame();
    if (m_UI)
        m_UI->EndGame();
}

void MapGame_TLMR_SnowWhiteAndSeek::ListenTo(Ref<TLMR_HidingDwarf> dwarf) {
    // The game counts the catch and the HUD shows it through separate subscriptions.
    // StopListeningTo must remove the same pair, so a listener added here needs its removal there.
    dwarf->DwarfCaughtEvent.Add(this, &MapGame_TLMR_SnowWhiteAndSeek::OnDwarfCaught);
    if (m_UI)
        dwarf->DwarfCaughtEvent.Add(m_UI, &MapGame_UI_SnowWhiteAndSeek::UpdateDwarvesCaught);
}

void MapGame_TLMR_SnowWhiteAndSeek::StopListeningTo(Ref<TLMR_HidingDwarf> dwarf) {
    dwarf->DwarfCaughtEvent.Remove(this, &MapGame_TLMR_SnowWhiteAndSeek::OnDwarfCaught);
    if (m_UI)
        dwarf->DwarfCaughtEvent.Remove(m_UI, &MapGame_UI_SnowWhiteAndSeek::UpdateDwarvesCaught);
}

void MapGame_TLMR_SnowWhiteAndSeek::OnDwarfCaught(Ref<IslandPlayer> player) {
    // The null test matters when there is no local player either: two nulls would compare equal
    // and count a catch for nobody.
    if (player && player == IslandManager::LocalPlayer())
        ++m_DwarvesCaughtByLocalPlayer;
}

int MapGame_TLMR_SnowWhiteAndSeek::GetTokensEarnt() const {
    // The base is paid even with no catches. With a base of 10 and 5 per figure, 3 catches give 10
    // + 3 * 5 = 25.
    return m_BaseTokensEarnt + m_DwarvesCaughtByLocalPlayer * m_TokensPerDwarfCaught;
}

int MapGame_TLMR_SnowWhiteAndSeek::GetExperienceEarnt() const {
    return m_BaseXpEarnt + m_DwarvesCaughtByLocalPlayer * m_XPPerDwarfCaught;
}

}
