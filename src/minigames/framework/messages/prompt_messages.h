#pragma once

#include "minigames/framework/menus/menu_panel.h"

namespace Dudu {

/// A text on a panel that holds up the game until it is answered, and then closes itself.
class PromptMessage : public MenuPanel {
public:
    /// When it has closed.
    Action<> onClose;
    Ref<Text> labelTextField;

    void SetLabelText(std::string text) { labelTextField->SetText(std::move(text)); }
    void AnimateIn(float startDelay = 0);
    void AnimateOut(float startDelay = 0);

protected:
    /// If input is on: calls `answer`, and closes.
    void Answer(const Action<>& answer);

    LUM_TYPE(PromptMessage)
};

/// A question. The answer is raised at once, ahead of the closing.
class AcceptMessage : public PromptMessage {
public:
    Action<> onOk;
    Action<> onCancel;
    Ref<Text> cancelButtonTextField;
    Ref<Text> acceptButtonTextField;

    void SetCancelButtonText(std::string text) { cancelButtonTextField->SetText(std::move(text)); }
    void SetAcceptButtonText(std::string text) { acceptButtonTextField->SetText(std::move(text)); }
    void OnEventOkPress() { Answer(onOk); }
    void OnEventCancelPress() { Answer(onCancel); }

private:
    void OnFrame() override;

    LUM_TYPE(AcceptMessage)
};

/// A notice with one button.
class ConfirmMessage : public PromptMessage {
public:
    void OnEventClosePress() { Answer({}); }

private:
    void OnFrame() override;

    LUM_TYPE(ConfirmMessage)
};

/// A spinner for a wait. The game hides or destroys it.
class PollingMessage : public Behaviour {
public:
    /// Degrees a second.
    float turnSpeed = 10;
    float currentAngle = 0;
    Ref<CanvasGroup> canvasGroup;

    void AnimateIn(float startDelay = 0);
    void StopAnimateIn();
    void SetVisible(bool value) { GetObject()->SetActive(value); }

private:
    void OnFrame() override;

    LUM_TYPE(PollingMessage)
};

/// Marks a game's loading message, so that the game can find it again.
class LoadingMessage : public Behaviour {
    LUM_TYPE(LoadingMessage)
};

}
