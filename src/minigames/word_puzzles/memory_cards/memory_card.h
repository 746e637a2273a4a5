#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Image;
class Particles;
class Sprite;
}

namespace WordPuzzles {

using namespace Lumtree;

struct Point {
    int X = 0;
    int Y = 0;
};

/// One card of the memory game. It turns in two halves: one side to its edge, then the other out.
class MemoryCard : public Behaviour {
public:
    void Initialize(Point point, Ref<Sprite> front, float rotationSpeed, int group);
    void FlipUp() { StartFlip(true); }
    void FlipDown() { StartFlip(false); }
    void PlayFoundParticle();

    int GetGridX() const { return m_GridX; }
    int GetGridY() const { return m_GridY; }
    int GetGroup() const { return m_Group; }
    /// Face up, or turning up.
    bool IsFlipped() const { return m_IsFlipped; }
    bool IsFlipping() const { return m_IsFlipping; }
    Ref<Button> GetButton() const { return m_Button; }

private:
    void OnFrame() override;
    void StartFlip(bool faceUp);
    /// Turns a side by this frame's step; true if it was there already.
    bool Turn(Image& side, float& angle, float target) const;

    static constexpr float EdgeOn = 90;

    Ref<Button> m_Button;
    Ref<Image> m_CardBack;
    Ref<Image> m_CardFront;
    Ref<Image> m_CardImage;
    Ref<Template> m_FoundParticleTemplate;

    Ref<Particles> m_FoundParticle;
    int m_GridX = 0;
    int m_GridY = 0;
    int m_Group = 0;
    bool m_IsFlipped = false;
    bool m_IsFlipping = false;
    /// Degrees a second.
    float m_RotationSpeed = 0;
    float m_BackAngle = 0;
    float m_FrontAngle = EdgeOn;

    LUM_TYPE(MemoryCard)
};

}
