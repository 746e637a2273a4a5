/*
 * Decides each time the object is enabled whether the platform or split screen hides it, and if so
 * shows the alternate object before disabling or destroying its own.
 */
#include "core/designer/disable_scene_object.h"

LUM_DESCRIBE(Core::DisableSceneObject, Engine::Behaviour,
             Fields(m_Disable, m_Destroy, m_HideOnAndroid, m_HideOnPC, m_HideOnWebPlayer,
                    m_HideOnSplitScreen, m_AlternateObject))

namespace Core {

void DisableSceneObject::OnEnable() {
    if (!IsHiddenOnThisPlatform() && !IsHiddenBySplitScreen()) {
        // The object stays, so its alternate will not be needed.
        if (m_Destroy)
            Destroy(m_AlternateObject);
        return;
    }
    if (m_AlternateObject)
        m_AlternateObject->SetActive(true);
    if (m_Disable)
        GetObject()->SetActive(false);
    if (m_Destroy)
        Destroy(GetObject());
}

bool DisableSceneObject::IsHiddenOnThisPlatform() const {
    const PlatformKind platform = Application::GetPlatform();
    // m_HideOnPC also covers every platform that is neither Android nor a browser.
    return platform == PlatformKind::Android   ? m_HideOnAndroid
           : platform == PlatformKind::Browser ? m_HideOnWebPlayer
                                               : m_HideOnPC;
}

bool DisableSceneObject::IsHiddenBySplitScreen() const {
    try {
        // An unset or throwing m_IsInSplitScreenMode counts as no split screen.
        return m_HideOnSplitScreen && m_IsInSplitScreenMode && m_IsInSplitScreenMode();
    } catch (const std::exception&) {
        return false;
    }
}

}
