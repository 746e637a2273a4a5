#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class UICircleBorder;
}

namespace Tellmoor::MagicCarpetRide {

/// The word that pops up over the rider when its combo grows.
class PlayerHudComboUpLabel : public Behaviour {
public:
    Ref<Text> labelTextField;
    Ref<SceneObject> containerObject;
    Ref<SceneObject> effectObject;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    /// Fades, then goes.
    void AnimateOut(float startDelay);
    void SetLabelText(const std::string& text) { labelTextField->SetText(text); }

    LUM_TYPE(PlayerHudComboUpLabel)
};

/// The ring round the rider that shows how full the wish is; while full it shimmers.
class PlayerHudWishStatusBar : public Dudu::DisabledWhilePaused {
public:
    Ref<Dudu::UICircleBorder> barShape;
    Ref<CanvasGroup> canvasGroup;
    float current = 1;
    float target = 1;
    bool isFilledEffectVisible = false;
    Gradient filledBarColorGradient;
    Color defaultBarColor = Color::White.WithAlpha(0.5f);
    Color fillColor = Color::White;

    void SetVisible(bool value);
    void SetProgress(float value);
    void SetFillColor(Color color);
    void SetFilledEffectVisible(bool visible);

private:
    void OnFrame() override;

    LUM_TYPE(PlayerHudWishStatusBar)
};

/// The arrow that points along the rider's way.
class PlayerHudMovementDirection : public Behaviour {
public:
    void SetAngles(Vector3 angles) { GetObject()->SetRotation(Quaternion::Euler(angles)); }

    LUM_TYPE(PlayerHudMovementDirection)
};

/// What travels with the rider: the wish ring, the direction arrow and the combo-up word. The
/// tutorial can hold it hidden.
class PlayerHud : public Behaviour {
public:
    Ref<Template> ComboUpMessageTemplate;
    Ref<PlayerHudMovementDirection> movementDirection;
    Ref<PlayerHudWishStatusBar> wishStatusBar;
    Ref<SceneObject> messagesTransform;
    bool isVisibleLocked = false;
    Ref<SceneObject> comboUpMessageObject;

    /// Nothing while locked.
    void SetVisible(bool value);
    void ClearMessages();
    /// A new word replaces the last at once.
    void ShowComboUp(int value);
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }

    LUM_TYPE(PlayerHud)
};

}
