#pragma once

#include "engine/engine.h"

namespace Engine {
class Canvas;
struct ShownGraphic;
}

namespace Ui {

/// Marks a screen that comes over the others for a few seconds, as a trophy's banner, on its root
/// canvas. It takes a place where it lies over nothing that another screen must keep in sight
/// (`IsMustSee`), and what it still lies over is covered by it, never hidden on purpose, so that
/// the layout check sees it. The names and icons over the world do not fade under it.
class Toast : public Component {
public:
    /// Whether a canvas stands on a toast's screen.
    static bool IsOn(const Canvas& canvas);

    LUM_TYPE(Toast)
};

/// Marks a part of a screen that a toast must keep clear of though it is neither words nor a
/// control, as the picture of a counter or the face of a clock on a game's HUD: all the pictures
/// on and under it.
class MustSee : public Component {
    LUM_TYPE(MustSee)
};

/// Whether a graphic that a screen shows is one that a toast over it would hide from the player:
/// words, even those still fading in; what takes the taps there, as a button or a panel, unless it
/// spreads over most of the screen, as a backdrop does; or a picture that its screen marks
/// `MustSee`. What is faint is not there to be seen.
bool IsMustSee(const ShownGraphic& shown);

}
