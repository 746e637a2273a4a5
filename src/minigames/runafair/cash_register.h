#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Animator;
class Collider;
class Material;
class MeshRenderer;
}

namespace Dudu {
class AudioPlayer;
class MotionManager;
}

namespace RunAFair {

class ItemSelectionHighlight;

/// The till on the payment counter. It plays a sale: its keys are pressed in a flurry until its
/// clip says the sale has begun, and the clip's end rings it up.
class CashRegister : public Behaviour, public Dudu::IPauseable {
public:
    /// At least one.
    std::vector<Color> pressColorCycle = {Color::White};
    Action<> onSaleStarted;
    Action<> onSaleCompleted;
    std::vector<Ref<SceneObject>> buttonObjects;
    Ref<ItemSelectionHighlight> selectionHighlight;
    Ref<Animator> currentAnimator;

    void PlayProcessSale();
    void PlayBounce();
    void OnAnimEventSaleStarted();
    void OnAnimEventSaleCompleted();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(CashRegister)
};

/// One key of the till while a sale runs: it dips in and lights up, then comes back.
class CashRegisterButton : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float PressTime = 0.05f;
    static constexpr float PressDepth = 0.05f;

    Ref<Material> currentMaterial;
    Vector3 originPosition;
    Color defaultColor = Color::White;
    float defaultFactor = 0;
    Ref<Material> defaultMaterial;
    Color currentColor = Color::White;
    float currentFactor = 0;
    Ref<MeshRenderer> meshRenderer;
    std::string colorPropertyName = "_ReplaceColor";
    std::string colorAmountPropertyName = "_ReplaceColorAmount";

    void Press(Color pressColor, float colorAmount, float holdTime, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ApplyColor(Color color);
    void ApplyAmount(float amount);

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(CashRegisterButton)
};

/// The key flurry of a sale: a random free key every 0.02 to 0.05 s, with at most one key sound
/// every 0.1 s.
class CashRegisterInUseBehaviour : public Dudu::FlaggedWhilePaused {
public:
    static constexpr float ColorAmount = 0.8f;
    static constexpr float HoldTime = 0.1f;
    static constexpr float SoundGap = 0.1f;
    /// How far a key's colour is taken toward white.
    static constexpr float Whitening = 0.7f;

    float passedTime = 0;
    float waitTime = 0;
    int pressColorIndex = 0;
    float audioPassedTime = 0;
    Ref<CashRegister> cashRegister;
    std::vector<Ref<CashRegisterButton>> registerButtons;
    std::vector<Ref<CashRegisterButton>> availableButtons;
    Ref<Dudu::AudioPlayer> audioPlayer;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PressNext();

    LUM_TYPE(CashRegisterInUseBehaviour)
};

/// The bag that a served customer carries out of the shop. It follows a point of the customer's
/// and passes through the customer, the floor and the walls around the doors.
class ShopppingBag : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<Ref<Collider>> currentColliders;
    Ref<SceneObject> followTransform;

    void SetCollidersEnabled(bool value);
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(ShopppingBag)
};

}
