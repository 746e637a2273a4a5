#pragma once

#include "minigames/framework/loading/asset_loaders.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Engine {
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Vantrix {

class ClueProgressMenuButton;

/// The hub's overlay: the options button and the button that opens the collection.
class ClueHud : public Behaviour, public SceneLookup<ClueHud> {
public:
    Ref<DefaultButton> optionsButton;
    Ref<ClueProgressMenuButton> clueProgressMenuButton;

    void SetClueProgressMenuButtonVisible(bool isVisible);
    void OnEventShowCollectedCluesPress();
    void OnEventOptionsMenuPress();

private:
    LUM_TYPE(ClueHud)
};

/// The title view, with one button that starts the clue hunt.
class ClueMainMenu : public Behaviour {
public:
    Event<> onStartGamePress;
    Ref<DefaultButton> startGameButton;
    Ref<SceneObject> contentTransform;
    Vector3 contentOriginPosition;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnEventStartClueHuntPress() { onStartGamePress(); }

private:
    void OnCreate() override;
    void HideProgressButtonUntilTrained(const Minigames::MinigameInputData&);

    LUM_TYPE(ClueMainMenu)
};

/// A training game's button, which says whether that training is done.
class ClueTrainingGameMenuItem : public DefaultButton {
public:
    GameType gameType = GameType::NONE;
    Ref<SceneObject> availableMessageObject;
    Ref<SceneObject> completedMessageObject;

    void ShowCompletedMessage();

private:
    LUM_TYPE(ClueTrainingGameMenuItem)
};

/// A menu's top bar with a back button and the badge and name of the player's family branch.
class BranchHud : public Behaviour {
public:
    Event<> onBackPress;
    Ref<Text> branchNameTextField;
    Ref<SceneObject> branchContainerTransform;
    Ref<SceneObject> branchIconObject;

    void OnBackPress() { onBackPress(); }

protected:
    /// Names the player's branch, and loads its badge when the bar starts.
    void ShowBranch(const PlayerGameData& player);

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowBranchIcon();

    std::unique_ptr<ResourcesLoader> m_Loader;

    LUM_TYPE(BranchHud)
};

/// The training menu's top bar: how much training is done, and the player's family branch.
class ClueTrainingHud : public BranchHud {
public:
    Ref<Text> trainingProgressTextField;
    Vector3 originPosition;

private:
    void OnCreate() override;

    LUM_TYPE(ClueTrainingHud)
};

/// The three training levels, one button each, and Skip.
class ClueTrainingMenu : public Behaviour {
public:
    Event<GameType> onGameOptionPress;
    Event<> onSkipPress;
    Event<> onBackPress;
    Ref<Template> ConfirmMessageTemplate;
    Ref<Template> AcceptMessageTemplate;
    Ref<SceneObject> contentTransform;
    Ref<ClueTrainingHud> hud;
    Vector3 contentOriginPosition;
    Vector3 hudOriginPosition;
    std::vector<Ref<ClueTrainingGameMenuItem>> menuItems;

    void AnimateIn(float startDelay);
    /// `toDirection` is left or right.
    void AnimateOut(float startDelay, Vector3 toDirection);
    void ShowConfirmMessage();
    void OnEventMissionLaserPress() { OnGamePress(GameType::MISSION_LASER); }
    void OnEventCodeBreakPress() { OnGamePress(GameType::CODE_BREAK); }
    void OnEventMineDivePress() { OnGamePress(GameType::MINE_DIVE); }
    void OnEventSkipPress();
    void OnEventBackPress() { onBackPress(); }

private:
    void OnCreate() override;
    void OnGamePress(GameType gameType);
    float GetScreenWidth() const;

    LUM_TYPE(ClueTrainingMenu)
};

/// The name of a collection entry as its pictures are named: each word capitalised, run together.
std::string CamelCase(std::string_view name);

}
