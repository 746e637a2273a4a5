#pragma once

#include "minigames/dragon/base/skarnel_clock.h"
#include "minigames/dragon/fruit/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class SpriteRenderer;
class Image;
class Text;
}

namespace Dudu {
class AudioPlayer;
class ObjectivesRangeInfoMessage;
class TitleScreen;
class UICircleShape;
}

namespace FindingFruit {

/// The juice bar: it fills from the bottom as the juice grows.
class FindingFruitLevelProgressBar : public Behaviour {
public:
    Ref<SceneObject> fill;
    /// The fill's height when the bar is empty.
    float startY = -1064;
    float currentValue = 0;
    float targetValue = 0;

    /// Places the fill for `currentValue` at once.
    void Invalidate();

private:
    void OnFrame() override;

    LUM_TYPE(FindingFruitLevelProgressBar)
};

/// The seconds played, with the red pulse that goes with added time.
class FindingFruitClock : public Skarnel::SkarnelClock {
    LUM_TYPE(FindingFruitClock)
};

/// A label of added seconds under the fruit game's clock, which plays once.
class FindingFruitAddTime : public Skarnel::SkarnelClockAddTime {
    LUM_TYPE(FindingFruitAddTime)
};

/// Shows a possible move for some juice, once it has filled up again.
class FindingFruitHintButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    Ref<Dudu::UICircleShape> maskCircle;
    Ref<SceneObject> containerTransform;
    float passedTime = 0;
    float waitTIme = 10;
    bool isActive = false;
    bool isReady = false;
    bool isDirty = false;

    void SetTime(float time);
    void ResetTime();
    void Invalidate();
    void PlayShake();
    void PlayBounce();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(FindingFruitHintButton)
};

/// The two doors over the board, which open when play begins.
class FindingFruitPanelDoors : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> leftDoorTransform;
    Ref<SceneObject> rightDoorTransform;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void SetClosed();
    void SetOpen();
    void OpenDoors(float startDelay = 0, Action<> onComplete = {});
    void CloseDoors(float startDelay = 0, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Vector3 m_LeftClosed;
    Vector3 m_RightClosed;

    LUM_TYPE(FindingFruitPanelDoors)
};

/// The arrow over a fruit that can be swapped into a line; it bobs.
class FindingFruitCellArrow : public Behaviour {
public:
    Ref<SceneObject> arrowTransform;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::shared_ptr<Dudu::Motion> m_Bob;

    LUM_TYPE(FindingFruitCellArrow)
};

/// The glow under a selected fruit, pulsing.
class FindingFruitCellSelection : public Behaviour {
public:
    float position = 0;
    float baseAlpha = 0.6f;
    float alphaOffset = 0.3f;
    float pulseSpeed = 6;

private:
    void OnCreate() override;
    void OnEnable() override { position = 0; }
    void OnFrame() override;

    Ref<SpriteRenderer> m_Sprite;
    Color m_Color;

    LUM_TYPE(FindingFruitCellSelection)
};

/// The result of a level on a panel of the game's own: the time taken and the medal.
class FindingFruitResultMessage : public Dudu::ResultMessage {
public:
    Ref<Text> timeTakenTextField;
    Ref<Text> medalsNumTextField;
    /// Beside the medal's name: the medal, or a thumbs-up when none was won.
    Ref<Image> medalImage;

    void SetResult(const FindingFruitSessionData& session);
    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void SetPanelOriginPosition(Vector3 position) override;

private:
    void OnCreate() override;

    LUM_TYPE(FindingFruitResultMessage)
};

class FindingFruitResultPassedMessage : public FindingFruitResultMessage {
    LUM_TYPE(FindingFruitResultPassedMessage)
};

class FindingFruitResultFailedMessage : public FindingFruitResultMessage {
    LUM_TYPE(FindingFruitResultFailedMessage)
};

/// The play HUD: the juice bar, the clock and the hint button, and the panels it opens.
class FindingFruitHud : public Behaviour {
public:
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<FindingFruitLevelProgressBar> progressBar;
    Ref<FindingFruitHintButton> hintButton;
    Ref<FindingFruitClock> clock;
    Ref<SceneObject> messagesTransform;
    /// Where the title stands: under the options button, which takes taps over it.
    Ref<SceneObject> titlesTransform;
    Ref<SceneObject> topContentsTransform;
    Ref<SceneObject> leftContentsTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetAnimatedOut();
    void AnimateIn();
    void SetVisible(bool value);
    void ClearMessages();
    /// Not yet in; the title sequence brings them.
    Ref<Dudu::ObjectivesRangeInfoMessage> MakeObjectivesInfoMessage();
    Ref<Dudu::TitleScreen> MakeTitleScreen();
    void OnOptionsMenuPress();
    void OnEventShowHintPress();

private:
    void OnCreate() override;

    Vector2 m_LeftOrigin;
    Vector2 m_TopOrigin;

    LUM_TYPE(FindingFruitHud)
};

}
