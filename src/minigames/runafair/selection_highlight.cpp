/*
 * Pulses a colour blend over a set of renderers by animating private copies of their materials.
 * StartPulse and StopPulse each build a tree of motions, clear the object's motion manager and
 * hand the tree to it. The motions write through ApplyColor and ApplyAmount, which store the
 * current values and push them to the copies, so that a stop can fade from wherever the pulse
 * stands.
 */
#include "minigames/runafair/selection_highlight.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(RunAFair::ItemSelectionHighlight, Engine::Behaviour,
             Fields(defaultColor, defaultAmount, highlightInColor, highlightInFactor,
                    highlightOutColor, highlightOutFactor, meshRenderers, colorPropertyName,
                    colorAmountPropertyName),
             Watched(currentColor, currentFactor), Methods(StartPulse, StopPulse, Pause, Resume))

namespace RunAFair {

using namespace Dudu;

void ItemSelectionHighlight::OnCreate() {
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer)
            continue;
        std::vector<Ref<Material>>& copies = m_UpdateMeshMaterials[renderer];
        // Kept before any swap, as this is the list that is put back later.
        m_DefaultSharedMaterials[renderer] = renderer->GetSharedMaterials();
        for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
            // One copy for each slot, in slot order, so either list can stand in for the other.
            // Writing to the shared material itself would tint other objects that use it.
            copies.push_back(material->Copy(Ref(this)));
            m_UpdateMaterials.push_back(copies.back());
        }
    }
}

void ItemSelectionHighlight::OnDestroy() {
    // The originals go back first, so no renderer is left holding a copy that is about to be
    // destroyed.
    for (const auto& [renderer, materials] : m_DefaultSharedMaterials) {
        if (renderer)
            renderer->SetMaterials(materials);
    }
    for (const Ref<Material>& material : m_UpdateMaterials)
        Destroy(material);
}

Ref<MotionManager> ItemSelectionHighlight::Motions() {
    return GetObject()->GetOrAddComponent<MotionManager>();
}

void ItemSelectionHighlight::ShowHighlightMaterials() {
    for (const auto& [renderer, materials] : m_UpdateMeshMaterials) {
        if (renderer)
            renderer->SetMaterials(materials);
    }
}

void ItemSelectionHighlight::ApplyColor(Color color) {
    currentColor = color;
    for (const Ref<Material>& material : m_UpdateMaterials)
        material->SetColor(colorPropertyName, color);
}

void ItemSelectionHighlight::ApplyAmount(float amount) {
    currentFactor = amount;
    for (const Ref<Material>& material : m_UpdateMaterials)
        material->SetFloat(colorAmountPropertyName, amount);
}

void ItemSelectionHighlight::StartPulse(float startDelay) {
    // Set now and not on the first step, so a stop during the start delay fades from 0.
    currentColor = highlightInColor;
    currentFactor = 0;
    const auto colour = [&](Color from, Color to, float seconds) {
        auto motion = MakeMotion<ColorMotion>({seconds, Linear::easeNone}, from, to);
        motion->onApply.Add(this, &ItemSelectionHighlight::ApplyColor);
        return motion;
    };
    const auto amount = [&](float from, float to, float seconds) {
        auto motion = MakeMotion<NumberMotion>({seconds, Linear::easeNone}, from, to);
        motion->onApply.Add(this, &ItemSelectionHighlight::ApplyAmount);
        return motion;
    };
    // With the default factors the blend goes from 0.6 to 0.2 in 0.3 seconds and back in another
    // 0.3, ending where it began so that the repeat doesn't jump.
    const auto swing = MakeSequence({
        MakeGroup({colour(highlightInColor, highlightOutColor, SwingTime),
                   amount(highlightInFactor, highlightOutFactor, SwingTime)}),
        MakeGroup({colour(highlightOutColor, highlightInColor, SwingTime),
                   amount(highlightOutFactor, highlightInFactor, SwingTime)}),
    });
    swing->repeatTotal = -1;
    // The colour motion runs from a colour to itself, which pins the colour while the amount
    // climbs from 0 to where the swing begins.
    const auto pulse = MakeSequence({
        MakeGroup({colour(highlightInColor, highlightInColor, HoldTime),
                   amount(0, highlightInFactor, FadeInTime)}),
        swing,
    });
    pulse->startDelay = startDelay;
    pulse->onStart = {this, &ItemSelectionHighlight::ShowHighlightMaterials};
    const Ref<MotionManager> motions = Motions();
    motions->Clear();
    motions->Add(pulse);
}

void ItemSelectionHighlight::StopPulse(float startDelay) {
    // Starting from the stored values avoids a jump: a pulse stopped at 0.35 fades from 0.35.
    auto colour =
        MakeMotion<ColorMotion>({FadeOutTime, Linear::easeNone}, currentColor, defaultColor);
    colour->onApply.Add(this, &ItemSelectionHighlight::ApplyColor);
    auto amount =
        MakeMotion<NumberMotion>({FadeOutTime, Linear::easeNone}, currentFactor, defaultAmount);
    amount->onApply.Add(this, &ItemSelectionHighlight::ApplyAmount);
    const auto fade = MakeGroup({colour, amount});
    fade->startDelay = startDelay;
    const Ref<MotionManager> motions = Motions();
    motions->Clear();
    motions->Add(fade);
}

void ItemSelectionHighlight::SetMeshRendersToDefaultMaterial(
    const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Renderers without saved materials are passed over. The copies stay stored, so the next
        // pulse puts them on again.
        const auto found = m_DefaultSharedMaterials.find(renderer);
        if (found != m_DefaultSharedMaterials.end() && renderer)
            renderer->SetMaterials(found->second);
    }
}

void ItemSelectionHighlight::Pause() {
    Motions()->Pause();
}

void ItemSelectionHighlight::Resume() {
    Motions()->Resume();
}

}
