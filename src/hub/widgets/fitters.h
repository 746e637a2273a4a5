#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class GridLayout;
class Text;
}

namespace Hub {

/// Sizes a grid's square cells so that `columns` of them fill this object's width.
class GridLayoutScaler : public Behaviour {
    void OnFrame() override;

    Ref<GridLayout> layoutGroup;
    int columns = 1;

    LUM_TYPE(GridLayoutScaler)
};

/// Keeps a label's letters nearly as high as this object.
class TextFitter : public Behaviour {
    void OnFrame() override;

    Ref<Text> text;

    LUM_TYPE(TextFitter)
};

/// Shows one set of objects and hides the other. Every build is laid out as the mobile one.
class SetActiveForMobile : public Behaviour {
    void OnCreate() override;

    std::vector<Ref<SceneObject>> m_MobileAssets;
    std::vector<Ref<SceneObject>> m_NotMobileAssets;

    LUM_TYPE(SetActiveForMobile)
};

}
