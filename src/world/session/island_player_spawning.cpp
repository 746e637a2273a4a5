// How IslandPlayerManager makes its players, and its pool of avatar meshes.

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/render/camera.h"
#include "hub/audio/audio_manager.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "network/manager/network_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "world/cameras/camera_manager.h"
#include "world/map_games/map_game_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/travel/island_transition_manager.h"
#include "world/tutorial/tutorial_flags.h"

namespace World {

using Avatar::AvatarAssetsManager;
using Avatar::BlankAvatarMesh;

namespace {

// Below the island, until they are placed.
constexpr Vector3 NewPlayerPosition{0, -10, 0};
constexpr Vector3 NewAvatarPosition{0, -20, 0};
constexpr size_t UsualPoolSize = 20;

}

// Spawning waits for two things in turn: the save data, whose arrival brings control here, and the
// island's readiness. A player without a model is placed by the spawn beacon, so DecideOnSpawn
// must not run before that beacon is set.
void IslandPlayerManager::OnSaveSystemInitialised() {
    Log::Info("[Island Player Manager] savedataloaded, spawning player, then {}joining room",
              m_initNetworkPlayerAfterSaveDataloaded ? "" : "waiting for ");
    // A player without a stored look is given one now, and does not wait unseen for it.
    AvatarAssetsManager::GetLocalAppearanceData({});
    IslandManager::Instance()->DoWhenReady({this, &Self::DecideOnSpawn});
}

// Picks one of three outcomes: a guest spawn, an offline spawn, or none. In the last case the
// local player comes through SpawnAnnouncedPlayer once a room tells of them. The tutorial is
// checked before offline mode and wins where both hold.
void IslandPlayerManager::DecideOnSpawn() {
    // The home island has no room that would announce the player.
    const bool hasNoRoom =
        LoginManager::IsGuestAccount() || IslandModelList::IsCurrentIsland(IslandID::HOME);
    // On the home island in the middle of a transition this is false, so a player who is just
    // flying in does not get a second, freshly made one beside them.
    const bool playsAlone = hasNoRoom && !IslandTransitionManager::IsTransitioning();
    if (playsAlone || TutorialFlags::TutorialActive)
        SpawnGuestPlayer();
    else if (IslandManager::Instance()->IsOfflineMode())
        SpawnLocalPlayerForOfflineMode();
    m_initNetworkPlayerAfterSaveDataloaded = false;
}

// Clears away whoever the new player replaces, both listed and still arriving, before the routine
// starts. In this order the new spawn's own arrival entry can never match the test that drops the
// older ones.
void IslandPlayerManager::SpawnPlayer(const NetworkObjectModel& model, PlayerSpawn callback,
                                      bool isDrone) {
    const bool isOwn = model.OwnerID == NetworkManager::Instance()->GetLocalOwnerID();
    // For example, a local player still carries ID 7 from the last room when a remote player with
    // ID 7 is announced: isOwn is false, so the local one stays. When the room announces the local
    // player's own ID, the old local player is replaced too.
    const auto isReplaced = [&](const IslandPlayer& player) {
        // A local player who has just flown in still has the id that the last room gave out.
        return (isOwn || !player.IsLocallyOwned()) &&
               (player.GetOwnerID() == model.OwnerID || player.m_PlayerName == model.PlayerName);
    };
    if (const Ref<IslandPlayer> existing = FindWhere(isReplaced)) {
        Log::Error("Found an existing player called [{}] for owner ID [{}], destroying them before "
                   "spawning this player [{}].",
                   existing->m_PlayerName, model.OwnerID, model.PlayerName);
        // FindWhere gave only one match, for the log; this releases all of them, as one may match
        // by ID and another by name.
        ReleaseWhere(isReplaced);
    }
    // And so is one of them still arriving, who would otherwise stand there twice. Drones share
    // their owner's id and one another's names, and all of them stand there: one still arriving
    // gives way only to the same drone told of again.
    DropArrivalsWhere([&](const Arrival& arrival) {
        // A drone and an ordinary player never displace each other here. Drones 5 and 6 of owner 3
        // both keep arriving, while a second announcement of drone 5 ends the first.
        if (isDrone || arrival.isDrone)
            return isDrone && arrival.isDrone && arrival.objectId == model.ObjectID &&
                   arrival.ownerId == model.OwnerID;
        return arrival.ownerId == model.OwnerID || arrival.name == model.PlayerName;
    });
    // Spawn takes the model by value, so the routine keeps its own copy across its waits, however
    // long the caller's reference lasts.
    StartRoutine(Spawn(model, std::move(callback), isDrone));
}

void IslandPlayerManager::SpawnAnnouncedPlayer(const NetworkObjectModel& model, bool isDrone) {
    SpawnPlayer(model, {}, isDrone);
}

void IslandPlayerManager::SpawnGuestPlayer(PlayerSpawn callback) {
    ReleaseWhere([](const IslandPlayer&) { return true; });
    // Added before the check for a running spawn, so that a second caller is also told of the one
    // player that the first request makes.
    m_OnGuestSpawned.Add(callback);
    // Two requests within the frames that a spawn takes must not make two local players.
    if (m_GuestSpawn.IsRunning())
        return;
    // The handle and the event are emptied before anyone is told. A callback that asks for a guest
    // player again therefore starts a new spawn and joins a new list, not the one being raised.
    const auto tellAll = [this](Ref<IslandPlayer> player) {
        m_GuestSpawn = {};
        std::exchange(m_OnGuestSpawned, {})(player);
    };
    m_GuestSpawn = StartRoutine(Spawn(std::nullopt, {this, tellAll}, false));
}

// With a local player already listed, the callback runs at once and nobody is removed. Otherwise
// it runs some frames later, after SpawnGuestPlayer has released every listed player.
void IslandPlayerManager::SpawnLocalPlayerForOfflineMode(PlayerSpawn callback) {
    Log::Info("You are in in offline mode. Spawning player.");
    if (const Ref<IslandPlayer> player = GetLocalIslandPlayer()) {
        Log::Info("Local island player already set [{}].", player->GetName());
        callback(player);
    } else {
        SpawnGuestPlayer(std::move(callback));
    }
}

// Runs in stages: note the arrival, wait for both templates, make and place the player, then a
// frame later welcome and dress them, and a frame after that list them and tell the listeners.
// Other code can mark the arrival gone during a wait, so hasLeft is asked again after the loading
// and after each frame.
Routine IslandPlayerManager::Spawn(std::optional<NetworkObjectModel> model, PlayerSpawn callback,
                                   bool isDrone) {
    // Where the room says another player stands is kept clear from the start, while the templates
    // load, for one who arrives meanwhile to take a place apart.
    const int spawn = ++m_LastSpawn;
    // Only other players get an entry. For the local player hasLeft finds nothing and stays false,
    // and endArrival does nothing.
    if (model && model->OwnerID != NetworkManager::Instance()->GetLocalOwnerID())
        m_Arriving.push_back({.spawn = spawn,
                              .place = model->Position,
                              .ownerId = model->OwnerID,
                              .objectId = model->ObjectID,
                              .name = model->PlayerName,
                              .isDrone = isDrone});
    // Looks the entry up by its spawn number, since other spawns may add or remove entries during
    // the waits and an index or pointer would not stay valid.
    const auto endArrival = [this, spawn] {
        std::erase_if(m_Arriving, [&](const Arrival& arrival) { return arrival.spawn == spawn; });
    };
    // One who has left meanwhile, or whose room was left, is not made, or was taken away again:
    // the spawn ends there, and tells that nobody came.
    const auto hasLeft = [this, spawn, &endArrival] {
        const bool isGone = std::ranges::any_of(m_Arriving, [&](const Arrival& arrival) {
            return arrival.spawn == spawn && arrival.isGone;
        });
        if (isGone)
            endArrival();
        return isGone;
    };
    co_await m_PlayerLoad;
    co_await m_BlankAvatarLoad;
    for (const Load<Template>& load : {m_PlayerLoad, m_BlankAvatarLoad}) {
        if (!load.HasSucceeded()) {
            Log::Error("[Island Player Manager] Cannot spawn a player: {}", load.GetError());
            // A failed load ends the spawn without calling the callback, unlike a player who has
            // left, for whom it is called with none.
            endArrival();
            co_return;
        }
    }
    if (hasLeft())
        co_return callback({});
    // Without a model, each later step takes the path of a player without a room: a place from the
    // beacon, object ID 0 and the locally stored look.
    if (LoginManager::IsGuestAccount())
        model.reset();

    const Ref<IslandPlayer> player =
        Instantiate(m_PlayerLoad.GetResult(), NewPlayerPosition, Quaternion::Identity)
            ->GetComponent<IslandPlayer>();
    // The manager's object is passed here and again to ShowPlayer in Dress, which lifts this
    // hiding once the look has been set.
    player->HidePlayer(GetObject());
    player->m_IsTestDrone = isDrone;
    const Vector3 position = NameAndPlace(*player, model);
    Initialise(*player, model);
    // A player who has moved since joining starts where their last state says.
    if (!model || !model->GetState())
        player->SetPosition(position);
    // From here on a drop can find the made player through the entry and take them away. The
    // entries are searched anew, as the list may have changed while the templates loaded.
    for (Arrival& arrival : m_Arriving) {
        if (arrival.spawn != spawn)
            continue;
        arrival.place = position;
        arrival.isMade = true;
        arrival.player = player;
    }
    co_await NextFrame();
    if (hasLeft())
        co_return callback({});

    if (player->IsLocallyOwned())
        WelcomeLocalPlayer(player);
    Dress(player, model);
    co_await NextFrame();
    if (hasLeft())
        co_return callback({});

    if (player->IsLocallyOwned() && m_MainPlayerUI)
        m_MainPlayerUI->Open();
    if (player->IsLocallyOwned())
        if (const auto excerpts = Hub::AudioBookExcerptManager::Existing())
            excerpts->PlayWaitingExcerpt();
    // Listed first, so that the callback and the listeners to the remote event can already find
    // the player through the manager.
    AddExistingPlayer(player);
    callback(player);
    if (!player->IsLocallyOwned())
        OnRemotePlayerSpawnedE(player);
    if (const Ref<MapGameManager> mapGames = MapGameManager::Instance())
        mapGames->UpdatePlayerVisibility();
}

// Returns the place because the beacon picks one at random: Spawn sets the position again after
// Initialise, and asking the beacon twice could give two different places.
Vector3 IslandPlayerManager::NameAndPlace(IslandPlayer& player,
                                          const std::optional<NetworkObjectModel>& model) {
    if (LoginManager::IsGuestAccount())
        player.m_PlayerName = "Guest";
    else
        player.m_PlayerName = model ? model->PlayerName : R2UServerManager::GetUser()->UserName();
    player.GetObject()->SetName("Player " + player.m_PlayerName);

    const Vector3 position = model ? model->Position : m_SpawnBeacon->GetRandomSpawnLocation();
    player.GetObject()->SetActive(true);
    player.SetPosition(position);
    // Turns the player to face the camera, kept level. A camera forward of (0, -0.6, 0.8) is
    // negated to (0, 0.6, -0.8), flattened to (0, 0, -0.8) and normalised to (0, 0, -1).
    player.SetForward((-m_IslandCamera->GetObject()->GetForward()).WithY(0).Normalized());
    return position;
}

void IslandPlayerManager::Initialise(IslandPlayer& player,
                                     const std::optional<NetworkObjectModel>& model) {
    // Books the mesh in the player's name. Spawn has already checked that the mesh template
    // loaded, so a new one can be made if none is free.
    const Ref<BlankAvatarMesh> mesh = GetBlankAvatar(&player);
    if (!model) {
        player.Initialise(mesh, m_Combiner, m_characterBatchManager, 0, std::nullopt, true);
        return;
    }
    const bool isLocal = model->OwnerID == NetworkManager::Instance()->GetLocalOwnerID();
    player.Initialise(mesh, m_Combiner, m_characterBatchManager, model->ObjectID, model->OwnerID,
                      isLocal, model->Data, model->GetState());
}

// Runs a frame before the player is listed. Listeners to the event can use GetLocalPlayer, but a
// search of the listed players does not find this player yet.
void IslandPlayerManager::WelcomeLocalPlayer(Ref<IslandPlayer> player) {
    m_localPlayer = player;
    player->PlayTeleportInCinematicForLocalPlayer();
    CameraManager::SetCameraTarget(player->GetCameraTrackingTransform());
    OnLocalPlayerSpawnedE.RaiseGuarded(player);
    if (spawnPointOverride != Vector3::Zero) {
        // The override is static and outlives this spawn, so it is taken and reset in one step.
        // With (12, 0, 5) the player moves there once, and the next local player stays where the
        // beacon put them.
        player->SetPosition(std::exchange(spawnPointOverride, {}));
        Hub::AudioManager::Play(m_PortalExitSFX);
    }
}

// Both sources of the look end in the same JSON handler. Nothing waits for it, so a player may be
// listed while still hidden, and appears only once the look is set.
void IslandPlayerManager::Dress(Ref<IslandPlayer> player,
                                const std::optional<NetworkObjectModel>& model) {
    const auto wear = [player, holder = GetObject()](const std::string& json) {
        AvatarAssetsManager::GetAppearanceDataFromJSON(
            json, {player, [player, holder](const AppearancePtr& appearance) {
                       player->SetAppearanceData(appearance);
                       player->ShowPlayer(holder);
                   }});
    };
    if (model)
        wear(IslandPlayer::UnpackAppearance(model->Data));
    else
        AvatarAssetsManager::GetLocalAppearanceSaveDataString({player, wear});
}

// Tries the mesh already booked for this player, then a free one, then makes a new one. Asking
// twice for the same player gives the same mesh.
Ref<BlankAvatarMesh> IslandPlayerManager::GetBlankAvatar(Ref<IslandPlayer> player) {
    // Entries whose mesh no longer exists go first, or one of them could be handed out as free.
    std::erase_if(m_BlankAvatars, [](const PooledAvatar& entry) { return !entry.mesh; });
    auto entry = std::ranges::find(m_BlankAvatars, player, &PooledAvatar::player);
    if (entry == m_BlankAvatars.end())
        entry = std::ranges::find_if(m_BlankAvatars, [](const auto& each) { return !each.player; });
    if (entry != m_BlankAvatars.end()) {
        entry->player = player;
        return entry->mesh;
    }

    if (!m_BlankAvatarLoad.HasSucceeded()) {
        Log::Error("Async operation loading blank avatar mesh not yet complete! Error is [{} | {}]",
                   m_BlankAvatarLoad.IsDone() ? "Failed" : "None", m_BlankAvatarLoad.GetError());
        return {};
    }
    // The usual size is no limit: with 20 meshes in the pool, the 21st is still made, with a
    // warning.
    if (m_BlankAvatars.size() >= UsualPoolSize)
        Log::Warning("There are too many blank avatar meshes");
    const Ref<BlankAvatarMesh> mesh =
        Instantiate(m_BlankAvatarLoad.GetResult(), NewAvatarPosition, Quaternion::Identity)
            ->GetComponent<BlankAvatarMesh>();
    // Done once for each mesh, when it is made; a mesh reused from the pool skips this step.
    mesh->CreateNewMaterialInstanceForStage01Assets();
    m_BlankAvatars.push_back({mesh, player});
    return mesh;
}

// The mesh stays in the pool for the next player. The leaving player lets go of it before the
// entry is marked free.
void IslandPlayerManager::FreeUpBlankAvatar(Ref<IslandPlayer> leaving) {
    for (PooledAvatar& entry : m_BlankAvatars) {
        if (entry.player == leaving) {
            leaving->ReleaseAvatarMesh();
            entry.player = nullptr;
        }
    }
}

}
