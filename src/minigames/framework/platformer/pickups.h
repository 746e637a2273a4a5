#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {
class CanvasGroup;
class SpriteRenderer;
class Text;
}

namespace Dudu::Platformer {

using namespace Lumtree;

class Character;

/// A platform game's screen during play: the points, a splash that a pickup may show over the
/// game, and the pause screen, which follow the points keeper.
class PlatformerHud : public ComponentSingleton<PlatformerHud> {
public:
    void SetPoints(int points);
    /// Keeps the points shown as they stand from now on, whatever the keeper counts: a run that
    /// has ended shows what it scored behind its result while the keeper starts again.
    void HoldPoints() { m_PointsHeld = true; }
    void SetSplash(bool shown);
    void SetPauseScreen(bool shown);
    /// "level" shows the pause screen and "options" the options, unless the other one shows;
    /// "" is the pause screen.
    void SetPanel(std::string name, bool shown);

private:
    void OnStart() override;

    Ref<Text> m_PointsText;
    Ref<SceneObject> m_Splash;
    Ref<SceneObject> m_PauseScreen;
    Ref<SceneObject> m_OptionsScreen;
    bool m_PointsHeld = false;

    LUM_TYPE(PlatformerHud)
};

/// The points that a pickup gave, rising from where it was taken and fading, then gone.
class FloatingScore : public Behaviour {
public:
    /// A new one of the look's template at `at`, which reads "+points".
    static Ref<FloatingScore> Show(const Ref<Template>& look, Vector3 at, int points);

private:
    void OnStart() override;
    Routine RiseAndFade();

    Ref<Text> m_Text;
    Ref<CanvasGroup> m_Group;
    /// World units over its life.
    float m_Rise = 1;
    float m_Duration = 0.8f;

    LUM_TYPE(FloatingScore)
};

/// Something that a player's character takes by touching it: it does its part, shows its effect
/// and goes.
class Pickup : public Behaviour, public TriggerListener2D {
protected:
    virtual void Pick(const Ref<Character>& picker) = 0;
    /// Whether the player may take it now; a game's pickup may ask more of the player.
    virtual bool CanPick(const Ref<Character>& picker) const { return true; }
    /// The points that it gave float up from it, where it has a look for them.
    void ShowFloatingScore(int points) const;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void TryPick(const Ref<Collider2D>& other);

    Ref<Template> m_Effect;
    Ref<Template> m_FloatingScore;

    LUM_TYPE(Pickup)
};

/// Adds to the run's points.
class PointsPickup : public Pickup {
    void Pick(const Ref<Character>& picker) override;

    int m_PointsToAdd = 1;

    LUM_TYPE(PointsPickup)
};

/// Gives back some health, up to its maximum.
class HealthPickup : public Pickup {
protected:
    void Pick(const Ref<Character>& picker) override;

    int m_HealthToGive = 10;

private:
    LUM_TYPE(HealthPickup)
};

/// Slows the game's time for a while, for any platformer character that touches it, with the
/// HUD's splash over the game; then it goes.
class TimeModifier : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    Routine ChangeTime();

    Ref<Template> Effect;
    float TimeSpeed = 0.5f;
    /// Real seconds at the slowed pace; a pause stops them too.
    float Duration = 1;
    /// The game seconds that the slowed pace lasts, prepared at the touch.
    float _changeTimeWFS = 0;

    LUM_TYPE(TimeModifier)
};

}
