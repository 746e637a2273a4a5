#include "ui/screens/toast.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Ui::Toast, Engine::Component)
LUM_DESCRIBE(Ui::MustSee, Engine::Component)

namespace Ui {

namespace {

/// Fainter than this, a picture or a control is not there to be seen.
constexpr float Faint = 0.3f;

bool IsLarge(const Rect& rect) {
    const Vector2 half = Screen::GetSize() / 2;
    return rect.width >= half.x && rect.height >= half.y;
}

}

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

}
