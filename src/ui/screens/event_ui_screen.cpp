/*
 * Runs a screen from asset to canvas and back. Opening reads the asset if need be, spawns or
 * reuses the canvas, joins the manager's tree and starts a transition; the open state, the event
 * and the caller's callback follow only when that transition completes. Closing mirrors this, and
 * the screen stays in the tree until its transition ends. The tree in turn tells a screen about
 * its children and its sort order, and those calls do nothing while there is no canvas.
 */
#include "ui/screens/event_ui_screen.h"

#include "engine/render/camera.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_manager.h"
#include "ui/transitions/screen_transitions.h"

// Only vyxEventUI_ScreenObject is marked to be read when used, so its described fields may still
// hold their defaults. Code that can run before the first opening must call ReadIfUnread before it
// uses one; code that needs a spawned canvas can rely on OpenScreen having done so.
LUM_DESCRIBE_ENUM(Ui::OnChildOpened, STAY, DISABLE, HIDE, REMOVE)
LUM_DESCRIBE_ENUM(Ui::OnOpenWithChildren, CLOSE_CHILDREN, MOVE_TO_FRONT)
LUM_DESCRIBE_ENUM(Ui::ScreenSpaceDistance, FRONT, MIDDLE, BACK)
LUM_DESCRIBE(Ui::vyxEventUI_Screen, Engine::DataAsset,
             Fields(m_UIScreen, m_onChildUIOpened, m_removeChildrenOnClose, m_UseCustomSortOrder,
                    m_ifOpenedWithChildren, m_cameraRenderMode, m_UseExternalCamera, CameraTag,
                    m_screenSpacePosition, m_transitionType, m_OpenEvent, m_CloseEvent),
             Watched(m_IsOpen))
LUM_DESCRIBE(Ui::vyxEvent_SpawnCheckObject, Engine::DataAsset)
LUM_DESCRIBE_ENUM(Ui::vyxEvent_SpawnCheck_SceneFilter::LIST_TYPE, BLACKLIST, WHITELIST)
LUM_DESCRIBE(Ui::vyxEvent_SpawnCheck_SceneFilter, Ui::vyxEvent_SpawnCheckObject,
             Fields(m_listType, m_sceneNames))
LUM_DESCRIBE(Ui::vyxEventUI_ScreenObject, Ui::vyxEventUI_Screen,
             Fields(m_isRootObject, m_SpawnChecker))
LUM_ASSET_READ_WHEN_USED(Ui::vyxEventUI_ScreenObject)

namespace Ui {

Ref<vyxEventUI_ScreenCanvas> vyxEventUI_Screen::OpenScreen(Ref<vyxEventUI_Screen> a_parent,
                                                           Action<> a_OnOpenFinish) {
    ReadIfUnread();
    if (m_SpawnedScreenReference)
        m_SpawnedScreenReference->PrepareToReopen();
    else
        SpawnCanvas();
    // Joins the tree only once the canvas exists, because SetSortOrder ignores a screen without
    // one.
    vyxEventUIManager::AddSceen(this, a_parent);
    const auto complete = [this, a_OnOpenFinish] {
        // The state is set before the event and the callback, so both find IsOpen() true.
        SetState(true, " (OPEN)");
        OpenEvent(m_SpawnedScreenReference);
        a_OnOpenFinish();
    };
    m_SpawnedScreenReference->OpenTransition({this, complete});
    return m_SpawnedScreenReference;
}

void vyxEventUI_Screen::CloseScreen(Action<> a_OnCloseFinish) {
    if (!m_SpawnedScreenReference)
        return;
    const auto complete = [this, a_OnCloseFinish] {
        // Leaves the tree before the state changes and before the event and the callback run, so a
        // callback that opens another screen finds this one already gone from the tree.
        vyxEventUIManager::RemoveScreen(this);
        SetState(false, " (CLOSED)");
        CloseEvent(m_SpawnedScreenReference);
        a_OnCloseFinish();
    };
    m_SpawnedScreenReference->CloseTransition({this, complete});
}

void vyxEventUI_Screen::OpenEvent(Ref<Behaviour> a_runner) const {
    ReadIfUnread();
    if (m_OpenEvent)
        m_OpenEvent->FireEvent(a_runner);
}

void vyxEventUI_Screen::CloseEvent(Ref<Behaviour> a_runner) const {
    ReadIfUnread();
    if (m_CloseEvent)
        m_CloseEvent->FireEvent(a_runner);
}

// DISABLE and HIDE keep the canvas and the place in the tree but make IsOpen() false until
// ChildScreenClosed restores them. REMOVE closes this screen with its own transition, and STAY
// leaves it as it is.
void vyxEventUI_Screen::ChildScreenOpened(Ref<vyxEventUI_Screen>) {
    if (!m_SpawnedScreenReference || !m_UIScreen)
        return;
    switch (m_onChildUIOpened) {
    case OnChildOpened::STAY:
        break;
    case OnChildOpened::DISABLE:
        m_SpawnedScreenReference->Disable();
        return SetState(false, " (DISABLED)");
    case OnChildOpened::HIDE:
        m_SpawnedScreenReference->Hide();
        return SetState(false, " (HIDDEN)");
    case OnChildOpened::REMOVE:
        return CloseScreen();
    }
}

void vyxEventUI_Screen::ChildScreenClosed() {
    Log::Info("[{}] notified that child UI has closed", GetName());
    if (!m_SpawnedScreenReference)
        return;
    switch (m_onChildUIOpened) {
    case OnChildOpened::STAY:
        break;
    case OnChildOpened::DISABLE:
        m_SpawnedScreenReference->Undisable();
        return SetState(true, " (ENABLED)");
    case OnChildOpened::HIDE:
        m_SpawnedScreenReference->Unhide();
        return SetState(true, "  (VISIBLE)");
    case OnChildOpened::REMOVE:
        return CloseScreen();
    }
}

void vyxEventUI_Screen::SetSortOrder(int a_sortOrder) {
    if (!m_SpawnedScreenReference)
        return;
    const Ref<Camera> camera =
        m_cameraRenderMode == CanvasMode::Camera ? GetRenderCamera() : nullptr;
    // The sort order also sets the depth when the canvas is drawn by a camera. In another mode, or
    // when no camera is found, the distance is 1.
    const float distance =
        camera ? vyxEventUIManager::GetPlaneDistance(camera, m_screenSpacePosition, a_sortOrder)
               : 1;
    m_SpawnedScreenReference->SetCanvasSortOrder(a_sortOrder, distance);
}

void vyxEventUI_Screen::SpawnCanvas() {
    if (!m_UIScreen)
        throw std::logic_error(fmt::format("The screen '{}' has no canvas template.", GetName()));
    // Named before the copy is made, so that the create hooks of its components can read it.
    if (const auto original = m_UIScreen->GetComponent<vyxEventUI_ScreenCanvas>())
        original->SetScreenOwner(this);
    m_SpawnedScreenReference = Instantiate<vyxEventUI_ScreenCanvas>(m_UIScreen);
    m_SpawnedScreenReference->SetUp(m_transitionType);

    // The camera is static, so the first screen that needs it creates it and later ones share it.
    // It has to exist before the next call, which hands it to the canvas.
    if (!m_UseExternalCamera && !m_UICamera && m_cameraRenderMode != CanvasMode::Overlay)
        m_UICamera = Instantiate<Camera>(Assets::Load<Template>(CAMERA_RESOURCES_PATH));
    m_SpawnedScreenReference->SetCameraRenderMode(m_cameraRenderMode, GetRenderCamera());
}

Ref<Camera> vyxEventUI_Screen::GetRenderCamera() const {
    return m_UseExternalCamera ? vyxEventUIManager::GetCamera(CameraTag) : m_UICamera;
}

void vyxEventUI_Screen::SetState(bool open, std::string_view nameSuffix) {
    // The name is built from the template's each time, so suffixes replace one another: "Menu
    // (OPEN)" becomes "Menu (CLOSED)". The flag below is set even when the canvas has gone.
    if (m_SpawnedScreenReference)
        m_SpawnedScreenReference->GetObject()->SetName(m_UIScreen->GetRoot()->GetName() +
                                                       std::string(nameSuffix));
    m_IsOpen = open;
}

bool vyxEvent_SpawnCheck_SceneFilter::ShouldSpawn() const {
    const bool isListed = std::ranges::count(m_sceneNames, Scenes::GetActive()->GetName()) > 0;
    // A listed scene passes only for a WHITELIST and an unlisted one only for a BLACKLIST. With a
    // BLACKLIST of "Lobby", the screen is held back in Lobby and opens elsewhere; an empty
    // BLACKLIST lets it open everywhere, an empty WHITELIST nowhere.
    return m_listType != (isListed ? LIST_TYPE::BLACKLIST : LIST_TYPE::WHITELIST);
}

}
