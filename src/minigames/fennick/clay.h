#pragma once

#include "minigames/fennick/local_player.h"

namespace Engine {
class Camera;
class LineRenderer;
class Particles;
class SortingGroup;
}

namespace Dudu {
class AudioPlayer;
}
namespace Dudu::Paths {
class BezierSpline;
}

namespace Fennick {

class BlockDrawingInteractionArea;
class PlayerCursor;

/// One stroke of clay: a smooth curve through the points drawn, a fill and a border along it, and
/// a solid outline for the balls to roll on.
class ClayPath : public Behaviour {
public:
    /// The clay charged: the straight gaps between the points, never the curve's length.
    float totalLength = 0;
    /// In the path's own space, in drawing order.
    std::vector<Vector3> points;
    Ref<SortingGroup> sortingGroup;
    Ref<LineRenderer> fillLineRenderer;
    Ref<LineRenderer> borderLineRenderer;
    Ref<PolygonCollider2D> polygonCollider;
    Ref<Dudu::Paths::BezierSpline> pathBezierSpline;
    float borderZOffset = 0.05f;

    void SetPoints(Vector3 pointA, Vector3 pointB);
    void AddPoint(Vector3 point);
    /// Rebuilds the curve, both lines and the collider from the points.
    void Simplify(float tolerance = 0);
    std::vector<Vector3> WorldPoints() const;
    int SortingOrder() const;
    void SetSortingOrder(int value);
    /// Where the erase effects of its removal go: the start, then steps of 1 to 2 units along
    /// the curve, the last exactly at its end. In world space.
    std::vector<Vector3> EraseEffectPoints() const;

protected:
    void OnCreate() override;

private:
    void InvalidateLineRenderer();
    void InvalidateCollider();

    LUM_TYPE(ClayPath)
};

/// The spot that follows the finger while drawing, spraying clay as it moves.
class PlayerDrawPoint : public Behaviour, public Dudu::IPauseable {
public:
    Vector3 target;
    float followSpeed = 30;
    float borderSpinSpeed = 10;
    Ref<SceneObject> borderTransform;
    Ref<Particles> drawParticleSystem;
    int particleEmitMin = 5;
    int particleEmitMax = 10;
    float emitPassedTime = 0;
    float emitWaitTime = 0.2f;
    float emitMinDistance = 0.1f;

    void SetPosition(Vector3 point);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void SetEmissionEnabled(bool value);
    bool IsEmissionEnabled() const { return m_IsEmitting; }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

private:
    bool m_IsEmitting = false;

    LUM_TYPE(PlayerDrawPoint)
};

/// The spot that follows the finger while erasing.
class PlayerErasePoint : public Behaviour, public Dudu::IPauseable {
public:
    Vector3 target;
    float followSpeed = 30;
    float borderSpinSpeed = 10;
    Ref<SceneObject> borderTransform;

    void SetPosition(Vector3 point);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(PlayerErasePoint)
};

/// The area of the tutorial where the first clay is to be drawn.
class ClayGuideArea : public Behaviour {
public:
    std::string id;
    Ref<BoxCollider2D> currentCollider;

    Bounds ColliderBounds() const;

    LUM_TYPE(ClayGuideArea)
};

/// What the drawer and the eraser share: the press they follow and where it may act.
class ClayToolBase : public Behaviour, public Dudu::IPauseable, public IPlayerClayModifyAction {
public:
    bool isPressing = false;
    bool isEnabled = true;
    /// -1: the mouse, or no finger.
    int fingerId = -1;
    float lastPlayedDrawAudioTime = -1000;
    std::vector<Ref<BlockDrawingInteractionArea>> blockDrawingAreas;
    std::vector<Ref<ISceneInteractable>> sceneInteractables;
    std::vector<Ref<SceneObject>> uiTransforms;
    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SuperColliderGameManager> gameManager;

    void SetInteractionEnabled(bool value) override { isEnabled = value; }
    void Startup() override {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// The tracked finger, or the mouse, in screen coordinates.
    Vector3 PressPosition() const;
    /// The press on the level's plane.
    Vector3 WorldPressPosition() const;
    bool IsOnSceneInteractable(Vector3 screenPosition) const;
    /// Off blocked areas, scene controls and the HUD's controls.
    bool IsDrawable(Vector3 screenPosition) const;
    /// The mouse is up and the tracked finger has lifted. A tracked finger that has gone while
    /// another stays down ends the press too.
    bool IsReleased() const;
    /// A finger touched down or the mouse button went down this frame; takes the finger.
    bool BeginPress();

protected:
    void OnCreate() override;

    LUM_TYPE(ClayToolBase)
};

/// Lays clay where the player draws, charged by the straight steps between points.
class ClayDrawer : public ClayToolBase {
public:
    Ref<Template> ClayPathTemplate;
    Ref<Template> DrawPointTemplate;
    Ref<ClayPath> currentPath;
    Ref<PlayerDrawPoint> cursorPoint;
    bool isDrawing = false;
    bool isDrawable = false;
    float drawMaxDistance = 0.1f;
    Vector3 startPosition;
    Vector3 lastDrawPosition;
    Ref<PlayerCursor> playerCursor;

    void SetCursorPointVisible(bool value) override;
    void Shutdown() override;
    /// Ends the press as a release does.
    void SetReleased();
    /// One frame of drawing with the press at `screenPosition`, for the frame step and tests.
    void Step(Vector3 screenPosition, bool pressBegan, bool released);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartPath(Vector3 point);
    void ExtendPath(Vector3 point);
    void ShowNoDrawCursor();
    void PlayDrawSound();

    LUM_TYPE(ClayDrawer)
};

/// Takes away one clay path per press: the one on top where the press first meets clay.
class ClayEraser : public ClayToolBase {
public:
    Ref<Template> ErasePointTemplate;
    Ref<PlayerErasePoint> cursorPoint;

    void SetCursorPointVisible(bool value) override;
    void Shutdown() override;
    void SetReleased();
    void Step(Vector3 screenPosition, bool pressBegan, bool released);

protected:
    void OnFrame() override;

private:
    void PlayEraseSound();

    LUM_TYPE(ClayEraser)
};

}
