#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/geometry.h"
#include "engine/object/event.h"

#include <functional>
#include <string>

namespace Engine {

namespace Gpu {
class Image;
}

/// The look of the immediate-mode GUI. Sizes are pixels.
struct GuiSkin {
    float fontSize = 16;
    Color text = Color::FromRgb(0xFFF8E7);
    Color panel = Color::FromRgb(0x33305A, 0.94f);
    Color control = Color::FromRgb(0x6C63D9);
    /// Left and top; for callers that place labels and boxes themselves.
    Vector2 labelMargin{4, 4};
    Vector2 boxMargin{4, 4};
};

/// The immediate-mode GUI, for developer tools and last-resort dialogs. Call it only from a
/// listener of `OnPass`. Rectangles are pixels from the TOP left of the screen, or of the window
/// that is being filled. Calls without a rectangle are laid out one below the other.
namespace Gui {

enum class Lettering { Normal, Bold, Italic, BoldItalic };

using Content = std::function<void()>;

/// Raised once a frame, whether or not the frame is drawn.
extern Event<> OnPass;

/// These two hold until the pass ends.
void SetSkin(const GuiSkin& skin);
void SetEnabled(bool enabled);
const GuiSkin& GetSkin();

/// Returns where the window is now, which the caller keeps for the next pass.
Rect Window(int id, const Rect& rect, std::string_view title, const Content& content);
/// The same, but at least as tall as its content.
Rect LayoutWindow(int id, const Rect& rect, std::string_view title, const Content& content);
/// Lets the player drag the window that is being filled by any spot that is not a control.
void DragWindow();

void Row(const Content& content);
/// Takes the room that is left, and keeps its scroll offset in `position`.
void ScrollArea(Vector2& position, const Content& content);

/// A `height` of 0 is the natural one.
void Label(std::string_view text, float height = 0);
bool Button(std::string_view text, float height = 0);
void TextField(std::string& text);
void PasswordField(std::string& text);
void TextArea(std::string& text);

void Label(const Rect& rect, std::string_view text, Lettering lettering = Lettering::Normal);
bool Button(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view text = {});
/// As large as fits, keeping its shape. The image must last until the frame is drawn.
void Picture(const Rect& rect, const Gpu::Image& image);

float MeasureLabelHeight(std::string_view text, float width);
float MeasureButtonHeight(std::string_view text);

}

}
