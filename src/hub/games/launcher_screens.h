#pragma once

#include "minigames/host/minigame_info.h"

namespace Engine {
class Button;
class Camera;
class GridLayout;
class Image;
class RawImage;
class RenderTexture;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
class vyxEventUI_ScreenObject;
}

namespace Hub {

struct LauncherCard;

/// Leaves the room and launches a game; the player will come back beside its portal.
void LaunchFromGamesMenu(const Minigames::MinigameInfoData& row);

/// One game's card. In its template the parts for the game of the day are hidden.
class Play_Minigame_View : public Behaviour {
public:
    Event<const Minigames::MinigameInfoData&> OnPlayButton_Pressed;

    void Initialize(const Minigames::MinigameInfoData& a_Data);
    void InitializeAsGameOfTheDay(const Minigames::MinigameInfoData& a_Data);
    void PlayButton_Pressed() { OnPlayButton_Pressed(m_Data); }
    Ref<Text> GetTitle() const { return m_Title; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> m_Title;
    Ref<Text> m_IslandTitle;
    Ref<Image> m_IconImage;
    Ref<Button> m_PlayButtonNormal;
    Ref<Button> m_PlayButtonGameOfTheDay;
    Ref<SceneObject> m_GameOfTheDayBanner;
    Ref<Text> m_GameOfTheDayResetTimerText;

    Minigames::MinigameInfoData m_Data;
    bool m_isGOTD = false;

    LUM_TYPE(Play_Minigame_View)
};

/// The launcher: a card for each game, the game of the day first. Its screen is hub/games/launcher.
class Play_Minigame_UIScreen : public Behaviour {
public:
    void PopulateMinigameViews();
    void CloseButton_Pressed();
    void MiniGamePlayButton_Pressed(const Minigames::MinigameInfoData& a_Data);
    void OnCamouflageMiniGameButton_Clicked(const Minigames::MinigameInfoData& a_Data);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void AddCard(const LauncherCard& card);

    Ref<Minigames::MinigameInfo> m_MinigameInfo;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Camera> m_BackgroundCamera;
    Ref<RawImage> m_BackgroundImage;
    /// An inactive card inside the grid.
    Ref<Play_Minigame_View> m_MinigameViewTemplate;
    Ref<GridLayout> m_MinigameViewGrid;
    Ref<vyxEventUI_ScreenObject> m_MinigameGroupUI;

    Ref<RenderTexture> m_BackgroundRenderTexture;
    bool m_isLoadingIntoMinigame = false;

    LUM_TYPE(Play_Minigame_UIScreen)
};

/// Greets the player on an island with the game of the day, once for each.
class Play_GOTDOverlay_UIScreen : public Behaviour {
public:
    static constexpr const char* m_lastShownTimeKey = "GOTD_LastShownUI";

    /// Whether today's game has yet to be shown.
    static bool IsDue();

    void InitialiseMenu();
    void CloseButton_Pressed();
    void MiniGamePlayButton_Pressed(const Minigames::MinigameInfoData& a_Data);

private:
    void OnStart() override;
    void OnFrame() override;
    void Decide();
    bool MayShow() const;

    Ref<Minigames::MinigameInfo> m_minigameInfo;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    /// The one card, used in place.
    Ref<Play_Minigame_View> m_MinigameViewTemplate;
    Ref<Text> m_TimerText;
    Ref<Button> m_quitButton;

    LUM_TYPE(Play_GOTDOverlay_UIScreen)
};

}
