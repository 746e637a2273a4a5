#pragma once

#include "engine/engine.h"

namespace Dudu {

class AcceptMessage;
class MenuPanel;

/// Marks a game's first screen, the one with nothing to go back to: Escape there asks whether to
/// leave. A title screen is one without the mark. `onLeave`, when wired, leaves in the game's own
/// way; otherwise the game quits, as its pause screen's Quit does.
class FirstScreen : public Behaviour {
public:
    Event<> onLeave;

    LUM_TYPE(FirstScreen)
};

/// Escape, which a phone's back key also arrives as, inside a minigame: the hub's rule for its own
/// windows carried on to the game's canvases, by the same tag. Once a press, unless a story waits
/// on the player, and in this order: it presses the back, close or declining button of the screen
/// in front (on the pause screen, its resume button carries the tag); on a first screen with none,
/// it asks whether to leave; in play, it presses the pause button. A press while a menu of the
/// game is still opening, which the menu does not answer itself then, is kept for the menu and
/// answered as soon as it has opened, so that a child who presses at once is not ignored; it is
/// dropped if the menu closes first, or if something comes in front of it. A press while a menu
/// closes is spent.
namespace BackKey {

constexpr std::string_view PauseButtonTag = "PauseButton";

/// Whether a story is being told whose line or choice waits on the player, or that stands in
/// front of the game with its line held there for a moment. A story that holds its lines back
/// while the player plays does not count.
bool IsStoryHoldingInput();

/// P, the keyboard's pause key in the games that have one: pressed in this frame, and not while a
/// story waits on the player or stands in front, which would leave its line over the pause.
bool WasPauseKeyPressed();

/// For a menu that answers Escape itself: whether this frame's press, or one kept for it while it
/// opened, is its own to answer, which spends it. The menu must be in front, and may be still
/// opening, as its keys are taken then; a story that holds input spends the press without an
/// answer.
bool Claim(const MenuPanel& menu);
/// The same for a window of a game's own that is not one of the framework's menus.
bool Claim(const SceneObject& window);

/// Late in a frame of a running game in which the key is free: takes it and answers it.
void Answer();

/// The question that Escape puts on a first screen: the running game's own accept message, in its
/// colours, where its brand manager gives one, and the framework's otherwise, on a canvas of its
/// own over the screen in front, whose `onClose` takes that canvas away. Without `leave`, the
/// game quits, as its pause screen's Quit does; cancelling only closes it.
Ref<AcceptMessage> AskToLeave(Action<> leave = {});

}

}
