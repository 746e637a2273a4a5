#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class Image;
}

namespace Hub {

/// A list that a button folds out on a sheet, as `ui/sheet`, whose backdrop folds it away again at
/// a tap beside the list through `OnFold: ...->OnClose`.
class ButtonDropdown : public Behaviour {
public:
    void OnClick();
    void OnClose();

private:
    /// Escape, or a phone's back key, folds the open list away, as a tap beside it does, unless a
    /// window that came up over it takes the key.
    void OnFrame() override;

    /// Shown while the list is open.
    Ref<SceneObject> m_Items;

    LUM_TYPE(ButtonDropdown)
};

/// The backing of a game's on-screen arrows and buttons, which can swap sides.
class NavigationBackDropScript : public Behaviour {
public:
    void SwitchSets();

private:
    void OnStart() override;

    Ref<SceneObject> arrows;
    Ref<SceneObject> defaultButtonSet;
    Ref<SceneObject> defaultArrowsSet;
    Ref<SceneObject> switchedButtonSet;
    Ref<SceneObject> switchedArrowsSet;

    LUM_TYPE(NavigationBackDropScript)
};

/// Turns, or fills and empties, while something loads. It sets the game running when it starts.
class ProgressSpinnerScript : public Behaviour {
    void OnStart() override;
    void OnFrame() override;

    bool fillsUp = false;
    /// Degrees a second, clockwise.
    float rotateSpeed = 200;
    /// For each frame.
    float fillSpeed = 0.1f;

    Ref<Image> imageComponent;
    float currentFill = 0;
    bool fillingIt = false;

    LUM_TYPE(ProgressSpinnerScript)
};

/// Lets a pooled label with a score rise from its object.
class FloatingScoreScript : public Behaviour {
public:
    int score = 0;
    Ref<Template> floatingScore;

    void Floating();

    LUM_TYPE(FloatingScoreScript)
};

/// On such a label, for its clip to put it away.
class ScoreInSceneScript : public Behaviour {
public:
    void HideMe() { GetObject()->GetParent()->SetActive(false); }

    LUM_TYPE(ScoreInSceneScript)
};

}
