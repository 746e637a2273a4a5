#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/engine.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class UICanvasScript;

/// The texts of the catching game's tutorial and the labels of its buttons. The lesson is the
/// touch screen's on every screen, so its words hold for a finger and a mouse alike.
class TextControllerScript : public Behaviour {
public:
    std::vector<std::string> mobileTutorialTexts;
    std::vector<std::string> webTutorialTexts;
    std::string forwardButton = "Next";
    std::string closeButton = "Play!";
    std::vector<std::string> tutorialTexts;

private:
    void OnCreate() override { tutorialTexts = mobileTutorialTexts; }

    LUM_TYPE(TextControllerScript)
};

/// The tutorial's five pages, each with a looping picture of what it tells: the point items, the
/// controls, the Spook-O-Meter, the ghost that a full meter brings, and the penalty items. The
/// game stands still while it is open, so its pictures run whatever the time scale.
class TutorialManagerScript : public Behaviour {
public:
    void GoToStep(int step);
    void StartTutorial() { GoToStep(tutorialStep); }
    void ResetTutorial();
    void RunTutorialStep(int step);
    void AnimateNextDropItem();
    void ShowKeyboardControllers();
    void RemoveKeyboardControllers();
    void AnimateSpookOMeter(Ref<Slider> meter);
    void FloorSpookOMeter();
    void ShowGhost();
    void ResetSpookOMeter();
    void RemoveDropitemsAnimation();
    void RemoveGhostAppearAnimation();
    void RemoveSpookOMeterAnimation();

    int GetStep() const { return tutorialStep; }

private:
    void OnStart() override { GoToStep(tutorialStep); }
    void CleanUpAfter(int step);
    void SetForwardLabel(const std::string& label);
    Routine LetTheGhostGo();

    Ref<TextControllerScript> textController;
    Ref<UICanvasScript> uiController;
    Ref<SceneObject> tutorialDropitemParent;
    Ref<SceneObject> tutorialTouchAnimation;
    Ref<SceneObject> tutorialSpokometerAnimation;
    Ref<SceneObject> tutorialGhostAppearAnimation;
    Ref<Slider> spokOMeterSingle;
    Ref<Slider> spokOMeterGhost;
    Ref<SceneObject> GhostAppear;
    Ref<SceneObject> tutorialPenaltyAnimation;
    Ref<Button> backButton;
    Ref<Button> forwardButton;
    Ref<Text> tutorialDescriptionText;
    int totalNumberOfSteps = 5;
    int tutorialStep = 0;
    int previousTutorialStep = 0;
    int stepInAnimation = 0;
    Tween tweener;
    Tween tweenerOut;
    Ref<SceneObject> currentAnimatedDropItem;
    Tween spookometerTween;
    Tween ghostSpookometerTween;
    Tween ghostTween;
    Tween ghostFadeTween;

    LUM_TYPE(TutorialManagerScript)
};

}
