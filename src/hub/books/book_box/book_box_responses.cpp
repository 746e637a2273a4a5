// The answers to the book box that set it going. Content names these classes; no code does.

#include "hub/books/book_box/book_box_controller.h"
#include "world/dialogue/npc_dialogue.h"

namespace Hub {

namespace {

// Null when the island has no box; each callback below tests for that, so the response then does
// nothing beyond the warning.
Ref<BookBoxController> Box() {
    const Ref<BookBoxController> box = BookBoxController::Instance();
    if (!box)
        Log::Warning("[BookBox] There is no book box on this island");
    return box;
}

}

// Starts the intro and not the hunt itself: Hiding begins when the intro's time is up.
class TriggerBookBoxControllerBeginGameEvent : public World::NPCDialogueResponseEvent {
    void Callback(Ref<World::NPCDialogue>) override {
        if (const auto box = Box())
            box->StartGame();
    }

    LUM_TYPE(TriggerBookBoxControllerBeginGameEvent)
};

// Also enters PostGame, so the result dialogue opens again about 2 seconds later; a win is not
// paid twice.
class TriggerBookBoxControllerSetGradeEvent : public World::NPCDialogueResponseEvent {
    void Callback(Ref<World::NPCDialogue>) override {
        if (const auto box = Box())
            box->SetGrade(m_Grade);
    }

    BookBoxController::BookBoxGrade m_Grade = BookBoxController::BookBoxGrade::ForthGrade;

    LUM_TYPE(TriggerBookBoxControllerSetGradeEvent)
};

// Shows the books of the grade last set, so a grade response has to run before it; until then
// ForthGrade applies.
class TriggerBookBoxControllerShowBookUIEvent : public World::NPCDialogueResponseEvent {
    void Callback(Ref<World::NPCDialogue>) override {
        if (const auto box = Box())
            box->ShowBookBoxUI();
    }

    LUM_TYPE(TriggerBookBoxControllerShowBookUIEvent)
};

// Enters the state directly, past the setup in StartGame and the cleanup in EndGame. The default,
// Idling, sends a chatting box back to roaming.
class TriggerBookBoxControllerStateChangeEvent : public World::NPCDialogueResponseEvent {
    void Callback(Ref<World::NPCDialogue>) override {
        if (const auto box = Box())
            box->SetState(m_State);
    }

    BookBoxController::BookBoxState m_State = BookBoxController::BookBoxState::Idling;

    LUM_TYPE(TriggerBookBoxControllerStateChangeEvent)
};

// Fires the event that shows the screen; the rewards were queued earlier by GiveHunterRewards.
class TriggerBookBoxShowRewardScreenEvent : public World::NPCDialogueResponseEvent {
    void Callback(Ref<World::NPCDialogue>) override {
        if (const auto box = Box())
            box->ShowRewardScreen();
    }

    LUM_TYPE(TriggerBookBoxShowRewardScreenEvent)
};

}

LUM_DESCRIBE(Hub::TriggerBookBoxControllerBeginGameEvent, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(Hub::TriggerBookBoxControllerSetGradeEvent, World::NPCDialogueResponseEvent,
             Fields(m_Grade))
LUM_DESCRIBE(Hub::TriggerBookBoxControllerShowBookUIEvent, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(Hub::TriggerBookBoxControllerStateChangeEvent, World::NPCDialogueResponseEvent,
             Fields(m_State))
LUM_DESCRIBE(Hub::TriggerBookBoxShowRewardScreenEvent, World::NPCDialogueResponseEvent)
