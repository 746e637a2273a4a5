/*
 * Runs the robber as a chain of states on his player object: travelling, robbing, escaped. A power
 * hold can interrupt the first two, and the prevented and stopped states end the chain early. The
 * timers and actionOption live on the player and not in the states, so that a state can be
 * replaced and later set again without losing its progress. The robbery writes the remaining cash
 * into the game manager's session record, and the HUD panels and the bank are looked up when they
 * are needed and skipped when absent.
 */
#include "minigames/vornash/vehicle_chase/robber.h"

#include "minigames/vornash/vehicle_chase/bank.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/hud_info.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"
#include "minigames/vornash/vehicle_chase/robber_info.h"

LUM_DESCRIBE_ENUM(Vornash::ZoboRacers::PlayerActionOption, NONE, TRAVELLING_TO_BANK, ROBBING_BANK,
                  ROBBED_BANK, ROBBERY_PREVENTED, ROBBERY_STOPPED, ROBBERY_ESCAPED)
LUM_DESCRIBE(Vornash::ZoboRacers::AIPlayer, Engine::Behaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::DrGribblePlayer, Vornash::ZoboRacers::AIPlayer,
             Fields(audioPlayer),
             Watched(actionOption, waitPassedTime, travelPassedTime, robbingBankPassedTime))
LUM_DESCRIBE(Vornash::ZoboRacers::RobberState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::TravellingToBankState, Vornash::ZoboRacers::RobberState)
LUM_DESCRIBE(Vornash::ZoboRacers::RobbingBankState, Vornash::ZoboRacers::RobberState)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowAppliedState, Vornash::ZoboRacers::RobberState,
             Fields(affectType, waitDurationTime))
LUM_DESCRIBE(Vornash::ZoboRacers::EscapedState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::RobberyPreventedState, Vornash::ZoboRacers::PlayerState)
LUM_DESCRIBE(Vornash::ZoboRacers::RobberyStoppedState, Vornash::ZoboRacers::PlayerState)

namespace Vornash::ZoboRacers {

namespace {

/// After he escapes, his bubble stays this long, and his portrait leaves a second after it.
constexpr float EscapedSendOffDelay = 2;
constexpr float EscapedPortraitDelay = 1;
/// Once caught, his portrait stays this long.
constexpr float CaughtPortraitDelay = 3;

// Points into the manager's own record, so writes through it, such as the remaining cash, are seen
// by the rest of the race. Null when there is no manager.
ZoboRacersGameSessionData* Session() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    return manager ? &manager->sessionData : nullptr;
}

Ref<ZoboRacersDrGribbleCharacterInfo> RobberInfo() {
    return FindComponent<ZoboRacersDrGribbleCharacterInfo>();
}

void Say(DrGribbleCharacterMessageType messageType) {
    const Ref<ZoboRacersDrGribbleCharacterInfo> info = RobberInfo();
    if (!info || !info->messagesContainer)
        return;
    info->messagesContainer->SetContent(messageType);
    info->messagesContainer->PlayBounce();
}

/// Caught: his bubble goes, and his portrait soon after.
void Silence() {
    const Ref<ZoboRacersDrGribbleCharacterInfo> info = RobberInfo();
    if (!info)
        return;
    // Clearing alone would leave the bubble free to show again. The container keeps its alpha at
    // zero on every frame until it is made visible or reset.
    if (info->messagesContainer) {
        info->messagesContainer->ClearContents();
        info->messagesContainer->SetVisible(false);
    }
    info->PlayAnimateOut(CaughtPortraitDelay);
}

}

Ref<DrGribblePlayer> DrGribblePlayer::Find() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager)
        return {};
    // He is recognised by the name of his object, and the first match is taken.
    for (const Ref<AIPlayer>& each : manager->aIPlayers)
        if (each && each->GetObject()->GetName() == SceneObjectName::DR_GRIBBLE_PLAYER)
            return each.As<DrGribblePlayer>();
    return {};
}

void DrGribblePlayer::SetZoboPowAppliedState(ZoboPowAffectType affectType, Action<> onComplete) {
    // The fields are filled in before the state's Startup runs, so it never starts with a default
    // power or without its callback.
    SetState<ZoboPowAppliedState>([&](ZoboPowAppliedState& state) {
        state.affectType = affectType;
        state.onComplete = std::move(onComplete);
    });
}

void RobberState::OnCreate() {
    PlayerState::OnCreate();
    // States sit on the same object as the player, so he can be looked up once here and used by
    // each derived state.
    robber = GetComponent<DrGribblePlayer>();
}

void TravellingToBankState::Startup() {
    Say(DrGribbleCharacterMessageType::GOING_TO_BANK);
    robber->actionOption = PlayerActionOption::TRAVELLING_TO_BANK;
    // Shows the time at once, without waiting for the next frame. After a hold it picks up where
    // it stopped: 12 of 30 seconds travelled shows 18.
    if (const Ref<ZoboRacersTimeToRobberyInfo> time = FindComponent<ZoboRacersTimeToRobberyInfo>())
        if (const ZoboRacersGameSessionData* session = Session())
            time->SetCurrentValue(session->robberTravelTime - robber->travelPassedTime);
}

void TravellingToBankState::OnFrame() {
    const ZoboRacersGameSessionData* session = Session();
    // The journey's clock stands still until the race is active.
    if (!session || !session->isActive)
        return;
    robber->travelPassedTime += Time::Delta();
    // Clamped to exactly zero, which the comparison below relies on: with 0.01 seconds left and a
    // frame of 0.02 the raw value would be -0.01.
    const float left = std::max(session->robberTravelTime - robber->travelPassedTime, 0.0f);
    if (const Ref<ZoboRacersTimeToRobberyInfo> time = FindComponent<ZoboRacersTimeToRobberyInfo>())
        time->SetCurrentValue(left);
    if (left == 0)
        robber->SetState<RobbingBankState>();
}

void RobbingBankState::Startup() {
    if (const Ref<ZoboRacersMoneyInBankInfo> money = FindComponent<ZoboRacersMoneyInBankInfo>()) {
        money->SetVisible(true);
        money->StartEffects();
        money->PlaySiren();
        // This also runs after a hold in the middle of the robbery, so the panel starts from the
        // cash still left and not from the total.
        if (const ZoboRacersGameSessionData* session = Session())
            money->SetCurrentValue(session->remainingCash);
    }
    if (const Ref<ZoboRacersTimeToRobberyInfo> time = FindComponent<ZoboRacersTimeToRobberyInfo>())
        time->SetVisible(false);
    Say(DrGribbleCharacterMessageType::ROBBING_BANK);
    // A hold reads this to know which state to return to.
    robber->actionOption = PlayerActionOption::ROBBING_BANK;
    if (const Ref<BankBuilding> bank = BankBuilding::Find())
        bank->PlayCutscene(CutsceneType::DR_GRIBBLE_ROBBING_BANK);
}

void RobbingBankState::OnFrame() {
    ZoboRacersGameSessionData* session = Session();
    if (!session || !session->isActive)
        return;
    // Capped at the stealing time, so a long frame cannot take more than everything.
    robber->robbingBankPassedTime =
        std::min(robber->robbingBankPassedTime + Time::Delta(), session->robberStealingTime);
    // A stealing time of zero or less counts as a finished robbery and avoids the division; all
    // the cash is gone on the first active frame.
    const float share =
        session->robberStealingTime > 0
            ? std::clamp(robber->robbingBankPassedTime / session->robberStealingTime, 0.0f, 1.0f)
            : 1;
    // The cash falls in a straight line from the total to zero, rounded down. With 1000 in the
    // bank and 5 of 20 seconds passed, the share is 0.25 and 750 remain.
    session->remainingCash =
        int(std::floor(float(session->totalCash) + (0 - float(session->totalCash)) * share));
    const Ref<ZoboRacersMoneyInBankInfo> money = FindComponent<ZoboRacersMoneyInBankInfo>();
    if (money)
        money->SetCurrentValue(session->remainingCash);
    if (robber->robbingBankPassedTime < session->robberStealingTime)
        return;
    // The cutscene, the effects and the siren are ended here and not in Shutdown, which does
    // nothing; a power hold therefore leaves them as they are.
    if (const Ref<BankBuilding> bank = BankBuilding::Find())
        bank->ResmoveCutscene();
    if (money) {
        money->StopEffects();
        money->StopSiren();
    }
    robber->SetState<EscapedState>();
}

void ZoboPowAppliedState::Startup() {
    // Unlike the journey and the robbery, each hold starts from zero.
    robber->waitPassedTime = 0;
    if (robber->audioPlayer)
        robber->audioPlayer->PlayAudio(DrGribblePlayer::VOCAL_HIT);
}

void ZoboPowAppliedState::OnFrame() {
    robber->waitPassedTime = std::min(robber->waitPassedTime + Time::Delta(), waitDurationTime);
    if (robber->waitPassedTime < waitDurationTime)
        return;
    // Called before the next state is set, so the caller's clean-up comes ahead of that state's
    // Startup.
    onComplete();
    // The hold never changes actionOption, so it still names the interrupted job. Anything but
    // travelling leads to the robbery.
    if (robber->actionOption == PlayerActionOption::TRAVELLING_TO_BANK)
        robber->SetState<TravellingToBankState>();
    else
        robber->SetState<RobbingBankState>();
}

void ZoboPowAppliedState::Shutdown() {
    // Done on Shutdown and not at the end of the wait, so the usual portrait also returns when
    // another state cuts the hold short.
    if (const Ref<ZoboRacersDrGribbleCharacterInfo> info = RobberInfo()) {
        info->SetCharacterPortaitToDefault();
        info->PlayShake();
    }
}

void EscapedState::Startup() {
    const Ref<DrGribblePlayer> robber = GetComponent<DrGribblePlayer>();
    robber->actionOption = PlayerActionOption::ROBBERY_ESCAPED;
    if (const auto bar = FindComponent<ZoboRacersPlayerPowerCollectedBarInfo>())
        bar->RemoveState();
    Say(DrGribbleCharacterMessageType::ROBBED_BANK);
    // The handle is kept for Shutdown to cancel.
    m_SendOff = CallLater(EscapedSendOffDelay, {this, &EscapedState::SendOff});
}

void EscapedState::SendOff() {
    if (const Ref<ZoboRacersDrGribbleCharacterInfo> info = RobberInfo()) {
        if (info->messagesContainer)
            info->messagesContainer->AnimateOut(0);
        // The delay counts from here: the bubble starts to shrink 2 seconds after the escape and
        // the portrait slides out at 3.
        info->PlayAnimateOut(EscapedPortraitDelay);
    }
}

void EscapedState::Shutdown() {
    // Without this, a send-off still pending when the state is left would slide away a portrait
    // that may be in use again.
    StopRoutine(m_SendOff);
}

void RobberyPreventedState::Startup() {
    GetComponent<DrGribblePlayer>()->actionOption = PlayerActionOption::ROBBERY_PREVENTED;
    // The robbery never began, so there is no siren or money effect to stop, unlike in the stopped
    // state.
    Silence();
}

void RobberyStoppedState::Startup() {
    GetComponent<DrGribblePlayer>()->actionOption = PlayerActionOption::ROBBERY_STOPPED;
    if (const Ref<ZoboRacersMoneyInBankInfo> money = FindComponent<ZoboRacersMoneyInBankInfo>()) {
        // RobbingBankState's Shutdown leaves these running, so whoever ends the robbery early has
        // to stop them.
        money->StopEffects();
        money->StopSiren();
    }
    Silence();
}

}
