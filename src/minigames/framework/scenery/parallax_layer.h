#pragma once

// Endless background strips that scroll behind a side-on game at their own pace.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// One piece of a background strip. Its extent is its `size` from its object's x, where its
/// object stands at its left edge; or, with a `spriteRenderer`, that renderer's box in the world,
/// which is centred on its object.
class BackgroundParralaxElement : public Behaviour {
public:
    /// World units.
    Vector2 size;
    /// Markers for the designer; the strip does not read them.
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    /// Extra room on the left; measured by the renderer, on the right too.
    float paddding = 0;
    Ref<Renderer> spriteRenderer;
    /// The chance of being drawn, against the other pieces of a random strip.
    float weight = 1;
    /// Mirrored left to right half the time.
    bool randomFlipX = false;

    float Left() const;
    float Right() const;
    Vector2 Size() const;
    bool IsCentred() const { return bool(spriteRenderer); }

private:
    void OnCreate() override;

    LUM_TYPE(BackgroundParralaxElement)
};

/// A decoration inside a piece that keeps itself only by chance, so that repeats differ.
class BackgroundParralaxSceneItem : public Behaviour {
public:
    /// The chance, from 0 to 1, of being shown.
    float randomValue = 1;

private:
    void OnCreate() override;

    LUM_TYPE(BackgroundParralaxSceneItem)
};

/// A strip of pieces along x that follows a share of the camera's x, drifts on its own, and adds
/// and removes pieces at the edges of the view so that the view is always covered.
class BackgroundParralaxLayer : public Behaviour, public IPauseable {
public:
    enum class AlignType {
        NONE,
        /// y = `alignOffset`.y + the camera's y x `alignAnchor`.y.
        FOLLOW_CAMERA,
        /// At `alignAnchor`.y of the view's height at the layer's depth: 1 the bottom edge, 0.5
        /// the middle, 0 the top edge.
        SCREEN_ALIGN,
        /// As `SCREEN_ALIGN`, but never higher than it already stands.
        SCREEN_BOTTOM_LIMITED,
    };

    /// Templates whose roots have a `BackgroundParralaxElement`, in their cyclic order; each with
    /// a name of its own, for pieces are matched to them by name.
    std::vector<Ref<Template>> sourceTemplates;
    /// Left to right.
    std::vector<Ref<BackgroundParralaxElement>> elements;
    /// The share of the camera's x that the layer follows: 0 stands in the world, 1 moves with
    /// the camera.
    float scrollSpeed = 0;
    bool isRandomised = false;
    /// At `zDepth` behind the camera, however it moves.
    bool isDepthLocked = false;
    /// Left to whoever calls `Invalidate`.
    bool manualUpdate = false;
    /// A scroll speed of 0 or less leaves the layer's x where it was placed.
    bool keepsPlacedX = false;
    /// It goes on filling while the game is paused.
    bool runsWhilePaused = false;
    AlignType alignType = AlignType::NONE;
    Vector2 alignAnchor{1, 1};
    Vector2 alignOffset;
    /// The largest random shift of a new piece, either way.
    Vector2 randomOffset;
    float zDepth = 0;
    /// The drift so far, and per second.
    float movePosition = 0;
    float moveSpeed = 0;
    Ref<Camera> sceneCamera;
    std::vector<std::string> sourceTemplateNames;

    /// Places the layer for the camera, fills the view and drops what has left it.
    void Invalidate();
    /// Takes every piece away and lays the strip anew about the camera with its drift back at
    /// none, as though it had only now begun: for a game whose rounds each start afresh, since the
    /// pieces that the rounds before left behind decide when the next are drawn, and with them
    /// what the shared chance gives whatever draws after.
    void LayAfresh();

    bool HasElements() const { return !elements.empty(); }
    Ref<BackgroundParralaxElement> FirstElement() const;
    Ref<BackgroundParralaxElement> LastElement() const;
    /// The strip's ends; 0 without pieces.
    float Left() const;
    float Right() const;
    Ref<Template> PreviousTemplate() const;
    Ref<Template> NextTemplate() const;
    /// A template by the pieces' weights.
    Ref<Template> SelectRandomItem() const;

    void Pause() override { m_IsPaused = !runsWhilePaused; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Place(Vector3 camera);
    Ref<BackgroundParralaxElement> Create(Ref<Template> source);
    Ref<Template> Pick(bool isLeftward) const;
    void Shift(Ref<BackgroundParralaxElement> element, float x);
    void ReportStall();
    void FillLeft(float viewLeft);
    void FillRight(float viewRight);
    void Trim(float viewLeft, float viewRight);
    Vector3 ViewPoint(Vector2 viewport) const;
    int IndexOfName(const std::string& name) const;

    float m_TotalRandomWeight = 0;
    bool m_IsPaused = false;
    bool m_HasReportedStall = false;

    LUM_TYPE(BackgroundParralaxLayer)
};

}
