#pragma once

#include "engine/ui/graphics/graphic.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// The round wipe between a game's scenes: a cover with a hole that shrinks to a dot or grows past
/// the screen's edges. The scales and the sound are each game's own.
class MaskTransition : public Behaviour, public IPauseable {
public:
    /// The hole, which the wipe scales.
    Ref<SceneObject> maskObject;
    /// The cover around the hole.
    Ref<SceneObject> backgroundObject;
    /// The mask's scale when shut, and when an opening begins.
    float closedScale = 0.01f;
    float openingStartScale = 0.1f;
    /// Divided by `GameUtil::GetScreenMinAspectRatio`, the scale at which the hole clears the
    /// screen.
    float openScale = 3.75f;
    /// Played by the object's `AudioPlayer` as each wipe starts; none when empty.
    std::string soundName;
    /// Off, the wipe goes on while the game is paused, as one that leaves a paused game must.
    bool isPauseable = true;

    float GetOpenScale() const;
    /// Whether a wipe is on its way, or waits to start: not held by a pause, nor done.
    bool IsWiping() const;
    /// Shut at once.
    void SetAnimatedIn();
    /// Open at once.
    void SetAnimatedOut();
    void SetMaskVisible(bool value);
    /// Opens the view, then hides hole and cover.
    void AnimateOut(float startDelay, float duration, Action<> onStart = {},
                    Action<> onComplete = {});
    /// Closes the view; the cover stays.
    void AnimateIn(float startDelay, float duration, Action<> onStart = {},
                   Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

private:
    void Wipe(float fromScale, float toScale, float startDelay, float duration, bool hidesCover,
              Action<> onStart, Action<> onComplete);
    /// The hole and its rim are only drawn: what shows through the hole stays in play.
    void LetPointerThroughHole();
    void Started(Action<> onStart);

    LUM_TYPE(MaskTransition)
};

/// Fills its rectangle but for a round hole where `maskObject` lies, and all of it while the mask
/// is hidden. It follows the mask as that moves or grows. While its wipe is on its way it keeps
/// every tap off what lies under it; otherwise the pointer passes through the hole, so a wipe held
/// open past the screen's edges by a pause takes no taps.
class IrisCover : public Graphic {
public:
    Ref<SceneObject> maskObject;
    int steps = 72;

    bool TakesPointerAt(Vector2 local) const override;

private:
    struct Hole {
        Vector2 center;
        float radius = 0;
    };

    void OnLateFrame() override;
    void BuildMesh(UiMesh& mesh) override;
    /// In the cover's own space; none while the mask is hidden.
    std::optional<Hole> FindHole() const;

    Vector3 m_LastMask;
    bool m_LastShown = false;

    LUM_TYPE(IrisCover)
};

}
