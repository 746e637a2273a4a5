#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Image;
class Sprite;
}

namespace WordPuzzles::Tagging {

using namespace Lumtree;

/// The characters of the game. Each game splits them into the target and the others.
class ElementPool : public Behaviour, public Dudu::SceneCurrent<ElementPool> {
public:
    /// A target and someone else to pop up, and no more than the saved mask has bits for.
    static constexpr int FewestTargets = 2;
    static constexpr int MostTargets = 31;

    struct Target {
        /// What pops up, what shows after a right tap, and after a wrong one.
        Ref<Sprite> TargetSprite;
        Ref<Sprite> HappySprite;
        Ref<Sprite> SadSprite;
        std::string TargetName;
        /// How the character shows in the start dialog.
        Ref<Template> DialogTargetTemplate;

        LUM_RECORD(Target)
    };

    std::vector<Target> targets;
    std::vector<Ref<Sprite>> otherSprites;
    std::vector<Ref<Sprite>> otherHappySprites;
    std::vector<Ref<Sprite>> otherSadSprites;
    Target target;

    /// Draws the target by chance.
    void SelectTargetSprite();
    /// Takes the target that the game master holds, and everyone else as the others.
    void UserSelectedTargetSprite();

    Ref<Sprite> TargetSprite() const { return target.TargetSprite; }
    Ref<Sprite> HappySprite() const { return target.HappySprite; }
    Ref<Sprite> SadSprite() const { return target.SadSprite; }
    const std::string& TargetName() const { return target.TargetName; }
    Ref<Template> DialogTarget() const { return target.DialogTargetTemplate; }
    const std::vector<Ref<Sprite>>& OtherSprites() const { return otherSprites; }
    const std::vector<Ref<Sprite>>& OtherHappySprites() const { return otherHappySprites; }
    const std::vector<Ref<Sprite>>& OtherSadSprites() const { return otherSadSprites; }
    int TargetLength() const { return int(targets.size()); }

private:
    void OnCreate() override;

    LUM_TYPE(ElementPool)
};

enum class RotationDirection { CW, CCW };

/// A place on the ring that keeps popping up a character for a moment: the target, or one of the
/// others. A tap on the target scores; a tap on anyone else costs a point of the frenzy meter.
class BuddieBase : public Behaviour, public PressHandler {
public:
    Ref<Image> buddieImage;
    Ref<Image> flash;
    Ref<Sprite> targetSprite;
    Ref<Sprite> happyTargetSprite;
    Ref<Sprite> sadTargetSprite;
    std::vector<Ref<Sprite>> otherSprites;
    std::vector<Ref<Sprite>> happySprites;
    std::vector<Ref<Sprite>> sadSprites;
    Ref<RectTransform> canvas;
    Ref<RectTransform> me;
    /// Degrees.
    float startRotation = 0;
    /// Degrees a second.
    float rotationSpeed = 0;
    Vector2 center;
    bool move = false;
    Vector3 rotationDirection{0, 0, -1};
    float maxRadius = 0;
    float minRadius = 0;
    bool changeRadius = false;
    float newRadius = 0;
    float changeRadiusSpeed = 0;
    RoutineHandle radius;
    RoutineHandle revealBuddie;
    /// Seconds.
    float timer = 0;
    float timeToNextSprite = 0;
    bool target = false;
    bool empty = true;
    bool frenzy = false;
    bool clicked = false;
    bool scaling = false;
    int buddieID = 0;

    void OnPointerDown(const PointerEvent& pointer) override;

    void Stop();
    void Place(float radius, float angle);
    void NoSprite();
    void PlaceSprite();
    bool HasSprite();
    float NextTime() const;
    float NewSprite() const;
    void Rotate(RotationDirection direction, float speed);
    /// Starts the pulse in and out at `speed`.
    void Chaos(float speed);
    /// Turns frenzy mode on or off: while on, every pop-up is the target.
    void Frenzy(bool on);

protected:
    void OnDisable() override { Stop(); }
    void OnFrame() override;
    void OnLateFrame() override;

    /// Takes the pictures of this game from the roster.
    void TakeSprites();
    /// Lays out the slot and its picture for the game master's sizes.
    void LayOut();
    /// The first wait of a game: longer for a slot that last showed the target.
    void DrawFirstWait();
    virtual Routine NewRadius();
    Routine PulseRoutine(bool reportsCentre);
    Routine ShowBuddie();
    Routine HideBuddie();

    LUM_TYPE(BuddieBase)
};

/// A slot of the ring.
class Buddie : public BuddieBase {
public:
    void Init(Ref<RectTransform> playArea, int buddieId, int numBuddies);

private:
    void OnStart() override;

    LUM_TYPE(Buddie)
};

/// A slot that joins late on an orbit of its own, outside the ring and its frenzy.
class SpecialBuddie : public BuddieBase {
public:
    void Init(Ref<RectTransform> playArea, int buddieId, int numBuddies, float rotatiospeed,
              RotationDirection direction, float pulseSpeed);
    void Inactivate();

private:
    void OnStart() override;
    Routine NewRadius() override;

    LUM_TYPE(SpecialBuddie)
};

}
