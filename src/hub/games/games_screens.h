#pragma once

#include "minigames/host/minigame_info.h"

namespace Engine {
class Image;
class Text;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {

class Play_Games_Minigame_Panel;

/// What the games screen and the group screen share: panels that launch one game at a time.
class MinigamePanelScreen : public Behaviour {
public:
    /// Does nothing while a launch from this screen is under way.
    void PlayMinigame(const Minigames::MinigameInfoData& a_minigameInfo);
    bool IsLoadingToNewGame() const { return m_isLoadingToNewGame; }
    void SetIsLoadingToNewGame(bool loading) { m_isLoadingToNewGame = loading; }

protected:
    Ref<Play_Games_Minigame_Panel> AddPanel();
    void RemovePanels();

    Ref<Minigames::MinigameInfo> m_MinigameInfo;
    Ref<SceneObject> m_MinigameContentArea;

private:
    void OnMinigameFinished();

    Ref<Play_Games_Minigame_Panel> m_MinigamePanelTemplate;

    std::vector<Ref<Play_Games_Minigame_Panel>> m_MinigamePanels;
    bool m_isLoadingToNewGame = false;

    LUM_TYPE(MinigamePanelScreen)
};

/// A panel for each game, with the members of a group behind one. Its screen is hub/games/games.
class Play_Games_UIScreen : public MinigamePanelScreen {
public:
    void OpenGroupMenu(const Minigames::MinigameGroup& a_minigameGroup);

private:
    void OnEnable() override;

    Ref<vyxEvent> openMinigameGroupUIEvent;

    LUM_TYPE(Play_Games_UIScreen)
};

/// The games of one group. Its screen is hub/games/group.
class Play_MinigameGroup_UIScreen : public MinigamePanelScreen {
public:
    /// Set it before opening the screen.
    static inline Minigames::MinigameGroupType m_groupToLoad{};

private:
    void OnCreate() override;
    void ShowGroup();
    /// Makes the window as tall as its panels need, up to its height in the content, beyond which
    /// they scroll.
    void FitWindowToPanels();

    Ref<SceneObject> m_Window;
    Ref<Text> m_GroupTitleText;
    Ref<Image> m_GroupTitleTextBack;
    Ref<Image> m_GroupTitleTextBackTop;
    Ref<Image> m_GroupImageBackground;

    float m_TallestWindow = 0;

    LUM_TYPE(Play_MinigameGroup_UIScreen)
};

/// Stands for one game, or for a whole group.
class Play_Games_Minigame_Panel : public Behaviour {
public:
    void Init(const Minigames::MinigameInfoData& a_inputData, bool a_inGroupPanel);
    void Init(const Minigames::MinigameGroup& a_inputData);
    void SetOwner(Ref<MinigamePanelScreen> screen) { m_Owner = screen; }
    void OnPlayMinigame();

private:
    void Show(Ref<Sprite> icon, const std::string& name, const std::string& secondLine);

    Ref<Image> m_gameIcon;
    Ref<Text> m_GameNameText;
    Ref<Text> m_GameIslandText;

    Ref<MinigamePanelScreen> m_Owner;
    bool m_isGroupPanel = false;
    Minigames::MinigameInfoData m_minigameInfo;
    Minigames::MinigameGroup m_minigameGroupInfo;

    LUM_TYPE(Play_Games_Minigame_Panel)
};

}
