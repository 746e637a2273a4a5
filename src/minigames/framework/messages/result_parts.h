#pragma once

// The parts of a result panel that count a score up: its bouncing score row, its row of stars that
// light one by one, and the new-record badge.

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {

/// A motion manager of its own, which pauses with the component.
class ResultPanelPart : public Behaviour, public Dudu::IPauseable {
public:
    void Pause() override;
    void Resume() override;

protected:
    Ref<Dudu::MotionManager> Motions();
    void PlaySound(std::string_view name, float volume = 1, float pitch = 1);

    LUM_TYPE(ResultPanelPart)
};

/// The score row that bounces as each star lights.
class ResultItem : public ResultPanelPart {
public:
    Ref<SceneObject> containerTransform;

    /// `factor` from 0 (a small bounce) to 1 (a big one).
    void PlayScaleBounce(float startDelay, float factor);
    void PlayScalePulse();

    LUM_TYPE(ResultItem)
};

class StarResultItem : public ResultPanelPart {
public:
    bool isFilled = false;
    Ref<SceneObject> containerObject;
    Ref<SceneObject> completedObject;
    Ref<SceneObject> prefectObject;

    void SetCompleted(bool value);
    void SetPerfect(bool value);
    void PlayScaleBounce(float duration, float startDelay);

    LUM_TYPE(StarResultItem)
};

class StarResultContainer : public Behaviour {
public:
    std::vector<Ref<StarResultItem>> starItems;

    /// All stars look perfect when `value` is all of them.
    void SetCurrentValue(int value);
    Ref<StarResultItem> GetStarItem(int index) const;
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void PlayScaleBounce();

    LUM_TYPE(StarResultContainer)
};

class NewRecordMessage : public ResultPanelPart {
public:
    Ref<CanvasGroup> canvasGroup;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void AnimateIn(float startDelay);

    LUM_TYPE(NewRecordMessage)
};

}
