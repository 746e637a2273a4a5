#pragma once

#include "engine/engine.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Animator;
class Text;
}

namespace WordPuzzles::Tagging {

using namespace Lumtree;

/// The meter that target hits fill; full, it sets off a frenzy.
class FrenzyMeter : public Behaviour, public Dudu::SceneCurrent<FrenzyMeter> {
public:
    /// The bar's height while it is drawn, and before the first change.
    static constexpr float BarHeight = 40;
    static constexpr float StartHeight = 20;
    /// What the end of a frenzy takes off, which empties the meter.
    static constexpr int SpentAtEnd = 100;

    int frenzyValue = 0;
    float meterMax = 0;

    int FrenzyValue() const { return frenzyValue; }
    /// Adds `change`, never going below 0; reaching the boundary sets off a frenzy.
    void ChangeFrenzyValue(int change);
    void SetFrenzyMeter();

private:
    void OnCreate() override { MakeCurrent(this); }
    void OnStart() override;

    LUM_TYPE(FrenzyMeter)
};

/// The "+2" that rises from a slot hit inside the combo window.
class BoppinComboDisplayScript : public Behaviour {
public:
    /// Seconds between the two waves of stars.
    static constexpr float SecondWaveDelay = 0.5f;

    Ref<Animator> starsAnimation1;
    Ref<Animator> starsAnimation2;
    Ref<Text> scoreText;

    /// Its animation calls it at the end.
    void KillMe();
    void StartSecondStarWave();

private:
    void OnStart() override;

    LUM_TYPE(BoppinComboDisplayScript)
};

}
