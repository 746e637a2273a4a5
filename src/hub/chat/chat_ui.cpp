/*
 * Runs an island's chat: it connects a client, joins the global channel and the room's own, and
 * turns messages into rows in an open, a closed and, on Android, a fullscreen view. SetChatEnabled
 * starts the set-up, OnConnected and OnRoomJoined finish it, and OnDisconnected leads through
 * Reconnect back to SetChatEnabled. OnFrame services the client and keeps the panel's visibility
 * in step with the connection. An incoming message waits for its sender's nickname and then goes
 * to the views, with m_ChatChannels holding the rows by channel. OnDestroy saves the global lines
 * that OnRoomJoined replays.
 */
#include "hub/chat/chat_ui.h"

#include "backend/login/login_manager.h"
#include "backend/server/api_environment.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/helper_functions.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/chat/chat_user_joined_popup.h"
#include "hub/circles/groups_screen.h"
#include "hub/hud/chat_companions.h"
#include "hub/hud/main_screen.h"
#include "hub/options/options_screen.h"
#include "hub/profile/local_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "network/manager/network_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/screens/back_key.h"
#include "world/player/chat_emoji_list.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_RECORD(Hub::SingleChatMessage, Fields(m_Username, m_Displayname, m_Message, m_IsEmote))
LUM_DESCRIBE(Hub::MessageBox, Engine::Behaviour,
             Fields(m_Username, m_Displayname, m_Message, m_isEmote, m_PlayerColor, m_MessageScope,
                    m_MessageText, m_Image, m_Background, m_LocalPlayerIcon, m_AdminIcon,
                    m_RemotePlayerIcon, m_NameBrightnessAtMost))
LUM_DESCRIBE(Hub::RulesMessageBox, Hub::MessageBox,
             Fields(m_LongRulesMessage, m_LongRulesHeading, m_ShortRulesMessage),
             Methods(ShowLongRulesPopup))
LUM_DESCRIBE(Hub::ChatUI, Engine::Behaviour,
             Fields(m_AppID, m_ParentGUI, m_HudScreen, m_OpenGUI, m_ClosedGUI, m_FullscreenGUI,
                    m_FullscreenButton, m_ConnectionState, m_MessageInput, m_OpenMessageArea,
                    m_ClosedMessageArea, m_FullscreenMessageArea, m_OpenMessageTemplate,
                    m_ClosedMessageTemplate, m_RulesMessageTemplate, m_BadWordMessageTemplate,
                    m_ClosedScopeToggleButton, m_OpenScopeToggleButton, m_ChatScopeGlobalTabs,
                    m_ChatScopeLocalTabs, m_OpenEmojiButtonText, m_ClosedEmojiButtonText,
                    m_OpenEmojiDropdown, m_ClosedEmojiDropdown, m_OpenEmojiSheet,
                    m_ClosedEmojiSheet, m_EmojiButtonTemplate, m_OpenChatCameraTemplate,
                    m_JoinNoticesTemplate, onPlayerJoinedRoom, onOpenStateChanged),
             Methods(ToggleChat, SelectChat, ToggleChatScope, ToggleEmojiDropdown,
                     ShowEmojiDropdown, OnSubmit, SendChatMessage, SetChatEnabled),
             Watched(m_Open, m_ConnectedToChat, m_ChatEnabled, m_CurrentChatScope))
LUM_DESCRIBE_ENUM(Hub::MessageBox::Scope, Global, Local)

namespace Hub {

namespace {

constexpr std::string_view ChatVersion = "_2.8.1";
constexpr std::string_view ServiceName = "Lumtree Chat";
/// The picture behind a row is fainter than its text.
constexpr float ImageAlphaShare = 100.0f / 255.0f;
/// Between two lines of the closed view, in canvas units.
constexpr float ClosedLineGap = 4;

bool IsOfflineIsland() {
    const Ref<World::IslandManager> island = World::IslandManager::Instance();
    // A missing island counts as offline, so GetConnected makes no client while there is no
    // island.
    return !island || island->IsOfflineMode();
}

/// The list that scrolls a view's lines, if it has one.
Ref<ScrollView> ListOf(const Ref<SceneObject>& area) {
    return area ? area->GetComponentInParent<ScrollView>(Search::WithInactive) : nullptr;
}

/// Whether a view of the talk shows its end: all of it fits, or it is scrolled to its newest line.
bool ShowsNewest(const Ref<ScrollView>& list) {
    // Position 0 is the newest line, as FollowNewest sets it. A position of 0.01 counts as the end
    // and 0.05 does not, unless the lines fit: 300.5 units of content in a viewport of 300 are
    // within the slack of 1.
    constexpr float NearTheEnd = 0.02f;
    constexpr float Slack = 1;
    // A hidden list counts as not showing its end, so lines that arrive meanwhile do not scroll
    // it; SetOpen does that when the view comes back.
    if (!list || !list->GetContent() || !list->GetViewport() || !list->GetObject()->IsActive())
        return false;
    // Reading the position brings the layout up to date.
    const float position = list->GetVerticalPosition();
    return position <= NearTheEnd ||
           list->GetContent()->GetHeight() <= list->GetViewport()->GetHeight() + Slack;
}

/// A new line shows in a view that showed the end of its talk; a player who scrolled back to read
/// older lines stays where they are.
void FollowNewest(const Ref<ScrollView>& list, bool showedNewest) {
    if (showedNewest && list && list->GetObject()->IsActive())
        list->SetVerticalPosition(0);
}

}

// The rows

void MessageBox::Initialise(const std::string& a_Message, Scope a_Scope) {
    // Sets no sender. FindNotice relies on an empty name to tell a notice from a player's line.
    m_Message = a_Message;
    m_MessageScope = a_Scope;
    m_MessageText->SetText(a_Message);
}

void MessageBox::Initialise(const std::string& a_Username, const std::string& a_Displayname,
                            const std::string& a_Message, bool a_IsEmote,
                            const std::string& a_Color, Scope a_Scope) {
    m_Username = a_Username;
    m_Displayname = a_Displayname;
    m_Message = a_Message;
    m_isEmote = a_IsEmote;
    m_PlayerColor = a_Color;
    m_MessageScope = a_Scope;
    // An emote row keeps this empty text; other rows get the coloured name in front of the
    // message.
    m_MessageText->SetText("");
    if (!a_IsEmote) {
        m_MessageText->SetText(fmt::format("<color=#{}><b>{}</b></color>: {}",
                                           ShownNameColor(a_Color), a_Displayname, a_Message));
    }
    // The names are compared just for a logged-in player. Without a login, each row gets the
    // remote player's icon.
    const bool isLocalUser = R2UServerManager::IsLoggedIn() && a_Username == LocalPlayerName();
    if (m_LocalPlayerIcon)
        m_LocalPlayerIcon->SetActive(isLocalUser);
    if (m_RemotePlayerIcon)
        m_RemotePlayerIcon->SetActive(!isLocalUser);
}

std::string MessageBox::ShownNameColor(const std::string& a_Color) const {
    // Names brighter than the limit are darkened by one factor for red, green and blue, which
    // keeps the hue. With a limit of 0.5, a brightness of 0.8 gives a factor of 0.625, so a red of
    // 1 becomes 0.625. The colour comes in without its '#', and one that does not parse is
    // returned as it came.
    const std::optional<Color> color = Color::Parse("#" + a_Color);
    if (!color || color->Brightness() <= m_NameBrightnessAtMost)
        return a_Color;
    const float scale = m_NameBrightnessAtMost / color->Brightness();
    return Color(color->r * scale, color->g * scale, color->b * scale).ToHex();
}

bool MessageBox::ShowBackground() const {
    return m_Background && m_Background->IsEnabled();
}

void MessageBox::SetShowBackground(bool a_Show) {
    if (m_Background)
        m_Background->SetEnabled(a_Show);
}

float MessageBox::GetTransparency() const {
    return m_Image ? m_Image->GetAlpha() : 0;
}

void MessageBox::SetTransparency(float a_Value) {
    // The picture gets 100/255 of the text's alpha, so the two fade together: 1 gives it about
    // 0.39, and 0.5 about 0.2.
    m_MessageText->SetAlpha(a_Value);
    if (m_Image)
        m_Image->SetAlpha(a_Value * ImageAlphaShare);
}

float MessageBox::GetRowHeight() const {
    // AddClosedChatMessageObject needs the height in the same frame in which it sets the text, so
    // the layout is rebuilt before it is read.
    Layout::Rebuild(GetObject());
    return GetRect()->GetHeight();
}

void RulesMessageBox::OnCreate() {
    // A notice fills itself in, so AddNotice need not pass it any text. The short message is also
    // what FindNotice knows the row by later.
    Initialise(m_ShortRulesMessage, Scope::Local);
}

void RulesMessageBox::ShowLongRulesPopup() {
    vyxDialog::DisplayDialog(m_LongRulesHeading, m_LongRulesMessage);
}

// Setting up

std::string ChatUI::ChatVersionKey() {
    // An environment whose enum name is Live gives LMTR_Live_2.8.1. The first connection and a
    // reconnection both use this key, so they agree on the version.
    return fmt::format("LMTR_{}{}", EnumName(GetSavedAPIEnvironment()), ChatVersion);
}

void ChatUI::OnCreate() {
    m_Platform = Application::GetPlatform();
    SetOpen(false);
    if (m_FullscreenGUI)
        m_FullscreenGUI->SetActive(false);
    if (m_FullscreenButton)
        m_FullscreenButton->SetActive(HasFullscreenView());
    Play_Options_UIScreen::EnableChatToggled.Add(this, &ChatUI::SetChatEnabled);
    SetChatScope(ChatScope::Global);
    MakeEmojiButtons();
    if (m_JoinNoticesTemplate) {
        const Ref<SceneObject> notices = Instantiate(m_JoinNoticesTemplate);
        m_JoinNotices = notices->GetComponentInChildren<ChatUIUserJoinedPopup>();
        // A template without the popup stops the set-up here, since Follow below needs it.
        if (!m_JoinNotices)
            throw std::logic_error("The chat's join notices have no Hub.ChatUIUserJoinedPopup.");
        m_JoinNotices->Follow(this);
    }
    const Ref<NetworkManager> network = NetworkManager::Instance();
    // The room may have been joined before this object existed, and its event would then have gone
    // by unheard. The state is read once here, and the listener is for a join still to come.
    m_ConnectionReady = network && network->IsConnectedToGameServer();
    NetworkManager::OnRoomJoinedEvent.Add(this, &ChatUI::OnNetworkRoomJoined);
}

void ChatUI::MakeEmojiButtons() {
    if (!m_EmojiButtonTemplate)
        return;
    // Both dropdowns get a button for each emoji, so 20 emoji make 40 buttons. The template goes
    // after the last copy, or it would be left over as a button with no emoji of its own.
    for (int id = 0; id < World::ChatEmojiList::GetEmojiCount(); ++id) {
        for (const Ref<SceneObject>& dropdown : {m_OpenEmojiDropdown, m_ClosedEmojiDropdown}) {
            if (dropdown)
                Instantiate(m_EmojiButtonTemplate, dropdown)->Initialise(id);
        }
    }
    Destroy(m_EmojiButtonTemplate->GetObject());
    ShowEmojiDropdown(false);
}

void ChatUI::OnStart() {
    // A player who has not chosen yet has chat turned on.
    SetChatEnabled(vyxPrefs::GetValueOr(ENABLE_CHAT_KEY, true));
}

void ChatUI::SetChatEnabled(bool a_On) {
    // Set before Disconnect below, because OnDisconnected reads it to decide whether to reconnect.
    // Turning chat off therefore starts no new attempt.
    m_ChatEnabled = a_On;
    // The HUD's button waits for the connection, unless chat is turned on while it is connected.
    SetHudChatButton(a_On && m_ConnectedToChat && Chatclient && Chatclient->IsUsable());
    UpdateShown();
    if (!a_On) {
        if (Chatclient)
            Chatclient->Disconnect();
    } else if (!m_FirstTimeChatSetupStarted) {
        FirstTimeChatSetup();
    } else if (Chatclient && !Chatclient->IsUsable()) {
        // A client that is connected, or on its way, is left as it is.
        if (!Chatclient->Connect(m_AppID, ChatVersionKey()))
            Log::Error("[ChatUI] {} could not connect to {} again.", m_PlayerName, ServiceName);
    }
}

void ChatUI::FirstTimeChatSetup() {
    // Raised before the wait for the island, so turning chat off and on again meanwhile does not
    // ask for the set-up a second time.
    m_FirstTimeChatSetupStarted = true;
    if (m_ConnectedToChat)
        return;
    if (const Ref<World::IslandManager> island = World::IslandManager::Instance())
        island->DoWhenReady({this, &ChatUI::RunChatSetup});
}

void ChatUI::RunChatSetup() {
    m_PlayerName = LocalPlayerName();
    // Without an app ID no client is made, so m_ConnectedToChat stays false and UpdateShown keeps
    // the chat hidden.
    if (m_AppID.empty())
        return Log::Error("No chat ID provided.");
    ShowConnectionState("Connecting...");
    if (m_MessageInput)
        m_MessageInput->SetLimit(MESSAGE_CHARACTER_LIMIT);
    GetConnected();
    if (const Ref<World::IslandManager> island = World::IslandManager::Instance())
        island->ConnectChat(this);
    if (m_OpenChatCameraTemplate) {
        m_OpenChatCamera = Instantiate(m_OpenChatCameraTemplate);
        m_OpenChatCamera->SetEnabled(m_Open);
        StartRoutine(FollowLocalPlayer());
    }
}

Routine ChatUI::FollowLocalPlayer() {
    const auto visualRoot = [] {
        const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
        return player ? player->GetVisualRoot() : Ref<SceneObject>();
    };
    // The player's visual may not be there yet when the set-up runs. The camera is checked after
    // the wait, as it may have been destroyed in the meantime.
    co_await WaitUntil([&] { return bool(visualRoot()); });
    if (m_OpenChatCamera)
        m_OpenChatCamera->GetObject()->SetParent(visualRoot(), false);
}

void ChatUI::GetConnected() {
    // Guests and offline islands get no client. Their chat never counts as connected and so stays
    // hidden, and code that uses Chatclient has to allow for null.
    if (LoginManager::IsGuestAccount() || IsOfflineIsland())
        return;
    Chatclient = std::make_unique<Network::ChatClient>(this);
    if (!Chatclient->Connect(m_AppID, ChatVersionKey()))
        Log::Error("[ChatUI] {} could not connect to {}.", m_PlayerName, ServiceName);
    ShowConnectionState("Connecting to chat");
}

bool ChatUI::IsClientUsable() const {
    return Chatclient && Chatclient->IsUsable();
}

void ChatUI::OnConnected() {
    // A successful connection puts the delay back to its first value, so the next loss does not
    // begin with a long wait.
    m_ReconnectDelayTime = FIRST_RECONNECT_DELAY;
    // The room's channel is named after the room, so subscribing has to wait until one is joined.
    // If the room came first this goes straight on; otherwise the room's event does it.
    if (m_ConnectionReady)
        OnRoomJoined();
    else
        NetworkManager::OnRoomJoinedEvent.Add(this, &ChatUI::OnRoomJoined);
}

void ChatUI::OnRoomJoined() {
    // Taken off so that a later join does not run this again for the same connection; the check of
    // m_ConnectedToChat covers a direct call.
    NetworkManager::OnRoomJoinedEvent.Remove(this, &ChatUI::OnRoomJoined);
    if (m_ConnectedToChat)
        return;
    // The client may have dropped while the room was being joined. GetConnected makes a new one,
    // whose OnConnected leads back here.
    if (!IsClientUsable())
        return GetConnected();
    ShowConnectionState("Connected!");
    const std::string room = LocalChannelName();
    Chatclient->Subscribe({m_GlobalChannelName, room});
    Chatclient->SetOnlineStatus(Network::ChatUserStatus::Online);
    // OnGetMessages ignores a channel that has no record, so both records are made along with the
    // subscription.
    m_ChatChannels[m_GlobalChannelName] = {};
    m_ChatChannels[room] = {};
    m_ConnectedToChat = true;
    UpdateShown();
    SetHudChatButton(true);

    // On an event or circle island the scope is fixed to Local: the toggles stop responding and
    // SetChatScope moves the tabs to match.
    const bool canToggle =
        !WorldEventsManager::IsOnEventIsland() && !Play_Groups_UIScreen::IsOnCircleIsland();
    for (const Ref<Button>& toggle : {m_ClosedScopeToggleButton, m_OpenScopeToggleButton}) {
        if (toggle)
            toggle->SetInteractable(canToggle);
    }
    if (!canToggle)
        SetChatScope(ChatScope::Local);
    // Replays the global lines that OnDestroy saved, without speech bubbles. A notice is made anew
    // from its template, since an ordinary row would show it as a line from a sender with no name.
    for (const SingleChatMessage& message : m_ChatMessageBackup) {
        if (const Ref<MessageBox> notice = FindNotice(message))
            AddNotice(m_GlobalChannelName, notice);
        else
            AddNewlyReceivedChatMessage(m_GlobalChannelName, message.m_Message, message.m_Username,
                                        message.m_Displayname, false);
    }
}

Ref<MessageBox> ChatUI::FindNotice(const SingleChatMessage& a_Message) const {
    // A notice is saved with an empty sender and its short text, so a line that has a sender is
    // taken as a player's. The text then tells which of the two templates it came from.
    if (!a_Message.m_Username.empty())
        return {};
    for (const Ref<MessageBox>& notice : {m_RulesMessageTemplate, m_BadWordMessageTemplate}) {
        const Ref<RulesMessageBox> rules = notice.As<RulesMessageBox>();
        if (rules && rules->GetShortRulesMessage() == a_Message.m_Message)
            return notice;
    }
    return {};
}

void ChatUI::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) {
    const std::string room = LocalChannelName();
    for (const std::string& channel : channels) {
        Log::Info("[Chat UI] Subscribing to chat channel '{}'.", channel);
        // The global channel is just logged. The state label and the join message are for the
        // room, so a join is not announced globally.
        if (channel != room)
            continue;
        Log::Info("[ChatUI] Connected to chat channel '{}'.", channel);
        ShowConnectionState("Joined " + World::IslandModelList::Instance().GetRoomLabel(channel) +
                            " Chat");
        if (Chatclient)
            Chatclient->Publish(channel, std::string(USER_JOINED_MESSAGE));
    }
}

void ChatUI::OnUnsubscribed(const std::vector<std::string>& channels) {
    Log::Info("[Chat] Unsubscribing from channels; {}.", fmt::join(channels, ", "));
}

void ChatUI::DebugReturn(Network::ChatDebugLevel level, const std::string& text) {
    switch (level) {
    case Network::ChatDebugLevel::Error:
        return Log::Error("[{}] {}", ServiceName, text);
    case Network::ChatDebugLevel::Warning:
        return Log::Warning("[{}] {}", ServiceName, text);
    default:
        return Log::Info("[{}] {}", ServiceName, text);
    }
}

void ChatUI::OnDisconnected() {
    m_ConnectedToChat = false;
    // The flag keeps several losses in a row from starting several waits. Chat that was turned off
    // is left disconnected.
    if (m_ChatEnabled && !m_AttemptingToReconnect)
        StartRoutine(Reconnect());
}

// With a first delay of 2 seconds and a growth of 2, failed attempts would wait 2, 4 and then 8
// seconds, until OnConnected resets the delay. m_ChatEnabled is read after the wait, so chat
// turned off meanwhile stays off.
Routine ChatUI::Reconnect() {
    m_AttemptingToReconnect = true;
    co_await Seconds(m_ReconnectDelayTime);
    // Lowered before the new attempt, so that OnDisconnected can start another wait if the attempt
    // fails.
    m_AttemptingToReconnect = false;
    m_ReconnectDelayTime *= RECONNECT_DELAY_GROWTH;
    SetChatEnabled(m_ChatEnabled);
}

void ChatUI::OnFrame() {
    // Serviced before UpdateShown, so a change of connection that it reports shows in the same
    // frame.
    if (Chatclient)
        Chatclient->Service();
    UpdateShown();
    // Escape folds an open emoji list away before it closes the chat, unless a window came up over
    // the list.
    if (Ui::BackKey::TakeForSheet(m_OpenEmojiSheet) ||
        Ui::BackKey::TakeForSheet(m_ClosedEmojiSheet))
        ShowEmojiDropdown(false);
}

void ChatUI::UpdateShown() {
    // The buttons of a chat with no connection, as a guest's, would lead nowhere.
    const bool shown =
        m_ChatEnabled && m_ConnectedToChat && (!m_HudScreen || m_HudScreen->IsOpen());
    // This is called from OnFrame, so the panel is switched just when its state differs.
    if (m_ParentGUI && m_ParentGUI->IsActiveSelf() != shown)
        m_ParentGUI->SetActive(shown);
    if (const Ref<CanvasGroup> lines =
            m_ClosedMessageArea ? m_ClosedMessageArea->GetComponent<CanvasGroup>() : nullptr) {
        // The lines are hidden by their alpha and not deactivated. m_ClosedGUI stays active, so
        // AddClosedChatMessage goes on making rows and the view is up to date when the cover goes.
        // The pointer is let through as well, or unseen lines would catch clicks.
        const bool covered = CoversClosedChat::IsAnyShown();
        lines->SetAlpha(covered ? 0 : 1);
        lines->SetTakesPointer(!covered);
    }
}

void ChatUI::OnDisable() {
    if (m_MessageInput) {
        // Removes this object's listeners from the input field, so an edit that ends after the
        // chat is disabled does not reach it.
        m_MessageInput->OnEndEdit.RemoveAllOf(this);
        m_MessageInput->OnValueChanged.RemoveAllOf(this);
    }
}

void ChatUI::OnDestroy() {
    if (m_JoinNotices)
        Destroy(m_JoinNotices->GetObject()->GetRoot());
    // The camera rides on the local player, who goes on to the next island; each island's chat
    // makes its own.
    if (m_OpenChatCamera)
        Destroy(std::exchange(m_OpenChatCamera, {})->GetObject());
    if (Chatclient)
        Chatclient->Disconnect();
    Play_Options_UIScreen::EnableChatToggled.Remove(this, &ChatUI::SetChatEnabled);
    // The clean-up above is done in either case. A chat that never joined the global channel
    // returns here and leaves the earlier backup as it was.
    const auto global = m_ChatChannels.find(m_GlobalChannelName);
    if (global == m_ChatChannels.end())
        return;
    m_ChatMessageBackup.clear();
    // Just the global talk is saved, as plain text and in the order of the open view. A row that
    // has already been destroyed is passed over.
    for (const Ref<MessageBox>& row : global->second.openMessages) {
        if (row) {
            m_ChatMessageBackup.push_back(
                {row->GetUsername(), row->GetDisplayname(), row->GetMessage(), false});
        }
    }
}

void ChatUI::SetHudChatButton(bool a_Interactable) const {
    if (const Ref<Play_Main_UIScreen> hud = Play_Main_UIScreen::Current())
        hud->SetChatOpenable(a_Interactable);
}

void ChatUI::ShowConnectionState(const std::string& a_Text) const {
    if (m_ConnectionState)
        m_ConnectionState->SetText(a_Text);
}

// Opening, scope and emoji

void ChatUI::SetOpen(bool a_Open) {
    // Chat cannot open without a connection. The state is forced to closed and the views follow,
    // but no listener is told and nothing is reported.
    if (!m_ConnectedToChat) {
        m_Open = false;
        ShowOpenState();
        return;
    }
    m_Open = a_Open;
    // A list left open in one view would stand over the other's lines.
    ShowEmojiDropdown(false);
    // The views switch before the steps below, because FollowNewest does nothing for a list that
    // is not active.
    ShowOpenState();
    if (a_Open) {
        AdobeAnalyticsActions::OnChatLaunched();
        // The exchange clears the flag while reading it, so one opening adds the rules and later
        // ones do not. They go in before the scroll, which then ends beneath them.
        if (std::exchange(m_isFirstTimeChatOpened, false))
            AddRulesMessage();
        // Lines that came while it was closed are at the end of the talk, where it opens.
        FollowNewest(ListOf(m_OpenMessageArea), true);
        if (m_OpenChatCamera)
            m_OpenChatCamera->SetEnabled(true);
        m_hasBeenOpened = true;
    } else {
        m_hasBeenOpened = false;
        // The closed view is active again, so the messages that waited in the queues can become
        // rows.
        StartRoutine(DrainClosedQueues());
        if (m_OpenChatCamera)
            m_OpenChatCamera->SetEnabled(false);
    }
    // Raised last, when the views and the camera already match m_Open.
    onOpenStateChanged();
}

void ChatUI::ShowOpenState() {
    if (m_OpenGUI)
        m_OpenGUI->SetActive(m_Open);
    if (m_ClosedGUI)
        m_ClosedGUI->SetActive(!m_Open);
    // Closing the chat also puts the fullscreen view away; opening it leaves that view as it is.
    if (!m_Open && m_FullscreenGUI)
        m_FullscreenGUI->SetActive(false);
}

Routine ChatUI::DrainClosedQueues() {
    for (auto& [name, channel] : m_ChatChannels) {
        while (!channel.m_ClosedMessagesQueue.empty()) {
            // One row is made per frame, which spreads out the layout work that
            // AddClosedChatMessageObject does for each.
            co_await EndOfFrame();
            // A message may have come, or the records been made anew, meanwhile.
            const auto found = m_ChatChannels.find(name);
            if (found == m_ChatChannels.end() || found->second.m_ClosedMessagesQueue.empty())
                break;
            // Copied, because pop_front destroys the entry in the queue.
            const SingleChatMessage message = found->second.m_ClosedMessagesQueue.front();
            found->second.m_ClosedMessagesQueue.pop_front();
            AddClosedChatMessageObject(name, message);
        }
    }
}

void ChatUI::SelectChat() {
    if (m_MessageInput)
        m_MessageInput->BeginEditing();
}

void ChatUI::ToggleChatScope() {
    SetChatScope(m_CurrentChatScope == ChatScope::Local ? ChatScope::Global : ChatScope::Local);
}

void ChatUI::SetChatScope(ChatScope a_Scope) {
    // Set first, because ShowRow asks CurrentChannel, which reads it. Rows of both channels stand
    // in the same areas, so a change of scope shows and hides rows and moves none.
    m_CurrentChatScope = a_Scope;
    for (const Ref<SceneObject>& tab : m_ChatScopeLocalTabs)
        tab->SetActive(a_Scope == ChatScope::Local);
    for (const Ref<SceneObject>& tab : m_ChatScopeGlobalTabs)
        tab->SetActive(a_Scope == ChatScope::Global);
    for (auto& [name, channel] : m_ChatChannels) {
        for (ViewList view : {&ChatChannel::openMessages, &ChatChannel::closedMessages,
                              &ChatChannel::fullscreenMessages}) {
            for (const Ref<MessageBox>& row : channel.*view) {
                if (row)
                    ShowRow(*row, name);
            }
        }
    }
}

std::string ChatUI::LocalChannelName() {
    const Ref<NetworkManager> network = NetworkManager::Instance();
    // The room's name doubles as the name of its chat channel; it is empty when there is no
    // network manager.
    return network ? network->GetRoomName() : std::string();
}

std::string ChatUI::CurrentChannel() const {
    return m_CurrentChatScope == ChatScope::Local ? LocalChannelName() : m_GlobalChannelName;
}

void ChatUI::ToggleEmojiDropdown() {
    // The open view's sheet answers for both, since ShowEmojiDropdown sets the two alike.
    ShowEmojiDropdown(!(m_OpenEmojiSheet && m_OpenEmojiSheet->IsActiveSelf()));
}

bool ChatUI::IsEmojiDropdownShown() const {
    return bool(GetShownEmojiDropdown());
}

Ref<SceneObject> ChatUI::GetShownEmojiDropdown() const {
    for (const Ref<SceneObject>& list : {m_OpenEmojiDropdown, m_ClosedEmojiDropdown})
        if (list && list->IsActive())
            return list;
    return nullptr;
}

void ChatUI::ShowEmojiDropdown(bool a_Show) {
    for (const Ref<Text>& label : {m_OpenEmojiButtonText, m_ClosedEmojiButtonText}) {
        if (label)
            label->SetText(a_Show ? "😃" : "🙂");
    }
    for (const Ref<SceneObject>& sheet : {m_OpenEmojiSheet, m_ClosedEmojiSheet}) {
        if (sheet)
            sheet->SetActive(a_Show);
    }
}

// Sending and receiving

void ChatUI::OnSubmit() {
    // A submit counts just when one of the two Enter keys was pressed; otherwise the text stays in
    // the field unsent.
    if (Input::WasPressed(Key::Return) || Input::WasPressed(Key::KeypadEnter))
        SendChatMessage();
}

void ChatUI::SendChatMessage() {
    // A message of nothing but spaces would show as a line with only its sender's name.
    if (!m_MessageInput || Strings::IsBlank(m_MessageInput->GetText()))
        return Log::Warning("Invalid Message.");
    const DateTime now = Time::LocalNow();
    // A message held back returns before the field is cleared, so the text is still there to send
    // again. The limit itself is included: if it were 3 seconds, a message after exactly 3 would
    // still be held back.
    if (m_LastSentMessageDateTime &&
        (now - *m_LastSentMessageDateTime).GetTotalSeconds() <= NUM_SECONDS_BETWEEN_MESSAGES) {
        Log::Error("Preventing spam now");
        // This line goes into the player's own views and is not published.
        AddNewlyReceivedChatMessage(CurrentChannel(),
                                    "Wait a few seconds before sending another message...",
                                    "SYSTEM", "SYSTEM", false);
        return;
    }
    const std::string text = m_MessageInput->GetText();
    // Compared with the text as typed, before the cleaning below can change it.
    if (text == TROPHY_PHRASE)
        TrophyProgress::Add(std::string(TROPHY_KEY));
    if (WorldEventsManager::IsOnEventIsland())
        AdobeAnalyticsActions::OnEvents_ChatMessageSent();
    else
        AdobeAnalyticsActions::OnChatMessageSent();

    if (Chatclient) {
        AdobeAnalyticsActions::OnChatMessagePosted();
        const std::string cleaned = Core::HelperFunctions::RemoveInvalidPunctuation(text);
        // The waiting time starts with the attempt, whether or not Publish succeeds. Without a
        // client it does not start.
        m_LastSentMessageDateTime = now;
        const std::string channel = CurrentChannel();
        const bool sent = Chatclient->Publish(channel, cleaned);
        Log::Info("Chat message '{}' {} [Player: {}, Channel: {}].", cleaned,
                  sent ? "sent successfully" : "failed to send", m_PlayerName, channel);
    } else {
        Log::Error("Chat client is null! Cannot send message.");
    }
    // Cleared even when sending failed. No row is made here for the message: lines from players
    // come in through OnGetMessages.
    m_MessageInput->SetText("");
}

void ChatUI::OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                           const std::vector<std::string>& messages) {
    if (!m_ChatChannels.contains(channel))
        return;
    // The two lists run in parallel; if one is longer, its extra entries are passed over.
    for (size_t i = 0; i < std::min(senders.size(), messages.size()); ++i) {
        const std::string sender = senders[i];
        const std::string text = messages[i];
        Log::Info("[ChatUI] Message recieved [{}, {}]: {}.", channel, sender, text);
        // The nickname may arrive after the loop has moved on, so the lambda holds copies of the
        // channel, sender and text. An empty or pending nickname gives way to the sender's own
        // name.
        const auto show = [this, channel, sender, text](const ModeratedText& nickname,
                                                        bool isPending) {
            const bool useNickname = nickname && !nickname->empty() && !isPending;
            const std::string displayName = useNickname ? *nickname : sender;
            // The text that OnSubscribed publishes is a signal, not talk: it raises an event and
            // makes no row.
            if (text == USER_JOINED_MESSAGE)
                onPlayerJoinedRoom(channel, displayName);
            else
                AddNewlyReceivedChatMessage(channel, text, sender, displayName, true);
        };
        NicknameManager::GetPlayerNickname(sender, {this, show});
    }
}

void ChatUI::AddNewlyReceivedChatMessage(const std::string& a_Channel, const std::string& a_Message,
                                         const std::string& a_Sender,
                                         const std::string& a_Displayname, bool a_ShowBubble) {
    const SingleChatMessage message{a_Sender, a_Displayname, a_Message, false};
    // Each view has rows of its own, so on Android one message can become three objects.
    AddOpenChatMessage(a_Channel, message);
    if (HasFullscreenView())
        AddFullscreenChatMessage(a_Channel, message);
    AddClosedChatMessage(a_Channel, message);
    if (!a_ShowBubble)
        return;
    // A bubble needs the speaker to be on this island. A global message from someone elsewhere
    // gets its rows and nothing more.
    if (const Ref<World::IslandPlayerManager> players = World::IslandManager::Players()) {
        if (const Ref<World::IslandPlayer> speaker = players->GetIslandPlayerByName(a_Sender))
            speaker->PostChatBubble(a_Message);
    }
}

void ChatUI::AddBadWordMessage() {
    AddNotice(CurrentChannel(), m_BadWordMessageTemplate);
}

bool ChatUI::HasFullscreenView() {
    return Application::GetPlatform() == PlatformKind::Android;
}

std::string ChatUI::GetPlayerColor(const std::string& a_Username) {
    // A colour is drawn when a name first appears and then kept, so a player's lines match for as
    // long as the dictionary holds the name.
    const auto [found, isNew] = m_PlayerColorDictionary.try_emplace(a_Username);
    if (isNew)
        found->second = CHAT_COLORS[Random::Range(0, int(CHAT_COLORS.size()))];
    return found->second;
}

ChatUI::ChatScope ChatUI::GetUsernameChatScope(const std::string& a_Username) {
    // The scope goes by where the sender is and not by the channel: someone on this island counts
    // as Local even when they write in the global one.
    if (a_Username == LocalPlayerName())
        return ChatScope::Local;
    const Ref<World::IslandPlayerManager> players = World::IslandManager::Players();
    return players && players->GetIslandPlayerByName(a_Username) ? ChatScope::Local
                                                                 : ChatScope::Global;
}

// The views

Ref<MessageBox> ChatUI::MakeRow(Ref<MessageBox> a_Template, Ref<SceneObject> a_Area) const {
    const Ref<MessageBox> row = Instantiate(a_Template, a_Area);
    row->GetObject()->SetActive(true);
    return row;
}

void ChatUI::InitialiseChatRow(MessageBox& a_Row, const SingleChatMessage& a_Message) {
    a_Row.Initialise(a_Message.m_Username, a_Message.m_Displayname, a_Message.m_Message, false,
                     GetPlayerColor(a_Message.m_Username),
                     GetUsernameChatScope(a_Message.m_Username));
}

void ChatUI::ShowRow(MessageBox& a_Row, const std::string& a_Channel) const {
    a_Row.GetObject()->SetActive(a_Channel == CurrentChannel());
}

void ChatUI::KeepWithinLimit(std::vector<Ref<MessageBox>>& a_Rows) {
    // Takes off at most one row, the oldest, so callers run it after each row they add. The object
    // is destroyed first, while the vector still holds the reference to it.
    if (a_Rows.size() <= MAX_ON_SCREEN_MESSAGES)
        return;
    if (a_Rows.front())
        Destroy(a_Rows.front()->GetObject());
    a_Rows.erase(a_Rows.begin());
}

void ChatUI::AddOpenChatMessage(const std::string& a_Channel, const SingleChatMessage& a_Message) {
    if (!m_OpenMessageTemplate)
        return;
    ChatChannel& channel = m_ChatChannels[a_Channel];
    const Ref<ScrollView> list = ListOf(m_OpenMessageArea);
    // Asked before the row is made. The new row lengthens the content, so afterwards a list that
    // was at its end would no longer seem to be.
    const bool showedNewest = ShowsNewest(list);
    const Ref<MessageBox> row = MakeRow(m_OpenMessageTemplate, m_OpenMessageArea);
    InitialiseChatRow(*row, a_Message);
    const Ref<MessageBox> previous =
        channel.openMessages.empty() ? Ref<MessageBox>() : channel.openMessages.back();
    // Backgrounds alternate: shown, hidden, shown. Going by the row before and not by an index
    // keeps the pattern when KeepWithinLimit takes a row off the front.
    row->SetShowBackground(!previous || !previous->ShowBackground());
    channel.openMessages.push_back(row);
    KeepWithinLimit(channel.openMessages);
    ShowRow(*row, a_Channel);
    FollowNewest(list, showedNewest);
}

void ChatUI::AddFullscreenChatMessage(const std::string& a_Channel,
                                      const SingleChatMessage& a_Message) {
    // This view borrows the open view's row template, so it needs both that and an area of its
    // own.
    if (!m_OpenMessageTemplate || !m_FullscreenMessageArea)
        return;
    ChatChannel& channel = m_ChatChannels[a_Channel];
    const Ref<ScrollView> list = ListOf(m_FullscreenMessageArea);
    const bool showedNewest = ShowsNewest(list);
    const Ref<MessageBox> row = MakeRow(m_OpenMessageTemplate, m_FullscreenMessageArea);
    InitialiseChatRow(*row, a_Message);
    channel.fullscreenMessages.push_back(row);
    KeepWithinLimit(channel.fullscreenMessages);
    ShowRow(*row, a_Channel);
    FollowNewest(list, showedNewest);
}

void ChatUI::AddClosedChatMessage(const std::string& a_Channel,
                                  const SingleChatMessage& a_Message) {
    // While the closed view is active a message becomes a row at once. Otherwise it waits as plain
    // data for DrainClosedQueues, and the oldest gives way: with a limit of 3, a fourth message
    // pushes out the first.
    if (m_ClosedGUI && m_ClosedGUI->IsActive())
        return AddClosedChatMessageObject(a_Channel, a_Message);
    std::deque<SingleChatMessage>& queue = m_ChatChannels[a_Channel].m_ClosedMessagesQueue;
    queue.push_back(a_Message);
    if (queue.size() > maxQueuedMessages)
        queue.pop_front();
}

void ChatUI::AddClosedChatMessageObject(const std::string& a_Channel,
                                        const SingleChatMessage& a_Message) {
    if (!m_ClosedMessageTemplate)
        return;
    ChatChannel& channel = m_ChatChannels[a_Channel];
    const Ref<MessageBox> row = MakeRow(m_ClosedMessageTemplate, m_ClosedMessageArea);
    row->GetRect()->SetAnchoredPosition({0, 0});
    // The text has to be in place before the height is read below, because its wrapping decides
    // the height.
    InitialiseChatRow(*row, a_Message);
    // The older lines make room for the whole new one, however many lines each wraps to, and
    // leave once they no longer fit in the area.
    const float rise = row->GetRowHeight() + ClosedLineGap;
    const float areaHeight = m_ClosedMessageArea->GetComponent<RectTransform>()->GetHeight();
    for (auto older = channel.closedMessages.rbegin(); older != channel.closedMessages.rend();) {
        const Ref<MessageBox> shown = *older;
        if (shown) {
            const Ref<RectTransform> rect = shown->GetRect();
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + Vector2{0, rise});
            if (rect->GetAnchoredPosition().y + shown->GetRowHeight() <= areaHeight) {
                ++older;
                continue;
            }
            Destroy(shown->GetObject());
        }
        // The base of a reverse iterator lies one element further on, so the base of its successor
        // is the line itself. erase returns the element after that line, and wrapping the result
        // again gives the next older one. Empty references are taken out in the same way.
        older = std::make_reverse_iterator(channel.closedMessages.erase(std::next(older).base()));
    }
    channel.closedMessages.push_back(row);
    KeepWithinLimit(channel.closedMessages);
    ShowRow(*row, a_Channel);
}

// Notices go to the open and fullscreen views but not to the closed one. They bring their own
// text, so no sender, colour or bubble is involved.
void ChatUI::AddNotice(const std::string& a_Channel, Ref<MessageBox> a_Template) {
    if (!a_Template)
        return;
    ChatChannel& channel = m_ChatChannels[a_Channel];
    const Ref<ScrollView> list = ListOf(m_OpenMessageArea);
    const bool showedNewest = ShowsNewest(list);
    const Ref<MessageBox> row = MakeRow(a_Template, m_OpenMessageArea);
    channel.openMessages.push_back(row);
    ShowRow(*row, a_Channel);
    FollowNewest(list, showedNewest);
    if (HasFullscreenView() && m_FullscreenMessageArea) {
        const Ref<MessageBox> copy = MakeRow(a_Template, m_FullscreenMessageArea);
        channel.fullscreenMessages.push_back(copy);
        ShowRow(*copy, a_Channel);
    }
}

void ChatUI::AddRulesMessage() {
    // The names are gathered first, so the map is not being walked while AddNotice indexes into
    // it. Each channel gets its own copy, so the rules can be read in either scope.
    std::vector<std::string> names;
    for (const auto& [name, channel] : m_ChatChannels)
        names.push_back(name);
    for (const std::string& name : names)
        AddNotice(name, m_RulesMessageTemplate);
}

void ChatUI::CheatMenuDraw() {
    // The bold setting is static and its lambdas capture nothing, so they can be registered for
    // good. The colour belongs to this object, so its setter is tied to it.
    vyxCheats::Toggle(
        "Auto bold text", [] { return m_AutoBoldText; },
        {Forever, [](bool on) { m_AutoBoldText = on; }}, "Chat");
    vyxCheats::StringField(
        "Chat Color Hex Code", [this] { return m_ChatColorHex; },
        {this, [this](std::string hex) { m_ChatColorHex = std::move(hex); }}, "Chat");
}

}
