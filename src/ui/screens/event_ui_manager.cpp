/*
 * Sets up the screens of each scene. The screen assets are gathered before the first scene; after
 * it, and at each later change of the active scene, the cameras are listed and the root screens
 * that pass their check are opened. Screens add themselves to one shared tree as they open and
 * leave it when their close has finished.
 */
#include "ui/screens/event_ui_manager.h"

#include "engine/render/camera.h"
#include "ui/screens/screen_tree.h"

LUM_START_UP(BeforeFirstScene, &Ui::vyxEventUIManager::InitialiseSceneObjectLoading)
LUM_START_UP(AfterFirstScene, &Ui::vyxEventUIManager::AfterSceneLoadInitialisation)

namespace Ui {

namespace {

UI RootUI;

}

void vyxEventUIManager::InitialiseSceneObjectLoading() {
    m_sceneObjectsToSpawn = Assets::LoadAll<vyxEventUI_ScreenObject>(ScreenObjectsFolder);
}

void vyxEventUIManager::AfterSceneLoadInitialisation() {
    // The cameras are listed first, because a screen that opens may look up its external camera
    // among them.
    FindCamera();
    CheckForUISpawn();
    Scenes::OnActiveChanged.Add(&OnSceneChange);
}

void vyxEventUIManager::OnSceneChange(Ref<Scene>, Ref<Scene>) {
    SetupUIForNewScene();
}

void vyxEventUIManager::SetupUIForNewScene() {
    // Cleared before the root screens open, since they join the tree while opening and a later
    // clear would drop them.
    RootUI.Children.clear();
    FindCamera();
    CheckForUISpawn();
}

void vyxEventUIManager::CheckForUISpawn() {
    for (const Ref<vyxEventUI_ScreenObject>& screen : m_sceneObjectsToSpawn) {
        const Ref<vyxEvent_SpawnCheckObject> check = screen->GetSpawnChecker();
        // A root screen without a checker opens in every scene. Opening throws when a screen has
        // no canvas template, so each has a Guarded call of its own.
        if (screen->IsRootObject() && (!check || check->ShouldSpawn()))
            Guarded([&] { screen->Open(); });
    }
}

void vyxEventUIManager::FindCamera() {
    m_SceneCameras = Camera::GetAll();
}

void vyxEventUIManager::AddSceen(Ref<vyxEventUI_Screen> a_screenToAdd,
                                 Ref<vyxEventUI_Screen> a_parentScreen) {
    RootUI.AddChildUI(a_screenToAdd, a_parentScreen);
}

void vyxEventUIManager::RemoveScreen(Ref<vyxEventUI_Screen> a_screenToRemove) {
    RootUI.RemoveUI(a_screenToRemove);
}

bool vyxEventUIManager::IsWindowUp(Ref<vyxEventUI_Screen> a_besides) {
    return RootUI.HasWindowBesides(a_besides);
}

Ref<Camera> vyxEventUIManager::GetCamera(std::string_view a_Tag) {
    for (const Ref<Camera>& camera : m_SceneCameras) {
        if (camera && camera->GetObject()->GetTag() == a_Tag)
            return camera;
    }
    return m_SceneCameras.empty() ? nullptr : m_SceneCameras.front();
}

float vyxEventUIManager::GetPlaneDistance(Ref<Camera> a_Camera,
                                          ScreenSpaceDistance a_ScreenSpaceDistance,
                                          int a_SortOrder) {
    // Near to far is cut into three bands, and each step of sort order moves the canvas one unit
    // towards the camera. With near 1 and far 301, FRONT ends at 101, so order 4 stands at 96; an
    // order above 99 would fall short of the near plane.
    const float third = (a_Camera->GetFar() - a_Camera->GetNear()) / 3;
    const float bandEnd = a_Camera->GetNear() + float(int(a_ScreenSpaceDistance) + 1) * third;
    return bandEnd - float(a_SortOrder + 1);
}

}
