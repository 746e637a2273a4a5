/*
 * Fills and animates the end-of-level panels of the three mission games. SetParameters writes a
 * panel's texts and, where it shows them, its stars through the shared base. AnimateIn slides the
 * panel up from below, and the first button press runs its callback. AnimateOut slides it away,
 * destroys the object and only then calls back. Constructor flags decide which sounds a panel
 * makes.
 */
#include "minigames/missions/shared/result_panels.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Vantrix::MissionResultMessage, Dudu::ResultMessage,
             Fields(progressTextField, starsResultContainerObject, starsValueContainer),
             Methods(OnEventPlayAgainPress, OnEventMainMenuPress))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserResultPassedMessage,
             Dudu::Vantrix::MissionResultMessage)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserResultFailedMessage,
             Dudu::MissionLaser::MissionLaserResultPassedMessage)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakPassedResultMessage, Dudu::Vantrix::MissionResultMessage,
             Fields(messagePhraseTextField, sourceTextField))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakResultFailedMessage, Dudu::Vantrix::MissionResultMessage)
LUM_DESCRIBE(Dudu::Minedive::MinediveResultPassedMessage, Dudu::Vantrix::MissionResultMessage,
             Fields(executeNumTextField))
LUM_DESCRIBE(Dudu::Minedive::MinediveResultFailedMessage, Dudu::Vantrix::MissionResultMessage,
             Fields(executeNumTextField))

namespace Dudu::Vantrix {

namespace {

constexpr float ResultDrop = 400;
constexpr float InSeconds = 0.4f;
constexpr float BackgroundInSeconds = 1;
constexpr float BackgroundAlpha = 0.6f;
constexpr float OutSeconds = 0.2f;
constexpr float BackgroundOutSeconds = 0.3f;
constexpr float WhooshVolume = 0.6f;

}

void MissionResultMessage::SetStars(int stars, bool hasRewards) {
    // The count is set even when the container is hidden; hasRewards alone decides whether it
    // shows, so 0 stars can be on display.
    starsValueContainer->SetCurrentValue(stars);
    starsResultContainerObject->SetActive(hasRewards);
}

void MissionResultMessage::AnimateIn() {
    // The present position is taken as the resting place, so this must run before anything moves
    // the panel: from y 0 it jumps to -400 and slides back in 0.4 s. A second call halfway would
    // leave it resting too low.
    const Vector3 rest = panelTransform->GetObject()->GetLocalPosition();
    panelTransform->GetObject()->SetLocalPosition(rest + Vector3::Down * ResultDrop);
    backgroundImage->SetAlpha(0);
    Play(0,
         {MakeMotion<PositionMotion>({InSeconds}, rest, panelTransform->GetObject(), true),
          MakeMotion<AlphaImageMotion>({BackgroundInSeconds}, BackgroundAlpha, backgroundImage)});
    if (saysShow)
        PlaySound("show");
    if (whooshes)
        PlaySound("whooshIn", WhooshVolume);
}

void MissionResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    auto slide = MakeMotion<PositionMotion>(
        {OutSeconds}, panel->GetLocalPosition() + Vector3::Down * ResultDrop, panel, true);
    // The panel is hidden when its 0.2 s slide ends, while the background goes on fading until 0.3
    // s; the group's own callback comes after both.
    slide->onComplete = {panel, [panel] { panel->SetActive(false); }};
    const Animation group =
        Play(0, {slide, MakeMotion<AlphaImageMotion>({BackgroundOutSeconds}, 0.0f, backgroundImage),
                 MakeMotion<AlphaCanvasGroupMotion>({OutSeconds}, 0.0f, panelCanvasGroup)});
    group->onComplete = {this, [this, onComplete] {
                             // The object is gone before onComplete runs, so that callback must
                             // not reach back into this message.
                             DestroyNow(GetObject());
                             onComplete();
                         }};
    if (whooshes)
        PlaySound("whooshOut", WhooshVolume);
}

void MissionResultMessage::Take(const Action<>& action) {
    if (!isInteractionEnabled)
        return;
    // Cleared before the action runs, so a press during it is ignored. Both buttons share the
    // flag: after Play Again, Main Menu does nothing.
    isInteractionEnabled = false;
    action();
}

void MissionResultMessage::OnEventPlayAgainPress() {
    Take(onPlayAgainPressed);
}

void MissionResultMessage::OnEventMainMenuPress() {
    Take(onMainMenuPressed);
}

}

namespace Dudu::MissionLaser {

void MissionLaserResultPassedMessage::SetParameters(int roomsPassed, int roomsTotal, int stars,
                                                    bool hasRewards) {
    progressTextField->SetText(fmt::format("{}/{}", roomsPassed, roomsTotal));
    SetStars(stars, hasRewards);
}

}

namespace Dudu::Codebreak {

std::string ProgressPercent(float progress) {
    // Widened to double first, so that scaling does not round in float. In the default rounding
    // mode 0.125 gives 12.5 and so 12%, while 0.375 gives 37.5 and so 38%.
    return fmt::format("{}%", int(std::nearbyint(double(progress) * 100)));
}

void CodebreakPassedResultMessage::SetParameters(std::string phraseMessage,
                                                 std::string bookSourceMessage, float progress,
                                                 int starCount, bool hasRewards, bool hasBookInfo) {
    messagePhraseTextField->SetText(std::move(phraseMessage));
    sourceTextField->SetText(std::move(bookSourceMessage));
    // Only the text component is switched off when there is no book to name; its object stays
    // active.
    sourceTextField->SetEnabled(hasBookInfo);
    progressTextField->SetText(ProgressPercent(progress));
    SetStars(starCount, hasRewards);
}

void CodebreakResultFailedMessage::SetParameters(float progressAmount, int stars, bool hasRewards) {
    progressTextField->SetText(ProgressPercent(progressAmount));
    SetStars(stars, hasRewards);
}

}

namespace Dudu::Minedive {

void MinediveResultPassedMessage::SetParameters(int executeCount, int stars, bool hasRewards) {
    executeNumTextField->SetText(std::to_string(executeCount));
    SetStars(stars, hasRewards);
}

// Does not call SetStars, so the stars container stays as the panel's template has it.
void MinediveResultFailedMessage::SetParameters(int executeCount) {
    executeNumTextField->SetText(std::to_string(executeCount));
}

}
