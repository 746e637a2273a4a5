#pragma once

#include "minigames/framework/platformer/abilities.h"

namespace Engine {
class Animator;
}

namespace Dudu::Platformer {
class PlatformerCamera;
class PlatformerInput;
}

namespace ArcadeRunners::TreasureHunt {

using namespace Lumtree;

class PlayerHealth;
class Torch;

/// The player's walk, as the platform's, with the model's animator told how fast it goes.
class TreasureHorizontalMovement : public Dudu::Platformer::CharacterHorizontalMovement {
private:
    bool stop = false;

    LUM_TYPE(TreasureHorizontalMovement)
};

/// The player's jump and double jump; the model's animator hears of them until it is in the air.
class TreasureJump : public Dudu::Platformer::CharacterJump {
private:
    void UpdateAnimator() override;

    LUM_TYPE(TreasureJump)
};

/// The player's climb up ladders and trees, with the model's animator told how it climbs.
class TreasureLadder : public Dudu::Platformer::CharacterLadder {
private:
    void ProcessAbility() override;

    LUM_TYPE(TreasureLadder)
};

/// Turns the player's model with the input, and slows the walk while it jumps.
class Direction : public Behaviour {
public:
    static constexpr float JumpingSpeed = 2.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Dudu::Platformer::Character> me;
    Ref<SceneObject> r2d;
    Ref<Dudu::Platformer::PlatformerInput> meInput;
    Ref<Dudu::Platformer::CharacterHorizontalMovement> movement;
    Ref<PlayerHealth> health;
    Vector3 right{0, -100, 0};
    Vector3 left{0, 100, 0};
    Vector3 climb{0, 180, 0};
    Ref<Animator> animator;
    Ref<Torch> myTorch;
    float dir = 0;
    float previousDir = 0;
    float previousHeight = 0;
    float currentHeight = 0;
    float speedY = 0;

    LUM_TYPE(Direction)
};

/// The model's clip calls it once the model is up in the air.
class IntheAir : public Behaviour {
public:
    void InTheAir();

private:
    void OnStart() override;

    Ref<Animator> animator;

    LUM_TYPE(IntheAir)
};

/// Keeps the level's camera from sinking too low: the lower it is, the higher its offset.
class CamHeight : public Behaviour {
public:
    static constexpr float LowestY = 3.8f;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Dudu::Platformer::PlatformerCamera> controller;

    LUM_TYPE(CamHeight)
};

}
