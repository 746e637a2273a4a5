#pragma once

#include "engine/engine.h"

namespace Core {

/// Hides its object on chosen platforms, and can show another in its place.
class DisableSceneObject : public Behaviour {
public:
    static inline std::function<bool()> m_IsInSplitScreenMode;

private:
    void OnEnable() override;
    bool IsHiddenOnThisPlatform() const;
    bool IsHiddenBySplitScreen() const;

    bool m_Disable = true;
    bool m_Destroy = false;
    bool m_HideOnAndroid = false;
    bool m_HideOnPC = false;
    bool m_HideOnWebPlayer = false;
    bool m_HideOnSplitScreen = false;
    Ref<SceneObject> m_AlternateObject;

    LUM_TYPE(DisableSceneObject)
};

}
