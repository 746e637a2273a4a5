/*
 * Maps a story's numbered events to handlers that switch the game's input or pause and show or
 * hide the story's canvas. `AddStoryEvents` fills the table, and the handlers then act through
 * `storyManager` and the two setters that the game supplies.
 */
#include "minigames/framework/brand/brand_story_resolver.h"

#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Dudu::BrandStoryEventResolver, Decisions::Story::StoryEventResolver)

namespace Dudu {

void BrandStoryEventResolver::AddStoryEvents(Handler setCharacterAlignment) {
    using Self = BrandStoryEventResolver;
    // An entry already under one of these ids is replaced, so a game that wants its own handler
    // for one must set it after this call.
    eventItems.insert_or_assign(CHARACTER_SPEAK_ALIGNMENTS, std::move(setCharacterAlignment));
    eventItems.insert_or_assign(STORY_PLAY, Handler{this, &Self::StoryPlay});
    eventItems.insert_or_assign(STORY_STOP, Handler{this, &Self::StoryStop});
    eventItems.insert_or_assign(STORY_COMPLETED, Handler{this, &Self::StoryCompleted});
    eventItems.insert_or_assign(PAUSE_GAME, Handler{this, &Self::PauseGame});
    eventItems.insert_or_assign(RESUME_GAME, Handler{this, &Self::ResumeGame});
}

void BrandStoryEventResolver::SetSpeakingSide(const EventData& eventData,
                                              std::initializer_list<int> speakers) {
    // This check must come first: the choice below treats whatever is not `ALL_LEFT` as right, so
    // an id of 2 would seat everyone there.
    if (eventData.id != ALL_LEFT && eventData.id != ALL_RIGHT)
        return;
    const auto side = eventData.id == ALL_LEFT ? Decisions::Story::StoryCharacterSpeakSide::LEFT
                                               : Decisions::Story::StoryCharacterSpeakSide::RIGHT;
    for (const int speaker : speakers)
        storyManager->SetCharacterSpeakingSide(speaker, false, side);
}

void BrandStoryEventResolver::StoryPlay(const EventData&) {
    SetGameInteractionEnabled(false);
    storyManager->SetCanvasVisible(true);
}

void BrandStoryEventResolver::StoryStop(const EventData&) {
    // The canvas stays as it is here; completing the story is what hides it.
    SetGameInteractionEnabled(true);
}

void BrandStoryEventResolver::StoryCompleted(const EventData&) {
    // One lock comes off, never going below none: a wait that the story still counts holds it
    // until that wait ends.
    storyManager->SetIsLocked(false);
    storyManager->SetCanvasVisible(false);
    SetGameInteractionEnabled(true);
}

void BrandStoryEventResolver::PauseGame(const EventData&) {
    // Pausing leaves the input switch alone, so it does not undo what `StoryPlay` or `StoryStop`
    // set.
    SetGamePaused(true);
    storyManager->SetCanvasVisible(true);
}

void BrandStoryEventResolver::ResumeGame(const EventData&) {
    SetGamePaused(false);
    storyManager->SetCanvasVisible(false);
}

}
