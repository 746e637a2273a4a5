#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/host/story/story_event_resolver.h"

namespace Dudu {
class TutorialArrow;
class TutorialMessage;
class TutorialUIArrow;
}

namespace Brinkwell {

/// A screen arrow made from `arrow` in `parent`, at `position` from its anchor and turned by
/// `rotation`.
Ref<Dudu::TutorialUIArrow> PlaceTutorialUIArrow(const Ref<Template>& arrow, Ref<SceneObject> parent,
                                                Vector2 position, Quaternion rotation);
/// A bubble with `label` made from `message` in `parent`, at `position` from its anchor.
Ref<Dudu::TutorialMessage> PlaceTutorialMessage(const Ref<Template>& message,
                                                Ref<SceneObject> parent, std::string label,
                                                Vector2 position);

/// The brand's story resolvers: the conditions that say which difficulty is still to finish, the
/// tutorial's bubbles and arrows that a story puts on the screen or in the world, and their
/// clean-up once the story has gone.
class BrinkwellStoryEventResolver : public Decisions::Story::StoryEventResolver {
public:
    /// The story's own events, numbered as every brand's chapters number them. The handlers are
    /// the brand's own: playing and pausing do not show the story's canvas, nor does resuming
    /// hide it.
    using enum Dudu::BrandStoryEventResolver::StoryEventId;
    enum ConditionId {
        GOLD_LEVELS_PROMPT = 1,
        SILVER_LEVELS_PROMPT = 2,
        BRONZE_LEVELS_PROMPT = 3,
        ALL_LEVELS_COMPLETED = 4,
    };
    /// The side that Morvik 101 speaks from, as a story's alignment event names it.
    enum CharacterSpeakAlignmentId { ALL_LEFT = 0, ALL_RIGHT = 1, ALL_CENTER = 2 };

    Ref<Template> TutorialMessageTemplate;
    Ref<Template> TutorialArrowTemplate;
    Ref<Template> TutorialUIArrowTemplate;

    /// The conditions, as (condition, value) pairs, for which difficulties are finished: the first
    /// one still to finish is prompted; none once all three are.
    static std::vector<std::pair<int, int>> Conditions(bool easy, bool medium, bool hard);
    /// Tells the story those conditions.
    void AddLevelConditions(bool easy, bool medium, bool hard);

    /// Morvik 101 speaks from the side that the event's id names; another id changes nothing.
    void SetCharacterAlignment(const Decisions::Story::StoryNodeEventData& eventData);

    /// The story takes the game's interaction while it plays, and gives it back when it stops or
    /// is completed; completed, it is unlocked and its canvas hidden.
    void StoryPlay(const Decisions::Story::StoryNodeEventData& eventData);
    void StoryStop(const Decisions::Story::StoryNodeEventData& eventData);
    void StoryCompleted(const Decisions::Story::StoryNodeEventData& eventData);
    void PauseGame(const Decisions::Story::StoryNodeEventData& eventData);
    void ResumeGame(const Decisions::Story::StoryNodeEventData& eventData);

    /// A bubble with `label` on the HUD's message layer, at `position` from its anchor.
    Ref<Dudu::TutorialMessage> ShowTutorialUIMessage(std::string label, Vector2 position);
    Ref<Dudu::TutorialUIArrow> ShowTutorialUIArrow(Vector2 position, Quaternion rotation);
    Ref<Dudu::TutorialUIArrow> ShowTutorialUIArrow(Ref<SceneObject> parent, Vector2 position,
                                                   Quaternion rotation);
    /// A pointer in the world, placed in `parent`'s space.
    Ref<Dudu::TutorialArrow> ShowTutorialArrow(Ref<SceneObject> parent, Vector3 position,
                                               Quaternion rotation);

protected:
    /// The game's manager; none once the game has gone.
    virtual Ref<Dudu::BrandMiniGameBaseManager> GetGame() const = 0;
    virtual void SetGameInteractionEnabled(bool value) = 0;
    /// Shows the story's canvas again and plays on from where it held.
    void GoOn();
    /// Where the bubbles and screen arrows go; none while the game has no HUD.
    virtual Ref<SceneObject> GetMessagesTransform() const = 0;
    /// The canvas that holds the game's HUD, which the clean-up searches; none once it has gone.
    virtual Ref<SceneObject> GetCanvas() const = 0;
    void OnDestroy() override;

    LUM_TYPE(BrinkwellStoryEventResolver)
};

/// The resolver of a game whose `Manager` has `Instance`, `SetInteractionEnabled` and a `hud`
/// with `messagesTransform`: the tutorial's pieces go on the HUD's own canvas, not on the one of
/// the menus.
template <class Manager>
class BrinkwellHudStoryEventResolver : public BrinkwellStoryEventResolver {
protected:
    Ref<Dudu::BrandMiniGameBaseManager> GetGame() const override { return Manager::Instance(); }
    void SetGameInteractionEnabled(bool value) override {
        Manager::Instance()->SetInteractionEnabled(value);
    }
    Ref<SceneObject> GetMessagesTransform() const override {
        const Ref<Manager> manager = Manager::Instance();
        return manager && manager->hud ? manager->hud->messagesTransform : Ref<SceneObject>();
    }
    Ref<SceneObject> GetCanvas() const override {
        const Ref<Manager> manager = Manager::Instance();
        return manager && manager->hud ? manager->hud->GetObject() : Ref<SceneObject>();
    }

    /// The HUD goes clear, and comes back, at once.
    void HideHud(const Decisions::Story::StoryNodeEventData&) { SetHudAlpha(0); }
    void ShowHud(const Decisions::Story::StoryNodeEventData&) { SetHudAlpha(1); }

public:
    /// The HUD's events, which the maze and the fire rescue number after the story's own.
    enum BrandEventId { HIDE_HUD = 6, SHOW_HUD = 7 };

protected:
    /// Adds the story's own events, the first six, each going to `self`'s own handler of its
    /// name; a game that numbers the rest otherwise adds only these.
    template <class Self>
    static void AddStoryEvents(Self* self) {
        self->eventItems.insert({{CHARACTER_SPEAK_ALIGNMENTS, {self, &Self::SetCharacterAlignment}},
                                 {STORY_PLAY, {self, &Self::StoryPlay}},
                                 {STORY_STOP, {self, &Self::StoryStop}},
                                 {STORY_COMPLETED, {self, &Self::StoryCompleted}},
                                 {PAUSE_GAME, {self, &Self::PauseGame}},
                                 {RESUME_GAME, {self, &Self::ResumeGame}}});
    }
    /// Adds every one of those events, the HUD's too.
    template <class Self>
    static void AddBrandEvents(Self* self) {
        AddStoryEvents(self);
        self->eventItems.insert(
            {{HIDE_HUD, {self, &Self::HideHud}}, {SHOW_HUD, {self, &Self::ShowHud}}});
    }

private:
    void SetHudAlpha(float alpha) {
        if (const Ref<Manager> manager = Manager::Instance())
            manager->hud->canvasGroup->SetAlpha(alpha);
    }
};

}
