#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"

#include <functional>
#include <span>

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

/// What the screen shows around a toast in a frame: the interface, and where the names over the
/// world that the player sees stand, with the room that they keep, which a toast keeps off as well,
/// whatever is drawn between them and it.
struct ToastSurroundings {
    std::vector<ShownGraphic> interface;
    std::vector<Rect> names;

    static ToastSurroundings Survey();
    /// Where the world's names stand that an interface leaves in sight, which the world tells at
    /// start-up; with no world there are none.
    static inline std::function<std::vector<Rect>(std::span<const ShownGraphic>)> FindNames;
};

/// A place that a toast may take: its anchor and pivot, and its distance in from there.
struct ToastPlace {
    Vector2 anchor;
    Vector2 position;
};

/// The places at the screen's edge, where a screen's play and reading least often are, in the order
/// a toast tries them: the top middle, the bottom middle, then the corners.
extern const std::span<const ToastPlace> EdgePlaces;
/// Those of a notice (`Engine::Notice`), which keeps clear of what the screens must keep in sight
/// as a toast does: its own at the foot first.
extern const std::span<const ToastPlace> NoticePlaces;

/// Whether nothing that another screen must keep in sight, nor a name in the world, stands where
/// the toast's `box` is, and nothing drawn over the toast's canvas hides it there.
bool IsFreeForToast(const Ref<RectTransform>& box, const ToastSurroundings& around);

/// Puts the toast's `box` in the first of `places` that is free; false, and it is left where it
/// was, when none is.
bool MoveToastToFreePlace(const Ref<RectTransform>& box, const ToastSurroundings& around,
                          std::span<const ToastPlace> places = EdgePlaces);

}
