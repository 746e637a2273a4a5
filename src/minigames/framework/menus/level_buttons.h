#pragma once

#include "minigames/framework/menus/buttons.h"

namespace Dudu {

/// One level of a level menu.
class LevelSelectMenuButton : public GlowingButton {
public:
    int id = 0;
    /// Shown while it is locked, and while it is not.
    Ref<SceneObject> disabledObject;
    Ref<SceneObject> activeObject;
    std::vector<Ref<Text>> labelTextFields;
    bool isAvailable = false;

    void SetToFront() { GetObject()->SetAsLastSibling(); }
    /// It keeps its place on the screen.
    void SetParent(Ref<SceneObject> value) { GetObject()->SetParent(value); }
    /// A locked button ignores clicks.
    void SetIsAvailable(bool value);
    void SetLabelText(const std::string& text);
    void PlayBounce();

    LUM_TYPE(LevelSelectMenuButton)
};

class LevelSelectMedalMenuButton : public LevelSelectMenuButton {
public:
    Ref<SceneObject> tickObject;

    void SetTicked(bool value) { tickObject->SetActive(value); }

    LUM_TYPE(LevelSelectMedalMenuButton)
};

class LevelSelectStarMenuButton : public LevelSelectMenuButton {
public:
    std::vector<Ref<SceneObject>> starFillObjects;
    Ref<SceneObject> starsContainerObject;

    void SetStarsVisible(bool value) { starsContainerObject->SetActive(value); }
    void SetStarValue(int value) { ActivateFirst(starFillObjects, value); }

    LUM_TYPE(LevelSelectStarMenuButton)
};

}
