#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/traps_and_stones/game_data.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Text;
}

namespace Dudu::Paths {
class SplineFollowPath;
}

namespace TrapsAndStones {

class MapLetterStone;

/// What a letter stone does now. A stone without a state notices nothing.
class MapLetterStoneState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    Ref<MapLetterStone> letterStone;

    LUM_TYPE(MapLetterStoneState)
};

/// Offered: a tap on it is reported.
class MapLetterStoneAvailableState : public MapLetterStoneState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;
    bool IsPressed() const;

    LUM_TYPE(MapLetterStoneAvailableState)
};

/// Spelled with: lit for the rest of the level.
class MapLetterStoneUsedState : public MapLetterStoneState {
public:
    void Startup() override;

    LUM_TYPE(MapLetterStoneUsedState)
};

/// Not offered.
class MapLetterStoneDisabledState : public MapLetterStoneState {
public:
    bool isAnimated = false;
    void Startup() override;

    LUM_TYPE(MapLetterStoneDisabledState)
};

/// Picked wrongly: it waits a moment and vanishes.
class MapLetterStoneBreakState : public MapLetterStoneState, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float waitTime = 0.5f;
    bool isCompleted = false;
    Action<> onComplete;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(MapLetterStoneBreakState)
};

/// Shows the stone again and, on its first frame, leaves it without a state.
class MapLetterStoneResetState : public MapLetterStoneState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(MapLetterStoneResetState)
};

/// One tappable stone of the map, with the stones that may follow it in its word.
class MapLetterStone : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onPressed;
    Color highlightedBackgroundColor;
    Color highlightedInnerColor;
    Color highlightedDetailColor;
    Color enabledBackgroundColor;
    Color enabledInnerColor;
    Color enabledDetailColor;
    Color defaultBackgroundColor;
    Color defaultInnerColor;
    Color defaultFontColor;
    Color defaultDetailColor;
    Color highlightFontColor;
    Color enabledFontColor;
    Ref<Sprite> defaultSpriteShape;
    Ref<Sprite> selectedSpriteShape;
    Ref<SpriteRenderer> backgroundSpriteShapeRenderer;
    Ref<SpriteRenderer> innerSpriteShapeRenderer;
    std::vector<Ref<SpriteRenderer>> detailSpriteRenderers;
    std::vector<Ref<MapLetterStone>> connectedLetters;
    Ref<Text> labelTextField;
    Ref<Collider2D> currentCollider;
    bool isInteractionEnabled = false;
    bool isAvailable = false;
    bool isUsed = false;

    void SetAvailableState();
    void SetUsedState();
    void SetDisabledState(bool isAnimated);
    void SetBreakState(Action<> onComplete = {});
    /// `onComplete` is not kept: the reset leaves the stone without a state on its first frame.
    void SetResetState(Action<> onComplete = {});
    void RemoveState() { m_State.Remove(); }
    Ref<MapLetterStoneState> GetCurrentState() const { return m_State.Get(); }
    bool IsAvailableState() const { return m_State.Is<MapLetterStoneAvailableState>(); }
    bool IsCurrentState(const MapLetterStoneState* state) const { return m_State.IsCurrent(state); }

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void SetRendersEnabled(bool value);
    void SetColliderEnabled(bool value);
    /// At once, stopping any cross-fade.
    void SetTintTo(Color backgroundColor, Color innerColor, Color fontColor, Color detailColor);
    /// The last one asked for wins; it sets out from the colours shown now.
    void TransitionTintTo(Color backgroundColor, Color innerColor, Color fontColor,
                          Color detailColor, float duration);
    /// The first character of the label.
    std::string CurrentText() const;
    Vector3 Position() const { return GetObject()->GetPosition(); }
    /// Whether a point on the screen lies on this stone, seen by the main camera.
    bool HitsScreenPoint(Vector2 screenPoint) const;
    /// Called by the available state.
    void ReportPress();

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void WriteColors(Color background, Color inner, Color font, Color detail);
    Color DetailColor() const;

    Dudu::StateSlot<MapLetterStoneState> m_State;
    Color m_DetailColor;

    friend class MapLetterStoneUsedState;

    LUM_TYPE(MapLetterStone)
};

/// The stones of one word, and those that may be picked first.
class MapWordArea : public Behaviour {
public:
    std::string word = "cheese";
    VavavARevozsClueType clueType = VavavARevozsClueType::NONE;
    std::vector<VavavARevozsClueMessageData> clueMessages;
    int index = 0;
    std::vector<Ref<MapLetterStone>> startLetters;
    Ref<SceneObject> startZoneTransform;
    Ref<SceneObject> endZoneTransform;

    /// On the area and its active descendants, in search order.
    std::vector<Ref<MapLetterStone>> AllLetters() const;
    void SetInteractionEnabled(bool value);
    /// Without animation.
    void DisableStoneLetters();
    bool IsFirst() const { return index == 0; }
    Vector3 CenterPosition() const;

    LUM_TYPE(MapWordArea)
};

/// The lower half of a level: the word areas side by side, scrolled to the current one.
class Map : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> contentTransform;
    std::vector<Ref<MapWordArea>> wordAreas;
    /// Only x is used: where a scroll's target comes to rest.
    Vector3 positionOffset;

    void MoveTo(Vector3 target, float speedFactor, Action<> onComplete = {});
    /// Rebuilds `wordAreas` from the areas below, in order, and numbers them.
    void RefreshContents();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(Map)
};

/// The decoration that the HUD lays behind its menus.
class VavavARevozsMapBackground : public Behaviour {
public:
    Ref<Dudu::Paths::SplineFollowPath> followPath;

    LUM_TYPE(VavavARevozsMapBackground)
};

}
