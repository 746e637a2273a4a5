#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

class Character;
class DadidazozMachineCable;
class How2MakeMachineInfoMessage;
class How2MakeProgressBar;
class How2MakeScoreResult;
class How2MakeStatusResult;
class Part;
class PartSlot;
class RobotArm;

/// The machine of a round: it holds the character being built and the slots of its parts, the
/// progress, the score panel and badge, the arms that point at parts during the check, and the
/// cable to the comparison window.
class DadidazozMachine : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> DropAreaHighlightTemplate;
    Ref<How2MakeProgressBar> progressBar;
    Ref<How2MakeScoreResult> scoreResult;
    /// The badge of one part's verdict.
    Ref<How2MakeStatusResult> statusResult;
    Ref<How2MakeMachineInfoMessage> infoMessage;
    Ref<DadidazozMachineCable> connectingCable;
    Ref<SceneObject> characterContainerTransform;
    Ref<SceneObject> partsContainerTransform;
    /// Where the review message is put.
    Ref<SceneObject> nextButtonTransform;
    Ref<RobotArm> topLeftArm;
    Ref<RobotArm> topRightArm;
    Ref<RobotArm> bottomLeftArm;
    Ref<RobotArm> bottomRightArm;
    Vector3 startLocalPosition;
    Vector3 startLocalScale{1, 1, 1};
    Vector3 progressStartLocalPosition;

    /// Empty, back in place and hidden.
    void ResetToStart();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    /// The character of that type and its slots, in place of what was there.
    void SetContent(How2MakeCharacterType characterType);
    void MoveTo(Vector3 targetPosition, Vector3 targetScale, float duration, float startDelay,
                Action<> onComplete = {});
    void ShowDropAreaHighlight();
    void HideDropAreaHighlight();
    void SetPartsContainerVisible(bool value);
    void SetProgressVisible(bool value);
    /// Brings the progress that far down from its place over the time given, so that its
    /// verdicts stand whole on the screen while the camera is close for the check; it goes back
    /// up with `ResetToStart`.
    void LowerProgress(float distance, float duration);
    void SetPartInteractionEnabled(bool value);
    Ref<Character> CurrentCharacter() const;
    std::vector<Ref<Part>> CurrentParts() const;
    /// The current parts that belong to the current character.
    std::vector<Ref<Part>> ValidParts() const;
    std::vector<Ref<Part>> AvailableParts() const;
    std::vector<Ref<PartSlot>> CurrentPartSlots() const;
    /// The arm on the side of a point from the machine's middle: the right ones for x at or above
    /// it, the bottom ones for y at or above it.
    Ref<RobotArm> ArmFacing(Vector3 worldPoint) const;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    LUM_TYPE(DadidazozMachine)
};

/// The machine's side panels.
class DadidazozMachinePanels : public Behaviour {
public:
    void ResetToStart() { SetVisible(false); }
    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(DadidazozMachinePanels)
};

/// The cable from the machine to the comparison window.
class DadidazozMachineCable : public Behaviour {
public:
    Ref<SceneObject> cableObject;

    void ResetToStart() { SetVisible(false); }
    void SetVisible(bool value);

    LUM_TYPE(DadidazozMachineCable)
};

}
