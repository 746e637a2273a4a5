#pragma once

#include "backend/models/content_models.h"
#include "backend/requests/http_server_response.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

class Play_ServerBrowser_UIScreen;

/// The row of one session.
class JoinServer_UIButton : public Behaviour {
public:
    void Initialise(const GameliftGameSessionModel& session,
                    Ref<Play_ServerBrowser_UIScreen> browser);
    void JoinRoom();

private:
    bool HasSpace() const;

    Ref<Text> m_RoomName;
    Ref<Text> m_PlayersText;
    Ref<Button> m_JoinRoomButton;

    GameliftGameSessionModel m_RoomInfo;
    Ref<Play_ServerBrowser_UIScreen> m_ServerBrowser;

    LUM_TYPE(JoinServer_UIButton)
};

/// Lists the sessions of an island, for a registered player to join one or to play alone.
class Play_ServerBrowser_UIScreen : public Behaviour {
public:
    /// Where closing leads back to. The opener sets one, and closing clears it.
    static inline bool OpenedFromMap = false;
    static inline bool OpenedFromOptions = false;

    void OnOpen(bool a_OpenForSpecificIsland, const std::string& a_IslandOpenSpecificallyFor,
                const std::string& a_IslandSceneOpenSpecificallyFor);
    void RefreshRoomList();
    /// By the session's id. For another island, this travels there.
    void JoinRoom(const std::string& a_toJoin);
    void JoinAnyRoom() { JoinRoom({}); }
    void OpenLinkedIsland();
    void GoOffline();
    void CloseServerBrowser();
    void CleanupServerList();

private:
    void OnStart() override;
    void OnFrame() override;

    bool IsForAnotherIsland() const;
    std::string GetListedIsland() const;
    void ShowSessions(const HttpServerResponse& response);
    void OnRoomJoined();
    void OnJoinFailure() { m_ClosesOnJoin = false; }

    /// Seconds.
    float m_ServerListUpdateFrequency = 5;
    Ref<JoinServer_UIButton> m_JoinServerButtonTemplate;
    Ref<SceneObject> m_ServerBrowserContent;
    Ref<Text> m_NoRoomsFoundText;
    /// Names the island; optional.
    Ref<Text> m_IslandText;
    Ref<vyxEventScriptableMethod> m_CloseBrowserMethod, m_OpenOptionsMethod, m_OpenMainUIMethod,
        m_WorldMapMethod;
    Ref<Button> m_CreateRoomButton, m_GoOfflineButton;

    std::vector<Ref<JoinServer_UIButton>> m_JoinServerButtonList;
    float m_ServerListUpdateTimer = 0;
    bool m_isOpen = true;
    bool m_ClosesOnJoin = false;
    bool m_OpenForSpecificIsland = false;
    std::string m_IslandSceneOpenSpecificallyFor;
    std::string m_IslandOpenSpecificallyFor;

    LUM_TYPE(Play_ServerBrowser_UIScreen)
};

class OpenServerBrowser : public vyxEventScriptableMethod {
public:
    std::string SpecificIslandToOpenFor;
    std::string SpecificIslandSceneToOpenFor;

    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;
    /// Tells a guest that the browser needs an account. False for anyone else.
    static bool TurnGuestAway();

private:
    Ref<vyxEventUI_ScreenObject> m_ServerBrowserUI;
    bool m_OpenForSpecificIsland = false;

    LUM_TYPE(OpenServerBrowser)
};

class CloseServerBrowser : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

private:
    Ref<vyxEventUI_ScreenObject> m_ServerBrowserUI;

    LUM_TYPE(CloseServerBrowser)
};

}
