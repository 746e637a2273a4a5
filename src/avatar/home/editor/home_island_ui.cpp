/*
 * Runs the buttons and popups of the home island and switches between visiting the room and
 * editing it. Initialise wires the furniture list and the piece controls to the furnishing
 * manager, whose select and deselect events make the list step aside and return. Entering and
 * leaving edit mode go through ShowEditLayer, which swaps the island buttons for the edit layer;
 * leaving with unsaved changes asks first. The tutorial drives the same buttons through
 * SetTutorialState, and ResetTutorialState undoes its locks.
 */
#include "avatar/home/editor/home_island_ui.h"

#include "avatar/home/editor/furnishing_controls.h"
#include "avatar/home/editor/furnishing_menu.h"
#include "avatar/home/editor/home_island_tutorial.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/home_island_manager.h"
#include "avatar/home/home_island_save_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "engine/ui/widgets/button.h"
#include "hub/audio/audio_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/back_key.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(Avatar::HomeIslandUI, Engine::Behaviour,
             Fields(m_EnterFurnishingModeButton, m_EnterShopButton, m_CloseButton, m_SaveButton,
                    m_QuestionButton, m_FurnitureListClosedButton, m_FurnitureListOpenedButton,
                    m_FurnitureList, m_FurnitureTabs, m_FurnishingMenu, m_FurnishingControls,
                    m_EditRoot, m_SavePopup, m_HelpPopup, m_SavedPopup, m_SavedSound,
                    m_OpenStoreEvent, m_PlayerPosition),
             Methods(SetInFurnishingMode, ExitWithoutSaving, Save, SaveAndExit, ToggleFurnitureList,
                     EnterShop))

namespace Avatar {

namespace {

/// By then the edit camera has taken over, so the move is not seen.
constexpr float PlayerMoveDelay = 1;
constexpr float SavedNoticeSeconds = 2;
constexpr std::string_view HideSavedNotice = "HideSavedNotice";

}

void HomeIslandUI::OnCreate() {
    // They stay hidden until Initialise shows them or, if the tour is not finished, until the tour
    // does.
    ShowIslandButtons(false);
    World::IslandTransitionManager::OnTransitionStarted.Add(this,
                                                            [this] { ShowIslandButtons(false); });
}

void HomeIslandUI::OnFrame() {
    if (!m_EditRoot || !m_EditRoot->IsActive() || !Ui::BackKey::IsKeyFree())
        return;
    // What lies in front answers: a dialog of the game's over everything takes the key itself.
    for (const Ref<SceneObject>& popup : {m_HelpPopup, m_SavePopup}) {
        // The first open popup settles the matter. Even if its button cannot be tapped now, the
        // return below keeps the key from closing edit mode behind it.
        if (!popup || !popup->IsActive())
            continue;
        const Ref<SceneObject> answer = popup->FindChild("Window/Body/Buttons/Yes");
        if (answer && Ui::BackKey::IsTappable(*answer)) {
            // The key is taken before acting on it, so that nothing else answers the same press.
            Ui::BackKey::TakeKey();
            popup->SetActive(false);
        }
        return;
    }
    if (m_CloseButton->IsUsable() && Ui::BackKey::IsTappable(*m_CloseButton->GetObject())) {
        Ui::BackKey::TakeKey();
        m_CloseButton->Click();
    }
}

void HomeIslandUI::Initialise(Ref<HomeIslandManager> manager) {
    m_Manager = manager;
    m_FurnishingManager = manager->GetComponent<HomeIslandFurnishingManager>();
    if (HomeIsland_TutorialManager::HasFinishedTutorial())
        ShowIslandButtons(true);
    m_FurnishingMenu->Initialise(manager->GetComponent<HomeIslandAssetLoader>(),
                                 m_FurnishingManager);
    m_FurnishingControls->Initialise(m_FurnishingManager);
    m_FurnishingManager->OnFurnishingSelect.Add(this, [this] { ShowListControls(true); });
    m_FurnishingManager->OnFurnishingDeselect.Add(this, [this] { ShowListControls(false); });
    ShowFurnitureList(false);
    // Set last, so whoever finds it set can count on the steps above being done.
    m_Instance = this;
}

void HomeIslandUI::ShowIslandButtons(bool shown) {
    m_EnterFurnishingModeButton->GetObject()->SetActive(shown);
    m_EnterShopButton->GetObject()->SetActive(shown);
}

// With unsaved changes, switching off merely opens the popup. Edit mode goes on until
// ExitWithoutSaving or SaveAndExit is called.
void HomeIslandUI::SetInFurnishingMode(bool on) {
    if (on)
        EnterEditMode();
    else if (m_FurnishingManager->IsDirty)
        m_SavePopup->SetActive(true);
    else
        ExitWithoutSaving();
}

void HomeIslandUI::EnterEditMode() {
    // Raised before the edit layer appears, so a running tour has already disabled the save, close
    // and question buttons when the player first sees them.
    OnEnteredEditMode();
    World::IslandManager::Players()->HideUI();
    m_Manager->EnterFurnishingMode();
    m_FurnishingManager->GetNodeManager()->ResetHighlightedNodes();
    ShowEditLayer(true);
    CallLater(PlayerMoveDelay, {this, &HomeIslandUI::MovePlayerToStart});
}

// SaveAndExit ends here too, once its save has succeeded, so both ways of leaving do the same
// clearing up.
void HomeIslandUI::ExitWithoutSaving() {
    // Drops a player move still waiting from EnterEditMode. If the player left within its one
    // second, it would otherwise pull them back to the start after they had begun to walk.
    CancelCalls();
    m_SavePopup->SetActive(false);
    World::IslandManager::Players()->ShowUI();
    m_Manager->ExitFurnishingMode();
    ShowFurnitureList(false);
    m_Manager->LoadHomeIsland();
    ShowEditLayer(false);
    MovePlayerToStart();
}

void HomeIslandUI::ShowEditLayer(bool shown) {
    ShowIslandButtons(!shown);
    m_EditRoot->SetActive(shown);
    // The calls that would hide this notice may just have been cancelled, so it is hidden here.
    m_SavedPopup->SetActive(false);
    m_FurnishingControls->HideControls();
}

void HomeIslandUI::MovePlayerToStart() {
    // Without a local player, as after a lost connection, there is nobody to move.
    if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
        player->SetNetworkPosition(m_PlayerPosition->GetPosition());
}

bool HomeIslandUI::TrySave() {
    if (m_Manager->GetComponent<HomeIslandSaveManager>()->Save())
        return true;
    // The question is closed so that it does not compete with the dialog. Edit mode stays open
    // with the changes in it, and the player can try again.
    m_SavePopup->SetActive(false);
    vyxDialog::DisplayDialog("Oh no!", "Your room could not be saved yet. Please try again.");
    return false;
}

void HomeIslandUI::Save() {
    // With no changes there is no save and no notice. SaveAndExit does not make this check.
    if (!m_FurnishingManager->IsDirty || !TrySave())
        return;
    m_SavedPopup->SetActive(true);
    Hub::AudioManager::Play(m_SavedSound);
    // A second save restarts the notice's time. With saves at 0 and 1.5 seconds it goes at 3.5;
    // the first call, left alone, would hide it at 2.
    CancelCalls(HideSavedNotice);
    CallLater(SavedNoticeSeconds, {this, [this] { m_SavedPopup->SetActive(false); }},
              HideSavedNotice);
}

void HomeIslandUI::SaveAndExit() {
    if (TrySave())
        ExitWithoutSaving();
}

void HomeIslandUI::ShowFurnitureList(bool show) {
    // This is what the player asked for, kept apart from what is visible, so that the list can
    // come back as it was once a piece is deselected.
    m_ShowFurnitureList = show;
    if (show)
        OnFurnitureListShown();
    // A piece may be selected at this moment, and then the list stays hidden although it was asked
    // for.
    ShowListControls(bool(HomeIslandFurnishingManager::GetSelectedFurnishing()));
}

// While a piece is being placed, its own buttons stand by it: the list and the buttons that open
// and close it step aside, as they would do nothing that could be seen.
void HomeIslandUI::ShowListControls(bool placing) {
    // With no piece selected, one of the two buttons shows, depending on whether the list is open.
    // With one selected, all three are off.
    m_FurnitureList->SetActive(m_ShowFurnitureList && !placing);
    m_FurnitureListClosedButton->GetObject()->SetActive(!m_ShowFurnitureList && !placing);
    m_FurnitureListOpenedButton->GetObject()->SetActive(m_ShowFurnitureList && !placing);
}

void HomeIslandUI::EnterShop() {
    m_OpenStoreEvent->FireEvent(this);
}

// The locks add up from step to step: the edit buttons locked in EditMode and the list locked in
// Adding stay so until ResetTutorialState. A new step that locks something needs its counterpart
// there.
void HomeIslandUI::SetTutorialState(HomeTourStep step) {
    switch (step) {
    case HomeTourStep::YourHomeIsland:
        return m_EnterShopButton->SetInteractable(false);
    case HomeTourStep::EditMode:
        m_EnterShopButton->SetInteractable(true);
        return SetEditButtonsInteractable(false);
    case HomeTourStep::Adding:
        // The list itself stays usable, but the player can neither change its category nor close
        // it before adding a piece.
        return SetListLocked(true);
    case HomeTourStep::Placing:
        return m_FurnishingControls->RestrictForTutorial(false);
    case HomeTourStep::Deleting:
        // The piece can now be neither confirmed nor turned, which leaves deleting. The list is
        // closed as well, so that no other piece is added from it.
        m_FurnishingControls->RestrictForTutorial(true);
        return ShowFurnitureList(false);
    case HomeTourStep::FinalInfo:
        return;
    }
}

// Does not depend on the step reached, as it sets all the locked buttons back.
void HomeIslandUI::ResetTutorialState() {
    m_EnterShopButton->SetInteractable(true);
    SetEditButtonsInteractable(true);
    SetListLocked(false);
    ShowFurnitureList(true);
    // From here on the controls choose their buttons by the selected piece again.
    m_FurnishingControls->LiftTutorialRestriction();
}

void HomeIslandUI::SetEditButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {m_SaveButton, m_CloseButton, m_QuestionButton})
        button->SetInteractable(interactable);
}

void HomeIslandUI::SetListLocked(bool locked) {
    m_FurnitureTabs->SetActive(!locked);
    m_FurnitureListClosedButton->SetInteractable(!locked);
    m_FurnitureListOpenedButton->SetInteractable(!locked);
}

}
