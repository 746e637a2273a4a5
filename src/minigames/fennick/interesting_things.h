/*
 * Declares the two kinds of blueprint card and the panel that chooses between them. The cards hold
 * little more than an id, and the panel uses it to decide which of them to show. The panel keeps a
 * target position apart from its real one: drag handlers change the velocity behind the target,
 * and the frame step makes the panel follow.
 */
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/fennick/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class DefaultButton;
class MotionManager;
}

namespace Fennick {

/// A finished blueprint's card.
class SuperColliderInterestingThingsInfoBlueprint : public Behaviour {
public:
    // Has to equal the id of a blueprint in the game data, or ShowCards never touches this card.
    std::string id;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(SuperColliderInterestingThingsInfoBlueprint)
};

/// An unfinished blueprint's card, saying how many of its parts are in.
class SuperColliderInterestingThingsInfoLockedBlueprint : public Behaviour {
public:
    std::string id;
    Ref<Text> progressTextField;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetProgressText(const std::string& text);

    LUM_TYPE(SuperColliderInterestingThingsInfoLockedBlueprint)
};

/// The scrolling panel of the game's blueprints, opened from the level menu.
class SuperColliderInterestingThingsInfoPanel : public Behaviour,
                                                public Dudu::IPauseable,
                                                public DragHandler {
public:
    Action<> onAnimateInStarted;
    Action<> onAnimateOutStarted;
    Action<> onClosed;
    Ref<RectTransform> panelTransform;
    Ref<RectTransform> containerTransform;
    Ref<RectTransform> contentTransform;
    Ref<Dudu::DefaultButton> closeButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    bool isDragging = false;
    // How fast the panel closes in on its target during a drag; snapSpeed takes over once the drag
    // ends. Both are multiplied by the frame time.
    float scrollSpeed = 40;
    float snapSpeed = 40;
    float scrollDamping = 0.9f;
    float scrollFactor = 5;
    float canvasScaleRatio = 1;
    // The upper end of the scroll range. It stays 0 until SizeToContent has measured the cards.
    float scrollDistance = 0;
    Vector2 targetPosition;
    Vector2 scrollVelocity;
    float lastDragTime = 0;
    // Where the container rests when the panel is open; both animations measure their offsets from
    // it.
    Vector2 containerOriginPosition;
    Vector2 closeButtonOriginPosition;

    float MinScroll() const { return 0; }
    float MaxScroll() const { return scrollDistance; }

    /// Each blueprint's full card when both its parts are in, its locked card otherwise.
    void ShowCards(const SuperColliderDataAsset& gameData, const SuperColliderPlayerData& player);
    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    // Passes no completion callback, so whoever needs to know about a close by the button listens
    // to onClosed.
    void OnEventClosePress() { AnimateOut(0, {}); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override { isDragging = false; }
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Dudu::MotionManager> Motions();
    Routine SizeToContent();
    void PlaySound(std::string_view name);

    LUM_TYPE(SuperColliderInterestingThingsInfoPanel)
};

}
