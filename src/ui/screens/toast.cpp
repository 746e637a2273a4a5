#include "ui/screens/toast.h"

#include "engine/base/text.h"
#include "engine/platform/notice.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Ui::Toast, Engine::Component)
LUM_DESCRIBE(Ui::MustSee, Engine::Component)
LUM_START_UP(BeforeFirstScene, [] {
    Engine::Notice::Place = [](const Engine::Ref<Engine::RectTransform>& bar) {
        return Ui::MoveToastToFreePlace(bar, Ui::ToastSurroundings::Survey(), Ui::NoticePlaces);
    };
})

namespace Ui {

namespace {

/// Fainter than this, a picture or a control is not there to be seen.
constexpr float Faint = 0.3f;

/// At least this strong, a backdrop hides what lies behind it; a fainter veil only dims it, and
/// its words and buttons still show through for the player to see.
constexpr float Opaque = 0.9f;

constexpr float Inset = 10;
constexpr ToastPlace Edges[] = {
    {{0.5f, 1}, {0, -Inset}},   {{0.5f, 0}, {0, Inset}},  {{0, 1}, {Inset, -Inset}},
    {{1, 1}, {-Inset, -Inset}}, {{0, 0}, {Inset, Inset}}, {{1, 0}, {-Inset, Inset}},
};

bool IsLarge(const Rect& rect) {
    const Vector2 half = Screen::GetSize() / 2;
    return rect.width >= half.x && rect.height >= half.y;
}

float GetShownAlpha(const Graphic& graphic) {
    return CanvasGroup::GetEffectOn(graphic.GetObject()).alpha * graphic.GetAlpha();
}

/// Whether a picture or a box spreads over most of the screen and all of the toast's place, at
/// least at this strength: a backdrop or a veil.
bool IsVeil(const ShownGraphic& shown, const Rect& toast, float alpha) {
    constexpr float Slack = 1;
    const Vector2 lost = toast.Size() - shown.screenRect.Intersection(toast).Size();
    if (!IsLarge(shown.screenRect) || lost.x > Slack || lost.y > Slack)
        return false;
    const Ref<Image> image = shown.graphic.As<Image>();
    return image && !image->GetStyle().hollow && GetShownAlpha(*image) >= alpha;
}

/// Whether a graphic of another screen, drawn over the toast, would hide some of it.
bool Hides(const ShownGraphic& shown) {
    const Ref<Image> image = shown.graphic.As<Image>();
    return GetShownAlpha(*shown.graphic) >= Faint && !(image && image->GetStyle().hollow);
}

}

const std::span<const ToastPlace> EdgePlaces = Edges;

/// A notice, a line that tells what came of a tap, stands at the foot of the screen where it can,
/// and else where the screen has room for it: at the top, or beside what the screen shows in its
/// middle, on its right, where a screen's title least often is, level with the middle or above
/// it, or on its left; and else in a gap across the screen, below its middle, at it or above it.
constexpr ToastPlace NoticeSpots[] = {
    {{0.5f, 0}, {0, 28}},     {{0.5f, 1}, {0, -Inset}}, {{1, 0.5f}, {-Inset, 0}},
    {{1, 0.7f}, {-Inset, 0}}, {{0, 0.5f}, {Inset, 0}},  {{0.5f, 0.3f}, {0, 0}},
    {{0.5f, 0.5f}, {0, 0}},   {{0.5f, 0.7f}, {0, 0}},   {{1, 0.3f}, {-Inset, 0}},
    {{0, 0.3f}, {Inset, 0}},  {{0, 0.7f}, {Inset, 0}},
};
const std::span<const ToastPlace> NoticePlaces = NoticeSpots;

bool Toast::IsOn(const Canvas& canvas) {
    const Ref<Canvas> root = canvas.GetRootCanvas();
    return root && root->GetComponent<Toast>();
}

bool IsMustSee(const ShownGraphic& shown) {
    const Graphic& graphic = *shown.graphic;
    // Words still fading in are on their way to be read.
    if (const Ref<Text> text = shown.graphic.As<Text>())
        return shown.alpha > 0 && !Strings::IsBlank(text->GetPlainText());
    if (shown.alpha < Faint)
        return false;
    // A bare layer draws nothing to be seen, though it may take the taps for a control.
    const Ref<Image> image = shown.graphic.As<Image>();
    const bool bare = image && !image->GetSprite() && image->GetStyle().hollow;
    if (!bare && graphic.GetComponentInParent<MustSee>())
        return true;
    return graphic.TakesPointer() && CanvasGroup::GetEffectOn(graphic.GetObject()).takesPointer &&
           !IsLarge(shown.screenRect);
}

ToastSurroundings ToastSurroundings::Survey() {
    ToastSurroundings around{Canvas::GetShownInterface()};
    if (FindNames)
        around.names = FindNames(around.interface);
    return around;
}

bool IsFreeForToast(const Ref<RectTransform>& box, const ToastSurroundings& around) {
    const Rect toast = ScreenPoints::GetScreenRect(box);
    const Ref<Canvas> canvas = box->GetComponentInParent<Canvas>();
    const Ref<Canvas> own = canvas ? canvas->GetRootCanvas() : nullptr;
    // The names are those that the player sees, wherever they are drawn among the screens: a toast
    // over one covers it, whatever backdrop stands behind the toast.
    if (std::ranges::any_of(around.names,
                            [&toast](const Rect& name) { return name.Overlaps(toast); }))
        return false;
    bool free = true;
    for (const ShownGraphic& shown : around.interface) {
        const Ref<Canvas>& other = shown.canvas;
        if (other->GetRootCanvas() == own)
            continue;
        // Ranked only for what may lie over the toast.
        const auto inFront = [&] { return own && other->IsDrawnOver(*own); };
        // A veil drawn over the toast, as a dialog's or a flash is, would dim it wherever it
        // stood, even as it fades away. A backdrop behind it that hides what lies behind that
        // leaves nothing there to be covered; a popup's veil only dims the screen under it, whose
        // words and buttons are still seen.
        if (IsVeil(shown, toast, 0) && inFront())
            free = false;
        else if (IsVeil(shown, toast, Opaque))
            free = true;
        else if (const Rect both = toast.Intersection(shown.screenRect);
                 both.width > 0 && both.height > 0 &&
                 (IsMustSee(shown) || (inFront() && Hides(shown))))
            free = false;
    }
    return free;
}

bool MoveToastToFreePlace(const Ref<RectTransform>& box, const ToastSurroundings& around,
                          std::span<const ToastPlace> places) {
    const ToastPlace was{box->GetAnchorMin(), box->GetAnchoredPosition()};
    const auto put = [&box](const ToastPlace& place) {
        box->SetAnchors(place.anchor, place.anchor);
        box->SetPivot(place.anchor);
        box->SetAnchoredPosition(place.position);
    };
    for (const ToastPlace& place : places) {
        put(place);
        if (IsFreeForToast(box, around))
            return true;
    }
    put(was);
    return false;
}

}
