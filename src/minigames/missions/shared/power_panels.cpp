/*
 * Shows a hazard's charge as a row of bars over a pulsing background. The panel gives each bar its
 * state by position, and the bar remembers it in isOn, so turning it on or off twice does nothing
 * the second time. A change is either set at once, which also removes running motions, or played
 * as a short fade. Bars run their motions on the nearest manager up their parents, the panel on
 * one of its own object.
 */
#include "minigames/missions/shared/power_panels.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Vantrix::MissionPowerPanelBar, Engine::Behaviour,
             Fields(onColor, blinkColor, renderer, isOn),
             Methods(TurnOn, TurnOff, PlayTurnOn, PlayTurnOff, PlayBlink, StopBlink))
LUM_DESCRIBE(Dudu::Vantrix::MissionPowerPanel, Engine::Behaviour,
             Fields(bars, chargedBackground, isActive),
             Methods(SetPowerValue, TurnPowerOn, TurnPowerOff, PlayChargedPulse, StopChargedPulse))

namespace Dudu::Vantrix {

namespace {

constexpr float BarFadeSeconds = 0.1f;
constexpr float BlinkSeconds = 0.2f;
constexpr float PanelPulseSeconds = 0.2f;
constexpr float PulseLowAlpha = 0.8f;

Ref<MotionManager> NearestMotions(const Component& component) {
    return component.GetComponentInParent<MotionManager>(Search::WithInactive);
}

}

void MissionPowerPanelBar::OnCreate() {
    if (!renderer)
        renderer = GetComponent<SpriteRenderer>();
    // Invisible but already in onColor's hue, so a later fade needs to move only the alpha.
    renderer->SetColor(onColor.WithAlpha(0));
}

void MissionPowerPanelBar::AddMotion(MotionPtr motion) {
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Add(std::move(motion));
}

void MissionPowerPanelBar::RemoveMotions() {
    // Fades and blinks all work on the renderer, so this one target ends them without touching
    // other bars on a shared manager.
    if (const Ref<MotionManager> motions = NearestMotions(*this))
        motions->Remove(MotionTarget(renderer));
}

void MissionPowerPanelBar::TurnOn() {
    if (isOn)
        return;
    isOn = true;
    renderer->SetColor(onColor);
    // A fade or blink still running would write over the colour just set.
    RemoveMotions();
}

void MissionPowerPanelBar::TurnOff() {
    if (!isOn)
        return;
    isOn = false;
    renderer->SetColor(onColor.WithAlpha(0));
    RemoveMotions();
}

void MissionPowerPanelBar::PlayTurnOn() {
    if (isOn)
        return;
    isOn = true;
    AddMotion(MakeMotion<AlphaSpriteRendererMotion>({BarFadeSeconds}, 1.0f, renderer));
}

void MissionPowerPanelBar::PlayTurnOff() {
    if (!isOn)
        return;
    isOn = false;
    AddMotion(MakeMotion<AlphaSpriteRendererMotion>({BarFadeSeconds}, 0.0f, renderer));
}

void MissionPowerPanelBar::PlayBlink() {
    // One round takes 0.4 s, half to blinkColor and half back to onColor. isOn is not touched, so
    // blinking does not count as turning on.
    auto blink = MakeSequence({MakeMotion<ColorSpriteRendererMotion>(
                                   {BlinkSeconds, Linear::easeNone}, renderer, blinkColor),
                               MakeMotion<ColorSpriteRendererMotion>(
                                   {BlinkSeconds, Linear::easeNone}, renderer, onColor)},
                              renderer);
    blink->repeatTotal = -1;
    AddMotion(blink);
}

void MissionPowerPanelBar::StopBlink() {
    RemoveMotions();
}

void MissionPowerPanel::SetPowerValue(int barValue) {
    for (size_t index = 0; index < bars.size(); ++index) {
        // With four bars and a value of 2, bars 0 and 1 fade in while 2 and 3 go dark at once. The
        // cast keeps the comparison signed, so a negative value darkens all bars instead of
        // becoming a huge unsigned one.
        if (int(index) < barValue)
            bars[index]->PlayTurnOn();
        else
            bars[index]->TurnOff();
    }
}

void MissionPowerPanel::TurnPowerOn() {
    PlayChargedPulse();
    for (const Ref<MissionPowerPanelBar>& bar : bars)
        bar->TurnOn();
}

void MissionPowerPanel::TurnPowerOff() {
    StopChargedPulse(false);
    for (const Ref<MissionPowerPanelBar>& bar : bars)
        bar->TurnOff();
}

void MissionPowerPanel::PlayChargedPulse() {
    // Without this, each repeated call while charged would add another pulse.
    if (isActive)
        return;
    isActive = true;
    chargedBackground->SetEnabled(true);
    auto pulse =
        MakeSequence({MakeMotion<AlphaSpriteRendererMotion>({PanelPulseSeconds, Linear::easeNone},
                                                            1.0f, chargedBackground),
                      MakeMotion<AlphaSpriteRendererMotion>({PanelPulseSeconds, Linear::easeNone},
                                                            PulseLowAlpha, chargedBackground)},
                     chargedBackground);
    pulse->repeatTotal = -1;
    GetOrAddComponent<MotionManager>()->Add(pulse);
}

void MissionPowerPanel::StopChargedPulse(bool isAnimated) {
    if (!isActive)
        return;
    isActive = false;
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    if (!isAnimated) {
        motions->Remove(MotionTarget(chargedBackground));
        return;
    }
    // The renderer is disabled only once the fade completes, as doing it sooner would hide the
    // fade.
    auto fade = MakeMotion<AlphaSpriteRendererMotion>({PanelPulseSeconds, Linear::easeNone}, 0.0f,
                                                      chargedBackground);
    fade->onComplete = {this, [this] { chargedBackground->SetEnabled(false); }};
    motions->Add(fade);
}

}
