#pragma once

#include "world/tutorial/tutorial_flags.h"

/// Puts the tutorial's flags, which last the run, back as it found them when it goes, so that a
/// test that takes the player through the tour hands on to the next test in its process the flags
/// that it found.
class TutorialFlagsKept {
public:
    TutorialFlagsKept() = default;
    ~TutorialFlagsKept() {
        using World::TutorialFlags;
        TutorialFlags::JoinedFromEventPopup = m_JoinedFromEventPopup;
        TutorialFlags::TutorialActive = m_TutorialActive;
        TutorialFlags::PlayedTutorialMinigame = m_PlayedTutorialMinigame;
        TutorialFlags::ShowCompletedTutorialUI = m_ShowCompletedTutorialUI;
    }
    TutorialFlagsKept(const TutorialFlagsKept&) = delete;
    TutorialFlagsKept& operator=(const TutorialFlagsKept&) = delete;

private:
    const bool m_JoinedFromEventPopup = World::TutorialFlags::JoinedFromEventPopup;
    const bool m_TutorialActive = World::TutorialFlags::TutorialActive;
    const bool m_PlayedTutorialMinigame = World::TutorialFlags::PlayedTutorialMinigame;
    const bool m_ShowCompletedTutorialUI = World::TutorialFlags::ShowCompletedTutorialUI;
};
