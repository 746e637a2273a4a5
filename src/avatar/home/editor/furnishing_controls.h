#pragma once

#include "avatar/home/room/furnishing.h"

namespace Engine {
class Button;
}

namespace Avatar {

/// The small panel that floats by the selected piece: confirm, turn either way, delete.
class FurnishingControls : public Behaviour {
public:
    void Initialise(Ref<HomeIslandFurnishingManager> furnishingManager);
    void ShowControls();
    void HideControls() { GetObject()->SetActive(false); }

    /// The tour's hold on the buttons: it allows confirming and turning, or else only deleting.
    void RestrictForTutorial(bool onlyDelete);
    void LiftTutorialRestriction();

private:
    void OnLateFrame() override { UpdatePositionAndState(); }
    void UpdatePositionAndState();
    void SetButtons(bool confirm, bool turn, bool remove);
    void PlaceFurnishing();
    static void Turn(RotationDirection rotation);

    Ref<Button> m_ConfirmButton;
    Ref<Button> m_RotateClockwiseButton;
    Ref<Button> m_RotateCounterClockwiseButton;
    Ref<Button> m_DeleteButton;

    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    bool m_TutorialOverride = false;

    LUM_TYPE(FurnishingControls)
};

}
