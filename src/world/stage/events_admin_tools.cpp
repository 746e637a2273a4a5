/*
 * Gathers the local player's stage settings in m_Data and has SendData echo the whole record as
 * JSON to the island. OnAdminTools looks up the player whom a received record names, and applies
 * its size, place, name colour and screen pictures to this client's copy of that player and stage.
 * Kicks travel by the same channel but carry only an owner ID, and the one client whose local
 * player has that ID acts on it. A single object, made before the first scene and kept across
 * scene loads, holds this state and draws the cheat menu's tabs.
 */
#include "world/stage/events_admin_tools.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/files/image_downloader.h"
#include "engine/base/text.h"
#include "engine/object/record_json.h"
#include "engine/render/texture.h"
#include "hub/presentation/presentation_menu.h"
#include "hub/scenery/camera_switcher.h"
#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/player/player_components.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/stage/events_markers.h"
#include "world/travel/island_transition_manager.h"

#include <charconv>

LUM_DESCRIBE_RECORD(World::EventsAdminTools::ToolsData,
                    Fields(AvatarSize, IsOnStage, StagePositionX, StagePositionY, StagePositionZ,
                           BoldUsername, UsernameColour, LeftScreenImage, RightScreenImage))
LUM_DESCRIBE(World::EventsAdminTools, Engine::Behaviour)
LUM_AT_EVERY_START(BeforeFirstScene, &World::EventsAdminTools::Init)

namespace World {

using namespace NetworkMessages_Lumtree;

namespace {

constexpr const char* TOOLS_TAB_NAME = "Events";
constexpr const char* KICK_TAB_NAME = "Kick Players";
constexpr const char* KICK_PLAYER_HEADER = "Kicked";
constexpr const char* KICK_PLAYER_MESSAGE =
    "You have been kicked from the island. Returning to the hub...";
constexpr const char* KICK_BUTTON_TEXT = "OK";
/// The height of the name and bubble anchors for each unit of avatar size.
constexpr float BASE_ANCHOR_Y = 1.25f;

// Does nothing until the avatar's mesh has initialised, so a size that arrives earlier takes
// effect only with a later record. The anchors are lifted along with the scale, to keep the name
// and bubble above the head: size 2 puts them at 2 * 1.25 = 2.5, with their x and z unchanged.
void Resize(const IslandPlayer& player, float size) {
    const Ref<Avatar::BlankAvatarMesh> mesh = player.GetAvatarMesh();
    if (!mesh || !mesh->HasInitialised())
        return;
    mesh->GetObject()->SetLocalScale(Vector3::One * size);
    const auto anchors =
        player.GetObject()->GetComponentInChildren<PlayerAnchors>(Search::WithInactive);
    for (const Ref<SceneObject>& anchor : {anchors->NameAnchor, anchors->ChatBubbleAnchor})
        anchor->SetLocalPosition(anchor->GetLocalPosition().WithY(size * BASE_ANCHOR_Y));
}

// Reads hexadecimal digits, with or without a leading '#'. The whole text must be digits: an empty
// text, a stray character or a number over 32 bits gives nullopt, which the caller takes as no
// change of colour.
std::optional<Color> ParseColour(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // "#FF8000" reads as 0xFF8000: shift 16 leaves 255, so red is 1; shift 8 leaves 128, so green
    // is about 0.5; shift 0 leaves 0 for blue. Alpha is fixed at 1.
    const auto channel = [value](int shift) { return float((value >> shift) & 255) / 255; };
    return Color(channel(16), channel(8), channel(0), 1);
}

bool IsWebAddress(const std::string& address) {
    const std::string lowered = Strings::ToLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

// Works on its own copy of the list, so erasing the local player leaves the registry's list alone.
// Because of that erasure, neither "Kick All" nor the kick list includes the one who uses them.
std::vector<Ref<IslandPlayer>> OtherPlayers() {
    const Ref<IslandPlayerManager> registry = IslandManager::Players();
    if (!registry)
        return {};
    std::vector<Ref<IslandPlayer>> players = registry->GetAllIslandPlayers();
    std::erase(players, registry->GetLocalPlayer());
    return players;
}

}

// Returns early if an instance exists, so a repeated start does not add a second set of message
// handlers.
void EventsAdminTools::Init() {
    if (Instance())
        return;
    const Ref<SceneObject> host = SceneObject::Create("Events Admin Tools (Auto Generated)");
    host->AddComponent<EventsAdminTools>();
    Scenes::Keep(host);
}

void EventsAdminTools::OnCreate() {
    ComponentSingleton::OnCreate();
    // Pairs each address field of the record with the marker setter that shows its picture, so
    // that ApplyToScreen serves both screens with the same code.
    m_Screens = {{&ToolsData::LeftScreenImage, &EventsMarkers::SetLeftScreenImage},
                 {&ToolsData::RightScreenImage, &EventsMarkers::SetRightScreenImage}};
    Lobby_Inbound::Instance().AddMessageHandler(SEND_ADMIN_TOOLS, this, &Self::OnAdminTools);
    Lobby_Inbound::Instance().AddMessageHandler(KICK_PLAYER, this, &Self::OnKickPlayer);
    // Forgets which addresses were shown, since the newly loaded scene has not had them applied;
    // otherwise a record with the same address would be skipped as already on screen.
    Scenes::OnLoaded.Add(this, [this](Ref<Scene>, SceneMode) {
        for (StageScreen& screen : m_Screens)
            screen.applied.clear();
    });
}

void EventsAdminTools::GoToEventsIsland() {
    if (const Ref<IslandTransitionManager> travel = IslandTransitionManager::Instance())
        travel->ChangeScene(EVENTS_ISLAND_NAME);
    else
        IslandManager::LoadIslandScene(EVENTS_ISLAND_NAME);
}

// The flag must be set before TeleportToPosition, which sends the record: receivers move the
// player only when that flag changes.
void EventsAdminTools::Teleport(Vector3 position, bool isOnStage) {
    m_Data.IsOnStage = isOnStage;
    TeleportToPosition(position);
}

void EventsAdminTools::TeleportToPosition(Vector3 position) {
    m_Data.StagePositionX = position.x;
    m_Data.StagePositionY = position.y;
    m_Data.StagePositionZ = position.z;
    SendData();
}

// Moves the player through the echoed record, but switches the stage camera directly, on this
// client alone. Without markers in the scene neither happens.
void EventsAdminTools::TeleportToMarker(bool onStage) {
    const Ref<EventsMarkers> markers = EventsMarkers::Instance();
    if (!markers)
        return;
    Teleport((onStage ? markers->OnStage : markers->OffStage)->GetPosition(), onStage);
    if (const Ref<Hub::CameraSwitcher> cameras = Hub::CameraSwitcher::Instance())
        onStage ? cameras->ActivateEventsIslandOnStageCamera()
                : cameras->DeactivateEventsIslandOnStageCamera();
}

// With updateNow false the value only waits in m_Data, and goes out with whichever record is sent
// next, be it by "Apply", a teleport or a new screen image.
void EventsAdminTools::SetAvatarSize(float size, bool updateNow) {
    m_Data.AvatarSize = size;
    if (updateNow)
        SendData();
}

void EventsAdminTools::SetBoldUsername(bool bold, bool updateNow) {
    m_Data.BoldUsername = bold;
    if (updateNow)
        SendData();
}

void EventsAdminTools::SetLeftScreenImage(std::string url) {
    m_Data.LeftScreenImage = std::move(url);
    SendData();
}

void EventsAdminTools::SetRightScreenImage(std::string url) {
    m_Data.RightScreenImage = std::move(url);
    SendData();
}

// Sends nothing without a local player or while the room is being left; the settings stay in
// m_Data for the next call.
void EventsAdminTools::SendData() {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (player && !IslandManager::Instance()->IsLeavingRoom())
        EchoToAll(SEND_ADMIN_TOOLS, {player->GetOwnerID(), ToJson(m_Data)});
}

// Puts every field but the two username ones back to its default. Other clients learn of it only
// when a record is next sent.
void EventsAdminTools::ResetData() {
    m_Data = {.BoldUsername = m_Data.BoldUsername, .UsernameColour = m_Data.UsernameColour};
}

void EventsAdminTools::OnAdminTools(const SendAdminToolsModel& message) {
    const Ref<IslandPlayerManager> registry = IslandManager::Players();
    const Ref<IslandPlayer> player =
        registry ? registry->GetIslandPlayer(message.m_PlayerID) : nullptr;
    if (!player)
        return;
    const std::optional<ToolsData> data = TryFromJson<ToolsData>(message.m_JSONData);
    if (!data)
        return Log::Warning("[EventsAdminTools] Cannot read the record of {}",
                            player->GetPlayerName());

    Resize(*player, data->AvatarSize);
    // Stores the new flag and compares it with the old one in one step, so the place counts only
    // when the player goes on or off stage. If a player is already marked as on stage, a further
    // record with IsOnStage true, sent say for a new size, does not pull them back from where they
    // have walked since.
    if (std::exchange(m_PlayersOnStage[message.m_PlayerID], data->IsOnStage) != data->IsOnStage)
        player->SetPosition({data->StagePositionX, data->StagePositionY, data->StagePositionZ});
    if (const std::optional<Color> colour = ParseColour(data->UsernameColour))
        player->SetNameColour(*colour);
    for (StageScreen& screen : m_Screens)
        ApplyToScreen(screen, *data, player->IsLocallyOwned());
}

// An empty address means that the sender has set no picture, and leaves the screen as it is.
// Records repeat every field, so an address equal to the applied one is skipped too, and a change
// of avatar size does not download the picture again.
void EventsAdminTools::ApplyToScreen(StageScreen& screen, const ToolsData& data,
                                     bool isFromLocalPlayer) {
    const std::string& address = data.*screen.address;
    if (address.empty() || address == screen.applied)
        return;
    if (!IsWebAddress(address))
        return Log::Warning("[EventsAdminTools] Not a web address: '{}'", address);
    if (!isFromLocalPlayer) {
        // Or this client's next record would bring its older picture back.
        Log::Info("[EventsAdminTools] New screen image received [{}], clearing local image [{}]",
                  address, m_Data.*screen.address);
        (m_Data.*screen.address).clear();
    }
    Log::Info("[EventsAdminTools] Setting new screen image '{}' (previous = {})", address,
              screen.applied);
    // Noted before the download ends, so that records arriving meanwhile with the same address do
    // not start another.
    screen.applied = address;
    if (const Ref<EventsMarkers> markers = EventsMarkers::Instance())
        ImageDownloader::FetchImage(address,
                                    {markers, [markers, show = screen.show](Ref<Texture> picture) {
                                         if (picture)
                                             ((*markers).*show)(picture);
                                     }});
}

void EventsAdminTools::KickPlayer(Ref<IslandPlayer> player) {
    if (player)
        EchoMessage(KICK_PLAYER, player->GetOwnerID());
}

void EventsAdminTools::KickAllPlayers() {
    for (const Ref<IslandPlayer>& player : OtherPlayers())
        KickPlayer(player);
}

// Runs for every kick received, and goes on only if the ID is that of the local player.
void EventsAdminTools::OnKickPlayer(uint32_t ownerId) {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player || player->GetOwnerID() != ownerId)
        return;
    // The steps are chained by callbacks: the room is left first, then the dialog appears, and the
    // hub loads from the dialog's own callback.
    IslandManager::Instance()->LeaveRoom(
        {Forever, [] {
             vyxDialog::DisplayDialog(
                 KICK_PLAYER_HEADER, KICK_PLAYER_MESSAGE, KICK_BUTTON_TEXT,
                 {Forever, [] { IslandManager::LoadIslandScene(HUB_ISLAND_NAME); }});
         }});
}

void EventsAdminTools::CheatMenuDraw() {
    DrawToolsTab();
    DrawKickTab();
}

// The slider, toggle and colour field only edit m_Data, so that dragging the slider does not send
// a record for each value on the way; "Apply" sends them together. The teleport buttons send at
// once, and take any waiting edits along.
void EventsAdminTools::DrawToolsTab() {
    const std::string tab = TOOLS_TAB_NAME;
    vyxCheats::Button("Presentation Menu", &Hub::Play_PresentationMenu_UIScreen::OpenMenu, tab);
    vyxCheats::Button("Go To Events Island", &GoToEventsIsland, tab);
    vyxCheats::Space(tab);
    vyxCheats::Button("Teleport On Stage", {this, &Self::TeleportOnStage}, tab);
    vyxCheats::Button("Teleport Off Stage", {this, &Self::TeleportOffStage}, tab);
    vyxCheats::Space(tab);
    vyxCheats::FloatSlider(
        "Avatar Size", [this] { return m_Data.AvatarSize; },
        {this, [this](float size) { SetAvatarSize(size, false); }}, MIN_AVATAR_SIZE,
        MAX_AVATAR_SIZE, tab);
    vyxCheats::Space(tab);
    vyxCheats::Toggle(
        "Bold Username", [this] { return m_Data.BoldUsername; },
        {this, [this](bool bold) { SetBoldUsername(bold, false); }}, tab);
    vyxCheats::StringField(
        "Username Colour", [this] { return m_Data.UsernameColour; },
        {this, [this](std::string colour) { m_Data.UsernameColour = std::move(colour); }}, tab);
    vyxCheats::Space(tab);
    vyxCheats::Button("Apply", {this, &Self::SendData}, tab);
}

// The player buttons are made from those present as the tab is drawn, which is why "Refresh List"
// draws the menu again.
void EventsAdminTools::DrawKickTab() {
    const std::string tab = KICK_TAB_NAME;
    vyxCheats::Button("Kick All", {this, &Self::KickAllPlayers}, tab);
    vyxCheats::Space(tab);
    vyxCheats::StringField(
        "Search", [this] { return m_SearchTerm; },
        {this, [this](std::string term) { m_SearchTerm = std::move(term); }}, tab);
    vyxCheats::Button("Refresh List", &vyxCheats::Draw, tab);
    vyxCheats::Space(tab);
    // Both sides are lowered, so "ann" finds "Joanna" and "ANNE". An empty term is found in every
    // name, and so lists all the other players.
    const std::string term = Strings::ToLower(m_SearchTerm);
    for (const Ref<IslandPlayer>& player : OtherPlayers())
        if (Strings::ToLower(player->GetPlayerName()).find(term) != std::string::npos)
            vyxCheats::Button(player->GetPlayerName(),
                              {this, [this, player] { KickPlayer(player); }}, tab);
}

}
