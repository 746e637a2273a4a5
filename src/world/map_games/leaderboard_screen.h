#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

/// One player's line of a map game's results.
struct LeaderboardEntry {
    std::string Username;
    /// As shown.
    std::string Score;
    /// What the order goes by.
    float ComparisionScore = 0;
};

/// One row of the results screen.
class Play_MPG_Leaderboard_Entry : public Behaviour {
public:
    /// Places count from 1.
    void Initialize(const std::string& username, const std::string& score, int position,
                    bool isLocalPlayer);

private:
    void ShowPortrait(Ref<Sprite> portrait);

    Ref<SceneObject> m_LocalPlayerBackground, m_RemotePlayerBackground;
    Ref<Image> m_PortraitImage;
    Ref<Text> m_UsernameText, m_ScoreText, m_WinnerOrdinalText, m_OrdinalText;
    Ref<SceneObject> m_WinnerOrdinalBackgroundImage, m_SecondOrdinalBackgroundImage,
        m_ThirdOrdinalBackgroundImage, m_OrdinalBackgroundImage;

    LUM_TYPE(Play_MPG_Leaderboard_Entry)
};

/// Where a part of the results screen stands when the board holds only the local player: `Part`
/// takes the anchors, pivot, position and size of `Lone`, a bare rect laid out beside it.
struct MPGLeaderboardLonePlace {
    Ref<RectTransform> Part, Lone;

    LUM_RECORD(MPGLeaderboardLonePlace)
};

/// Where a rect stands against its parent.
struct MPGLeaderboardPlacing {
    Vector2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
};

/// The results screen of every map game: the players by score, the local player's place and up to
/// three lines of statistics. A game fills it before its end opens it.
class Play_MPG_Leaderboard_UIScreen : public Behaviour {
public:
    static constexpr size_t MostStats = 3;

    /// Also refills a screen that is already shown.
    static void Initialize(std::vector<LeaderboardEntry> entries, std::vector<std::string> stats);
    static const std::vector<LeaderboardEntry>& GetEntries() { return s_Entries; }
    static const std::vector<std::string>& GetStats() { return s_Stats; }

    int GetLocalPlayerOrdinal() const { return m_LeaderboardOrdinal; }

    void OnExitButton_Clicked();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    bool IsRewardCardUp() const;
    void Refill();
    void PopulateLeaderboard();
    void PopulateStats();
    /// A board of many players stands beside the summary; the player's own row alone stands over
    /// it, in a narrower window, so that the screen is not one row over a blank list.
    void LayOutForRows(size_t rows);
    Ref<Canvas> RewardUICanvas();

    static inline std::vector<LeaderboardEntry> s_Entries;
    static inline std::vector<std::string> s_Stats;
    [[clang::no_destroy]] static inline constinit Event<> OnInitialize;

    std::vector<Ref<Play_MPG_Leaderboard_Entry>> m_LeaderboardEntries;
    int m_LeaderboardOrdinal = 0;
    LeaderboardEntry m_LocalPlayerEntry;

    Ref<vyxEventUI_ScreenObject> m_ScreenObject, m_RewardPopupScreenObject;
    Ref<Play_MPG_Leaderboard_Entry> m_LeaderboardEntryTemplate;
    Ref<SceneObject> m_LeaderboardEntryParent;
    Ref<SceneObject> m_Blocker;
    Ref<Text> m_LocalPlayerOrdinal, m_LocalPlayerScoreSuffix, m_StatTextTemplate,
        m_LocalPlayerScore;
    Ref<Button> m_ExitButton;
    /// Over the summary: a cheer for a round in which the player scored, and a kind thumbs-up for
    /// one in which they scored nothing.
    Ref<SceneObject> m_CheerIcon, m_GoodTryIcon;
    Ref<Canvas> m_CachedRewardUICanvas;

    Ref<RectTransform> m_Window;
    Vector2 m_LoneWindowSize;
    std::vector<MPGLeaderboardLonePlace> m_LoneLayout;
    /// How the parts of `m_LoneLayout` and the window stood as loaded, for a board of many.
    std::vector<MPGLeaderboardPlacing> m_BoardLayout;
    Vector2 m_BoardWindowSize;
    bool m_IsLone = false;

    LUM_TYPE(Play_MPG_Leaderboard_UIScreen)
};

}
