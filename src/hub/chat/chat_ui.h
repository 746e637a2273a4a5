#pragma once

#include "network/chat/chat_client.h"
#include "ui/developer/cheats/vyx_cheats.h"
#include "ui/screens/event_ui_screen.h"

#include <deque>

namespace Engine {
class Button;
class Camera;
class Image;
class InputField;
class Text;
}

namespace Hub {

class ChatEmojiButton;
class ChatUIUserJoinedPopup;

/// One chat line as it travels from island to island.
struct SingleChatMessage {
    std::string m_Username;
    std::string m_Displayname;
    std::string m_Message;
    bool m_IsEmote = false;

    LUM_RECORD(SingleChatMessage)
};

class ChatUI;

/// One row of the chat, in any of its views.
class MessageBox : public Behaviour {
public:
    enum class Scope { Global, Local };

    /// A line that names nobody, such as a notice.
    void Initialise(const std::string& a_Message, Scope a_Scope);
    void Initialise(const std::string& a_Username, const std::string& a_Displayname,
                    const std::string& a_Message, bool a_IsEmote, const std::string& a_Color,
                    Scope a_Scope);

    bool ShowBackground() const;
    void SetShowBackground(bool a_Show);
    float GetTransparency() const;
    /// The text takes the value, the picture behind it less.
    void SetTransparency(float a_Value);
    /// The height of the whole row, with its padding, once its text is laid out at its width.
    float GetRowHeight() const;

    const std::string& GetUsername() const { return m_Username; }
    const std::string& GetDisplayname() const { return m_Displayname; }
    const std::string& GetMessage() const { return m_Message; }
    Scope GetMessageScope() const { return m_MessageScope; }

protected:
    /// The sender's colour as the row shows it: a light one is darkened on a light row.
    std::string ShownNameColor(const std::string& a_Color) const;

    std::string m_Username, m_Displayname, m_Message;
    bool m_isEmote = false;
    std::string m_PlayerColor;
    Scope m_MessageScope = Scope::Global;

    Ref<Text> m_MessageText;
    Ref<Image> m_Image;
    Ref<Image> m_Background;
    Ref<SceneObject> m_LocalPlayerIcon, m_AdminIcon, m_RemotePlayerIcon;
    /// How bright a sender's name may be drawn, from 0 to 1, so that it reads on the row's ground.
    float m_NameBrightnessAtMost = 1;

    LUM_TYPE(MessageBox)
};

/// The notice of the chat's rules, and of a word that the chat does not allow. A tap shows the
/// whole text.
class RulesMessageBox : public MessageBox {
public:
    void ShowLongRulesPopup();
    const std::string& GetShortRulesMessage() const { return m_ShortRulesMessage; }

private:
    void OnCreate() override;

    std::string m_LongRulesMessage, m_LongRulesHeading, m_ShortRulesMessage;

    LUM_TYPE(RulesMessageBox)
};

/// The island chat: a channel for the whole game and one for the room. It shows lines in an open
/// panel with the input, in a short stack while the panel is closed, and in bubbles over the
/// speakers. Guests and islands played offline have no connection.
class ChatUI : public Behaviour, public Network::IChatClientListener, public ICheatMenuDrawer {
public:
    using ChatScope = MessageBox::Scope;

    /// The rows of one channel in each view, oldest first.
    struct ChatChannel {
        std::vector<Ref<MessageBox>> openMessages, closedMessages, fullscreenMessages;
        /// Waits while the panel is open, for the closed view.
        std::deque<SingleChatMessage> m_ClosedMessagesQueue;
    };

    static constexpr std::string_view ENABLE_CHAT_KEY = "ENABLE_CHAT";
    /// A line that tells the room that its sender has arrived, and is never shown.
    static constexpr std::string_view USER_JOINED_MESSAGE = "Joined.\f\f";
    static constexpr size_t MAX_ON_SCREEN_MESSAGES = 200;
    static constexpr size_t maxQueuedMessages = 5;
    static constexpr double NUM_SECONDS_BETWEEN_MESSAGES = 3;
    static constexpr int MESSAGE_CHARACTER_LIMIT = 280;
    static constexpr float FIRST_RECONNECT_DELAY = 2;
    static constexpr float RECONNECT_DELAY_GROWTH = 1.3f;
    static constexpr std::string_view GLOBAL_CHANNEL = "Global";
    static constexpr std::array<std::string_view, 11> CHAT_COLORS = {
        "F29105", "F5BA3B", "0FA8B5", "0391B2", "00FFFF", "2EBAFF",
        "00DEC2", "66FF8C", "D6E8F5", "8FB2BF", "B2CFF5"};
    /// Saying this counts towards a trophy.
    static constexpr std::string_view TROPHY_PHRASE = "The lantern keeper never sleeps";
    static constexpr std::string_view TROPHY_KEY = "DRDM_CHAT_PHRASE";

    // Kept for the whole run, by every island's panel.
    static inline bool m_isFirstTimeChatOpened = true;
    static inline std::optional<DateTime> m_LastSentMessageDateTime;
    static inline std::vector<SingleChatMessage> m_ChatMessageBackup;
    /// Set by the presentation menu and the cheats; the chat itself does not read it.
    static inline bool m_AutoBoldText = false;

    Event<const std::string&, const std::string&> onPlayerJoinedRoom;
    Event<> onOpenStateChanged;

    /// "LMTR_", the saved web API environment and the chat's version.
    static std::string ChatVersionKey();

    bool IsOpen() const { return m_Open; }
    void SetOpen(bool a_Open);
    void ToggleChat() { SetOpen(!m_Open); }
    void SelectChat();
    void ToggleChatScope();
    void ToggleEmojiDropdown();
    void ShowEmojiDropdown(bool a_Show);
    bool IsEmojiDropdownShown() const;
    /// The list of emoji that shows now, open or closed chat's; none while it is shut.
    Ref<SceneObject> GetShownEmojiDropdown() const;
    void OnSubmit();
    void SendChatMessage();

    void SetChatEnabled(bool a_On);
    bool IsChatEnabled() const { return m_ChatEnabled; }
    bool IsConnectedToChat() const { return m_ConnectedToChat; }
    void SetChatScope(ChatScope a_Scope);
    ChatScope GetChatScope() const { return m_CurrentChatScope; }
    static std::string LocalChannelName();
    std::string CurrentChannel() const;
    const std::map<std::string, ChatChannel>& GetChannels() const { return m_ChatChannels; }

    void AddNewlyReceivedChatMessage(const std::string& a_Channel, const std::string& a_Message,
                                     const std::string& a_Sender, const std::string& a_Displayname,
                                     bool a_ShowBubble);
    void AddBadWordMessage();
    void AddEmoteChatMessage(const std::string&) {}

    // What the chat service tells.
    void OnConnected() override;
    void OnDisconnected() override;
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override;
    void OnSubscribed(const std::vector<std::string>& channels,
                      const std::vector<bool>& results) override;
    void OnUnsubscribed(const std::vector<std::string>& channels) override;
    void DebugReturn(Network::ChatDebugLevel level, const std::string& text) override;

    bool DrawCheatMenu() const override { return true; }
    void CheatMenuDraw() override;

private:
    using ViewList = std::vector<Ref<MessageBox>> ChatChannel::*;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// The chat's buttons and lines, where it has a connection and the HUD shows.
    void UpdateShown();
    void OnDisable() override;
    void OnDestroy() override;

    void MakeEmojiButtons();
    void FirstTimeChatSetup();
    void RunChatSetup();
    void GetConnected();
    void OnRoomJoined();
    void OnNetworkRoomJoined() { m_ConnectionReady = true; }
    Routine FollowLocalPlayer();
    Routine Reconnect();
    Routine DrainClosedQueues();
    bool IsClientUsable() const;
    static bool HasFullscreenView();
    void SetHudChatButton(bool a_Interactable) const;

    Ref<MessageBox> MakeRow(Ref<MessageBox> a_Template, Ref<SceneObject> a_Area) const;
    void InitialiseChatRow(MessageBox& a_Row, const SingleChatMessage& a_Message);
    void AddOpenChatMessage(const std::string& a_Channel, const SingleChatMessage& a_Message);
    void AddFullscreenChatMessage(const std::string& a_Channel, const SingleChatMessage& a_Message);
    void AddClosedChatMessage(const std::string& a_Channel, const SingleChatMessage& a_Message);
    void AddClosedChatMessageObject(const std::string& a_Channel,
                                    const SingleChatMessage& a_Message);
    void AddNotice(const std::string& a_Channel, Ref<MessageBox> a_Template);
    /// The notice whose line a carried row from nobody was, as the rules: it comes back as that
    /// notice, not as a line that someone without a name said. None for a player's line.
    Ref<MessageBox> FindNotice(const SingleChatMessage& a_Message) const;
    void AddRulesMessage();
    /// Drops the oldest row of a view that has grown past its limit.
    static void KeepWithinLimit(std::vector<Ref<MessageBox>>& a_Rows);
    void ShowRow(MessageBox& a_Row, const std::string& a_Channel) const;
    void ShowConnectionState(const std::string& a_Text) const;
    std::string GetPlayerColor(const std::string& a_Username);
    static ChatScope GetUsernameChatScope(const std::string& a_Username);
    void ShowOpenState();

    std::unique_ptr<Network::ChatClient> Chatclient;
    bool m_Open = false;
    bool m_hasBeenOpened = false;
    std::string m_GlobalChannelName{GLOBAL_CHANNEL};
    std::string m_PlayerName;
    std::map<std::string, ChatChannel> m_ChatChannels;
    std::map<std::string, std::string> m_PlayerColorDictionary;
    bool m_ConnectedToChat = false;
    bool m_ConnectionReady = false;
    bool m_ChatEnabled = false;
    bool m_FirstTimeChatSetupStarted = false;
    ChatScope m_CurrentChatScope = ChatScope::Global;
    bool m_AttemptingToReconnect = false;
    float m_ReconnectDelayTime = FIRST_RECONNECT_DELAY;
    PlatformKind m_Platform = PlatformKind::Desktop;
    Ref<Camera> m_OpenChatCamera;
    std::string m_ChatColorHex;
    /// Given by the chat service to this game.
    std::string m_AppID;

    Ref<SceneObject> m_ParentGUI, m_OpenGUI, m_ClosedGUI, m_FullscreenGUI, m_FullscreenButton;
    /// The chat shows only while this screen, the island's HUD, does: a dialogue, edit mode or a
    /// screen over the island closes or disables it.
    Ref<Ui::vyxEventUI_ScreenObject> m_HudScreen;
    Ref<Text> m_ConnectionState;
    Ref<InputField> m_MessageInput;
    Ref<SceneObject> m_OpenMessageArea, m_ClosedMessageArea, m_FullscreenMessageArea;
    Ref<MessageBox> m_OpenMessageTemplate, m_ClosedMessageTemplate;
    Ref<MessageBox> m_RulesMessageTemplate, m_BadWordMessageTemplate;
    Ref<Button> m_ClosedScopeToggleButton, m_OpenScopeToggleButton;
    std::vector<Ref<SceneObject>> m_ChatScopeGlobalTabs, m_ChatScopeLocalTabs;
    Ref<Text> m_OpenEmojiButtonText, m_ClosedEmojiButtonText;
    /// The lists that the emoji buttons go in.
    Ref<SceneObject> m_OpenEmojiDropdown, m_ClosedEmojiDropdown;
    /// What each list stands on, shown and hidden with it: a `ui/sheet`, whose backdrop dims the
    /// rest of the screen and folds the lists away at a tap beside them.
    Ref<SceneObject> m_OpenEmojiSheet, m_ClosedEmojiSheet;
    Ref<ChatEmojiButton> m_EmojiButtonTemplate;
    Ref<Camera> m_OpenChatCameraTemplate;
    /// The join notices: a canvas of their own, spawned with the chat and gone with it.
    Ref<Template> m_JoinNoticesTemplate;
    Ref<ChatUIUserJoinedPopup> m_JoinNotices;

    LUM_TYPE(ChatUI)
};

}
