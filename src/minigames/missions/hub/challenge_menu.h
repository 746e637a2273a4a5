#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}

namespace Dudu::Vantrix {

/// One challenge level's button: locked, open, current or finished with three stars.
class ClueChallengeLevelItem : public ClickableWidget {
public:
    int levelNum = 0;
    Ref<Text> numTextField;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> starsContainer;
    Ref<SceneObject> circuitsContainer;
    std::vector<Ref<SceneObject>> starIcons;
    Ref<Sprite> defaultBackgroundSprite;
    Ref<Sprite> lockedBackgroundSprite;
    Ref<Sprite> completedBackgroundSprite;

    void SetIsCurrent();
    void SetIsCompleted();
    void SetIsUnavailable();
    void SetStarsVisible(bool isVisible);
    void SetNumText(std::string text);
    /// Shows that many of the stars.
    void SetStarValue(int stars);

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(ClueChallengeLevelItem)
};

/// A game's challenge levels, opened one by one as each earns stars.
class ClueGameChallengeProgressPanel : public Behaviour {
public:
    GameType gameType = GameType::NONE;
    Ref<Template> ConfirmMessageTemplate;
    Ref<Template> LevelItemTemplate;
    Ref<Text> progressTextField;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> completedMessageObject;
    Ref<SceneObject> progresssMessageObject;

private:
    void OnCreate() override;
    void AddLevel(int level, int reached, PlayerGameData& player);

    LUM_TYPE(ClueGameChallengeProgressPanel)
};

/// The challenge panels of the three games; a level's press asks for that level. A game's
/// button above them shows the stars its panel counts and asks for that panel.
class ClueChallengeMenu : public Behaviour {
public:
    Event<GameType, int> onGameOptionPress;
    Event<GameType> onGameMenuItemPress;

    /// Throws when there is none for the game.
    Ref<ClueGameChallengeProgressPanel> GetChallengePanel(GameType gameType) const;

private:
    void OnStart() override;

    LUM_TYPE(ClueChallengeMenu)
};

/// A game's button with how far its challenges have come.
class ClueChallengeGameMenuItem : public DefaultButton {
public:
    Ref<Template> CompletedMessageTemplate;
    GameType gameType = GameType::NONE;
    Ref<Text> progressTextField;

    void SetIsCompleted();
    void SetProgressText(std::string text);

private:
    LUM_TYPE(ClueChallengeGameMenuItem)
};

}
