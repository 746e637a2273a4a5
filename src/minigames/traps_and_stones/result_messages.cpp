/*
 * Fills a level's result panel and moves it in and out. OnStart writes the texts from the running
 * game manager's session, while AnimateIn and AnimateOut add groups of motions to the panel's
 * motion manager, which Pause and Resume hold and release. The passed and failed panels add
 * nothing but a type, so both run this code. AnimateOut ends by destroying the panel, so it has to
 * be the last call made on it.
 */
#include "minigames/traps_and_stones/result_messages.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/host/mini_game_type.h"
#include "minigames/traps_and_stones/game_manager.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsResultMessage, Dudu::ResultMessage,
             Fields(attemptsUsedTextField, medalTextField),
             Methods(OnEventPlayAgainPress, OnEventMainMenuPress))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsResultPassedMessage,
             TrapsAndStones::VavavARevozsResultMessage)
LUM_DESCRIBE(TrapsAndStones::VavavARevozsResultFailedMessage,
             TrapsAndStones::VavavARevozsResultMessage)

namespace TrapsAndStones {
namespace {

using namespace Dudu;

constexpr float Drop = 400;

}

void VavavARevozsResultMessage::OnStart() {
    // Without a running game there is no session to read, and both texts keep what they already
    // hold.
    if (!VavavARevozsGameManager::IsAvailable())
        return;
    const VavavARevozsSessionData& session = VavavARevozsGameManager::Instance()->sessionData;
    // Shows the attempts left, not those used: a total of 5 with 2 used gives "x3".
    attemptsUsedTextField->SetText(fmt::format("x{}", session.attemptTotal - session.attemptsUsed));
    medalTextField->SetText(Minigames::DescribeMedal(session.medals));
}

void VavavARevozsResultMessage::SetPanelOriginPosition(Vector3 position) {
    panelTransform->GetObject()->SetLocalPosition(position);
}

void VavavARevozsResultMessage::PlaySound(std::string_view name) {
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
        player->PlayAudio(name);
}

void VavavARevozsResultMessage::AnimateIn() {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The place the panel has now is where it comes to rest, so SetPanelOriginPosition must come
    // before this call. From a local y of 50 it is set to -350 and rises back to 50.
    const Vector3 origin = panel->GetLocalPosition();
    panel->SetLocalPosition(origin + Vector3{0, -Drop, 0});
    backgroundImage->SetAlpha(0);
    GetMotionManager()->Add(MakeGroup({MakeMotion<PositionMotion>({0.4f}, origin, panel, true),
                                       MakeMotion<AlphaImageMotion>({1}, 0.6f, backgroundImage)},
                                      MotionTarget(Ref<VavavARevozsResultMessage>(this))));
    PlaySound("show");
    PlaySound("whooshIn");
}

void VavavARevozsResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto drop = MakeMotion<PositionMotion>(
        {0.2f}, panel->GetLocalPosition() + Vector3{0, -Drop, 0}, panel, true);
    drop->onComplete = {this, [panel] { panel->SetActive(false); }};
    const auto group =
        MakeGroup({drop, MakeMotion<AlphaImageMotion>({0.3f}, 0.0f, backgroundImage),
                   MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 0.0f, panelCanvasGroup)},
                  MotionTarget(Ref<VavavARevozsResultMessage>(this)));
    group->onComplete = {this, [this, onComplete] {
                             // The caller's action is copied into this closure and runs last, once
                             // the panel's removal has been asked for, so it must not count on the
                             // panel.
                             Destroy(GetObject());
                             onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

void VavavARevozsResultMessage::Pause() {
    GetMotionManager()->Pause();
}

void VavavARevozsResultMessage::Resume() {
    GetMotionManager()->Resume();
}

}
