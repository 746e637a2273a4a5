#pragma once

#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/vornash/base/vornash_base.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Animator;
}

namespace Dudu {
class PointerDragAnimation;
}

namespace Vornash::How2Make {

class How2MakeHelpMessage;
class Part;

/// Gives the character builder's story events their meaning: the game paused and resumed, names
/// and counts filled into the lines, the menu nudged, the machine's drop area lit, and the
/// tutorial's prompts, help and pointer.
class How2MakeStoryEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// After the story's own events.
    enum EventId {
        SCROLL_CHARACTER_SELECT_MENU = 6,
        HIGHLIGHT_MACHINE = 7,
        SET_CHARACTER_NAME_TO_DIALOGUE = 8,
        SET_REMAINING_PIECES_TO_DIALOGUE = 9,
        HIDE_BACKGROUND_BARS = 10,
        SHOW_BACKGROUND_BARS = 11,
        SHOW_DRAG_DROP_PROMPT = 12,
        SHOW_DRAG_HELP_MESSAGE = 13,
        SHOW_REVIEW_HELP_MESSAGE = 14,
    };
    /// `IS_TOUCH` is 1 where the screen takes touches, whose lines name no key.
    enum ConditionId { CHARACTER_CONTENT_OPTION = 1, IS_DEMO_LEVEL = 2, IS_TOUCH = 3 };

    Ref<Template> PointerDragAnimationTemplate;
    Ref<Template> DragPromptMessageTemplate;

    void Startup() override;

private:
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;
    void SetConditions();
    void SetCharacterAlignment(const EventData& eventData);
    void ScrollCharacterSelectMenu(const EventData&);
    void HighlightMachineDropArea(const EventData&);
    void SetCharacterNameToDialogue(const EventData&);
    void SetRemainingPartPiecesToDialogue(const EventData&);
    void HideBackgroundBars(const EventData&) { HideBackgroundFrame(BackgroundFramePart::Bars); }
    void ShowBackgroundBars(const EventData&) { ShowBackgroundFrame(BackgroundFramePart::Bars); }
    void ShowDragPromptMessage(const EventData&);
    void ShowDragHelpMessage(const EventData&);
    void ShowReviewCharacterHelpMessage(const EventData&);

    Ref<Dudu::PointerDragAnimation> CreateDragAnimation(std::string id, Ref<SceneObject> from,
                                                        Ref<SceneObject> to, float fromAngle,
                                                        float toAngle, Vector3 fromOffset,
                                                        Vector3 toOffset);

    std::vector<Ref<SceneObject>> m_Prompts;
    Ref<Dudu::PointerDragAnimation> m_Pointer;

    LUM_TYPE(How2MakeStoryEventResolver)
};

/// A bubble over a part of the tutorial that says to drag it, with a small pointer.
class DragPromptMessage : public Behaviour, public Dudu::IPauseable {
public:
    std::string id;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> pointerObject;

    void SetPointerVisible(bool value);
    void Pause() override;
    void Resume() override;

    LUM_TYPE(DragPromptMessage)
};

}
