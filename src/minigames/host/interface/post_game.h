#pragma once

#include "engine/engine.h"
#include "minigames/host/minigame_data.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace Hub {
class SoundDefinition;
}

namespace Ui {
class vyxEvent;
}

namespace Minigames {

class MiniGameBase;

/// Keeps a round's result, and what its three buttons do, for the post-game screen.
class PostGameController : public Behaviour {
public:
    Action<> OnReplayButton;
    Action<> OnPlayButton;
    Action<> OnQuitButton;

    void Initialise(Ref<MiniGameBase> game);
    void ShowPostGameUI(const MinigameOutputData& a_data, Action<> replay, Action<> play,
                        Action<> quit);
    void HidePostGameUI();

    const MinigameOutputData& GetResultData() const { return m_ResultData; }
    const std::string& GetBrand() const { return m_Brand; }

private:
    Ref<vyxEvent> m_OpenPostGameUI;
    Ref<vyxEvent> m_ClosePostGameUI;

    Ref<MiniGameBase> m_Minigame;
    std::string m_Brand;
    MinigameOutputData m_ResultData;

    LUM_TYPE(PostGameController)
};

/// One row of the post-game screen.
class CustomResultDisplay : public Behaviour {
public:
    Ref<Text> LeftText;
    Ref<Text> RightText;

    LUM_TYPE(CustomResultDisplay)
};

/// Shows a result: a medal or stars, a score line and rows, with replay, next and quit.
class Play_Minigame_Postgame_UIScreen : public Behaviour {
public:
    void Initialise(Ref<PostGameController> controller);
    void PostGameOpen();

    void OnReplayButtonClicked();
    void OnPlayButtonClicked();
    void OnQuitButtonClicked();

private:
    void ShowAward(const MinigameOutputData& result);
    void ShowScoreLine(const MinigameOutputData& result);
    /// A won round is cheered; a lost one is met kindly, with a title and a sound of its own.
    void ShowHeading(const MinigameOutputData& result);
    void AddRow(const std::string& left, const std::string& right);
    void RunOnceAndHide(Action<> PostGameController::* callback);

    Ref<SceneObject> m_BasicFrame, m_BronzeFrame, m_SilverFrame, m_GoldFrame;
    Ref<SceneObject> m_starsObject, m_Star1, m_Star2, m_Star3;
    Ref<Text> m_ScoreDisplay;
    Ref<SceneObject> m_CustomResultsDisplay;
    Ref<CustomResultDisplay> m_CustomResultTemplate;
    Ref<SceneObject> m_CustomResultTextBreakTemplate;
    Ref<Button> m_ReplayButton, m_NextButton, m_QuitButton;
    Ref<Text> m_Title;
    Ref<Image> m_TitleIcon;
    std::string m_LostTitle;
    Ref<Sprite> m_LostIcon;
    Ref<Hub::SoundDefinition> m_WonSound, m_LostSound;

    Ref<PostGameController> m_Controller;
    std::string m_WonTitle;
    Ref<Sprite> m_WonIcon;
    /// The rows and separators of the current result.
    std::vector<Ref<SceneObject>> m_CustomResultUIList;
    bool isInitialised = false;

    LUM_TYPE(Play_Minigame_Postgame_UIScreen)
};

}
