#pragma once

#include "minigames/arcade_runners/treasure_hunt/easing.h"

namespace Engine {
class CanvasGroup;
class Light;
}

namespace ArcadeRunners::TreasureHunt {

class ItsGettingDarker;

/// The level's light: full for a while, then it dims to a faint glow, quickly at first and slowly
/// at the end, and the notice that it is getting darker shows as the fall begins.
class MainLight : public Behaviour {
public:
    static constexpr float Faint = 0.23f;
    static constexpr float DimPower = 3;

    void SetLight(float dimDelay, float dimTime);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine StartDimming();

    Ref<ItsGettingDarker> itsGettingDarker;
    Ref<Light> myLight;
    std::shared_ptr<Easer> easer;
    RoutineHandle routine;
    float dimTime = 0;
    float dimDelay = 0;
    bool hasNotified = false;

    LUM_TYPE(MainLight)
};

/// "It's getting darker": fades in for two seconds, out for one, and goes, once a level.
class ItsGettingDarker : public Behaviour {
public:
    void Darker() { show = true; }
    bool IsShowing() const { return show; }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CanvasGroup> itsGettingDarker;
    bool show = false;
    float a = 0;
    float timer = 0;

    LUM_TYPE(ItsGettingDarker)
};

/// The player's torch: its light flickers and drifts slowly between warm colours.
class Torch : public Behaviour {
public:
    void SetTorchX(float x);
    /// Hue in degrees, saturation and value from 0 to 1; the channels as bytes.
    static void HsvToRgb(float h, float S, float V, int& r, int& g, int& b);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine RandomColor();

    Vector3 Position;
    Ref<Light> myLight;
    RandomGenerator random;
    float timer = 0;
    RoutineHandle routine;
    bool colorReady = false;

    LUM_TYPE(Torch)
};

}
