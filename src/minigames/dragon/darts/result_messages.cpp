/*
 * Fills a panel with a dart run's score, medal and best-score note, then slides it up over a
 * darkening background and, on closing, slides it back down and destroys it. The values come from
 * the game manager's session once, on creation, so a later change to the session shows only if
 * SetResult is called again. Opening and closing each hand one motion group to the motion manager
 * and start their sounds beside it.
 */
#include "minigames/dragon/darts/result_messages.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsResultMessage, Dudu::ResultMessage,
             Fields(bestScoreMessage, scoreTextField, medalsNumTextField, medalImage))
LUM_DESCRIBE(VenomTargets::VenomTargetsResultPassedMessage, VenomTargets::VenomTargetsResultMessage)
LUM_DESCRIBE(VenomTargets::VenomTargetsResultFailedMessage, VenomTargets::VenomTargetsResultMessage)

namespace VenomTargets {
namespace {

using namespace Dudu;

constexpr float Drop = 400;
constexpr float RiseSeconds = 0.4f;
constexpr float ShadeSeconds = 1;
constexpr float ShadeAlpha = 0.6f;
constexpr float SinkSeconds = 0.2f;
constexpr float ShadeOutSeconds = 0.3f;

}

void VenomTargetsResultMessage::OnCreate() {
    MenuPanel::OnCreate();
    if (const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance())
        SetResult(manager->sessionData);
}

void VenomTargetsResultMessage::SetResult(const VenomTargetsSessionData& session) {
    // Every widget is optional, so a layout that leaves one out still gets the rest filled in.
    if (scoreTextField)
        scoreTextField->SetText(fmt::format("{}", session.totalScore));
    if (medalsNumTextField)
        medalsNumTextField->SetText(Skarnel::MedalWords(session.medals));
    if (medalImage)
        medalImage->SetSprite(Assets::Load<Sprite>(StringUtil::GetMedalPicture(session.medals)));
    if (bestScoreMessage)
        bestScoreMessage->SetActive(session.isBestTotalScore);
}

void VenomTargetsResultMessage::SetPanelOriginPosition(Vector3 position) {
    panelTransform->GetObject()->SetLocalPosition(position);
}

void VenomTargetsResultMessage::PlaySound(std::string_view name) {
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
        player->PlayAudio(name);
}

void VenomTargetsResultMessage::AnimateIn() {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The resting place is read before the panel is moved, because it is the goal of the motion.
    // The panel must therefore stand at rest when this is called; it is then dropped 400 units and
    // rises back.
    const Vector3 origin = panel->GetLocalPosition();
    panel->SetLocalPosition(origin - Vector3{0, Drop, 0});
    backgroundImage->SetAlpha(0);
    GetMotionManager()->Add(
        MakeGroup({MakeMotion<PositionMotion>({RiseSeconds}, origin, panel, true),
                   MakeMotion<AlphaImageMotion>({ShadeSeconds}, ShadeAlpha, backgroundImage)},
                  MotionTarget(Ref<VenomTargetsResultMessage>(this))));
    if (PlaysShowSound())
        PlaySound("show");
    PlaySound("whooshIn");
}

void VenomTargetsResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto sink = MakeMotion<PositionMotion>(
        {SinkSeconds}, panel->GetLocalPosition() - Vector3{0, Drop, 0}, panel, true);
    // The slide takes 0.2 seconds and the shade 0.3, so the panel is hidden when its own motion
    // ends, not when the group does.
    sink->onComplete = {this, [panel] { panel->SetActive(false); }};
    const auto group =
        MakeGroup({sink, MakeMotion<AlphaImageMotion>({ShadeOutSeconds}, 0.f, backgroundImage),
                   MakeMotion<AlphaCanvasGroupMotion>({SinkSeconds}, 0.f, panelCanvasGroup)},
                  MotionTarget(Ref<VenomTargetsResultMessage>(this)));
    // The callback is captured by value, so it is still there when the group ends, long after this
    // call has returned.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

}
