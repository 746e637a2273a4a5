#pragma once

#include "core/singletons/component_singleton.h"
#include "ui/developer/cheats/vyx_cheats.h"

namespace Engine {
class CameraDirector;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

class IslandManagerNetworkHandler;
class IslandPlayer;
class IslandPlayerManager;

/// An island's room session: it says when the island is ready, falls back to playing alone when
/// there is no room to be had, and returns to the main menu when the room is lost.
class IslandManager : public ComponentSingleton<IslandManager>, public ICheatMenuDrawer {
public:
    /// The room that the server browser chose on another island.
    static inline std::string m_RoomToJoin;

    /// Raised by every `ActivateOfflineMode`, also without a change.
    Event<bool> OnOfflineModeChanged;

    IslandManager();
    ~IslandManager() override;

    /// The current island's registry, and its local player. None off the islands.
    static Ref<IslandPlayerManager> Players();
    static Ref<IslandPlayer> LocalPlayer();

    bool IsReady() const { return m_IsReady; }
    /// At once when the island is ready.
    void DoWhenReady(const Action<>& action);
    /// The island is ready as soon as it has a spawn beacon.
    void CheckIfReady();

    bool IsOfflineMode() const { return m_IsOfflineMode; }
    void ActivateOfflineMode(bool a_IsOfflineMode, bool a_ShowPopup);

    void LeaveRoom(const Action<>& a_OnComplete = {});
    bool IsLeavingRoom() const { return m_LeavingRoom; }
    /// The coming disconnection is the server browser's doing.
    void NotifyManualRoomDisconnection() { m_ManualDisconnection = true; }
    static void ReturnToMainMenuFromError();
    /// Ends another player's game. The server passes it on only from staff.
    void CrashPlayer(uint32_t ownerId);

    static void LoadIslandScene(const std::string& sceneName);

    Ref<IslandPlayerManager> GetIslandPlayerManager() const { return m_IslandPlayerManager; }
    Ref<CameraDirector> GetCameraBrain() const { return m_CameraBrain; }
    void SetCameraBrain(Ref<CameraDirector> brain) { m_CameraBrain = brain; }
    /// The island's `ChatUI`.
    Ref<Behaviour> GetChatWindow() const { return m_ChatWindow; }
    void ConnectChat(Ref<Behaviour> chatWindow) { m_ChatWindow = chatWindow; }

    bool DrawCheatMenu() const override { return IsRunning(); }
    /// A mark dropped where the local player stands, whose contact tells of each player that
    /// walks onto it.
    void CheatMenuDraw() override;
    void MarkLocalPlayerSpot();
    static constexpr const char* MarkedSpotTemplate = "world/player/marked_spot";

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine Begin();
    Routine SpawnAudioExcerptManager();
    void CountVisit() const;
    void ShowOfflinePopup() const;

    void DoWhenConnected();
    void HandleConnectionTimedOut() { ActivateOfflineMode(true, true); }
    void OnJoinRefused();
    void OnDisconnected();
    void PrepareForAnotherRoom();
    void OnCrashPlayer(uint32_t ownerId) const;

    Ref<IslandPlayerManager> m_IslandPlayerManager;
    Ref<vyxEventUI_ScreenObject> m_RewardsScreen;

    std::string m_SceneName;
    Ref<CameraDirector> m_CameraBrain;
    Ref<Behaviour> m_ChatWindow;
    std::unique_ptr<IslandManagerNetworkHandler> m_NetworkHandler;
    Event<> m_OnReady;
    bool m_IsReady = false;
    bool m_IsOfflineMode = false;
    bool m_LeavingRoom = false;
    bool m_ManualDisconnection = false;
    bool m_ReturnToMainMenuFromError = false;

    LUM_TYPE(IslandManager)
};

}
