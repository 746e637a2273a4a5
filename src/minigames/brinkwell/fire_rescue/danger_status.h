#pragma once

#include "minigames/brinkwell/fire_rescue/extinguisher.h"

namespace Brinkwell::FireRescue {

class FireRescueDangerCategoryInfo;
class FireRescueGameManager;
class FireRescueHud;
class FireRescueIgnitionTimerBar;
class FloorTile;
class PlayerCharacter;
class SceneEnvironment;
struct FireRescueSessionData;

/// The clock of the fire. It counts the burning tiles, turns the count into the room's danger,
/// heals or hurts the character by it, and runs the ignition timer: each time it has run out and
/// the alarm has rung, the fire spreads from every burning tile and breaks out at every ignition
/// tile.
class SceneDangerStatusManager : public Dudu::DisabledWhilePaused {
public:
    Event<> onMaxDangerCategoryStarted;
    Event<> onMaxDangerCategoryEnded;
    int activeFireCount = 0;
    /// It works only while set.
    bool isActive = true;
    float ignitionTimeFactor = 1;
    /// 0 switches the damage off.
    float healthDamageFactor = 1;
    /// 0 switches the recovery off.
    float healthRecoverFactor = 1;
    Ref<SceneEnvironment> sceneEnvironment;
    Ref<FireRescueHud> hud;
    Ref<FireRescueIgnitionTimerBar> ignitionTimerBar;
    Ref<FireRescueDangerCategoryInfo> dangerCategoryInfo;
    Ref<PlayerCharacter> playerCharacter;
    Ref<FireRescueGameManager> gameManager;

    void SetActivated() { isActive = true; }
    void SetDeactivated() { isActive = false; }
    void IntensifyRoomDanger();
    void UpdateActiveFiresInfoText();
    /// Health a second that the character loses with so many tiles burning.
    static float HealthDamageRate(int activeFires);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    FireRescueSessionData& Session() const;
    void OnFloorTileActiveChanged(Ref<FloorTile> tile);
    void UpdateCategory();
    void UpdateHealth(float seconds);
    void UpdateIgnition(float seconds);

    LUM_TYPE(SceneDangerStatusManager)
};

/// The smoke over the screen while the room is at its most dangerous.
class RoomSmokeEffects : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr char EmissionRateMotionId[] = "emissionRate";

    bool isEmissionEnabled = true;
    float emissionRateFactor = 1;
    bool destroyOnDone = false;

    void SetEmissionEnabled(bool value);
    void SetEmissionRate(float value);
    void TransitionEmissionRateTo(float target, float startDelay, float duration);
    void Pause() override { m_Emitters.Pause(); }
    void Resume() override { m_Emitters.Resume(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    ScaledEmitters m_Emitters;

    LUM_TYPE(RoomSmokeEffects)
};

}
