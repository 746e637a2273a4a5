#pragma once

#include "ui/screens/screen_canvas.h"

namespace Ui {

class vyxEventBase;

/// What a screen does while a child screen is open over it.
enum class OnChildOpened { STAY, DISABLE, HIDE, REMOVE };
/// What a screen does when it is opened again while it still has children.
enum class OnOpenWithChildren { CLOSE_CHILDREN, MOVE_TO_FRONT };
/// The third of a camera's depth in which a canvas stands.
enum class ScreenSpaceDistance { FRONT, MIDDLE, BACK };

/// A menu or panel as a data asset. It spawns its canvas when first opened and reuses it until the
/// canvas goes with its scene. An ordinary screen that content names is read from its file when it
/// is first opened or asked about, so that a menu's buttons cost nothing until they are used.
class vyxEventUI_Screen : public DataAsset {
public:
    static constexpr std::string_view CAMERA_RESOURCES_PATH = "vyxEventUI_Camera";

    /// Returns at once; the callback runs when the open transition has finished. A close that is
    /// still playing is completed first.
    Ref<vyxEventUI_ScreenCanvas> OpenScreen(Ref<vyxEventUI_Screen> a_parent = {},
                                            Action<> a_OnOpenFinish = {});
    /// Without a spawned canvas nothing happens, and the callback does not run.
    void CloseScreen(Action<> a_OnCloseFinish = {});

    void OpenEvent(Ref<Behaviour> a_runner) const;
    void CloseEvent(Ref<Behaviour> a_runner) const;

    /// None until the screen has been opened in this scene.
    template <class T>
    Ref<T> GetAttachedScript() const {
        return m_SpawnedScreenReference ? m_SpawnedScreenReference->GetAttachedScript<T>()
                                        : Ref<T>();
    }

    Ref<vyxEventUI_ScreenCanvas> GetUIScreenCanvas() const { return m_SpawnedScreenReference; }
    /// From the end of the open transition to the end of the close transition, but not while
    /// disabled or hidden under a child.
    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool open) { m_IsOpen = open; }
    /// The camera that the screens share; none until one needs it.
    static Ref<Camera> GetUICamera() { return m_UICamera; }
    /// A screen whose controls stay usable under its children, as the HUD's do, stands beside the
    /// play; any other is a window over it.
    bool IsWindow() const {
        ReadIfUnread();
        return m_onChildUIOpened != OnChildOpened::STAY;
    }
    bool GetRemoveChildrenOnClose() const {
        ReadIfUnread();
        return m_removeChildrenOnClose;
    }
    bool GetUseCustomSortOrder() const {
        ReadIfUnread();
        return m_UseCustomSortOrder;
    }
    OnOpenWithChildren GetOnOpenedWithChildren() const {
        ReadIfUnread();
        return m_ifOpenedWithChildren;
    }
    CanvasMode GetCameraRenderMode() const {
        ReadIfUnread();
        return m_cameraRenderMode;
    }
    ScreenSpaceDistance GetScreenSpacePosition() const {
        ReadIfUnread();
        return m_screenSpacePosition;
    }

    // For the screen tree.
    void ChildScreenOpened(Ref<vyxEventUI_Screen> a_childScreen);
    void ChildScreenClosed();
    void SetSortOrder(int a_sortOrder);

protected:
    OnChildOpened m_onChildUIOpened = OnChildOpened::DISABLE;

private:
    void SpawnCanvas();
    Ref<Camera> GetRenderCamera() const;
    /// The canvas's name tells its state to whoever inspects the scene.
    void SetState(bool open, std::string_view nameSuffix);

    Ref<Template> m_UIScreen;
    bool m_removeChildrenOnClose = false;
    bool m_UseCustomSortOrder = false;
    OnOpenWithChildren m_ifOpenedWithChildren = OnOpenWithChildren::CLOSE_CHILDREN;
    CanvasMode m_cameraRenderMode = CanvasMode::Camera;
    bool m_UseExternalCamera = false;
    std::string CameraTag = "MainCamera";
    ScreenSpaceDistance m_screenSpacePosition = ScreenSpaceDistance::FRONT;
    Ref<vyxEvent_UI_Transition> m_transitionType;
    Ref<vyxEventBase> m_OpenEvent;
    Ref<vyxEventBase> m_CloseEvent;

    bool m_IsOpen = false;
    Ref<vyxEventUI_ScreenCanvas> m_SpawnedScreenReference;
    static inline Ref<Camera> m_UICamera;

    LUM_TYPE(vyxEventUI_Screen)
};

/// Decides at each scene change whether a root screen opens.
class vyxEvent_SpawnCheckObject : public DataAsset {
public:
    virtual bool ShouldSpawn() const = 0;

    LUM_TYPE(vyxEvent_SpawnCheckObject)
};

/// By the active scene's name.
class vyxEvent_SpawnCheck_SceneFilter : public vyxEvent_SpawnCheckObject {
public:
    enum class LIST_TYPE { BLACKLIST, WHITELIST };

    bool ShouldSpawn() const override;

private:
    LIST_TYPE m_listType = LIST_TYPE::BLACKLIST;
    std::vector<std::string> m_sceneNames;

    LUM_TYPE(vyxEvent_SpawnCheck_SceneFilter)
};

/// The ordinary screen. A root screen opens by itself in each scene that passes its check.
class vyxEventUI_ScreenObject : public vyxEventUI_Screen {
public:
    Ref<vyxEventUI_ScreenCanvas> Open(Ref<vyxEventUI_Screen> a_parent = {},
                                      Action<> a_OnOpenFinish = {}) {
        return OpenScreen(a_parent, std::move(a_OnOpenFinish));
    }
    void Close(Action<> a_OnCloseFinish = {}) { CloseScreen(std::move(a_OnCloseFinish)); }

    bool IsRootObject() const {
        ReadIfUnread();
        return m_isRootObject;
    }
    Ref<vyxEvent_SpawnCheckObject> GetSpawnChecker() const {
        ReadIfUnread();
        return m_SpawnChecker;
    }

private:
    bool m_isRootObject = false;
    Ref<vyxEvent_SpawnCheckObject> m_SpawnChecker;

    LUM_TYPE(vyxEventUI_ScreenObject)
};

}
