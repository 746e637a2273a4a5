#pragma once

#include "minigames/brinkwell/base/result_panel.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/messages/game_start_message.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class ColorGraphicPulse;
class TextWriteIn;
}

namespace Brinkwell::FireRescue {

/// The get-ready panel with its 3, 2, 1 before play.
class FireRescueGameStartMessage : public Dudu::GameStartMessage {
    LUM_TYPE(FireRescueGameStartMessage)
};

/// The card before a level: the keys to use, and what starts it.
class FireRescueHowToPlayInfoMessage : public Dudu::HowToPlayInfoMessage {
    LUM_TYPE(FireRescueHowToPlayInfoMessage)
};

/// A banner that shoots in from the left, squashed, and out to the right: a warning, or news of
/// the room.
class FireRescueStatusMessage : public Dudu::DisabledWhilePaused {
public:
    static constexpr float Travel = 200;
    static constexpr Vector3 SquashedScale{1.8f, 0.3f, 1};

    Action<> onAnimateOutCompleted;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<RectTransform> contentTransform;
    Vector2 contentOriginPosition;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// Slides on from wherever the banner is, in place of its way in.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

protected:
    void OnCreate() override;

    LUM_TYPE(FireRescueStatusMessage)
};

/// The banner that sends the player to the open doors.
class FireRescueGetToExitMessage : public FireRescueStatusMessage {
    LUM_TYPE(FireRescueGetToExitMessage)
};

/// Why the level was lost, over a pulsing red screen. It shows a second after it is made, stays a
/// second and goes.
class FireRescueLevelFailedMessage : public Behaviour {
public:
    static constexpr float ShowDelay = 1;
    static constexpr float ShowSeconds = 1;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Image> backgroundImage;
    Ref<Text> titleTextField;
    Ref<Text> infoTextField;
    Ref<Dudu::ColorGraphicPulse> backgroundColorPulse;
    Ref<Dudu::ColorGraphicPulse> infoColorPulse;
    Ref<Dudu::TextWriteIn> titleWriteIn;
    Vector2 contentOriginPosition;

    void SetInfoText(std::string text);
    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

protected:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(FireRescueLevelFailedMessage)
};

/// The end of a level: which one, the medal won and the difficulty, with play again and main menu.
class FireRescueResultMessage : public BrinkwellResultMessage {
public:
    Ref<Text> titleTextField;
    Ref<Text> medalsNumTextField;
    Ref<Text> difficultyTextField;
    /// A picture for each medal count, none first: only the one for the medal won shows.
    std::vector<Ref<SceneObject>> medalPictures;

    /// "PASSED LEVEL 3" or "FAILED LEVEL 3", the medal won and the difficulty played.
    void SetResult(const FireRescueDataAsset& gameData, const FireRescueSessionData& session,
                   DifficultyOption difficulty);

protected:
    void OnCreate() override;
    virtual const char* TitleFormat() const = 0;

    LUM_TYPE(FireRescueResultMessage)
};

class FireRescueResultPassedMessage : public FireRescueResultMessage {
protected:
    const char* TitleFormat() const override { return "PASSED LEVEL {0}"; }
    std::vector<std::string> InSounds() const override { return {"show", "whooshIn"}; }

    LUM_TYPE(FireRescueResultPassedMessage)
};

class FireRescueResultFailedMessage : public FireRescueResultMessage {
protected:
    const char* TitleFormat() const override { return "FAILED LEVEL {0}"; }

    LUM_TYPE(FireRescueResultFailedMessage)
};

/// The opacity of the player's own overlay.
class FireRescuePlayerHud : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    LUM_TYPE(FireRescuePlayerHud)
};

}
