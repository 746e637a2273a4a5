/*
 * Keeps a floating panel of buttons beside the selected piece and passes presses on to the
 * furnishing manager or to the piece itself. Initialise must run first: it ties the panel to the
 * manager's select and deselect events, which show and hide it. Each late frame then moves the
 * panel with the piece and decides which buttons work, unless the tutorial has taken that decision
 * over.
 */
#include "avatar/home/editor/furnishing_controls.h"

#include "avatar/home/room/home_island_furnishing_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Avatar::FurnishingControls, Engine::Behaviour,
             Fields(m_ConfirmButton, m_RotateClockwiseButton, m_RotateCounterClockwiseButton,
                    m_DeleteButton))

namespace Avatar {

using Manager = HomeIslandFurnishingManager;

void FurnishingControls::Initialise(Ref<HomeIslandFurnishingManager> furnishingManager) {
    m_FurnishingManager = furnishingManager;
    furnishingManager->OnFurnishingSelect.Add(this, &FurnishingControls::ShowControls);
    furnishingManager->OnFurnishingDeselect.Add(this, &FurnishingControls::HideControls);
    m_ConfirmButton->OnClick.Add(this, &FurnishingControls::PlaceFurnishing);
    m_DeleteButton->OnClick.Add(furnishingManager, &Manager::RemoveSelectedFurnishing);
    m_RotateClockwiseButton->OnClick.Add(this, [] { Turn(RotationDirection::Clockwise); });
    m_RotateCounterClockwiseButton->OnClick.Add(this,
                                                [] { Turn(RotationDirection::CounterClockwise); });
}

void FurnishingControls::ShowControls() {
    // Placed before it is activated, or it could appear for a moment where the previous piece
    // stood.
    UpdatePositionAndState();
    GetObject()->SetActive(true);
}

void FurnishingControls::UpdatePositionAndState() {
    const Ref<Furnishing> piece = Manager::GetSelectedFurnishing();
    if (!piece)
        return;
    // This runs again in each late frame, so without the check it would undo the tutorial's choice
    // at once. Otherwise a piece that hangs on a wall cannot be turned, and a wall replacement
    // cannot be deleted.
    if (!m_TutorialOverride)
        SetButtons(true, !piece->GetAsset()->HangsOnWall(),
                   !piece->GetAsset()->IsWallReplacement());

    const Ref<SceneObject> area = GetObject()->GetParent();
    const std::optional<Vector2> point = ScreenPoints::ToLocal(
        area, Camera::Main()->WorldToScreenPoint(piece->GetObject()->GetPosition()).XY());
    // With no point on the canvas the panel stays where it was.
    if (!point)
        return;
    // Kept on the screen, or a piece at the edge could not be confirmed.
    const Rect room = area->GetRect()->GetLocalRect(), own = GetRect()->GetLocalRect();
    // Subtracting the panel's own edges allows for its size and pivot. If the area runs from -500
    // to 500 and the panel from -100 to 100, x may go from -400 to 400.
    const Vector2 least = room.Min() - own.Min(), most = room.Max() - own.Max();
    GetObject()->SetLocalPosition(
        {Math::Clamp(point->x, least.x, most.x), Math::Clamp(point->y, least.y, most.y), 0});
}

void FurnishingControls::SetButtons(bool confirm, bool turn, bool remove) {
    m_ConfirmButton->SetInteractable(confirm);
    m_RotateClockwiseButton->SetInteractable(turn);
    m_RotateCounterClockwiseButton->SetInteractable(turn);
    m_DeleteButton->SetInteractable(remove);
}

void FurnishingControls::RestrictForTutorial(bool onlyDelete) {
    m_TutorialOverride = true;
    SetButtons(!onlyDelete, !onlyDelete, onlyDelete);
}

void FurnishingControls::LiftTutorialRestriction() {
    m_TutorialOverride = false;
    // A starting state: with a piece selected, the next late frame sets the buttons again by the
    // kind of piece.
    SetButtons(true, true, false);
}

void FurnishingControls::PlaceFurnishing() {
    Hub::TrophyProgress::Add("HOME_FIRST");
    m_FurnishingManager->FurnishingPlaced();
}

void FurnishingControls::Turn(RotationDirection rotation) {
    if (const Ref<Furnishing> piece = Manager::GetSelectedFurnishing())
        piece->Rotate(rotation);
}

}
