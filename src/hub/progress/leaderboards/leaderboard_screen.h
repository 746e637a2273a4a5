#pragma once

#include "ui/events/vyx_event.h"

namespace Backend {
struct LeaderboardModel;
}

namespace Engine {
class Button;
class Text;
}

namespace Minigames {
class CustomResultDisplay;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace Hub {

class LeaderboardController;

/// One row of a leaderboard. The first three places have looks of their own.
class UI_LeaderboardModelDisplay : public Behaviour {
public:
    void Initialise(const LeaderboardModel& a_Model);

private:
    Ref<Text> m_UserNameDisplay, m_RankDisplay, m_ScoreDisplay;
    Ref<SceneObject> m_basicBackObject, m_bronzeBackObject, m_silverBackObject, m_goldBackObject;
    Ref<SceneObject> m_standardBackground, m_goldBackground;

    LUM_TYPE(UI_LeaderboardModelDisplay)
};

/// Shown over a finished minigame: this round's result, the leaderboard and the way on.
class Play_Minigame_Leaderboard_UIScreen : public Behaviour {
public:
    /// "st", "nd", "rd" or "th".
    static std::string RankToSuffix(int rank);

    /// The first controller stays for the screen's life.
    void Initialise(Ref<LeaderboardController> a_Controller);
    /// Shows the controller's result, and waits for its entries.
    void LeaderboardOpened();
    void RefreshLeaderboardEntries();
    void OnError();
    void RetryControllerFlow();
    void SetPlacementVisible(bool a_Visible);

private:
    void ShowResultRows();
    void ShowMedalFrame();
    void ShowPlace(const LeaderboardModel* ownEntry);
    void ShowWaiting(bool isLoading, bool hasFailed);
    /// The result list and the banner take the height of the rows that the result has.
    void FitBannerToRows();
    /// The board's well closes around its rows from the top, up to the room that it has, so that
    /// a short board stands finished over the window's own backdrop, not over an empty well; the
    /// window, and the buttons under it, keep their size and place.
    void FitBoardToRows();
    /// A guest has no board: the window closes around the result and the podium.
    void FitGuestWindow();
    /// The words and picture in the board's place: the podium for a board that a guest cannot be
    /// on or that no one is on yet, and the error's picture and Retry where trying again helps.
    void ShowNote(const std::string& words, bool canRetry);
    /// A board that comes at once never flashes its waiting sign.
    Routine ShowLoadingSoon();

    float m_StatsBannerMinimizedHeight = 896;
    Ref<UI_LeaderboardModelDisplay> m_EntryTemplate;
    Ref<Text> m_LastScoreDisplay;
    Ref<SceneObject> m_GoldFrame, m_SilverFrame, m_BronzeFrame, m_BasicFrame;
    Ref<SceneObject> m_ContentArea, m_CustomResultsDisplay;
    Ref<Minigames::CustomResultDisplay> m_CustomResultTemplate;
    /// The row of the game's message, such as "Try Again"; the ordinary row without one.
    Ref<Minigames::CustomResultDisplay> m_CustomResultMessageTemplate;
    Ref<SceneObject> m_CustomResultTextBreakTemplate;
    Ref<SceneObject> m_LoadingIndicator, m_ErrorIndicator;
    Ref<Text> m_Errortext;
    /// Offered only where trying again can help: a guest's score never goes on the board.
    Ref<SceneObject> m_RetryButton;
    std::string m_GuestErrorMessage;
    std::string m_NormalErrorMessage = "Error";
    /// Said where a board that came back without a single row would stand.
    std::string m_EmptyBoardMessage;
    Ref<Text> m_PlaceText, m_PlaceTextSuffix;
    /// The party popper before the place, shown over a medal only: a round that won none is not
    /// dressed as a win.
    Ref<SceneObject> m_PlaceCheer;
    Ref<Button> m_ReplayButton, m_QuitButton;
    Ref<SceneObject> m_PlacementFrame;
    Ref<RectTransform> m_StatsBanner;
    /// "Your score", or "Your time" where less is better.
    Ref<Text> m_ScoreTitle;
    /// The title and the words that stand for the score of a round that scored nothing and won
    /// no medal; without words the 0 shows.
    std::string m_NoScoreTitle, m_NoScoreWords;
    Ref<RectTransform> m_ResultsList;
    /// The board's list, and its height and lower edge as designed: all the room that it has.
    Ref<RectTransform> m_Board;
    float m_TallestBoard = 0;
    Vector2 m_BoardLowerEdge;
    /// What the error view shows for a guest, and for anyone else.
    Ref<SceneObject> m_GuestPicture, m_ErrorPicture;
    Ref<RectTransform> m_Window;
    /// The least room that the guest's podium and words take.
    float m_GuestBoardHeight = 340;
    /// The window's height as designed, and the part of it that is not the board's room.
    float m_WindowHeight = 0, m_WindowFrame = 0;

    Ref<LeaderboardController> m_Controller;
    /// The designer's heights, for the most rows that the list shows without scrolling.
    float m_TallestList = 0, m_TallestExpanded = 0, m_TallestMinimized = 0;
    bool m_IsLoading = false;
    /// The banner's own height, as it was when the screen was bound.
    float m_StatsBannerExpandedHeight = 300;
    std::vector<Ref<UI_LeaderboardModelDisplay>> m_EntryDisplays;
    std::vector<Ref<Minigames::CustomResultDisplay>> m_CustomResultUIList;
    std::vector<Ref<SceneObject>> m_CustomResultTextBreaks;

    LUM_TYPE(Play_Minigame_Leaderboard_UIScreen)
};

/// Opens the leaderboard screen and binds it to the controller that fired the event.
class OpenAndInitialiseLeaderboard : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

private:
    Ref<vyxEventUI_ScreenObject> m_LeaderboardUI;

    LUM_TYPE(OpenAndInitialiseLeaderboard)
};

}
