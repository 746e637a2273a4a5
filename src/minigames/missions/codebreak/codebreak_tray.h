#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/ease.h"
#include "minigames/missions/codebreak/codebreak_data.h"

namespace Engine {
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}

namespace Dudu::Codebreak {

class CodeEntrySlot;
class CodeInputSlot;

/// A letter of the tray, which the player drags onto the code. Near an open slot it snaps to it;
/// let go there, it fills every slot of its letter or breaks a tile and flies home.
class CodeInputLabel : public Behaviour, public DragHandler {
public:
    /// A drag has begun.
    Event<> onSelected;
    Ref<Template> DestroySlotAnimationTemplate;
    Ref<Text> labelText;
    Ref<Image> darkenBackgroundImage;
    Ref<Image> highlightImage;
    /// How fast it eases, a second: toward the pointer, toward a slot, and home.
    float dragEaseSpeed = 30;
    float magneticEaseSpeed = 30;
    float resetEaseSpeed = 15;
    /// In canvas units.
    float magnetDistance = 50;
    /// From the pointer, in canvas units; z is depth.
    Vector3 dragOffset;
    bool isInteractable = true;
    bool isDragging = false;

    std::string GetLabelText() const;
    void SetLabelText(std::string text);
    void SetLabelColor(Color color);
    /// Fills the letter's slots and leaves the tray.
    void SetPlaced();
    /// The nearest open slot of the code to a place in the world, if any is open.
    Ref<CodeEntrySlot> FindClosestSlot(Vector3 position, float* closestDistance = nullptr) const;
    void Parent();
    void UnParent();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool PrepareDrag(const PointerEvent& pointer) override { return isInteractable; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void FollowDrag();

    Vector3 m_TargetPosition;
    Ref<SceneObject> m_Origin;
    Ref<SceneObject> m_Slot;
    Ref<CodeEntrySlot> m_SelectedSlot;
    float m_CanvasScaleRatio = 1;
    bool m_IsSnapping = false;

    LUM_TYPE(CodeInputLabel)
};

/// A place in the tray's row, holding one letter.
class CodeInputSlot : public Behaviour {
public:
    Ref<Template> InputLabelTemplate;
    Ref<SceneObject> containerTransform;

    void SetLabel(const std::string& value);
    Ref<CodeInputLabel> CurrentLabel() const;
    bool HasLabel() const { return bool(CurrentLabel()); }
    /// Only while it holds its letter.
    std::string LabelText() const;

private:
    LUM_TYPE(CodeInputSlot)
};

/// The row of letters below the code: the phrase's letters still to place and a few decoys. It
/// scrolls sideways when they do not fit, and has a cover that opens when play starts.
class CodeInputMenu : public Behaviour, public PressHandler {
public:
    Event<> onCorrectAnswerEntered;
    Event<> onWrongAnswerEntered;
    Ref<Template> SlotTemplate;
    Ref<RectTransform> containerTransform;
    Ref<RectTransform> coverTransform;
    Ref<ScrollView> scrollRect;
    float startOffset = 0;
    float endOffset = 0;
    float labelSize = 120;
    float labelPadding = 20;
    bool isDragging = false;
    bool isScrollable = false;
    bool hasScrolled = false;
    std::vector<Ref<CodeInputSlot>> slots;

    void Startup();
    void SetLabels(const std::vector<std::string>& labels);
    void RemoveSlot(Ref<CodeInputSlot> slot);
    void Invalidate();
    void PlayOpenCover(float startDelay);
    void PlayCloseCover(float startDelay);
    void SetCoverVisible(bool isVisible);
    void SlideIn(Action<> onComplete);
    void SlideOut();
    void PlaySuggestScroll();
    void StopSuggestScroll();
    void SetInteractionEnabled(bool isEnabled);

    bool CanScroll() const;
    bool HasContents() const;
    bool HasSlots() const { return !slots.empty(); }
    std::vector<Ref<CodeInputSlot>> AvailableSlots() const;
    int AvailableCount() const { return int(AvailableSlots().size()); }
    std::vector<std::string> AvailableSlotLabels() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    Routine OnRoutineWaitScroll();
    float CentredX() const;
    void MoveTo(Ref<RectTransform> rect, Vector2 to, const MotionTiming& timing,
                Action<> onComplete = {});

    RoutineHandle m_WaitScrollRoutine;
    Vector2 m_OriginAnchorPosition;
    Vector2 m_ContainerAnchorOrigin;
    bool m_NeedsLayout = false;
    bool m_WaitsToSuggest = false;

    LUM_TYPE(CodeInputMenu)
};

/// A code drawn as a coloured symbol.
class CodebreakSymbolIcon : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Image> glowImage;

    void SetMainColor(Color color);
    void SetGlowColor(Color color);

private:
    void OnCreate() override;

    LUM_TYPE(CodebreakSymbolIcon)
};

}
