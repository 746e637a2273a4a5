#include "world/session/island_player_manager.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/save/save_system.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_definition.h"
#include "hub/profile/screen/player_menu.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/island_messages.h"
#include "ui/screens/event_ui_screen.h"
#include "world/batching/character_batch_manager.h"
#include "world/cameras/camera_manager.h"
#include "world/fading/fade_under_interface.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/map_game_manager.h"
#include "world/session/island_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(World::IslandPlayerManager, Engine::Behaviour,
             Fields(m_PlayerTemplate, m_BlankAvatarTemplate, m_Combiner, m_characterBatchManager,
                    m_IslandCamera, m_PortalExitSFX, m_MainPlayerUI, m_PlayerMenuUI),
             Watched(m_Players, m_localPlayer, m_SpawnBeacon, PlayerClickedOn),
             Methods(HideUI, ShowUI, HidePlayers, ShowPlayers))

namespace World {

using namespace NetworkMessages_Lumtree;
using Avatar::AvatarAssetsManager;

PlayerNetworkManager& IslandPlayerManager::GetPlayerNetworkManager() {
    static PlayerNetworkManager manager;
    return manager;
}

void IslandPlayerManager::OnCreate() {
    Log::Info("[Island Player Manager] Waking in scene [{}]", Scenes::GetActive()->GetName());
    Current = this;
    m_PlayerLoad = Assets::LoadLater<Template>(m_PlayerTemplate);
    m_BlankAvatarLoad = Assets::LoadLater<Template>(m_BlankAvatarTemplate);
    GetPlayerNetworkManager();
}

void IslandPlayerManager::OnEnable() {
    AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.Add(this,
                                                             &Self::UpdateLocalPlayerAppearance);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(DICE_ROLL, this, &Self::OnDiceRoll);
    inbound.AddMessageHandler(CHAT_EMOJI, this, &Self::OnChatEmoji);
    inbound.AddMessageHandler(EXTRA_PLAYER_ANIMATION_DATA, this, &Self::OnExtraAnimationData);
}

void IslandPlayerManager::OnStart() {
    SaveSystem::FireOnInitialised({this, &Self::OnSaveSystemInitialised});
    NetworkManager::OnPlayerLeftEvent.Add(this, &Self::OnNetworkPlayerLeft);
}

void IslandPlayerManager::OnDisable() {
    // Its spawns end with it.
    m_Arriving.clear();
    AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.RemoveAllOf(this);
    SaveSystem::UnsubscribeFromFireOnInitialised({this, &Self::OnSaveSystemInitialised});
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(DICE_ROLL);
    inbound.RemoveMessageHandler(CHAT_EMOJI);
    inbound.RemoveMessageHandler(EXTRA_PLAYER_ANIMATION_DATA);
}

void IslandPlayerManager::OnLateFrame() {
    KeepNamesApart();
}

namespace {

/// Pixels left between two names.
constexpr float Gap = 2;
/// Of the lower of two parts over the players, how deep one may reach into the other at an edge,
/// either way, and leave its letters to be read: a line's box keeps room above and below them, and
/// a bubble's corner is round.
constexpr float Brush = 0.2f;
/// Of the lower of two names on one line, how far apart their ends must stand for a child to read
/// them as two: a line's height is a few spaces.
constexpr float NamesApart = 1.5f;

/// A part over a player on the screen, and whether it is the player's name.
struct Part {
    Rect rect;
    bool isName = false;
};

bool Covers(const Rect& nearer, const Rect& farther) {
    const Rect both = nearer.Intersection(farther);
    const float slack = Brush * std::min(nearer.height, farther.height);
    return both.width > slack && both.height > slack;
}

/// Whether two names stand on one line so close, or over each other there, that they read as one.
bool RunTogether(const Rect& nearer, const Rect& farther) {
    const float height = std::min(nearer.height, farther.height);
    const float shared = std::min(nearer.YMax(), farther.YMax()) - std::max(nearer.y, farther.y);
    const float apart = std::max(nearer.x, farther.x) - std::min(nearer.XMax(), farther.XMax());
    return shared > Brush * height && apart < NamesApart * height;
}

bool Clashes(const Part& nearer, const Part& farther) {
    return Covers(nearer.rect, farther.rect) ||
           (nearer.isName && farther.isName && RunTogether(nearer.rect, farther.rect));
}

}

std::vector<float> IslandPlayerManager::FindRises(std::span<const OverheadParts> nearestFirst) {
    std::vector<float> rises;
    std::vector<Part> placed;
    for (const OverheadParts& parts : nearestFirst) {
        std::vector<Part> own;
        if (parts.name)
            own.push_back({*parts.name, true});
        for (const Rect& said : parts.said)
            own.push_back({said});
        // Each rise takes it above a nearer part for good, so it settles within as many rises.
        float rise = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Part& nearer : placed)
                for (Part part : own) {
                    part.rect.y += rise;
                    if (Clashes(nearer, part)) {
                        rise += nearer.rect.YMax() + Gap - part.rect.y;
                        moved = true;
                    }
                }
        }
        for (Part part : own) {
            part.rect.y += rise;
            placed.push_back(part);
        }
        rises.push_back(rise);
    }
    return rises;
}

void IslandPlayerManager::KeepNamesApart() {
    // How fast in metres a second a name rises or settles, and how much nearer, in metres, a player
    // must come than another whose name stood over its own before the two trade places, so that
    // two who walk side by side do not swap them at every step.
    constexpr float LiftSpeed = 4, NearerBy = 0.3f;
    const Ref<Camera> camera = Camera::Main();
    std::vector<Overhead> names;
    for (const Ref<IslandPlayer>& player : m_Players) {
        if (!player)
            continue;
        if (std::optional<Overhead> name = camera ? MeasureOverhead(player, *camera) : std::nullopt)
            names.push_back(std::move(*name));
        else
            player->SetOverheadLift(0);
    }
    // The order of the frame before, with newcomers after it by distance; then each goes before
    // the first of those ahead of it that it is clearly nearer than, whether or not they stand
    // side by side in that order, as a third between them may.
    const auto rankOf = [this](const Overhead& name) {
        return std::ranges::find(m_NameOrder, name.player) - m_NameOrder.begin();
    };
    std::ranges::sort(names, {}, &Overhead::depth);
    std::ranges::stable_sort(names, {}, rankOf);
    for (auto at = names.begin(); at != names.end(); ++at) {
        const auto farther = std::find_if(names.begin(), at, [&](const Overhead& ahead) {
            return ahead.depth > at->depth + NearerBy;
        });
        std::rotate(farther, at, std::next(at));
    }
    m_NameOrder.clear();
    std::vector<OverheadParts> stacks;
    for (const Overhead& name : names) {
        m_NameOrder.push_back(name.player);
        stacks.push_back(name.home);
    }
    // Each rises clear of the nearer ones even under the screen's top or the interface's top row,
    // where it fades as the world does there: held below, it would lie over what it rose clear of.
    const std::vector<float> rises = FindRises(stacks);
    for (size_t index = 0; index < names.size(); ++index) {
        const Overhead& name = names[index];
        const float wanted = rises[index] / name.pixelsPerMetre;
        name.player->SetOverheadLift(
            Math::MoveTowards(name.player->GetOverheadLift(), wanted, LiftSpeed * Time::Delta()));
    }
}

std::optional<IslandPlayerManager::Overhead>
IslandPlayerManager::MeasureOverhead(const Ref<IslandPlayer>& player, const Camera& camera) {
    // The name, and over it what the player says; the local player's own name is hidden, but
    // what it says shows.
    const Ref<Text> text = player->GetShownName();
    const std::optional<Rect> letters = text ? FadeUnderInterface::FindLetters(text) : std::nullopt;
    OverheadParts drawn;
    if (letters)
        drawn.name = ScreenPoints::GetScreenRect(text->GetObject(), *letters);
    Ref<SceneObject> anchor = letters ? text->GetObject() : nullptr;
    for (const Ref<SceneObject>& part : player->GetShownOverhead()) {
        const Rect said = ScreenPoints::GetScreenRect(part->GetRect());
        if (said.width <= 0 || said.height <= 0)
            continue;
        drawn.said.push_back(said);
        if (!anchor)
            anchor = part;
    }
    if (!anchor)
        return std::nullopt;
    const Vector3 at = anchor->GetPosition();
    const Vector3 seen = camera.WorldToScreenPoint(at);
    const float perMetre = Vector2::Distance(
        camera.WorldToScreenPoint(at + camera.GetObject()->GetUp()).XY(), seen.XY());
    if (seen.z <= 0 || perMetre <= 0)
        return std::nullopt;
    const float lift = player->GetOverheadLift() * perMetre;
    if (drawn.name)
        drawn.name->y -= lift;
    for (Rect& part : drawn.said)
        part.y -= lift;
    return Overhead{player, seen.z, std::move(drawn), perMetre};
}

void IslandPlayerManager::SetSpawnBeacon(Ref<SpawnBeacon> beacon) {
    m_SpawnBeacon = beacon;
    if (!IslandManager::Instance()->IsReady())
        IslandManager::Instance()->CheckIfReady();
}

void IslandPlayerManager::AddExistingPlayer(Ref<IslandPlayer> player) {
    // Its arrival is over once it is listed.
    std::erase_if(m_Arriving, [&](const Arrival& arrival) {
        return arrival.isMade && arrival.player == player;
    });
    if (std::ranges::count(m_Players, player) > 0)
        return;
    WatchForTaps(player);
    m_Players.push_back(player);
}

void IslandPlayerManager::AdoptExistingPlayer(Ref<NetworkedPlayer> player) {
    AddExistingPlayer(player.As<IslandPlayer>());
}

void IslandPlayerManager::SetLocalPlayer(Ref<IslandPlayer> player) {
    if (m_localPlayer && m_localPlayer != player)
        Release(m_localPlayer);
    m_localPlayer = player;
    player->SetCombinerBatcherReferences(m_Combiner, m_characterBatchManager);
    CameraManager::SetCameraTarget(player->GetCameraTrackingTransform());
}

std::vector<Vector3> IslandPlayerManager::FindPlacesOfOthers() const {
    std::vector<Vector3> places;
    const auto isShownOther = [this](const Ref<IslandPlayer>& player) {
        return player && player != m_localPlayer && !player->IsLocallyOwned() &&
               player->GetObject()->IsActive();
    };
    for (const Ref<IslandPlayer>& player : m_Players)
        if (isShownOther(player))
            places.push_back(player->GetPosition());
    for (const Arrival& arrival : m_Arriving)
        if (arrival.isGone)
            continue;
        else if (!arrival.isMade)
            places.push_back(arrival.place);
        else if (isShownOther(arrival.player))
            places.push_back(arrival.player->GetPosition());
    return places;
}

Ref<IslandPlayer>
IslandPlayerManager::FindWhere(const std::function<bool(const IslandPlayer&)>& matches) const {
    for (const Ref<IslandPlayer>& player : m_Players) {
        if (player && matches(*player))
            return player;
    }
    return {};
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByOwnerID(uint32_t ownerId) const {
    return FindWhere([&](const IslandPlayer& player) { return player.GetOwnerID() == ownerId; });
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByObjectID(uint32_t objectId) const {
    return FindWhere([&](const IslandPlayer& player) { return player.GetObjectID() == objectId; });
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByName(std::string_view name) const {
    return FindWhere([&](const IslandPlayer& player) { return player.m_PlayerName == name; });
}

Ref<IslandPlayer> IslandPlayerManager::GetLocalIslandPlayer() const {
    return FindWhere(&IslandPlayer::IsLocallyOwned);
}

Ref<NetworkedPlayer> IslandPlayerManager::FindPlayer(uint32_t ownerId) const {
    return GetIslandPlayerByOwnerID(ownerId);
}

void IslandPlayerManager::Release(Ref<IslandPlayer> player) {
    FreeUpBlankAvatar(player);
    // Its object's id is free at once, not as the frame ends, for the same player who comes back
    // within this frame to be the one that the room's updates reach.
    NetworkBehaviour::Unregister(player);
    Destroy(player->GetObject());
    std::erase(m_Players, player);
}

void IslandPlayerManager::ReleaseWhere(const std::function<bool(const IslandPlayer&)>& matches) {
    while (const Ref<IslandPlayer> player = FindWhere(matches))
        Release(player);
}

void IslandPlayerManager::OnPlayerLeft(uint32_t ownerId, std::string_view name) {
    if (const Ref<IslandPlayer> owned = GetIslandPlayerByOwnerID(ownerId))
        Release(owned);
    if (!name.empty())
        ReleaseWhere([&](const IslandPlayer& player) { return player.m_PlayerName == name; });
    DropArrivalsWhere([&](const Arrival& arrival) {
        return arrival.ownerId == ownerId || (!name.empty() && arrival.name == name);
    });
}

void IslandPlayerManager::ReleaseRemotePlayers() {
    ReleaseWhere([&](const IslandPlayer& player) { return m_localPlayer != &player; });
    DropArrivalsWhere([](const Arrival&) { return true; });
}

void IslandPlayerManager::DropArrivalsWhere(const std::function<bool(const Arrival&)>& matches) {
    for (Arrival& arrival : m_Arriving) {
        if (arrival.isGone || !matches(arrival))
            continue;
        arrival.isGone = true;
        if (const Ref<IslandPlayer> made = std::exchange(arrival.player, {}))
            Release(made);
    }
}

void IslandPlayerManager::OnNetworkPlayerLeft(const NetworkPlayer& player) {
    OnPlayerLeft(player.GetOwnerID(), {});
}

void IslandPlayerManager::WatchForTaps(Ref<IslandPlayer> player) {
    player->GetInteractableComponent()->OnInteract_NoParam.Add(
        this, [this, player] { OnPlayerClicked(player); });
}

void IslandPlayerManager::OnPlayerClicked(Ref<IslandPlayer> player) {
    PlayerClickedOn = player;
    // A player in a map game has no time for the menu of another.
    const Ref<MapGameManager> mapGames = MapGameManager::Instance();
    const Ref<MapGameBase> game = mapGames ? mapGames->GetCurrentMapGame() : nullptr;
    if (game && game->GetGameState() == MapGameState::PLAYING && game->IsLocalPlayerEnrolled())
        return;
    // Before the guide has shown the way, the menu would only get in the way.
    if (const auto tutorial = DedodiviVidavu_TutorialManager::Active();
        tutorial &&
        tutorial->GetActiveTutorialStepIndex() <= DedodiviVidavu_TutorialManager::TalkToGuideIndex)
        return;
    if (!m_PlayerMenuUI)
        return;
    m_PlayerMenuUI->Open();
    const auto menu = m_PlayerMenuUI->GetAttachedScript<Hub::Play_PlayerMenu_UIScreen>();
    menu->Initialize(player);
    m_localPlayer->MakePlayerUncontrollable(menu);
}

void IslandPlayerManager::HideUI() {
    for (const Ref<vyxEventUI_ScreenObject>& screen : {m_MainPlayerUI, m_PlayerMenuUI}) {
        if (screen)
            screen->Close();
    }
}

void IslandPlayerManager::ShowUI() {
    for (const Ref<vyxEventUI_ScreenObject>& screen : {m_MainPlayerUI, m_PlayerMenuUI}) {
        if (screen)
            screen->Open();
    }
}

void IslandPlayerManager::HidePlayers() {
    for (const Ref<IslandPlayer>& player : m_Players)
        player->HidePlayer(GetObject());
}

void IslandPlayerManager::ShowPlayers() {
    for (const Ref<IslandPlayer>& player : m_Players)
        player->ShowPlayer(GetObject());
}

void IslandPlayerManager::UpdateLocalPlayerAppearance(const AppearancePtr& appearance) {
    if (!m_localPlayer)
        return;
    Log::Info("[Island Player Manager] Updating Local Player Appearance...");
    m_characterBatchManager->RemovePlayer(m_localPlayer);
    m_localPlayer->SetAppearanceData(appearance);
    AvatarAssetsManager::GetLocalAppearanceSaveDataString(
        {m_localPlayer, [player = m_localPlayer](const std::string& json) {
             player->SetAnnouncedAppearance(json);
             GetPlayerNetworkManager().UpdateAppearance(*player, json);
         }});
}

void IslandPlayerManager::OnDiceRoll(const RollDiceModel& roll) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(roll.m_PlayerID))
        player->RollDice_ShowMessage(roll.m_Result);
}

void IslandPlayerManager::OnChatEmoji(const ChatEmojiModel& emoji) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(emoji.PlayerID))
        player->ChatEmoji_ShowMessage(int(emoji.EmojiID));
}

void IslandPlayerManager::OnExtraAnimationData(const ExtraPlayerAnimationModel& data) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(data.m_PlayerID))
        player->ExtraAnimationData_SetFromNetwork(data);
}

}
