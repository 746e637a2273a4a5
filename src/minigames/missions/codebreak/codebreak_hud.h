#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/shared/game_messages.h"

namespace Dudu::Codebreak {

using Vantrix::MissionGameMessage;
using Vantrix::PulsingNumberInfo;

/// How much of the code is filled, from 0 to 100.
class CodebreakProgressInfo : public PulsingNumberInfo {
    LUM_TYPE(CodebreakProgressInfo)
};

/// The mistakes still allowed.
class CodebreakMistakesInfo : public PulsingNumberInfo {
    LUM_TYPE(CodebreakMistakesInfo)
};

/// Says that one mistake more ends the game.
class CodebreakLastChanceMessage : public MissionGameMessage {
public:
    CodebreakLastChanceMessage() { showTime = 2; }

    LUM_TYPE(CodebreakLastChanceMessage)
};

/// Says that the code is broken, and then lets the game end.
class CodebreakAccessGrantedMessage : public MissionGameMessage {
public:
    Ref<Image> backgroundImage;

    CodebreakAccessGrantedMessage() {
        showTime = 2;
        hold = 2;
        playsSound = true;
        exitFadeSeconds = 0.5f;
        exitDropDelay = 0.2f;
    }

    void AnimateIn(float startDelay) override;

private:
    void OnExitComplete() override;

    LUM_TYPE(CodebreakAccessGrantedMessage)
};

/// The frame round the code, whose bottom moves down for the whole code and up for the tray.
class CodebreakScreenBorder : public Behaviour {
public:
    Ref<RectTransform> bottomTransform;

    void PlayMaximise();
    void PlayMinimize();
    /// At its small size at once, as a new run starts.
    void SetMinimized();

private:
    void MoveBottomTo(float y);

    LUM_TYPE(CodebreakScreenBorder)
};

/// A HUD button that fades in and out of use.
class CodebreakScreenButton : public DefaultButton {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetButtonAlpha(float value);
    void FadeIn();
    void FadeOut();

private:
    void Fade(float alpha);

    LUM_TYPE(CodebreakScreenButton)
};

/// The code-breaking game's HUD: how much is filled, the mistakes left, the buttons that show the
/// whole code or go back to the tray, and the banners.
class CodebreakHud : public Behaviour {
public:
    Ref<Template> LastChanceMessageTemplate;
    Ref<Template> AccessGrantedMessageTemplate;
    Ref<CodebreakProgressInfo> progressInfo;
    Ref<CodebreakMistakesInfo> mistakesInfo;
    Ref<CodebreakScreenButton> showAllCodeButton;
    Ref<CodebreakScreenButton> enterCodeButton;
    Ref<SceneObject> messagesTransform;

    void ShowLastChanceMessage(float startDelay);
    void ShowAccessGrantedMessage(float startDelay, Action<> onAnimateOutDone);
    void ClearMessages();
    void SetShowExpand(bool isShown);
    /// Back at once from the whole code to the board that scrolls, as a new run starts.
    void ShowTrayView();
    void OnOptionsMenuPress();
    void OnEventShowAllCodePress();
    void OnEventEnterCodePress();

private:
    LUM_TYPE(CodebreakHud)
};

}
