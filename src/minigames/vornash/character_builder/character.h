#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
}

namespace Vornash::How2Make {

class HintPart;
class Part;
class TargetPart;

/// A character in the machine: its full look with every outline, the guide shown while it is made,
/// the drop area, the hints of where parts go, and the parts added to it.
class Character : public Behaviour, public Dudu::IPauseable {
public:
    How2MakeCharacterType characterType = How2MakeCharacterType::NONE;
    /// Holds the outlines that placed parts are judged against.
    Ref<SceneObject> previewObject;
    /// The outline with the parts that the player does not place.
    Ref<SceneObject> guideObject;
    Ref<SceneObject> partsObject;
    /// The drop area, shown with the guide; its colliders are tagged "Character".
    Ref<SceneObject> hitAreaObject;
    Ref<SceneObject> hintsObject;
    Ref<Animator> currentAnimator;
    /// In the order added.
    std::vector<Ref<Part>> addedParts;

    /// Every sprite of its shown children.
    void SetVisible(bool value);
    void PlayShow();
    void SetHintsVisible(bool value);
    void SetHintVisible(std::string_view id, bool value);
    /// The full look, without the outlines of the parts given.
    void SetIsPreview(const std::vector<std::string>& partsUsed);
    /// The guide and the drop area, without the outlines of the parts given.
    void SetIsGuide(const std::vector<std::string>& partsUsed);
    void AddPart(Ref<Part> part);
    void SetPartsVisible(bool value);
    std::vector<Ref<Part>> CurrentParts() const;
    std::vector<Ref<Part>> AvailableParts() const;
    std::vector<Ref<TargetPart>> TargetParts() const;
    bool HasTargetPart(std::string_view id) const;
    /// Throws when the character has no outline of that id.
    Ref<SceneObject> GetTargetPartTransform(std::string_view id) const;
    std::vector<Ref<HintPart>> HintParts() const;
    void OnAnimEventSetToForegroundLayer();
    void OnAnimEventSetToDefaultLayer();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(Character)
};

/// Squashes and stretches its object on two slow waves.
class CharacterBounce : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<float> scalePositions = {0, 0};
    /// Radians a second.
    std::vector<float> scaleSpeeds = {5, 8};
    float scaleXMin = 0.9f;
    float scaleXMax = 1.1f;
    float scaleYMin = 0.9f;
    float scaleYMax = 1.1f;
    /// 0 stills it, 1 bounces fully.
    float scaleFactor = 1;
    float speedFactor = 1;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(CharacterBounce)
};

/// The drop area's outline tool: the outline drawn as its polygon collider becomes the points of
/// the edge collider beside it. Both are a layout's, kept off, so that the drop area's box alone
/// takes the parts; a developer's run can draw the edge to compare it with the box.
class CharacterHitArea : public Behaviour {
public:
    /// Throws when its object lacks either collider.
    void TrensferColliderPoints();
    /// Draws the edge over every frame, in a developer's run only.
    void SetEdgeShown(bool value) { m_IsEdgeShown = value; }
    bool IsEdgeShown() const { return m_IsEdgeShown; }

private:
    void OnLateFrame() override;

    bool m_IsEdgeShown = false;

    LUM_TYPE(CharacterHitArea)
};

class How2MakeMachineInfoMessage;

/// The window beside the machine at the end that shows the real character to compare.
class CharacterPreviewWindow : public Behaviour, public Dudu::IPauseable {
public:
    Ref<How2MakeMachineInfoMessage> infoMessage;
    Ref<SceneObject> characterContainerTransform;

    /// The character in its full look. Throws when there is no such character.
    void SetContent(How2MakeCharacterType type);
    void MoveTo(Vector3 targetPosition, Vector3 targetScale, float duration,
                Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

    LUM_TYPE(CharacterPreviewWindow)
};

}
