#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {
class SoundDefinition;
}

namespace Avatar {

class FurnishingControls;
class FurnishingMenu;
class HomeIslandFurnishingManager;
class HomeIslandManager;

/// The steps of the home island's tour.
enum class HomeTourStep { YourHomeIsland, EditMode, Adding, Placing, Deleting, FinalInfo };

/// The home island's buttons and its edit-mode layer.
class HomeIslandUI : public Behaviour {
public:
    Event<> OnEnteredEditMode;
    Event<> OnFurnitureListShown;

    /// The one that was set up last.
    static Ref<HomeIslandUI> Instance() { return m_Instance; }

    void Initialise(Ref<HomeIslandManager> manager);
    bool IsInitialised() const { return bool(m_Manager); }

    /// Leaving with unsaved changes only brings up the question.
    void SetInFurnishingMode(bool on);
    void ExitWithoutSaving();
    /// Nothing happens without changes.
    void Save();
    /// Stays in edit mode if the room could not be saved.
    void SaveAndExit();
    void ShowFurnitureList(bool show);
    void ToggleFurnitureList() { ShowFurnitureList(!m_ShowFurnitureList); }
    void EnterShop();
    void ShowIslandButtons(bool shown);

    /// Each step changes only some controls, and leaves the rest as the steps before it had them.
    void SetTutorialState(HomeTourStep step);
    void ResetTutorialState();

private:
    void OnCreate() override;
    /// Escape closes the help or the question to save, and otherwise leaves edit mode as the
    /// back button does, asking first whether to keep the changes.
    void OnFrame() override;

    void EnterEditMode();
    void ShowEditLayer(bool shown);
    bool TrySave();
    void MovePlayerToStart();
    void SetEditButtonsInteractable(bool interactable);
    void SetListLocked(bool locked);
    void ShowListControls(bool placing);

    static inline Ref<HomeIslandUI> m_Instance;

    Ref<Button> m_EnterFurnishingModeButton;
    Ref<Button> m_EnterShopButton;
    Ref<Button> m_CloseButton;
    Ref<Button> m_SaveButton;
    Ref<Button> m_QuestionButton;
    /// One of the two shows at a time.
    Ref<Button> m_FurnitureListClosedButton;
    Ref<Button> m_FurnitureListOpenedButton;
    Ref<SceneObject> m_FurnitureList;
    Ref<SceneObject> m_FurnitureTabs;
    Ref<FurnishingMenu> m_FurnishingMenu;
    Ref<FurnishingControls> m_FurnishingControls;
    Ref<SceneObject> m_EditRoot;
    Ref<SceneObject> m_SavePopup;
    Ref<SceneObject> m_HelpPopup;
    Ref<SceneObject> m_SavedPopup;
    Ref<Hub::SoundDefinition> m_SavedSound;
    Ref<vyxEvent> m_OpenStoreEvent;
    /// Where the avatar stands after editing, clear of all furniture.
    Ref<SceneObject> m_PlayerPosition;

    Ref<HomeIslandManager> m_Manager;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    bool m_ShowFurnitureList = false;

    LUM_TYPE(HomeIslandUI)
};

}
