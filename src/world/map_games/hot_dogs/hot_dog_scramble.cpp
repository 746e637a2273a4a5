/*
 * Plays one client's side of a two-team game in which players carry hot dogs to a drop-off point
 * while giant feet stomp on the field. Start_Game places the players and starts the cinematic,
 * EndStartCinematic forms the teams and opens play, and End_Game shows the results before it
 * empties the records. The local player's pickups, dazes and crushes are applied at once and then
 * sent, while a delivery changes nothing until the server's message reaches ApplyDelivery. The
 * methods share m_PlayerData, keyed by owner id, and m_Hotdogs, where the index of a hot dog is
 * its id on the wire. Stomps need no message each, because they are drawn from a seed that comes
 * with the start.
 */
#include "world/map_games/hot_dogs/hot_dog_scramble.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_UI_HotDogScramble, World::MapGame_UI_Base,
             Fields(m_MapGame, m_KetchupBar, m_KetchupText, m_MustardText, m_PlayerScoreText,
                    m_PlayerPortraitFrame, m_KetchupPortraitFrame, m_MustardPortraitFrame,
                    m_TeamText))
LUM_DESCRIBE(World::MapGame_VRNA_HotDogScramble, World::MapGameBase,
             Fields(m_GameEndTeleportPoint, m_DazeCooldown, m_KetchupHotdogTemplate,
                    m_MustardHotdogTemplate, m_HotdogParent, m_StompCooldown, m_FootTemplate,
                    m_StompWarningTime, m_StompAnimationDuration, m_SpeechBubble, m_UI,
                    m_KetchupTeamIndicatorTemplate, m_MustardTeamIndicatorTemplate,
                    m_StompWarningSFX, m_StompSFX, m_HotDogCollisionSFX, m_HotDogDroppedSFX,
                    m_HotDogDroppedOffSFX, m_HotDogPickedUpSFX),
             Methods(DropoffHotdog))

namespace World {

using namespace NetworkMessages_HotDogScramble;

namespace {

constexpr const char* LotsOfDogsTrophy = "VRNA_LOTSA_DOGS";
constexpr const char* NoEnemyDogsTrophy = "VRNA_NO_ENEMY_DOGS";
constexpr const char* WinTrophy = "VRNA_WIN_HOTDOG";
constexpr float DazeSeconds = 1;
/// A crushed player lies flat for the first second and gets up in the second.
constexpr float CrushedFlatSeconds = 1;
constexpr float CrushedRiseSeconds = 1;
/// A stomp lands this long after its turn comes.
constexpr float StompLead = 5;
constexpr float FootDownSeconds = 0.5f;
constexpr float FootLiftSeconds = 1;
constexpr float BannerSeconds = 3;
/// Units.
constexpr float OriginTolerance = 0.01f;
constexpr int TokensForWin = 15, TokensForDraw = 10, TokensForLoss = 5;
const Color MustardBanner{0.988f, 0.875f, 0.478f, 1};
const Color KetchupBanner{0.937f, 0.29f, 0.322f, 1};

void Play(const Ref<Hub::SoundDefinition>& sound) {
    if (sound)
        Hub::AudioManager::Play(sound);
}

/// Waits until the game clock has reached `time`.
Routine UntilGameTime(Ref<MapGame_VRNA_HotDogScramble> game, float time) {
    // The clock is asked before the first wait, so a time that has already passed costs no frame.
    // The wait also ends when the game object is gone.
    while (game && game->CurrentGameTime() < time)
        co_await NextFrame();
}

}

// The HUD

void MapGame_UI_HotDogScramble::StartGame() {
    MapGame_UI_Base::StartGame();
    if (const Ref<MapGameManager> manager = MapGameManager::Instance()) {
        // The field keeps its earlier value when the current game is of another type.
        if (const auto game = manager->GetCurrentMapGame().As<MapGame_VRNA_HotDogScramble>())
            m_MapGame = game;
    }
    if (m_KetchupBar) {
        // An anchor maximum of 0.5 splits the bar evenly until the first point is scored. Only the
        // right edge moves; the minimum and the vertical extent stay as laid out.
        const Ref<RectTransform> bar = m_KetchupBar->GetRect();
        bar->SetAnchors(bar->GetAnchorMin(), {0.5f, bar->GetAnchorMax().y});
    }
    for (const Ref<Text>& text : {m_KetchupText, m_MustardText, m_PlayerScoreText}) {
        if (text)
            text->SetText("0");
    }
    // The team is read from the local player's record, so FormTeams must have run before the HUD
    // starts; EndStartCinematic keeps that order.
    bool isMustard = false;
    if (m_MapGame) {
        if (const Ref<IslandPlayer> local = IslandManager::LocalPlayer())
            isMustard = m_MapGame->GetPlayerData(local->GetOwnerID()).IsMustard;
    }
    if (m_PlayerPortraitFrame)
        m_PlayerPortraitFrame->SetSprite(isMustard ? m_MustardPortraitFrame
                                                   : m_KetchupPortraitFrame);
    StartRoutine(ShowTeamBanner(isMustard));
}

Routine MapGame_UI_HotDogScramble::ShowTeamBanner(bool isMustard) {
    if (!m_TeamText)
        co_return;
    m_TeamText->SetColor(isMustard ? MustardBanner : KetchupBanner);
    m_TeamText->SetText(isMustard ? "You are on Team Mustard" : "You are on Team Ketchup");
    // The parent of the text is shown and hidden, so that its background goes with it. It is
    // fetched once before the wait, so the object switched off is the one that was switched on.
    const Ref<SceneObject> banner = m_TeamText->GetObject()->GetParent();
    if (banner)
        banner->SetActive(true);
    co_await Seconds(BannerSeconds);
    if (banner)
        banner->SetActive(false);
}

void MapGame_UI_HotDogScramble::UpdateScoreUI(int ketchup, int mustard, int localScore) {
    // The bar shows the ketchup share: 3 against 1 puts its right edge at 0.75. Without any points
    // the share would be a division by zero, so the bar keeps its even split.
    if (m_KetchupBar && ketchup + mustard > 0) {
        const Ref<RectTransform> bar = m_KetchupBar->GetRect();
        bar->SetAnchors(bar->GetAnchorMin(),
                        {float(ketchup) / float(ketchup + mustard), bar->GetAnchorMax().y});
    }
    if (m_KetchupText)
        m_KetchupText->SetText(std::to_string(ketchup));
    if (m_MustardText)
        m_MustardText->SetText(std::to_string(mustard));
    if (m_PlayerScoreText)
        m_PlayerScoreText->SetText(std::to_string(localScore));
}

void MapGame_UI_HotDogScramble::EndGame() {
    m_isPlaying = false;
    HideAllUI();
}

// Set-up

void MapGame_VRNA_HotDogScramble::OnStart() {
    MapGameBase::OnStart();
    const MapGameDataFile& data = MapGameDataFile::Get(GameType());
    // The length of the game and the size of the field come from the game's data file rather than
    // from fields of the scene.
    m_Duration = data.Require("m_Duration").AsFloat();
    const auto& bounds = data.Require("m_PlayfieldBounds").AsList();
    // Both numbers are needed to turn fractions of the field into places. A list of another length
    // is logged and leaves the bounds as they were.
    if (bounds.size() == 2)
        m_PlayfieldBounds = {bounds[0].AsFloat(), bounds[1].AsFloat()};
    else
        Log::Error("[MapGame_VRNA_HotDogScramble] m_PlayfieldBounds must be two numbers");
    // The server counts the places where players drop hot dogs from this point.
    const auto& origin = data.Require("m_Origin").AsList();
    const Vector3 here = GetObject()->GetPosition();
    // Each axis is compared by itself: with an origin of 10, standing at 10.005 passes and 10.02
    // is logged. A mismatch does not stop the game, but places that are counted from the origin
    // will then be off by the difference.
    if (origin.size() != 2 || std::abs(origin[0].AsFloat() - here.x) > OriginTolerance ||
        std::abs(origin[1].AsFloat() - here.z) > OriginTolerance)
        Log::Error("[MapGame_VRNA_HotDogScramble] The playfield stands at ({}, {}), not at the "
                   "m_Origin of {}",
                   here.x, here.z, MapGameDataFile::PathOf(GameType()));
}

void MapGame_VRNA_HotDogScramble::OnEnable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS, this,
                              &MapGame_VRNA_HotDogScramble::InitializeHotdogs);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_DAZE_PLAYER, this,
                              &MapGame_VRNA_HotDogScramble::OnDaze);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_PICKUP_HOTDOG, this,
                              &MapGame_VRNA_HotDogScramble::OnPickupMessage);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_DROPOFF_HOTDOG, this,
                              &MapGame_VRNA_HotDogScramble::ApplyDelivery);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_CRUSH_PLAYER, this,
                              &MapGame_VRNA_HotDogScramble::OnCrush);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION, this,
                              &MapGame_VRNA_HotDogScramble::SetHotdogDestination);
    inbound.AddMessageHandler(HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING, this,
                              &MapGame_VRNA_HotDogScramble::OnStopMessage);
    NetworkMapGameHandler::AddMapGameHandler(GameType(), this);
}

void MapGame_VRNA_HotDogScramble::OnDisable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    // This list has to match the handlers added in OnEnable. A message that is added there and
    // forgotten here would keep its handler after the component is disabled.
    for (const NetworkMessageBase* message : std::initializer_list<const NetworkMessageBase*>{
             &HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS, &HOTDOGSCRAMBLE_DAZE_PLAYER,
             &HOTDOGSCRAMBLE_PICKUP_HOTDOG, &HOTDOGSCRAMBLE_DROPOFF_HOTDOG,
             &HOTDOGSCRAMBLE_CRUSH_PLAYER, &HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION,
             &HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING})
        inbound.RemoveMessageHandler(*message);
    NetworkMapGameHandler::RemoveMapGameHandler(GameType());
}

void MapGame_VRNA_HotDogScramble::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType(), model.m_TimeToStart);
}

void MapGame_VRNA_HotDogScramble::DoStartPregame() {
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
    }
}

// Records and players

MapGame_VRNA_HotDogScramble::PlayerData&
MapGame_VRNA_HotDogScramble::GetPlayerData(uint32_t ownerId) {
    // Indexing adds a default record for an owner that has none, so the reference is valid for any
    // id, including the 0 that LocalOwnerId returns without a local player. Code that must not add
    // records, such as GetTokensEarnt, uses find instead.
    return m_PlayerData[ownerId];
}

uint32_t MapGame_VRNA_HotDogScramble::LocalOwnerId() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    return local ? local->GetOwnerID() : 0;
}

Ref<IslandPlayer> MapGame_VRNA_HotDogScramble::FindPlayer(uint32_t ownerId) {
    return MapGameSteps::PlayerByOwner(ownerId);
}

void MapGame_VRNA_HotDogScramble::SetAvatarBool(const Ref<IslandPlayer>& player,
                                                std::string_view name, bool value) {
    if (const Ref<Animator> animator = player ? player->GetAnimator() : nullptr)
        animator->SetBool(name, value);
}

void MapGame_VRNA_HotDogScramble::SetAvatarTrigger(const Ref<IslandPlayer>& player,
                                                   const std::string& name) {
    if (const Ref<Animator> animator = player ? player->GetAnimator() : nullptr)
        animator->SetTrigger(name);
}

Vector3 MapGame_VRNA_HotDogScramble::FromPlayfield(Vector2 fraction, Vector3 origin) const {
    // Fractions run from one corner of the field, while the origin is its centre, hence the shift
    // by half the size. With a width of 20, a fraction of 0.75 gives 15 - 10, so 5 units to the
    // positive side, and 0.5 is the centre itself. The second fraction goes to z, and the height
    // is that of the origin.
    return origin + Vector3{fraction.x * m_PlayfieldBounds.x - m_PlayfieldBounds.x / 2, 0,
                            fraction.y * m_PlayfieldBounds.y - m_PlayfieldBounds.y / 2};
}

// The start

void MapGame_VRNA_HotDogScramble::Start_Game(const BeginMapGameModel& model) {
    // Both the message and the base class must count the local player in. An onlooker's client
    // skips the whole start, cinematic included.
    if (!model.m_IsEnrolled || !IsLocalPlayerEnrolled())
        return;
    PlacePlayers(model);
    m_hasPlayerBeenDazed = false;
    // The stomp schedule starts counting when the cinematic is due to end, so the first turn comes
    // one m_StompCooldown after that.
    m_StompTimestamp = CINEMATIC_DURATION;
    m_GameStarted = false;
    // Claims and deliveries of an earlier game are forgotten here. A leftover m_SentDropoffMessage
    // would block the first delivery, and so would a leftover m_TemporarilyHoldingHotdog until
    // some pickup were answered.
    m_SentDropoffMessage = false;
    m_TemporarilyHoldingHotdog = false;
    m_DroppedWhileDelivering = nullptr;
    // The HUD stays out of sight during the cinematic; EndStartCinematic brings it back.
    if (m_UI)
        m_UI->GetObject()->SetActive(false);
    BeginStartCinematic();
    m_NumTimesLocalPlayerDazed = 0;
    m_NumTimesLocalPlayerStomped = 0;
}

void MapGame_VRNA_HotDogScramble::PlacePlayers(const BeginMapGameModel& model) {
    HotDogScrambleSettings settings;
    // Settings that cannot be read are logged and stay at their defaults, and the start goes on
    // with those.
    try {
        settings = model.GetModelSettings<HotDogScrambleSettings>();
    } catch (const WireError& fault) {
        Log::Warning("[MapGame_VRNA_HotDogScramble] The start settings cannot be read: {}",
                     fault.what());
    }
    // Clients that receive the same seed draw the same stomps, which is what keeps the feet alike
    // for everyone. Nothing else may draw from this generator, or the clients would drift apart.
    m_StompRandom.emplace(settings.StompSeed);
    const Vector3 origin = GetObject()->GetPosition();
    for (size_t index = 0; index < model.m_EnrolledPlayers.size(); ++index) {
        const Ref<IslandPlayer> player = FindPlayer(model.m_EnrolledPlayers[index]);
        if (!player)
            continue;
        // A list too short for everyone leaves the rest where they stand.
        if (index < settings.PlayerSpawnPositions.size()) {
            const Vector3 spot = FromPlayfield(settings.PlayerSpawnPositions[index], origin);
            // The agent is warped as well as the object, so that both agree on where the player
            // stands.
            if (const Ref<NavAgent> agent = player->GetNavAgent())
                agent->Warp(spot);
            player->SetPosition(spot);
        }
        // The game's object serves as the key for hiding; FormTeams shows the player again with
        // the same one.
        player->HidePlayer(GetObject());
    }
}

void MapGame_VRNA_HotDogScramble::EndStartCinematic(Ref<TimelinePlayer> director) {
    MapGameBase::EndStartCinematic(director);
    // The game may have left PLAYING while the cinematic ran. In that case no teams are formed and
    // the HUD stays hidden.
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled())
        return;
    // The order matters: the HUD reads the local player's team when it starts, and m_GameStarted,
    // which lets pickups and stomps begin, is raised when the teams are known.
    FormTeams();
    if (m_UI) {
        m_UI->GetObject()->SetActive(true);
        m_UI->StartGame();
        m_UI->SetTimer(m_Duration);
    }
    m_GameStarted = true;
}

void MapGame_VRNA_HotDogScramble::FormTeams() {
    for (size_t index = 0; index < m_EnrolledPlayers.size(); ++index) {
        const Ref<IslandPlayer>& player = m_EnrolledPlayers[index];
        if (!player)
            continue;
        player->ShowPlayer(GetObject());
        PlayerData& record = GetPlayerData(player->GetOwnerID());
        // Teams alternate along the enrolment list: of five players, numbers 0, 2 and 4 are
        // ketchup and 1 and 3 mustard. A missing player still uses up an index, so the teams of
        // the others do not shift. The list must have the same order on each client for the teams
        // to agree.
        record.IsMustard = index % 2 == 1;
        const Ref<SceneObject>& marker =
            record.IsMustard ? m_MustardTeamIndicatorTemplate : m_KetchupTeamIndicatorTemplate;
        const Ref<SceneObject> root = player->GetVisualRoot();
        if (marker && root) {
            // A marker left from an earlier call is removed first, so a player does not wear two.
            if (record.TeamIndicator)
                Destroy(record.TeamIndicator);
            record.TeamIndicator = Instantiate(marker, root);
            record.TeamIndicator->SetLocalPosition(Vector3::Zero);
            record.TeamIndicator->SetActive(true);
        }
    }
}

// Each frame

void MapGame_VRNA_HotDogScramble::OnFrame() {
    MapGameBase::OnFrame();
    if (m_GameState != MapGameState::PLAYING || !m_GameStarted || !IsLocalPlayerEnrolled())
        return;
    ScheduleStomps();
    // May run below zero; DazeLocalPlayer just asks whether it is still above.
    m_CurrentDazeCooldown -= Time::Delta();
}

void MapGame_VRNA_HotDogScramble::ScheduleStomps() {
    // A cooldown of zero or less would keep the loop below from ever ending.
    if (!m_StompRandom || m_StompCooldown <= 0)
        return;
    // A long frame may span several turns, and each one is caught up. With a cooldown of 10, a
    // last turn at 20 and a clock at 41, the turns of 30 and 40 are both drawn now.
    while (CurrentGameTime() - m_StompTimestamp >= m_StompCooldown) {
        m_StompTimestamp += m_StompCooldown;
        // Each turn takes exactly three numbers, in the order x, z, rotation. Changing the order
        // or skipping a draw on one client would change all its later stomps.
        const auto x =
            float(m_StompRandom->NextDouble()) * m_PlayfieldBounds.x - m_PlayfieldBounds.x / 2;
        const auto z =
            float(m_StompRandom->NextDouble()) * m_PlayfieldBounds.y - m_PlayfieldBounds.y / 2;
        const auto turn = float(m_StompRandom->NextDouble()) * 360;
        // The landing is counted from the planned turn and not from now, so a client that notices
        // the turn late still lands the foot at the same game time.
        StartRoutine(Stomp(x, z, turn, m_StompTimestamp + StompLead));
    }
}

Routine MapGame_VRNA_HotDogScramble::Stomp(float x, float z, float turn, float landing) {
    // As an example, take a landing at 35, a warning time of 3 and an animation of 1 second. The
    // foot appears at 32, starts to stomp at 34, lands at 35, lifts at 35.5 and is destroyed at
    // 36.5.
    co_await UntilGameTime(this, landing - m_StompWarningTime);
    // The game can end during the wait, so the state is asked afterwards. By then the random
    // numbers have long been drawn, and a missing template does not disturb the sequence.
    if (!m_FootTemplate || m_GameState != MapGameState::PLAYING)
        co_return;
    const Ref<SceneObject> copy = Instantiate(m_FootTemplate->GetObject(), GetObject());
    copy->SetLocalPosition({x, 0, z});
    copy->SetRotation(Quaternion::Euler({0, turn, 0}));
    copy->SetActive(true);
    const Ref<MapGame_VRNA_HotDogScramble_Foot> foot =
        copy->GetComponent<MapGame_VRNA_HotDogScramble_Foot>();
    // The foot ignores contacts until it knows the game.
    foot->MapGame = this;
    Play(m_StompWarningSFX);
    // The rest of the wait is worked out anew from the game clock, which absorbs any delay in
    // showing the foot. When the time is already past, the animation starts without a further
    // wait.
    co_await Seconds(std::max(0.0f, landing - CurrentGameTime() - m_StompAnimationDuration));
    // The foot may have been destroyed during any of these waits, so it is tested after each one
    // before it is used.
    if (!foot)
        co_return;
    if (const Ref<Animator> animator = foot->GetAnimator())
        animator->SetTrigger("Stomp");
    co_await Seconds(m_StompAnimationDuration);
    if (!foot)
        co_return;
    Play(m_StompSFX);
    // Sets the foot back on the drawn point at the moment of landing, wherever it has been moved
    // in between.
    copy->SetLocalPosition({x, 0, z});
    foot->Land();
    co_await Seconds(FootDownSeconds);
    if (!foot)
        co_return;
    if (const Ref<Animator> animator = foot->GetAnimator())
        animator->SetTrigger("LiftUp");
    co_await Seconds(FootLiftSeconds);
    if (copy)
        Destroy(copy);
}

// The hot dogs

Ref<MapGame_VRNA_HotDogScramble_HotDog>
MapGame_VRNA_HotDogScramble::MakeHotdog(bool isMustard, int id, Vector3 at) {
    const Ref<MapGame_VRNA_HotDogScramble_HotDog>& original =
        isMustard ? m_MustardHotdogTemplate : m_KetchupHotdogTemplate;
    // The caller stores the null as well: an empty slot keeps the ids of the hot dogs after it
    // equal to their indexes.
    if (!original)
        return nullptr;
    const Ref<SceneObject> parent = m_HotdogParent ? m_HotdogParent : GetObject();
    const Ref<SceneObject> copy =
        Instantiate(original->GetObject(), at, Quaternion::Identity, parent);
    copy->SetActive(true);
    const auto hotdog = copy->GetComponent<MapGame_VRNA_HotDogScramble_HotDog>();
    // Comes before the warp, because Initialise may be what finds the agent.
    hotdog->Initialise(this, id);
    hotdog->OnPickup.Add(this, &MapGame_VRNA_HotDogScramble::PickupLocally);
    if (const Ref<NavAgent> agent = hotdog->GetNavAgent())
        agent->Warp(at);
    return hotdog;
}

void MapGame_VRNA_HotDogScramble::InitializeHotdogs(
    const HotDogScrambleInitializeHotdogsModel& model) {
    // Enrolment is not asked here, so a client that is only watching builds the hot dogs too.
    if (m_GameState != MapGameState::PLAYING)
        return;
    // A repeated message replaces the whole set instead of adding to it.
    ClearHotdogs();
    const Vector3 origin = (m_HotdogParent ? m_HotdogParent : GetObject())->GetPosition();
    // Even ids are ketchup and odd ids mustard, so ids 0 to 4 make three ketchup and two mustard
    // hot dogs. The index doubles as the id, so entries must stay in the order of the message.
    for (size_t id = 0; id < model.m_Positions.size(); ++id)
        m_Hotdogs.push_back(
            MakeHotdog(id % 2 == 1, int(id), FromPlayfield(model.m_Positions[id], origin)));
}

Ref<MapGame_VRNA_HotDogScramble_HotDog>
MapGame_VRNA_HotDogScramble::HotdogById(int hotdogId) const {
    // Ids come off the wire: one outside the list, or before the list was made, is nothing.
    if (hotdogId < 0 || hotdogId >= int(m_Hotdogs.size()))
        return nullptr;
    return m_Hotdogs[size_t(hotdogId)];
}

void MapGame_VRNA_HotDogScramble::SetHotdogDestination(
    const HotDogScrambleHotdogDestinationModel& model) {
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog = HotdogById(model.m_HotdogID);
    // A carried hot dog has its agent switched off and follows the hand, so a destination that
    // arrives late is dropped.
    if (hotdog && !hotdog->IsPickedUp())
        hotdog->RunTo(FromPlayfield(model.m_Destination, GetObject()->GetPosition()));
}

void MapGame_VRNA_HotDogScramble::StopHotdog(int hotdogId) {
    if (const Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog = HotdogById(hotdogId))
        hotdog->StopRunning();
}

void MapGame_VRNA_HotDogScramble::ClearHotdogs() {
    for (const Ref<MapGame_VRNA_HotDogScramble_HotDog>& hotdog : m_Hotdogs) {
        if (hotdog)
            Destroy(hotdog->GetObject());
    }
    m_Hotdogs.clear();
    // These two refer to hot dogs of the list and would otherwise outlive them.
    m_DroppedWhileDelivering = nullptr;
    m_DroppedByLocalPlayer.clear();
}

// Picking up

void MapGame_VRNA_HotDogScramble::TryPickup(Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog,
                                            Ref<IslandPlayer> player) {
    if (!hotdog || !player || hotdog->IsPickedUp() || m_GameState != MapGameState::PLAYING ||
        !m_GameStarted || !IsLocalPlayerEnrolled())
        return;
    // The tap counts when the hot dog is of the player's own team, their hands are empty and they
    // are this client's player.
    const PlayerData& record = GetPlayerData(player->GetOwnerID());
    if (hotdog->IsMustard() != record.IsMustard || record.CurrentHotdog ||
        player->GetOwnerID() != LocalOwnerId())
        return;
    hotdog->OnPickup(hotdog);
}

void MapGame_VRNA_HotDogScramble::PickupLocally(Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog) {
    // Marks the pickup as a claim that the server has yet to answer. ApplyPickup clears the mark
    // when the answer comes, and until then DropoffHotdog refuses to deliver.
    m_TemporarilyHoldingHotdog = true;
    // A fresh grab is meant, even of a hot dog dropped before. Left in the list, ApplyPickup would
    // take it for a late answer and refuse it.
    std::erase(m_DroppedByLocalPlayer, hotdog);
    ApplyPickup(hotdog->ID, LocalOwnerId());
    NetworkManager::Instance()->SendNetworkMessage(HOTDOGSCRAMBLE_PICKUP_HOTDOG,
                                                   {LocalOwnerId(), hotdog->ID});
    Play(m_HotDogPickedUpSFX);
}

void MapGame_VRNA_HotDogScramble::ApplyPickup(int hotdogId, uint32_t ownerId) {
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog = HotdogById(hotdogId);
    if (!hotdog) {
        Log::Warning("Exception trying to pickup hotdog [no hot dog {} of {}].", hotdogId,
                     m_Hotdogs.size());
        return;
    }
    const uint32_t localId = LocalOwnerId();
    PlayerData& local = GetPlayerData(localId);
    // Catches an answer that comes too late: the player grabbed hot dog 4, was dazed and dropped
    // it, and now the server confirms the grab. Without this check it would jump back into their
    // hand.
    if (ownerId == localId && local.CurrentHotdog != hotdog &&
        std::ranges::find(m_DroppedByLocalPlayer, hotdog) != m_DroppedByLocalPlayer.end()) {
        Log::Info("Player [{}] already dropped hotdog [{}].", ownerId,
                  hotdog->GetObject()->GetName());
        return;
    }
    // This is the answer to the local claim. If the server confirms it, the work was done when the
    // player tapped and nothing is left to do.
    if (local.CurrentHotdog == hotdog && m_TemporarilyHoldingHotdog) {
        m_TemporarilyHoldingHotdog = false;
        if (ownerId == localId)
            return;
        // The server gave it to somebody else.
        local.CurrentHotdog = nullptr;
        const Ref<IslandPlayer> me = IslandManager::LocalPlayer();
        SetAvatarTrigger(me, "Idle");
        SetAvatarBool(me, "HoldHotDog", false);
    }
    // Keeps to one holder for each hot dog: whoever else is recorded with it loses it before the
    // new holder is set.
    for (auto& [id, record] : m_PlayerData) {
        if (id != ownerId && record.CurrentHotdog == hotdog)
            record.CurrentHotdog = nullptr;
    }
    GetPlayerData(ownerId).CurrentHotdog = hotdog;
    const Ref<IslandPlayer> holder = FindPlayer(ownerId);
    SetAvatarBool(holder, "HoldHotDog", true);
    const Ref<Avatar::BlankAvatarMesh> mesh = holder ? holder->GetAvatarMesh() : nullptr;
    // A holder who is not found, or has no hand yet, is still recorded; the hot dog just stays
    // where it is in the scene.
    if (const Ref<SceneObject> hand = mesh ? mesh->GetRightHand() : nullptr) {
        hotdog->GetObject()->SetParent(hand);
        hotdog->GetObject()->SetLocalPosition(Vector3::Zero);
        hotdog->GetObject()->SetLocalRotation(Quaternion::Identity);
    }
    // While it is carried, neither the agent nor the collider may act on it, so it cannot walk off
    // or be run into. OnHotdogDrop switches both on again.
    if (const Ref<NavAgent> agent = hotdog->GetNavAgent())
        agent->SetEnabled(false);
    if (const Ref<Collider> collider = hotdog->GetCollider())
        collider->SetEnabled(false);
    hotdog->SetPickedUp(true);
    Log::Info("Player [{}] Picking up hotdog [{}].", ownerId, hotdog->GetObject()->GetName());
}

// Dazes, crushes and drops

void MapGame_VRNA_HotDogScramble::DazeLocalPlayer() {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    // The sensor calls this in each frame of contact, and the cooldown turns that into single
    // dazes.
    if (m_CurrentDazeCooldown > 0 || !local || m_GameState != MapGameState::PLAYING)
        return;
    // One daze is enough to end progress on the trophy for avoiding enemy hot dogs until
    // Start_Game clears this.
    m_hasPlayerBeenDazed = true;
    m_CurrentDazeCooldown = m_DazeCooldown;
    local->MakePlayerUncontrollableForDuration(DazeSeconds, this);
    // The same position is used here and in the message, so a dropped hot dog can land in the same
    // spot for everyone.
    const Vector3 at = local->GetPosition();
    ApplyDaze(local->GetOwnerID(), at);
    NetworkManager::Instance()->SendNetworkMessage(HOTDOGSCRAMBLE_DAZE_PLAYER,
                                                   {local->GetOwnerID(), at});
    ++m_NumTimesLocalPlayerDazed;
}

void MapGame_VRNA_HotDogScramble::ApplyDaze(uint32_t ownerId, Vector3 position) {
    if (m_GameState != MapGameState::PLAYING)
        return;
    SetAvatarTrigger(FindPlayer(ownerId), "Crash");
    // The crash plays for any dazed player, the drop and its sound just for one who carries
    // something.
    if (GetPlayerData(ownerId).CurrentHotdog) {
        OnHotdogDrop(ownerId, position);
        Play(m_HotDogDroppedSFX);
    }
    Play(m_HotDogCollisionSFX);
}

void MapGame_VRNA_HotDogScramble::CrushLocalPlayer() {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    if (!local || m_GameState != MapGameState::PLAYING)
        return;
    const Vector3 at = local->GetPosition();
    ApplyCrush(local->GetOwnerID(), at);
    NetworkManager::Instance()->SendNetworkMessage(HOTDOGSCRAMBLE_CRUSH_PLAYER,
                                                   {local->GetOwnerID(), at});
    ++m_NumTimesLocalPlayerStomped;
}

void MapGame_VRNA_HotDogScramble::ApplyCrush(uint32_t ownerId, Vector3 position) {
    if (m_GameState != MapGameState::PLAYING)
        return;
    const Ref<IslandPlayer> player = FindPlayer(ownerId);
    SetAvatarBool(player, "Crushed", true);
    if (player)
        player->MakePlayerUncontrollable(this);
    // Started for each crush, also for those of other players. It gives back the control taken
    // above, which is why both calls pass the game as the key.
    StartRoutine(RecoverFromCrush(ownerId));
    if (GetPlayerData(ownerId).CurrentHotdog) {
        OnHotdogDrop(ownerId, position);
        Play(m_HotDogDroppedSFX);
    }
}

Routine MapGame_VRNA_HotDogScramble::RecoverFromCrush(uint32_t ownerId) {
    co_await Seconds(CrushedFlatSeconds);
    // The player is looked up by id after each wait, since they may have left meanwhile. In all,
    // control is gone for 1 + 1 = 2 seconds.
    SetAvatarBool(FindPlayer(ownerId), "Crushed", false);
    co_await Seconds(CrushedRiseSeconds);
    if (const Ref<IslandPlayer> player = FindPlayer(ownerId))
        player->MakePlayerControllable(this);
}

void MapGame_VRNA_HotDogScramble::OnHotdogDrop(uint32_t ownerId, Vector3 position) {
    PlayerData& record = GetPlayerData(ownerId);
    // A copy of the reference, because the record is cleared further down while the hot dog is
    // still needed.
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog = record.CurrentHotdog;
    if (!hotdog)
        return;
    // Dropping it voids an open claim. The hot dog is remembered once, so that ApplyPickup can
    // recognise an answer to that claim that is still on its way.
    if (ownerId == LocalOwnerId()) {
        m_TemporarilyHoldingHotdog = false;
        if (std::ranges::find(m_DroppedByLocalPlayer, hotdog) == m_DroppedByLocalPlayer.end())
            m_DroppedByLocalPlayer.push_back(hotdog);
        // The first one dropped is the one on its way; another grabbed and dropped since is not.
        if (m_SentDropoffMessage && !m_DroppedWhileDelivering)
            m_DroppedWhileDelivering = hotdog;
    }
    Log::Info("Player [{}] just dropped hotdog [{}].", ownerId, hotdog->GetObject()->GetName());
    hotdog->GetObject()->SetParent(m_HotdogParent ? m_HotdogParent : GetObject());
    hotdog->GetObject()->SetRotation(Quaternion::Identity);
    if (const Ref<NavAgent> agent = hotdog->GetNavAgent()) {
        // The agent has to be enabled and the object in its new place before StopRunning below,
        // which skips a disabled agent and takes the current position as destination.
        agent->SetEnabled(true);
        agent->Warp(position);
    }
    hotdog->GetObject()->SetPosition(position);
    hotdog->StopRunning();
    if (const Ref<Collider> collider = hotdog->GetCollider())
        collider->SetEnabled(true);
    hotdog->SetPickedUp(false);
    record.CurrentHotdog = nullptr;
    SetAvatarBool(FindPlayer(ownerId), "HoldHotDog", false);
}

// Deliveries

void MapGame_VRNA_HotDogScramble::DropoffHotdog() {
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled())
        return;
    // A claim that is not answered yet cannot be delivered, as the server may still give the hot
    // dog to someone else. A second tap while a delivery is on its way is ignored as well.
    if (!GetPlayerData(LocalOwnerId()).CurrentHotdog || m_TemporarilyHoldingHotdog ||
        m_SentDropoffMessage)
        return;
    m_SentDropoffMessage = true;
    // The message names no hot dog, so the server goes by what it believes the player holds. Score
    // and hands stay unchanged here until its answer arrives.
    NetworkManager::Instance()->SendNetworkMessage(HOTDOGSCRAMBLE_DROPOFF_HOTDOG);
    Play(m_HotDogDroppedOffSFX);
}

void MapGame_VRNA_HotDogScramble::ApplyDelivery(const HotDogScrambleDropoffHotdogModel& model) {
    if (m_GameState != MapGameState::PLAYING)
        return;
    const uint32_t ownerId = model.m_PlayerID;
    const bool isLocal = ownerId == LocalOwnerId();
    PlayerData& record = GetPlayerData(ownerId);
    Ref<MapGame_VRNA_HotDogScramble_HotDog> delivered = record.CurrentHotdog;
    if (isLocal) {
        // Every answer to the local player's delivery lets the next one go, even when the hot
        // dog fell meanwhile; the server counted the one it still saw in their hands, whatever
        // they have grabbed since.
        m_SentDropoffMessage = false;
        // Example: the player sends hot dog 3 off, is dazed, drops it and grabs 5. The answer is
        // then for 3, and the exchange also clears the note for the next delivery.
        if (m_DroppedWhileDelivering)
            delivered = std::exchange(m_DroppedWhileDelivering, nullptr);
    }
    // A null would match an empty slot of the list, so the reference is tested by itself as well.
    const auto slot = std::ranges::find(m_Hotdogs, delivered);
    if (!delivered || slot == m_Hotdogs.end()) {
        Log::Warning("Exception caught trying to dropoff hotdog [player {} carries none].",
                     ownerId);
        return;
    }
    // Id, team and name are read before the object is destroyed. The replacement takes over the
    // first two.
    const int id = int(slot - m_Hotdogs.begin());
    const bool isMustard = delivered->IsMustard();
    const std::string name = delivered->GetObject()->GetName();
    Destroy(delivered->GetObject());
    // A player who grabbed another hot dog while this one was on its way keeps that one.
    const bool holdsAnother = record.CurrentHotdog && record.CurrentHotdog != delivered;
    const Ref<IslandPlayer> player = FindPlayer(ownerId);
    if (!holdsAnother) {
        SetAvatarBool(player, "HoldHotDog", false);
        SetAvatarTrigger(player, "PutDownHotDog");
    }

    // The seed comes with the message, so each client puts the replacement in the same place,
    // provided that x is drawn before z. It goes into the same slot, which leaves the ids of all
    // hot dogs unchanged.
    Engine::RandomGenerator place(model.m_SpawnSeed);
    const auto x = float(place.NextDouble());
    const auto z = float(place.NextDouble());
    const Vector3 origin = (m_HotdogParent ? m_HotdogParent : GetObject())->GetPosition();
    *slot = MakeHotdog(isMustard, id, FromPlayfield({x, z}, origin));

    Log::Info("Player [{}] just scored with hotdog [{}].", ownerId, name);
    record.Score += 1;
    if (!holdsAnother) {
        record.CurrentHotdog = nullptr;
        // A claim on the hot dog that was counted is void: the server answers it for the fresh
        // one in its slot.
        if (isLocal)
            m_TemporarilyHoldingHotdog = false;
    }
    if (isLocal) {
        // The score of this game is passed as a level to reach, not as an amount to add.
        Hub::TrophyProgress::RaiseTo(LotsOfDogsTrophy, record.Score);
        if (!m_hasPlayerBeenDazed)
            Hub::TrophyProgress::RaiseTo(NoEnemyDogsTrophy, record.Score);
    }
    (record.IsMustard ? m_MustardScore : m_KetchupScore) += 1;
    if (m_UI)
        m_UI->UpdateScoreUI(m_KetchupScore, m_MustardScore, GetPlayerData(LocalOwnerId()).Score);
}

// The end

void MapGame_VRNA_HotDogScramble::End_Game(const EndMapGameModel& model) {
    const bool enrolled = IsLocalPlayerEnrolled();
    if (enrolled) {
        if (m_UI)
            m_UI->EndGame();
        // Without a teleport point the players go to the game's own position.
        const Vector3 back = m_GameEndTeleportPoint ? m_GameEndTeleportPoint->GetPosition()
                                                    : GetObject()->GetPosition();
        for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
            if (!player)
                continue;
            if (const Ref<NavAgent> agent = player->GetNavAgent())
                agent->Warp(back);
            player->SetPosition(back);
            PlayerData& record = GetPlayerData(player->GetOwnerID());
            if (record.TeamIndicator)
                Destroy(record.TeamIndicator);
            // The records are walked again later in the end, so the reference is cleared along
            // with the marker.
            record.TeamIndicator = nullptr;
        }
    }
    // Onlookers saw the carriers too: nobody keeps holding a hot dog that is gone.
    for (const auto& [id, record] : m_PlayerData) {
        if (!record.CurrentHotdog)
            continue;
        const Ref<IslandPlayer> player = FindPlayer(id);
        SetAvatarBool(player, "HoldHotDog", false);
        SetAvatarTrigger(player, "Idle");
    }
    // Comes after the loop above, which needs the hot dogs to tell who is carrying one.
    ClearHotdogs();
    if (enrolled) {
        // Winner, leaderboard and payment all read the records and scores. ClearPlayfield
        // therefore has to stay last, or the game would end as a draw at zero.
        AnnounceWinner();
        ShowResults();
    }
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
    ClearPlayfield();
}

void MapGame_VRNA_HotDogScramble::CleanupMapGame() {
    MapGameBase::CleanupMapGame();
    if (m_UI)
        m_UI->EndGame();
    // Paying runs this in the middle of the end, which empties the records itself.
    if (m_GameState != MapGameState::ENDED)
        ClearPlayfield();
}

void MapGame_VRNA_HotDogScramble::ClearPlayfield() {
    // Covers the games that stop without reaching End_Game; there, the markers of enrolled players
    // are already gone.
    for (auto& [id, record] : m_PlayerData) {
        if (record.TeamIndicator)
            Destroy(record.TeamIndicator);
        if (record.CurrentHotdog)
            SetAvatarBool(FindPlayer(id), "HoldHotDog", false);
    }
    // Also forgets the dropped hot dogs, so after the lines below no claim, delivery or score
    // carries over.
    ClearHotdogs();
    m_PlayerData.clear();
    m_KetchupScore = m_MustardScore = 0;
    m_GameStarted = false;
    m_TemporarilyHoldingHotdog = false;
    m_SentDropoffMessage = false;
}

void MapGame_VRNA_HotDogScramble::AnnounceWinner() {
    const int k = m_KetchupScore;
    const int m = m_MustardScore;
    const bool localIsMustard = GetPlayerData(LocalOwnerId()).IsMustard;
    // With 7 against 4 the message says 7 hot dogs and 3 more than the others. Each client adds
    // the win trophy for its own player; a draw gives none.
    if (k > m) {
        AnnounceToEnrolledPlayers(fmt::format(
            "Congratulations, Team Ketchup, you win!! You collected a total of {} hot dogs, {} "
            "more than Team Mustard! Better luck next time, Mustard!",
            k, k - m));
        if (!localIsMustard)
            Hub::TrophyProgress::Add(WinTrophy);
    } else if (m > k) {
        AnnounceToEnrolledPlayers(fmt::format(
            "Congratulations, Team Mustard, you win!! You collected a total of {} hot dogs, {} "
            "more than Team Ketchup! Better luck next time, Ketchup!",
            m, m - k));
        if (localIsMustard)
            Hub::TrophyProgress::Add(WinTrophy);
    } else {
        AnnounceToEnrolledPlayers(fmt::format(
            "Congrats, Team Ketchup and Team Mustard! Your teams both collected {} hot dogs!", k));
    }
}

void MapGame_VRNA_HotDogScramble::ShowResults() {
    std::vector<LeaderboardEntry> entries;
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (!player)
            continue;
        // Has to run before ClearPlayfield, as an emptied record would show up as a new one
        // without the score.
        const int score = GetPlayerData(player->GetOwnerID()).Score;
        entries.push_back({player->m_PlayerName, std::to_string(score), float(score)});
    }
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries),
        {fmt::format("<b>Times Dazed:</b> {}", m_NumTimesLocalPlayerDazed),
         fmt::format("<b>Times Stomped:</b> {}", m_NumTimesLocalPlayerStomped)});
}

int MapGame_VRNA_HotDogScramble::GetTokensEarnt() const {
    // The totals are added up from the records, where each delivery also raised its player's
    // score. A local player without a record is taken for ketchup.
    int ketchup = 0, mustard = 0;
    for (const auto& [id, record] : m_PlayerData)
        (record.IsMustard ? mustard : ketchup) += record.Score;
    const auto local = m_PlayerData.find(LocalOwnerId());
    const bool isMustard = local != m_PlayerData.end() && local->second.IsMustard;
    // Equal totals, 0 against 0 included, pay 10 to everyone. At ketchup 5 and mustard 3, a
    // ketchup player gets 15 and a mustard player 5.
    if (ketchup == mustard)
        return TokensForDraw;
    const int mine = isMustard ? mustard : ketchup;
    const int theirs = isMustard ? ketchup : mustard;
    return mine > theirs ? TokensForWin : TokensForLoss;
}

// Announcements

void MapGame_VRNA_HotDogScramble::Announce(const std::string& message) {
    if (!m_SpeechBubble)
        return;
    // The bubble is the parent of the text, so switching it takes both along. HideAnnouncement
    // does the reverse and leaves the old text in place for the next call to overwrite.
    if (const Ref<SceneObject> bubble = m_SpeechBubble->GetObject()->GetParent())
        bubble->SetActive(true);
    m_SpeechBubble->SetText(message);
}

void MapGame_VRNA_HotDogScramble::HideAnnouncement() {
    if (!m_SpeechBubble)
        return;
    if (const Ref<SceneObject> bubble = m_SpeechBubble->GetObject()->GetParent())
        bubble->SetActive(false);
}

}
