/*
 * Slides the end-of-level panel up over a dimming background, then later drops it away and
 * destroys it. Both directions build a group of motions and hand it to the motion manager. The way
 * in takes the panel's present position as its resting place, so SetPanelOriginPosition has to be
 * called before AnimateIn. The way out ends by destroying this message's object and then telling
 * the caller.
 */
#include "minigames/brinkwell/base/result_panel.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/host/mini_game_type.h"

LUM_DESCRIBE(Brinkwell::BrinkwellResultMessage, Dudu::ResultMessage)

namespace Brinkwell {
namespace {

constexpr float InSeconds = 0.4f;
constexpr float DimSeconds = 1;
constexpr float DimAlpha = 0.6f;
constexpr float OutSeconds = 0.2f;
constexpr float UndimSeconds = 0.3f;

}

// A count below 1 returns the words alone, so "medal!" follows only a medal that was won.
std::string BrinkwellResultMessage::MedalText(int medals) {
    const std::string words = Minigames::DescribeMedal(medals);
    return medals < 1 ? words : words + " medal!";
}

void BrinkwellResultMessage::SetPanelOriginPosition(Vector3 position) {
    panelTransform->GetObject()->SetLocalPosition(position);
}

void BrinkwellResultMessage::AnimateIn() {
    using namespace Dudu;
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // Read before the panel is moved, since it is where the slide ends: a resting y of 0 starts at
    // -400 and rises back to 0.
    const Vector3 origin = panel->GetLocalPosition();
    panel->SetLocalPosition(origin - Vector3{0, Drop, 0});
    backgroundImage->SetAlpha(0);
    GetMotionManager()->Add(MakeGroup(
        {MakeMotion<PositionMotion>({.duration = InSeconds}, origin, panel, true),
         MakeMotion<AlphaImageMotion>({.duration = DimSeconds}, DimAlpha, backgroundImage)},
        MotionTarget(Ref<BrinkwellResultMessage>(this))));
    for (const std::string& sound : InSounds())
        PlaySound(sound, SoundVolume());
}

void BrinkwellResultMessage::AnimateOut(Action<> onComplete) {
    using namespace Dudu;
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto drop = MakeMotion<PositionMotion>(
        {.duration = OutSeconds}, panel->GetLocalPosition() - Vector3{0, Drop, 0}, panel, true);
    // The panel is hidden when its own drop ends, without waiting for the slower 0.3-second
    // undimming.
    drop->onComplete = {panel, [panel] { panel->SetActive(false); }};
    const auto group = MakeGroup(
        {drop, MakeMotion<AlphaImageMotion>({.duration = UndimSeconds}, 0.0f, backgroundImage),
         MakeMotion<AlphaCanvasGroupMotion>({.duration = OutSeconds}, 0.0f, panelCanvasGroup)},
        MotionTarget(Ref<BrinkwellResultMessage>(this)));
    // The callback is held by value because AnimateOut has returned by the time the group ends. It
    // may be empty, hence the check.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut", 1);
}

// The component and the motions stop together; Resume has to restart both, or a half-finished
// slide would stay where it is.
void BrinkwellResultMessage::Pause() {
    SetEnabled(false);
    GetMotionManager()->Pause();
}

void BrinkwellResultMessage::Resume() {
    SetEnabled(true);
    GetMotionManager()->Resume();
}

}
