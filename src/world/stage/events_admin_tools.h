#pragma once

#include "core/singletons/component_singleton.h"
#include "ui/developer/cheats/vyx_cheats.h"

namespace Engine {
class Texture;
}

namespace Network {
struct SendAdminToolsModel;
}

namespace World {

class EventsMarkers;
class IslandPlayer;

/// A presenter's tools. Each change is sent to the whole room as one record, which every client
/// applies to the sender. The game server passes records and kicks on only from staff.
class EventsAdminTools : public ComponentSingleton<EventsAdminTools>, public ICheatMenuDrawer {
public:
    static constexpr const char* HUB_ISLAND_NAME = "MAIN_island";
    static constexpr const char* EVENTS_ISLAND_NAME = "EVENTS_island";
    static constexpr float MIN_AVATAR_SIZE = 0.5f;
    static constexpr float MAX_AVATAR_SIZE = 3;
    static constexpr float DEFAULT_AVATAR_SIZE = 1;

    struct ToolsData {
        float AvatarSize = DEFAULT_AVATAR_SIZE;
        bool IsOnStage = false;
        /// Where the sender is put when `IsOnStage` changes.
        float StagePositionX = 0, StagePositionY = 0, StagePositionZ = 0;
        bool BoldUsername = false;
        /// RRGGBB, with or without "#".
        std::string UsernameColour;
        /// Web addresses.
        std::string LeftScreenImage, RightScreenImage;

        LUM_RECORD(ToolsData)
    };

    static void Init();
    static void GoToEventsIsland();

    void Teleport(Vector3 position, bool isOnStage);
    void TeleportToPosition(Vector3 position);
    void TeleportOnStage() { TeleportToMarker(true); }
    void TeleportOffStage() { TeleportToMarker(false); }
    void SetAvatarSize(float size, bool updateNow);
    void SetBoldUsername(bool bold, bool updateNow);
    void SetLeftScreenImage(std::string url);
    void SetRightScreenImage(std::string url);
    void SendData();
    /// Keeps the look of the name.
    void ResetData();

    void KickPlayer(Ref<IslandPlayer> player);
    void KickAllPlayers();

    bool DrawCheatMenu() const override { return true; }
    void CheatMenuDraw() override;

private:
    /// One of the stage's two screens.
    struct StageScreen {
        std::string ToolsData::* address;
        void (EventsMarkers::*show)(Ref<Texture>);
        /// The address last put on it, on this island.
        std::string applied;
    };

    void OnCreate() override;
    void TeleportToMarker(bool onStage);
    void OnAdminTools(const SendAdminToolsModel& message);
    void ApplyToScreen(StageScreen& screen, const ToolsData& data, bool isFromLocalPlayer);
    void OnKickPlayer(uint32_t ownerId);
    void DrawToolsTab();
    void DrawKickTab();

    ToolsData m_Data;
    std::string m_SearchTerm;
    std::map<uint32_t, bool> m_PlayersOnStage;
    std::vector<StageScreen> m_Screens;

    LUM_TYPE(EventsAdminTools)
};

}
