#pragma once

#include "minigames/framework/data/names.h"

namespace Decisions::Story {
class StoryManager;
}

/// The steps that a brand's managers take alike, whatever base they stand on: telling a story
/// scene, taking the story scenes away, and asking before the game is left.
namespace Dudu {

// A game that asks before it is left includes the prompt messages.
class AcceptMessage;

/// Tells `storyScene`'s story from `nodeName` on, for `owner`. `isPlayingStory`, when given,
/// holds while any story of the scene is still being told; `onComplete` runs once this one is
/// done and gone. Returns the story, for a game that waits for it to start.
Ref<Decisions::Story::StoryManager> PlayBrandStoryScene(ActionOwner owner,
                                                        const Ref<Template>& storyScene,
                                                        std::string nodeName, bool* isPlayingStory,
                                                        Action<> onComplete);

/// Takes away every story scene, hidden ones too; their completions do not run.
void ClearStoryScenes();

/// Asks whether to leave, `acceptText` on the accept button when one is given: yes is the
/// manager's `QuitGame`; no resumes the game through the manager's `Resume` once the question has
/// gone, under the options menu, which stays open. Any manager will do that has
/// `AcceptMessageTemplate` and `canvasTransform`.
template <class Manager>
Ref<AcceptMessage> AskToQuitGame(Manager* self, std::string_view acceptText = {}) {
    const auto question =
        Instantiate<AcceptMessage>(self->AcceptMessageTemplate, self->canvasTransform);
    question->SetLabelText(GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE);
    if (!acceptText.empty())
        question->SetAcceptButtonText(std::string(acceptText));
    question->onOk = {self, &Manager::QuitGame};
    question->onCancel = {self, [self, question] { question->onClose = {self, &Manager::Resume}; }};
    question->AnimateIn();
    return question;
}

}
