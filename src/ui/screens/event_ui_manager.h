#pragma once

#include "ui/screens/event_ui_screen.h"

namespace Ui {

/// Opens each scene's root screens, keeps the tree of open screens and finds their cameras.
/// The modal dialogs are in `vyxDialog`.
class vyxEventUIManager {
public:
    /// The label that root screens and dialog screens carry.
    static constexpr std::string_view ScreenObjectsFolder = "vyxEventsResources/Screen Objects";

    static void InitialiseSceneObjectLoading();
    static void AfterSceneLoadInitialisation();
    /// Forgets the tree without closing anything, and opens the root screens.
    static void SetupUIForNewScene();
    static void CheckForUISpawn();
    static void FindCamera();

    static void AddSceen(Ref<vyxEventUI_Screen> a_screenToAdd,
                         Ref<vyxEventUI_Screen> a_parentScreen);
    static void RemoveScreen(Ref<vyxEventUI_Screen> a_screenToRemove);
    /// Whether a window other than that screen is up, from the start of its opening to the end
    /// of its closing. A screen that waits for the player's attention waits for this to be false.
    static bool IsWindowUp(Ref<vyxEventUI_Screen> a_besides = {});

    /// Among the cameras that ran at the last scene change; the first when none has the tag.
    static Ref<Camera> GetCamera(std::string_view a_Tag);
    static float GetPlaneDistance(Ref<Camera> a_Camera, ScreenSpaceDistance a_ScreenSpaceDistance,
                                  int a_SortOrder);

private:
    static void OnSceneChange(Ref<Scene> a_prevScene, Ref<Scene> a_nextScene);

    static inline std::vector<Ref<vyxEventUI_ScreenObject>> m_sceneObjectsToSpawn;
    static inline std::vector<Ref<Camera>> m_SceneCameras;
};

}
