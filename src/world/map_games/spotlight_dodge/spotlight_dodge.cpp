/*
 * Runs the client's side of a round in which players carry dogs past spotlights to a rescue zone
 * and spend spanners on fuse boxes to put lights out. Lobby messages reach the Handle methods,
 * while local actions send a message of their own; for hits, rescues, spanners and fuse boxes both
 * paths meet in an Apply method. Start_Game resets the round and hides the players,
 * EndStartCinematic sets them and the waiting dogs loose, End_Game shows the results and
 * CleanupMapGame gives the players back their usual state.
 */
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
#include "world/map_games/map_game_steps.h"
#include "world/map_games/play_area_components.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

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
using namespace MapGameSteps;

namespace {

constexpr const char* DogsTrophy = "ZQVU_DOGS";
constexpr const char* LotsOfDogsTrophy = "ZQVU_LOTSA_DOGS";

// Gives 0 when there is no local player.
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

// The spanner

// The kennel

// The gates

// A spotlight

// The spotlights' manager

// A fuse box

// The HUD

void MapGame_UI_SpotlightDodge::StartGame() {
    m_isPlaying = true;
    m_isPregame = false;
    ShowUIIfEnrolled();
    // OnFrame reads the spotlights through this reference and leaves the lamps alone while it is
    // null.
    m_MapGame = Running<MapGame_ZQV_SpotlightDodge>();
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
    // The off and sparking images go together: both show whenever the generator is not active. A
    // lamp may lack any of its three images.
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
    // These handlers are bound to this object, so each message added here needs its removal in
    // OnDestroy, or a late message could reach an object that is gone.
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
    Release(m_EnrolledPlayers);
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
    // Most message handlers and local actions test this first. A client whose player is not
    // enrolled therefore keeps no dogs, spanners or scores, in line with Start_Game, which sets
    // nothing up for it.
    return m_GameState == MapGameState::PLAYING && IsLocalPlayerEnrolled();
}

float MapGame_ZQV_SpotlightDodge::Performance() const {
    const int players = GetNumPlayersEnrolled();
    // The share of the rescues expected from the whole room: 10 dogs for 4 players expected to
    // save 5 each give 0.5. It passes 1 when the room does better than expected.
    return players == 0 ? 0 : float(m_RoomScore) / float(players * m_ExpectedRescuedDogsPerPlayer);
}

int MapGame_ZQV_SpotlightDodge::GetTokensEarnt() const {
    const int players = GetNumPlayersEnrolled();
    // Everyone gets an equal part of the room's total, whatever their own score. Multiplying
    // before the whole-number division loses less: 7 dogs at 10 tokens for 4 players give 70 / 4 =
    // 17, whereas 7 / 4 first would leave 10.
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
    // Takes away what an earlier round may have left, before new spawn messages fill the lists.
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
        // The index ties a player to a place, so an owner who is not found leaves that place empty
        // and the others keep theirs.
        const Ref<IslandPlayer> player = PlayerByOwner(model.m_EnrolledPlayers[index]);
        if (!player)
            continue;
        if (index < placed) {
            // The offset is flat: its y is added along z, and the height is that of the spawn
            // point.
            const Vector2 offset = settings.PlayerSpawnPositions[index];
            const Vector3 spot = origin + Vector3{offset.x, 0, offset.y};
            // The agent and the player are both put on the spot, so navigation and the visible
            // position agree.
            if (const Ref<NavAgent> agent = player->GetNavAgent())
                agent->Warp(spot);
            player->SetPosition(spot);
        }
        // Hidden under this game as the key; ShowPlayer in EndStartCinematic or Release must pass
        // the same one.
        player->HidePlayer(this);
        // Known from the start: a game that ends inside the cinematic puts this speed back too.
        if (const Ref<NavAgent> agent = player->GetNavAgent())
            m_DefaultPlayerMoveSpeed = agent->GetSpeed();
    }
    // Dogs still waiting from a round that ended inside its cinematic must not turn up in this
    // one.
    m_BufferedDogSpawns.clear();
    m_PlayerScore = 0;
    m_RoomScore = 0;
    ShowScores();
    m_PlayerScores.clear();
    // Every enrolled ID gets an entry, even one whose player is not found here. ApplyRescue raises
    // only the entries that exist.
    for (const uint32_t player : model.m_EnrolledPlayers)
        m_PlayerScores[player] = 0;
}

void MapGame_ZQV_SpotlightDodge::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (const Ref<NavAgent> agent = player ? player->GetNavAgent() : nullptr) {
            // Read before SetSpeed puts the game's speed on the player, because CleanupMapGame
            // hands this value back. One value serves everybody: that of the last player with an
            // agent.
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
    // Counts from the start of the whole round, so a cinematic that ends late does not lengthen
    // play: 10 seconds of cinematic and 120 of play, with 10.5 gone, leave 119.5.
    if (m_UI)
        m_UI->SetTimer(m_CinematicDuration + m_PlayDuration - CurrentGameTime());
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (player)
            player->ShowPlayer(this);
    }
    // The exchange empties the member before the first dog is made, so no waiting spawn is used
    // twice.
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
    // The message carries a flat offset from the parent, whose height the dog takes. The offset is
    // added along the world's axes, so the parent's rotation does not turn it.
    const Vector3 at = m_DogParent->GetPosition() + Vector3{model.Position.x, 0, model.Position.y};
    const Ref<SceneObject> copy = Instantiate(m_DogTemplate, at, Quaternion::Identity, m_DogParent);
    const Ref<MapGame_ZQV_Dog> dog = copy->GetComponent<MapGame_ZQV_Dog>();
    if (!dog)
        return;
    dog->Initialise(this, copy->GetPosition(), model.ID);
    m_Dogs.push_back(dog);
}

void MapGame_ZQV_SpotlightDodge::Handle_SpawnSpanner(const SpotlightCarryableModel& model) {
    // Spanners are not held back during the cinematic as dogs are; they appear as soon as the
    // message arrives.
    if (!Playing() || !m_SpannerTemplate || !m_SpannerParent)
        return;
    const Ref<SceneObject> copy = Instantiate(m_SpannerTemplate, m_SpannerParent);
    // Set in the parent's own space, so unlike a dog's offset this one follows the parent's
    // rotation and scale.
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
        // A dog without an owner matches no ID, not even 0.
        if (dog && dog->Owner == ownerId)
            return dog;
    }
    return nullptr;
}

Ref<MapGame_ZQV_Spanner> MapGame_ZQV_SpotlightDodge::SpannerOf(uint32_t ownerId) const {
    const Ref<IslandPlayer> player = PlayerByOwner(ownerId);
    for (const Ref<MapGame_ZQV_Spanner>& spanner : m_Spanners) {
        // A spanner stores its holder as a player and not as an ID, hence the lookup first.
        // Without the test of `player`, an ID that is not found would match a spanner nobody
        // holds, null being equal to null.
        if (spanner && player && spanner->Owner == player)
            return spanner;
    }
    return nullptr;
}

void MapGame_ZQV_SpotlightDodge::PickupDog(Ref<MapGame_ZQV_Dog> dog) {
    // A player who already carries a dog cannot ask for another; one who holds a spanner can, and
    // loses it in Handle_PickupDog.
    if (!Playing() || GetDogByPlayerID(LocalOwnerId()))
        return;
    // Only asks: the dog changes hands when a pickup message comes in to Handle_PickupDog. A
    // spanner, by contrast, is taken at once in PickupSpanner.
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
    // Sent before ApplyRescue, since the owner is read from the dog and DogRescued may change it.
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_RESCUE_DOG, *dog->Owner);
    ApplyRescue(local);
    Hub::TrophyProgress::Add(DogsTrophy);
    // ApplyRescue has already added this dog to m_PlayerScore, so the trophy is raised to the
    // count that includes it.
    Hub::TrophyProgress::RaiseTo(LotsOfDogsTrophy, m_PlayerScore);
}

void MapGame_ZQV_SpotlightDodge::Handle_Rescue(const UintModel& model) {
    if (Playing())
        ApplyRescue(model.m_Value);
}

void MapGame_ZQV_SpotlightDodge::ApplyRescue(uint32_t ownerId) {
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->DogRescued();
    // Looked up with find, because operator[] would add an entry for an ID that did not start the
    // round.
    if (const auto score = m_PlayerScores.find(ownerId); score != m_PlayerScores.end())
        ++score->second;
    if (ownerId == LocalOwnerId())
        ++m_PlayerScore;
    // The room's total rises with every rescue applied, whether or not the dog was found here. A
    // local rescue raises all three scores by one; another player's leaves m_PlayerScore as it is.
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
    // The message names no player, whereas an incoming hit carries the owner's ID in m_Value. The
    // local hit is applied straight away, without waiting for an answer.
    NetworkManager::Instance()->SendNetworkMessage(SPOTLIGHTDODGE_SPOTLIGHT_HIT);
    ApplyHit(LocalOwnerId());
}

void MapGame_ZQV_SpotlightDodge::Handle_Hit(const UintModel& model) {
    if (Playing())
        ApplyHit(model.m_Value);
}

void MapGame_ZQV_SpotlightDodge::ApplyHit(uint32_t ownerId) {
    if (const Ref<IslandPlayer> player = PlayerByOwner(ownerId)) {
        player->PlayEmoteLocally("Blinded", true);
        player->StopPlayerMovement();
        // The hold is keyed to this game, so Release can lift it before the time is up when the
        // round ends during a stun.
        player->MakePlayerUncontrollableForDuration(m_SpotlightStunDuration, this);
    }
    // A hit costs the player whatever they carry. Both lookups give null for empty hands, so
    // neither needs a further test.
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->CompleteDrop(true);
    if (const Ref<MapGame_ZQV_Spanner> spanner = SpannerOf(ownerId))
        spanner->ClearOwner();
}

void MapGame_ZQV_SpotlightDodge::PickupSpanner(Ref<MapGame_ZQV_Spanner> spanner) {
    const uint32_t local = LocalOwnerId();
    // Refused when somebody holds the spanner or the local player has one already. Carrying a dog
    // is no obstacle: ApplySpannerPickup makes the player drop it.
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
            spanner->SetOwner(PlayerByOwner(ownerId));
    }
    // The counterpart of Handle_PickupDog: taking a spanner costs the dog, which keeps each player
    // to one thing.
    if (const Ref<MapGame_ZQV_Dog> dog = GetDogByPlayerID(ownerId))
        dog->CompleteDrop(true);
}

void MapGame_ZQV_SpotlightDodge::GeneratorUsed(Ref<MapGame_ZQV_SpotlightDeactivator> box) {
    const uint32_t local = LocalOwnerId();
    const auto index = std::ranges::find(m_FuseBoxes, box);
    if (!Playing() || !SpannerOf(local) || index == m_FuseBoxes.end())
        return;
    // The box goes out as its index in m_FuseBoxes, the third one as 2, and Handle_UseGenerator
    // looks it up the same way. The list must therefore have the same order on every client, and
    // reordering it changes what the message means.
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
    // The spanner is the price of the sabotage: an owner who holds none here changes nothing.
    if (!spanner || !box)
        return;
    // Taken off the list first, because the object itself lasts until the end of the frame and
    // SpannerOf could otherwise still find it.
    std::erase(m_Spanners, spanner);
    Destroy(spanner->GetObject());
    if (m_SpotlightManager)
        m_SpotlightManager->SabotageSpotlights(box->GeneratorID());
    // Counts the uses by all players, so the results show a figure for the room and not for the
    // local player.
    ++SpotlightsDisabled;
}

void MapGame_ZQV_SpotlightDodge::Handle_Gates(const SpotlightGateStateModel& model) {
    // There is no test of Playing here, so the gates follow their messages in every state of the
    // game.
    if (m_GateManager)
        m_GateManager->UpdateGates(model.m_GateState);
}

void MapGame_ZQV_SpotlightDodge::UpdateDifficulty(float difficulty) {
    if (m_SpotlightManager)
        m_SpotlightManager->OnSpotlightsUpdated({difficulty, 0});
}

void MapGame_ZQV_SpotlightDodge::End_Game(const EndMapGameModel& model) {
    // The results are gathered before the manager ends the game, since CleanupMapGame empties
    // m_EnrolledPlayers. A client that is not enrolled skips them but still ends the game.
    if (IsLocalPlayerEnrolled()) {
        std::vector<std::pair<Ref<IslandPlayer>, int>> scored;
        for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
            // A player without an entry is given one here, with a score of 0.
            if (player)
                scored.emplace_back(player, m_PlayerScores[player->GetOwnerID()]);
        }
        // Sorts from the lowest score to the highest, and equal scores keep the order of
        // enrolment: 3, 1, 3 becomes 1, 3, 3.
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

// Called when a round starts, when it ends and at clean-up. Both lists are left empty, so a
// repeated call finds nothing to do.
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

void MapGame_ZQV_SpotlightDodge::Release(const std::vector<Ref<IslandPlayer>>& players) {
    // A player who outlives the round, as the local one who leaves by the map in the middle of
    // it, is neither left hidden by the start's cinematic nor held by a spotlight's hit.
    for (const Ref<IslandPlayer>& player : players) {
        if (player) {
            player->ShowPlayer(this);
            player->MakePlayerControllable(this);
        }
    }
}

void MapGame_ZQV_SpotlightDodge::CleanupMapGame() {
    // The base empties the list of players, whose speed is then put back.
    const std::vector<Ref<IslandPlayer>> players = m_EnrolledPlayers;
    MapGameBase::CleanupMapGame();
    // A room lost in play has no end of game to take the yard's dogs and spanners away.
    ClearDogsAndSpanners();
    // Comes after ClearDogsAndSpanners, so that releasing a carrier cannot overwrite the speed put
    // back here.
    for (const Ref<IslandPlayer>& player : players) {
        if (player)
            player->SetSpeed(m_DefaultPlayerMoveSpeed);
    }
    Release(players);
    if (m_SpotlightManager)
        m_SpotlightManager->EndGame();
    if (m_DogRescueZone)
        m_DogRescueZone->EndGame();
    if (m_GateManager)
        m_GateManager->EndGame();
    // Ending the volume moves the players still listed in it out of the yard, by now visible and
    // free to move again.
    if (m_OOBVolume)
        m_OOBVolume->EndGame();
    if (m_UI)
        m_UI->EndGame();
}

void MapGame_ZQV_SpotlightDodge::Announce(const std::string& message) {
    if (!m_SpeechBubble)
        return;
    // The bubble is the parent of the text's object, so switching the parent shows or hides the
    // frame and the words together.
    if (const Ref<SceneObject> bubble = m_SpeechBubble->GetObject()->GetParent())
        bubble->SetActive(true);
    m_SpeechBubble->SetText(message);
}

void MapGame_ZQV_SpotlightDodge::HideAnnouncement() {
    // Either the text or its parent may be absent, and then nothing is hidden. The words stay set
    // until the next Announce replaces them.
    if (const Ref<SceneObject> bubble =
            m_SpeechBubble ? m_SpeechBubble->GetObject()->GetParent() : nullptr)
        bubble->SetActive(false);
}

}
