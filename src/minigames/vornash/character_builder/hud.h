#pragma once

#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Camera;
}

namespace Dudu {
class HowToPlayInfoMessage;
class MaskTransition;
class ObjectivesRangeInfoMessage;
class TutorialFocusArea;
}

namespace Vornash::How2Make {

class How2MakeCharacterBestResultInfo;
class How2MakeCharactersProgressInfo;
class How2MakeDemoCompleteMessage;
class How2MakeHelpMessage;
class How2MakeReviewCharacterMessage;
class How2MakeReviewResultMessage;
class How2MakeResultCharacterMessage;

/// The game's overlay: the layer of its short messages, the progress panels, the screen cover and
/// the options and help buttons.
class How2MakeHud : public Behaviour {
public:
    Ref<Template> TitleScreenTemplate;
    Ref<Template> ReviewCharacterMessageTemplate;
    Ref<Template> ReviewResultMessageTemplate;
    Ref<Template> DemoCompleteMessageTemplate;
    Ref<Template> ResultCharacterMessageTemplate;
    Ref<Template> HelpMessageTemplate;
    /// The help over the look at a character, which keeps clear of the character.
    Ref<Template> ReviewHelpMessageTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> TutorialFocusAreaTemplate;
    Ref<Template> HowToPlayInfoMessageTemplate;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentTransform;
    Ref<How2MakeCharacterBestResultInfo> characterBestResultInfo;
    Ref<How2MakeCharactersProgressInfo> charactersProgressInfo;

    /// Also the title screen, wherever it is.
    void ClearContents();
    void ClearMessages();
    void ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                         Action<> onAnimateOutCompleted);
    /// At once, without their leave.
    void RemoveHelpMessages();
    /// With a duration it leaves by itself after that long; with 0 it stays until tapped.
    Ref<How2MakeHelpMessage> ShowHelpMessage(std::string label, float startDelay, float duration);
    /// Stays until the look is over, above the character.
    Ref<How2MakeHelpMessage> ShowReviewHelpMessage(std::string label);
    Ref<How2MakeReviewCharacterMessage> ShowCharacterReviewMessage(Action<> onClosed);
    Ref<Dudu::ObjectivesRangeInfoMessage> ShowObjectivesInfoMessage(float startDelay);
    Ref<How2MakeReviewResultMessage> ShowReviewResultMessage(Action<> onClosed);
    Ref<How2MakeResultCharacterMessage> ShowCharacterResultMessage(Action<> onClosed);
    Ref<How2MakeDemoCompleteMessage> ShowDemoCompleteMessage(float startDelay, Action<> onClosed);
    Ref<Dudu::TutorialFocusArea> CreateTutorialFocusArea(Vector3 worldPosition,
                                                         Ref<Camera> worldCamera);
    /// The cover below the canvas, or a new one.
    Ref<Dudu::MaskTransition> CreateMaskTransition();
    /// Closes the iris over the screen.
    Ref<Dudu::MaskTransition> AnimateInMaskTransition(float startDelay, float duration,
                                                      Action<> onComplete = {});
    /// Opens it.
    Ref<Dudu::MaskTransition> AnimateOutMaskTransition(float startDelay, float duration,
                                                       Action<> onComplete = {});
    /// The first iris below the HUD, or none.
    Ref<Dudu::MaskTransition> GetCurrentMaskTransition() const;
    /// The card of how to play, with the keys on the first play of a visit; a tap or a key sends
    /// it away, after which `onAnimateOutCompleted` runs.
    Ref<Dudu::HowToPlayInfoMessage> ShowHowToPlayMessage(float startDelay,
                                                         Action<> onAnimateOutCompleted);
    void OnEventOptionsPress();
    void OnEventHelpPress();

private:
    Ref<SceneObject> CanvasRoot() const;
    Ref<How2MakeHelpMessage> ShowHelpMessageFrom(const Ref<Template>& from, std::string label,
                                                 float startDelay, float duration);

    LUM_TYPE(How2MakeHud)
};

}
