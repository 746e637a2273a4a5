#pragma once

#include "minigames/framework/loading/asset_loaders.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/hub/hub_screens.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Dudu::Vantrix {

class ClueChallengeMenu;

/// A game's picture on a mission button.
struct GameIconTemplateItem {
    GameType gameType = GameType::NONE;
    Ref<Template> Template;

    LUM_RECORD(GameIconTemplateItem)
};

/// The daily mission's button, with the picture of the game it opens.
class ClueHuntMissionInfo : public DefaultButton {
public:
    std::vector<GameIconTemplateItem> gameIconTemplates;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> contentObject;

    void SetData(GameType gameType);
    void Clear();

private:
    LUM_TYPE(ClueHuntMissionInfo)
};

/// How long until the next daily mission opens, by the server's clock.
class ClueHuntNextMissionCountdown : public Behaviour {
public:
    Ref<Text> timeTextField;
    DateTime unlockedTime;

    void SetVisible(bool isVisible) { GetObject()->SetActive(isVisible); }
    void SetTimeText(std::string text);
    /// "05h:07m.03"; the hours of a whole day and more wrap round.
    static std::string Format(TimeSpan left);

private:
    void OnFrame() override;

    LUM_TYPE(ClueHuntNextMissionCountdown)
};

/// Today's mission: open, or locked until a day after the last one won; and once the collection
/// is whole, the message that says so.
class ClueMissionMenu : public Behaviour {
public:
    Event<GameType> onGameOptionPress;
    Ref<Template> AllCluesCollectedMessageTemplate;
    Ref<Template> ConfirmMessageTemplate;
    Ref<ClueHuntNextMissionCountdown> nextMissionCountdown;
    Ref<ClueHuntMissionInfo> lockedMissionInfo;
    Ref<ClueHuntMissionInfo> availableMissionInfo;
    Ref<SceneObject> messagesTransform;
    bool isMissionLocked = false;

    void SetIsMissionAvailable(bool isAvailable);
    void ShowCluesCollectedMessage();
    void OnPlayerMissionTimeChanged();
    void OnCluesCollectedChanged();
    /// The clue that today's mission awards: the lowest number not yet held, of a game other than
    /// the last mission's. None when every clue is held.
    static const VantrixInfoData* ChooseMissionClue(const VantrixDataAsset& data,
                                                    const PlayerGameData& player);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAvailablePress();
    void OnLockedPress();

    GameType m_GameType = GameType::NONE;

    LUM_TYPE(ClueMissionMenu)
};

/// The clue hunt's top bar: the clues held and the family branch.
class ClueHuntHud : public BranchHud {
public:
    Ref<Text> clueProgressTextField;

private:
    void OnCreate() override;

    LUM_TYPE(ClueHuntHud)
};

/// The hub's mission screen: the bar, today's mission and the challenges, in one scrolling list.
class ClueHuntMenu : public Behaviour {
public:
    Ref<ClueHuntHud> hud;
    Ref<ClueMissionMenu> missionMenu;
    Ref<ClueChallengeMenu> challengeMenu;
    Ref<SceneObject> containerTransform;
    Ref<ScrollView> scrollRect;
    Vector3 hudOriginPosition;
    Vector3 containerOriginPosition;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    /// Scrolls the list until that game's challenges stand at the top of its window.
    void ScrollToChallenge(GameType gameType);

private:
    void OnCreate() override;
    void OnStart() override;
    void ScrollToLastChallenge();

    LUM_TYPE(ClueHuntMenu)
};

/// A held clue in the collection.
class ClueHuntFoundMenuItem : public DefaultButton {
public:
    Ref<Template> PollingMessageTemplate;
    std::string id;
    Ref<Text> numTextField;
    Ref<Text> nameTextField;
    Ref<Text> titleTextField;
    Ref<Text> locationTextField;
    Ref<Text> branchTextField;
    Ref<SceneObject> clueIconContainerTransform;

    void SetData(const std::string& name);

private:
    void OnDestroy() override;
    void ShowIcon(Ref<SceneObject> waiting, int num);

    std::unique_ptr<ResourcesLoader> m_Loader;

    LUM_TYPE(ClueHuntFoundMenuItem)
};

/// A clue not yet held: only its number shows.
class ClueHuntLockedMenuItem : public DefaultButton {
public:
    std::string id;
    Ref<Text> clueNumTextField;

    void SetData(const std::string& name);

private:
    LUM_TYPE(ClueHuntLockedMenuItem)
};

/// The photo of a mission's place, which the mission's story shows; a tap enlarges it.
class ClueMissionDetailsInfo : public ClickableWidget {
public:
    Ref<Template> ClueImagePreviewTemplate;
    Ref<Text> locationTextField;
    Ref<Text> numTextField;
    Ref<Image> photoImage;
    Ref<SceneObject> photoContainerTransform;
    Vector2 photoContainerOriginPosition;

    void AnimateIn();
    void AnimateOut();
    void LoadImage(const std::string& assetPath);
    void SetNumText(std::string text);
    void SetLocationText(std::string text);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    std::unique_ptr<ResourcesLoader> m_Loader;

    LUM_TYPE(ClueMissionDetailsInfo)
};

/// The text of a clue's place: "city, country".
std::string LocationOf(const VantrixInfoData& clue);

}
