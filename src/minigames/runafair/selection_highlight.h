#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Material;
class MeshRenderer;
}

namespace Dudu {
class MotionManager;
}

namespace RunAFair {

/// The thing in the shop that the player would use next: a book, a counter, a stand, the desk or
/// the till. It pulses by blending a colour into its own, on copies of its materials; at rest it
/// shows the default blend, which is none for most.
class ItemSelectionHighlight : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float FadeInTime = 0.5f;
    static constexpr float HoldTime = 0.3f;
    static constexpr float SwingTime = 0.3f;
    static constexpr float FadeOutTime = 0.5f;

    Color defaultColor = Color::White;
    float defaultAmount = 0;
    Color highlightInColor = Color::White;
    float highlightInFactor = 0.6f;
    Color highlightOutColor = Color::White;
    float highlightOutFactor = 0.2f;
    Color currentColor;
    float currentFactor = 0;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::string colorPropertyName = "_ReplaceColor";
    std::string colorAmountPropertyName = "_ReplaceColorAmount";

    void StartPulse(float startDelay);
    void StopPulse(float startDelay);
    /// Gives these of its renderers their own materials back.
    void SetMeshRendersToDefaultMaterial(const std::vector<Ref<MeshRenderer>>& renderers);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Dudu::MotionManager> Motions();
    void ShowHighlightMaterials();
    void ApplyColor(Color color);
    void ApplyAmount(float amount);

    /// Every copy, and those of each renderer.
    std::vector<Ref<Material>> m_UpdateMaterials;
    std::unordered_map<Ref<MeshRenderer>, std::vector<Ref<Material>>> m_UpdateMeshMaterials;
    std::unordered_map<Ref<MeshRenderer>, std::vector<Ref<Material>>> m_DefaultSharedMaterials;

    LUM_TYPE(ItemSelectionHighlight)
};

}
