#pragma once

#include "engine/render/sorting.h"
#include "engine/ui/graphics/graphic.h"

#include <memory>

namespace Engine {

class Camera;
class CanvasPainter;
class KeptContents;

enum class CanvasMode {
    /// Over everything. Its world positions are screen pixels.
    Overlay,
    /// Across a camera's view, at some distance from it; without a camera, an overlay.
    Camera,
    /// Wherever its object stands.
    World,
};

/// How a canvas that covers the screen scales what was laid out for its reference size.
enum class CanvasScaling {
    /// All of the reference size shows, and the canvas grows on the side that has room.
    Fit,
    Cover,
    Width,
    Height,
    /// One unit is one pixel.
    None,
};

/// A graphic under a point of the screen.
struct GraphicHit {
    Ref<Graphic> graphic;
    /// The canvas that gives it its sorting order.
    Ref<Canvas> canvas;
    /// None on an overlay.
    Ref<Camera> camera;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// From the camera; 0 on an overlay.
    float distance = 0;
    Vector3 worldPoint;
};

/// A graphic that a player can see, and the part of the screen that it takes.
struct ShownGraphic {
    Ref<Graphic> graphic;
    Rect screenRect;
    /// The canvas that gives it its sorting order.
    Ref<Canvas> canvas;
    /// How strongly it shows: its groups', its own and its tint's alpha together.
    float alpha = 1;
};

/// Draws the graphics on and below its object, parents first. Disabled, it hides them all and
/// they stay active. A canvas inside another follows the outermost one's mode, camera and scale.
class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    /// The graphics that take the pointer at a point of the screen, front first.
    static std::vector<GraphicHit> HitTest(Vector2 screenPoint);
    /// All that are neither transparent nor masked away nor off the screen, back first.
    static std::vector<ShownGraphic> GetShownGraphics();
    /// As those, of the interface alone: what the canvases over the screen show, overlays and those
    /// across a camera's view, and nothing that stands in the world.
    static std::vector<ShownGraphic> GetShownInterface();
    /// Fits every canvas to its screen and settles all layouts, as the frame loop does.
    static void UpdateAll();

    /// The interface as `GetShownInterface` lists it, kept with what the list was made from, so
    /// that whether it still stands so is told for a fraction of the cost of listing it again.
    class ShownInterface {
    public:
        ShownInterface();
        ~ShownInterface();
        ShownInterface(const ShownInterface&) = delete;
        ShownInterface& operator=(const ShownInterface&) = delete;

        /// Lists it afresh.
        const std::vector<ShownGraphic>& Survey();
        /// Whether a list made now would come out as the last: nothing of the interface moved,
        /// changed, faded, came or went since, and the screen and the cameras that it stands
        /// across stand as they stood. Settles the layouts, as a list does.
        bool IsCurrent() const;

    private:
        struct Seen;

        std::vector<ShownGraphic> m_Shown;
        std::unique_ptr<Seen> m_Seen;
    };

    /// While one is held, the screen stands still, as for a survey of one moment: the first hit
    /// test or list of shown graphics settles the layouts and gathers every canvas's contents, and
    /// the others reuse them. No game code may run and nothing may change meanwhile.
    class StillScreen {
    public:
        StillScreen();
        ~StillScreen();
        StillScreen(const StillScreen&) = delete;
        StillScreen& operator=(const StillScreen&) = delete;
    };
    /// Adds a canvas that leaves the object's pose and size as they are.
    static Ref<Canvas> AddInWorld(Ref<SceneObject> object);

    Ref<Canvas> GetRootCanvas() const;
    bool IsRootCanvas() const { return GetRootCanvas() == this; }

    CanvasMode GetMode() const { return GetRootCanvas()->m_Mode; }
    void SetMode(CanvasMode mode) { SetAndFit(m_Mode, mode); }
    /// The camera that was set. The pointer reaches a world canvas through it.
    Ref<Camera> GetCamera() const { return GetRootCanvas()->m_Camera; }
    void SetCamera(Ref<Camera> camera) { SetAndFit(m_Camera, camera); }
    /// The camera that maps it to the screen: none for an overlay, and by default the main one for
    /// a world canvas.
    Ref<Camera> GetViewCamera() const;
    bool IsOverlay() const;
    float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { SetAndFit(m_PlaneDistance, distance); }

    /// Pixels for one unit; 1 in the world.
    float GetScaleFactor() const;
    Vector2 GetReferenceSize() const { return m_ReferenceSize; }
    void SetReferenceSize(Vector2 size) { SetAndFit(m_ReferenceSize, size); }
    void SetScaling(CanvasScaling scaling) { SetAndFit(m_Scaling, scaling); }

    /// Higher is in front. An inner canvas has an order of its own only if it overrides sorting,
    /// and is then free of the masks above it. One that stands over another has that one's.
    int GetSortingOrder() const { return GetPlacingCanvas()->m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    SortingLayer GetSortingLayer() const { return GetPlacingCanvas()->m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    /// A world canvas that draws over all that stands in the world before it, as what a player
    /// says over its head, where others are hidden by what stands nearer the camera.
    bool DrawsOverTheWorld() const { return GetRootCanvas()->m_DrawsOverTheWorld; }
    void SetDrawsOverTheWorld(bool draws) { m_DrawsOverTheWorld = draws; }
    bool OverridesSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Sorts where the canvas that `under` sorts with does, just in front of it and of what stood
    /// over it before, and behind everything else in front of it, whichever of them was made first:
    /// as a list that opens over its own window. It leaves its own order while `under` lasts, or
    /// until this is set again, to none. Throws where `under` stands over this one.
    void SetStandsOver(Ref<Canvas> under);
    /// Whether it is drawn after the other, over it; never when the two are sorted as one.
    bool IsDrawnOver(const Canvas& other) const;
    /// The one whose place in the order its sorting canvas takes: that canvas, or the one that it
    /// stands over, as that one is placed.
    Ref<Canvas> GetPlacingCanvas() const;

    /// Off, the pointer passes through everything on it.
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes);

private:
    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void OnDestroy() override;
    void OnFieldsChanged() override;

    template <class T>
    void SetAndFit(T& field, const T& value) {
        field = value;
        Fit();
    }
    Ref<Canvas> GetOuterCanvas() const;
    Ref<Canvas> GetSortingCanvas() const;
    /// Whether it stands over `under`, or over one that does.
    bool StandsOn(const Canvas& under) const;
    Vector2 GetPixelSize() const;
    void Fit();

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 10;
    Vector2 m_ReferenceSize = {1280, 720};
    CanvasScaling m_Scaling = CanvasScaling::Fit;
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_DrawsOverTheWorld = false;
    bool m_TakesPointer = true;
    /// A sorting canvas that this one stands just in front of.
    Ref<Canvas> m_StandsOver;

    std::unique_ptr<CanvasPainter> m_Painter;
    std::unique_ptr<KeptContents> m_Kept;

    friend class CanvasStack;

    LUM_TYPE(Canvas)
};

/// Fades, disables or lets the pointer through everything on and below its object. Groups inside
/// groups add up.
class CanvasGroup final : public Behaviour {
public:
    ~CanvasGroup() override;

    /// What the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool isInteractable = true;
        bool takesPointer = true;
    };
    static Effect GetEffectOn(Ref<SceneObject> object);
    Effect Apply(const Effect& outer) const;

    /// At 0 nothing is drawn, but the pointer still stops here.
    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes) { m_TakesPointer = takes; }
    void SetIgnoresOuterGroups(bool ignores) { m_IgnoresOuterGroups = ignores; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_TakesPointer = true;
    bool m_IgnoresOuterGroups = false;

    LUM_TYPE(CanvasGroup)
};

}
