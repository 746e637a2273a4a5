/*
 * Runs the client's half of a wave game in which yarn thrown at creatures rescues them. Server
 * messages reach Network_VorpuffManiaHandler, which hands them to the game object; that object
 * keeps the wave count and the local player's saves and passes the rest on to the creature and
 * yarn managers. The HUD is not told of changes: it reads both counts from the game in each frame.
 * OnStart loads the waves and registers the handler, DoStartGame starts the managers,
 * CleanupMapGame ends them, and OnDestroy takes the handler out of the message tables again.
 */
#include "world/map_games/vorpuff/vorpuff_mania.h"

#include "engine/animation/timeline/timeline_player.h"
#include "engine/content/node.h"
#include "engine/content/reader.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/play_area_components.h"
#include "world/map_games/reward_tiers.h"
#include "world/map_games/vorpuff/vorpuff_creatures.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE_RECORD(World::WaveInfo,
                    Fields(m_BaseVorpuffs, m_ExtraVorpuffsPerPlayer, m_BaseInitialYarn,
                           m_ExtraInitialYarn, m_BaseYarnPerInterval, m_ExtraYarnPerInterval,
                           m_YarnSpawnInterval, m_TimeLimit, m_BaseMaxYarn, m_ExtraMaxYarnPerPlayer,
                           m_Announcement))
LUM_DESCRIBE_RECORD(World::VorpuffWavesObject, Fields(m_Waves))
LUM_DESCRIBE_RECORD(World::RewardData, Fields(PercentageRescuedThreshold, TokenReward, XPReward))
LUM_DESCRIBE(World::UI_VorpuffMania, World::MapGame_UI_Base,
             Fields(m_VorpuffsRemainingDisplay, m_WaveDisplay, m_WaveNumberText,
                    m_WaveStartingSoonText, m_PlayerSavesDisplay, m_TimerBox,
                    m_WaveStartingSoonBox))
LUM_DESCRIBE(World::MapGame_ZQVU_VorpuffMania, World::MapGameBase,
             Fields(m_StartCinematicLarge, m_YarnManager, m_VorpuffManager, m_PlayerStartPositions,
                    m_OutOfBoundsVolume, m_UI, m_SpeechBubble, m_PlayerMoveSpeed, m_RewardDataList,
                    m_TokenRewardPerSave, m_XPRewardPerSave),
             Watched(m_CurrentWaveIndex, m_LocalPlayerSaves))

namespace World {

using namespace NetworkMessages_VorpuffMania;

namespace {

constexpr const char* NoPounceTrophy = "ZQVU_NO_POUNCE";
/// More players than this see the large start cinematic.
constexpr int LargeCinematicPlayers = 9;

// Switches the parent of the text rather than the text itself, so that whatever else hangs under
// that parent appears and vanishes with it. A text without a parent is left as it is.
void ShowParent(const Ref<Text>& text, bool shown) {
    if (text && text->GetObject()->GetParent())
        text->GetObject()->GetParent()->SetActive(shown);
}

// Accepts an empty reference, so callers can pass optional parts of the HUD, such as the boxes,
// without checking them first.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// A text and the box behind it.
void SetShown(const Ref<Text>& text, const Ref<SceneObject>& box, bool shown) {
    if (text)
        text->GetObject()->SetActive(shown);
    SetShown(box, shown);
}

}

// Of these waves the game itself uses the number, in IsLastWave. The creatures and yarn that
// really appear come with each VorpuffNextWaveModel, so a changed entry here does not alter what
// SpawnNextWave puts into the world.
VorpuffWavesObject VorpuffWavesObject::FromDataFile() {
    const MapGameDataFile& file = MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA);
    Reader reader(Reader::Source::Json);
    return {reader.Read<std::vector<WaveInfo>>(Node::FromValue(file.Require("m_Waves")))};
}

// The network side

Network_VorpuffManiaHandler::Network_VorpuffManiaHandler(Ref<MapGame_ZQVU_VorpuffMania> mapGame)
    : m_MapGame(mapGame) {
    // The tables are given this object's own address, so ResetMessages has to run before the
    // handler is destroyed; otherwise a late message would call into freed memory.
    // MapGame_ZQVU_VorpuffMania::OnDestroy sees to that.
    NetworkMapGameHandler::AddMapGameHandler(GameType, this);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(VORPUFFMANIA_SPAWN_NEXT_WAVE, this,
                              &Network_VorpuffManiaHandler::OnNextWave);
    inbound.AddMessageHandler(VORPUFFMANIA_VORPUFF_POUNCE, this,
                              &Network_VorpuffManiaHandler::OnPounce);
    inbound.AddMessageHandler(VORPUFFMANIA_ENSNARE_PLAYER, this,
                              &Network_VorpuffManiaHandler::OnEnsnare);
    inbound.AddMessageHandler(VORPUFFMANIA_SAVE_VORPUFFS, this,
                              &Network_VorpuffManiaHandler::OnRescue);
    inbound.AddMessageHandler(VORPUFFMANIA_VORPUFF_UPDATE, this,
                              &Network_VorpuffManiaHandler::OnMoves);
    // Throwing and picking up yarn use the same message types in both directions: Send_Throw_Yarn
    // and Send_Pickup_Yarn send the player's wish, and the yarn changes hands or flies when the
    // message comes in here.
    inbound.AddMessageHandler(VORPUFFMANIA_THROW_YARN, this, &Network_VorpuffManiaHandler::OnThrow);
    inbound.AddMessageHandler(VORPUFFMANIA_SPAWN_YARN, this,
                              &Network_VorpuffManiaHandler::OnExtraYarn);
    inbound.AddMessageHandler(VORPUFFMANIA_PICKUP_YARN, this,
                              &Network_VorpuffManiaHandler::OnPickup);
}

// Mirrors the constructor entry by entry. A message type added there needs its removal here too,
// or its entry would outlive the handler.
void Network_VorpuffManiaHandler::ResetMessages() {
    NetworkMapGameHandler::RemoveMapGameHandler(GameType);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(VORPUFFMANIA_SPAWN_NEXT_WAVE);
    inbound.RemoveMessageHandler(VORPUFFMANIA_VORPUFF_POUNCE);
    inbound.RemoveMessageHandler(VORPUFFMANIA_ENSNARE_PLAYER);
    inbound.RemoveMessageHandler(VORPUFFMANIA_SAVE_VORPUFFS);
    inbound.RemoveMessageHandler(VORPUFFMANIA_VORPUFF_UPDATE);
    inbound.RemoveMessageHandler(VORPUFFMANIA_THROW_YARN);
    inbound.RemoveMessageHandler(VORPUFFMANIA_SPAWN_YARN);
    inbound.RemoveMessageHandler(VORPUFFMANIA_PICKUP_YARN);
}

void Network_VorpuffManiaHandler::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType, model.m_TimeToStart);
}

void Network_VorpuffManiaHandler::End_Game(const EndMapGameModel& model) {
    // The results are applied before the manager ends the game, because the leaderboard looks up
    // names in the list of enrolled players, and CleanupMapGame leaves that list empty.
    m_MapGame->ApplyEndGameSettings(model.GetModelResults<VorpuffEndGameModel>());
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
}

void Network_VorpuffManiaHandler::Send_Throw_Yarn(const YarnThrowModel& model) {
    NetworkManager::Instance()->SendNetworkMessage(VORPUFFMANIA_THROW_YARN, model);
}

void Network_VorpuffManiaHandler::Send_Pickup_Yarn(const std::string& yarnId, uint32_t ownerId) {
    NetworkManager::Instance()->SendNetworkMessage(VORPUFFMANIA_PICKUP_YARN,
                                                   YarnPickupModel{yarnId, ownerId});
}

void Network_VorpuffManiaHandler::Send_Update_Player(uint32_t ownerId, Vector2 position) {
    NetworkManager::Instance()->SendNetworkMessage(VORPUFFMANIA_UPDATE_PLAYER_POSITION,
                                                   VorpuffPlayerUpdateModel{ownerId, position});
}

void Network_VorpuffManiaHandler::OnNextWave(const VorpuffNextWaveModel& model) {
    m_MapGame->SpawnNextWave(model);
}

void Network_VorpuffManiaHandler::OnPounce(const VorpuffPounceModel& model) {
    m_MapGame->VorpuffPounce(model);
}

void Network_VorpuffManiaHandler::OnEnsnare(const VorpuffHitModel& model) {
    m_MapGame->HitPlayer(model);
}

void Network_VorpuffManiaHandler::OnRescue(const VorpuffRescueModel& model) {
    m_MapGame->RescueVorpuffs(model);
}

void Network_VorpuffManiaHandler::OnMoves(const VorpuffUpdateModel& model) {
    m_MapGame->UpdateVorpuffs(model);
}

void Network_VorpuffManiaHandler::OnThrow(const YarnThrowModel& model) {
    m_MapGame->ThrowYarn(model);
}

void Network_VorpuffManiaHandler::OnExtraYarn(const ExtraYarnModel& model) {
    m_MapGame->SpawnYarn(model);
}

void Network_VorpuffManiaHandler::OnPickup(const YarnPickupModel& model) {
    m_MapGame->PickupYarn(model);
}

// The HUD

void UI_VorpuffMania::StartGame() {
    MapGame_UI_Base::StartGame();
    // The game is looked up once per start and kept, and OnFrame does nothing but the base's work
    // as long as this reference is empty.
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        m_MapGame = manager->GetCurrentMapGame().As<MapGame_ZQVU_VorpuffMania>();
}

void UI_VorpuffMania::EndGame() {
    MapGame_UI_Base::EndGame();
}

void UI_VorpuffMania::OnFrame() {
    MapGame_UI_Base::OnFrame();
    if (!m_isPlaying || !m_MapGame)
        return;
    // The countdown and its box stay hidden while the start cinematic plays.
    SetShown(m_TimerText, m_TimerBox, !m_MapGame->GetIsCinematicActive());
    const Ref<VorpuffManager> creatures = m_MapGame->GetVorpuffManager();
    // Without a creature manager the count is 0, which the code below treats just like a wave that
    // has been cleared.
    const int remaining = creatures ? creatures->VorpuffsRemaining() : 0;
    if (m_VorpuffsRemainingDisplay)
        m_VorpuffsRemainingDisplay->SetText(std::to_string(remaining));
    if (m_PlayerSavesDisplay)
        m_PlayerSavesDisplay->SetText(std::to_string(m_MapGame->PlayerSaves()));
    // No creatures left means the pause between two waves. The index counts the waves begun, so
    // the coming one is index + 1: after wave 2 the index is 2 and the text names wave 3. With
    // three waves in the data, index 3 makes IsLastWave true and the final text is shown instead.
    if (remaining < 1) {
        SetShown(m_WaveDisplay, false);
        SetShown(m_WaveStartingSoonText, m_WaveStartingSoonBox, true);
        if (m_WaveStartingSoonText)
            m_WaveStartingSoonText->SetText(
                m_MapGame->IsLastWave() ? "Great job!\nFinal wave complete!"
                                        : fmt::format("Great job!\nWave {} starting soon...",
                                                      m_MapGame->CurrentWaveIndex() + 1));
    } else {
        // While creatures remain, the index is the number of the running wave as players count it,
        // from 1, because SpawnNextWave raises it from 0 when the first wave arrives.
        if (m_WaveNumberText)
            m_WaveNumberText->SetText(std::to_string(m_MapGame->CurrentWaveIndex()));
        SetShown(m_WaveDisplay, true);
        SetShown(m_WaveStartingSoonText, m_WaveStartingSoonBox, false);
    }
}

// The game

void MapGame_ZQVU_VorpuffMania::OnStart() {
    MapGameBase::OnStart();
    m_WaveInfo = VorpuffWavesObject::FromDataFile();
    // Building the handler also registers it, so messages can arrive from here on, before
    // DoStartGame has run. The waves are loaded first for that reason.
    m_NetworkHandler = std::make_unique<Network_VorpuffManiaHandler>(this);
}

void MapGame_ZQVU_VorpuffMania::OnDestroy() {
    MapGameBase::OnDestroy();
    // Unregisters while the handler still exists; the unique_ptr frees it later, together with the
    // game.
    if (m_NetworkHandler)
        m_NetworkHandler->ResetMessages();
}

// The share of all creatures spawned so far that were saved: 30 saved of 40 gives 0.75. The casts
// to float come before the division, since whole numbers would give 0 for any share below 1.
float MapGame_ZQVU_VorpuffMania::Performance() const {
    if (!m_VorpuffManager)
        return std::numeric_limits<float>::quiet_NaN();
    // With none spawned this is not a number, and reaches no threshold.
    return float(m_VorpuffManager->VorpuffsSaved()) / float(m_VorpuffManager->TotalVorpuffs());
}

void MapGame_ZQVU_VorpuffMania::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
    }
}

void MapGame_ZQVU_VorpuffMania::DoStartGame() {
    MapGameBase::DoStartGame();
    // A player who is not taking part gets the base's start alone: no cinematic from here, no
    // running managers and no HUD.
    if (!IsLocalPlayerEnrolled())
        return;
    BeginStartCinematic();
    if (m_VorpuffManager)
        m_VorpuffManager->StartGame();
    if (m_YarnManager)
        m_YarnManager->StartGame();
    if (m_OutOfBoundsVolume)
        m_OutOfBoundsVolume->StartGame();
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (const Ref<NavAgent> agent = player ? player->GetNavAgent() : nullptr) {
            // The agent's speed is read before SetSpeed replaces it with the game's own, since
            // CleanupMapGame needs the earlier value to put it back. A player without an agent
            // keeps the speed they have.
            m_DefaultPlayerMoveSpeed = agent->GetSpeed();
            player->SetSpeed(m_PlayerMoveSpeed);
        }
    }
    // Both counts start afresh for each game, before the HUD starts and reads them. The wave index
    // begins at 0, which stands for no wave yet.
    m_CurrentWaveIndex = 0;
    m_LocalPlayerSaves = 0;
    if (m_UI)
        m_UI->StartGame();
}

void MapGame_ZQVU_VorpuffMania::BeginStartCinematic() {
    // The limit itself still belongs to the normal cinematic: 9 enrolled players see the base's
    // version, 10 see the large one.
    if (GetNumPlayersEnrolled() <= LargeCinematicPlayers)
        return MapGameBase::BeginStartCinematic();
    Log::Info("[VorpuffMania] Playing large version of cinematic");
    if (!m_StartCinematicLarge) {
        Log::Error("[VorpuffMania] large start cinematic was null");
        return;
    }
    PlayStartCinematic(m_StartCinematicLarge);
    // This branch goes round the base's BeginStartCinematic, so the flag has to be raised here.
    IsCinematicActive = true;
}

// Players are sent to their start positions when the cinematic ends, not when the game starts.
void MapGame_ZQVU_VorpuffMania::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    if (m_PlayerStartPositions)
        m_PlayerStartPositions->StartGame(m_EnrolledPlayers);
}

void MapGame_ZQVU_VorpuffMania::OnFrame() {
    MapGameBase::OnFrame();
    // An empty result means that no report is due in this frame. With UPDATE_INTERVAL at 0.2
    // seconds, the server hears of the local player's place about five times a second.
    if (const std::optional<Vector2> place = PlaceReportDue(m_UpdateTimer, UPDATE_INTERVAL))
        Network_VorpuffManiaHandler::Send_Update_Player(IslandManager::LocalPlayer()->GetOwnerID(),
                                                        *place);
}

void MapGame_ZQVU_VorpuffMania::SpawnNextWave(const VorpuffNextWaveModel& model) {
    // The one place where the index goes up, once per message, so the HUD's wave number and
    // IsLastWave depend on each wave being announced exactly once.
    ++m_CurrentWaveIndex;
    // The time in the message is the wait for the wave after this one, so the HUD's countdown
    // restarts with each wave.
    if (m_UI)
        m_UI->SetTimer(float(model.m_NextWaveTime));
    if (m_VorpuffManager)
        m_VorpuffManager->SpawnNextWave(model.m_Vorpuffs);
    if (m_YarnManager)
        m_YarnManager->SpawnYarn(model.m_Yarn);
}

// Like the other methods that serve messages, this one passes the model on and drops it when the
// manager is not set.
void MapGame_ZQVU_VorpuffMania::VorpuffPounce(const VorpuffPounceModel& model) {
    if (m_VorpuffManager)
        m_VorpuffManager->VorpuffPounce(model);
}

void MapGame_ZQVU_VorpuffMania::HitPlayer(const VorpuffHitModel& model) {
    if (m_VorpuffManager)
        m_VorpuffManager->HitPlayer(model.m_VorpuffId, model.m_PlayerId);
}

void MapGame_ZQVU_VorpuffMania::ThrowYarn(const YarnThrowModel& model) {
    if (m_YarnManager)
        m_YarnManager->ThrowYarn(model);
}

void MapGame_ZQVU_VorpuffMania::RescueVorpuffs(const VorpuffRescueModel& model) {
    // A save is a creature that the local player's yarn freed from somebody else.
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    const Ref<Yarn> yarn = m_YarnManager ? m_YarnManager->Find(model.m_YarnId) : nullptr;
    // Saves are counted before the managers act on the rescue, because the test reads the state
    // that the rescue is about to change: whether the creature is zombified and whom it has
    // pounced on. If five creatures are hit, two of them on other players, one on the local player
    // and two on nobody, m_LocalPlayerSaves rises by 2.
    if (local && yarn && yarn->ThrowingPlayer() == local && m_VorpuffManager) {
        for (const std::string& id : model.m_VorpuffId) {
            const Ref<Vorpuff> creature = m_VorpuffManager->Find(id);
            if (creature && creature->IsZombified && creature->PouncedPlayer() &&
                creature->PouncedPlayer() != local)
                ++m_LocalPlayerSaves;
        }
    }
    // The rescue goes ahead for everyone's yarn, whether or not it counted for the local player.
    // The yarn is put away last, since the count above still had to find it and its thrower.
    if (m_VorpuffManager)
        m_VorpuffManager->RescueVorpuffs(model.m_YarnId, model.m_VorpuffId);
    if (m_YarnManager)
        m_YarnManager->DestroyYarn(model.m_YarnId);
}

void MapGame_ZQVU_VorpuffMania::UpdateVorpuffs(const VorpuffUpdateModel& model) {
    if (m_VorpuffManager)
        m_VorpuffManager->UpdateVorpuffDestinations(model.m_VorpuffUpdates);
}

void MapGame_ZQVU_VorpuffMania::SpawnYarn(const ExtraYarnModel& model) {
    if (m_YarnManager)
        m_YarnManager->SpawnYarn(model.m_Yarn);
}

void MapGame_ZQVU_VorpuffMania::PickupYarn(const YarnPickupModel& model) {
    if (m_YarnManager)
        m_YarnManager->PickupYarn(model.m_YarnId, model.m_PlayerId);
}

void MapGame_ZQVU_VorpuffMania::ApplyEndGameSettings(const VorpuffEndGameModel& results) {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    // Without an enrolled local player there is no leaderboard to show, and the results are
    // ignored.
    if (!local)
        return;
    // The results are parallel lists in which one index means one player. The shortest list sets
    // the number of rows, so that lists of 5, 5, 4 and 5 entries give 4 rows and no read goes past
    // an end.
    const size_t rows = std::min({results.m_PlayerIds.size(), results.m_Score.size(),
                                  results.m_Accuracy.size(), results.m_TimesHit.size()});
    std::vector<LeaderboardEntry> entries;
    int score = 0, accuracy = 0, timesHit = 0;
    for (size_t row = 0; row < rows; ++row) {
        const uint32_t ownerId = results.m_PlayerIds[row];
        Ref<IslandPlayer> player = MapGameSteps::PlayerByOwner(ownerId);
        // The enrolled list is searched only when the lookup by owner found nobody, and the loop
        // stops at the first match.
        for (size_t index = 0; !player && index < m_EnrolledPlayers.size(); ++index) {
            // The guard is inside the loop, so an entry that throws is logged and the search goes
            // on with the next one instead of losing the whole leaderboard.
            try {
                if (m_EnrolledPlayers[index]->GetOwnerID() == ownerId)
                    player = m_EnrolledPlayers[index];
            } catch (const std::exception& fault) {
                Log::Warning("Exception with geting leaderboard details for VorpuffMania [{}].",
                             fault.what());
            }
        }
        // A player who is nowhere to be found has no name to show.
        if (!player)
            continue;
        // The local player's row also supplies the three summary lines under the leaderboard.
        if (player == local) {
            score = results.m_Score[row];
            accuracy = results.m_Accuracy[row];
            timesHit = results.m_TimesHit[row];
        }
        entries.push_back({player->m_PlayerName, std::to_string(results.m_Score[row]),
                           float(results.m_Score[row])});
    }
    if (timesHit == 0)
        Hub::TrophyProgress::Add(NoPounceTrophy);
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries), {fmt::format("<b>Vorpuffs Saved:</b> {}", score),
                             fmt::format("<b>Yarn Throw Accuracy:</b> {}%", accuracy),
                             fmt::format("<b>Times Pounced On:</b> {}", timesHit)});
}

RewardData MapGame_ZQVU_VorpuffMania::ChooseReward(const std::vector<RewardData>& tiers,
                                                   float performance) {
    return ChooseRewardTier(tiers, performance);
}

// Worked out anew at each call from the current counts, so tokens and experience agree on the tier
// as long as no creature is spawned or saved between the two calls.
RewardData MapGame_ZQVU_VorpuffMania::ChosenReward() const {
    return ChooseReward(m_RewardDataList, Performance());
}

int MapGame_ZQVU_VorpuffMania::GetTokensEarnt() const {
    // The bonus is rounded down once, over all saves together: with 0.5 per save, 3 saves give 1.5
    // and so 1 token, on top of the tier's own reward. Rounding each save by itself would give 0.
    return ChosenReward().TokenReward +
           int(std::floor(m_TokenRewardPerSave * float(m_LocalPlayerSaves)));
}

int MapGame_ZQVU_VorpuffMania::GetExperienceEarnt() const {
    return ChosenReward().XPReward + int(std::floor(m_XPRewardPerSave * float(m_LocalPlayerSaves)));
}

void MapGame_ZQVU_VorpuffMania::CleanupMapGame() {
    // The base empties the list of players, whose speed is then put back.
    const std::vector<Ref<IslandPlayer>> players = m_EnrolledPlayers;
    MapGameBase::CleanupMapGame();
    if (m_YarnManager)
        m_YarnManager->EndGame();
    if (m_VorpuffManager)
        m_VorpuffManager->EndGame();
    if (m_OutOfBoundsVolume) {
        m_OutOfBoundsVolume->MovePlayers();
        m_OutOfBoundsVolume->EndGame();
    }
    // Runs over the copy made at the top, as m_EnrolledPlayers is empty by now and a loop over it
    // would leave players at the game's speed.
    for (const Ref<IslandPlayer>& player : players) {
        if (player)
            player->SetSpeed(m_DefaultPlayerMoveSpeed);
    }
    if (m_UI)
        m_UI->EndGame();
}

void MapGame_ZQVU_VorpuffMania::UnenrolPlayer() {
    MapGameBase::UnenrolPlayer();
    // A player who leaves in mid-game must not keep creatures clinging to them, so those attached
    // to the local player are reset here.
    if (m_VorpuffManager)
        m_VorpuffManager->ResetVorpuffsAttachedToPlayer(IslandManager::LocalPlayer());
}

void MapGame_ZQVU_VorpuffMania::Announce(const std::string& message) {
    if (!m_SpeechBubble)
        return;
    // The parent is what HideAnnouncement switches off, so it has to be on again before new words
    // can be seen.
    ShowParent(m_SpeechBubble, true);
    m_SpeechBubble->SetText(message);
}

void MapGame_ZQVU_VorpuffMania::HideAnnouncement() {
    // Acts only on a bubble that is currently switched on, so calling it again changes nothing.
    if (m_SpeechBubble && m_SpeechBubble->GetObject()->GetParent() &&
        m_SpeechBubble->GetObject()->GetParent()->IsActiveSelf())
        ShowParent(m_SpeechBubble, false);
}

}
