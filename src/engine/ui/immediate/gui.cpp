/*
 * Builds the immediate-mode GUI on Dear ImGui. `GuiPass::Run` resets the shared `pass` and raises
 * `Gui::OnPass`, whose listeners call the functions of `Gui`; the first call that needs the
 * library opens its frame through `EnsureBegun`. Laid-out controls pass through `Control`, which
 * gives them an identity, a place in the row and an entry in `pass.items`. After the pass, `Draw`
 * paints the result, and `GetItems`, `Covers` and `IsTyping` answer from `pass` until the next
 * run.
 */
#include "engine/ui/immediate/gui.h"

#include "engine/input/input.h"
#include "engine/render/gpu/image.h"
#include "engine/render/rendering.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/immediate/gui_backend.h"
#include "engine/ui/immediate/gui_pass.h"

#include <imgui.h>
#include <imgui_stdlib.h>

LUM_FRAME_STEP(Layout, &Engine::GuiPass::Run)
LUM_AT_LOAD(Engine::Rendering::AddOverlay(Engine::GuiPass::OverlayOrder, &Engine::GuiPass::Draw))

namespace Engine {

namespace {

using Item = GuiPass::Item;

constexpr float Rounding = 6;
// Sideways shift for each pixel of height: the top of a glyph 10 pixels tall moves 2 pixels.
constexpr float ItalicSlant = 0.2f;
constexpr int TextAreaLines = 3;
// The caller hands in each window's place in every pass, so the library must neither change nor
// remember it.
constexpr ImGuiWindowFlags FixedWindow = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings;

// `Run` replaces all of it at the start of a pass, which is how the skin and the enabled state
// fall back to their defaults.
struct PassState {
    bool running = false;
    /// The library's frame begins with the first call of a pass, so an idle pass costs nothing.
    bool begun = false;
    // Filled in when a pass ends, so it reads false while one is running.
    bool typing = false;
    GuiSkin skin;
    bool enabled = true;
    // Identities follow the order of calls. A control that appears or goes shifts the identities
    // of those after it in the same window.
    int nextId = 0;
    /// How many controls the open row has; none outside a row.
    std::optional<int> inRow;
    // How far the window being filled moves in this pass; `FillWindow` clears it before the
    // content and adds it afterwards.
    Vector2 dragged;
    std::vector<Item> items;
};

PassState pass;

/// Closes what the library opened, or puts back what the pass changed, also when the content
/// throws.
template <class Close>
struct Closer {
    // Several in one scope run in reverse order, so what was opened last is closed first.
    Close close;
    ~Closer() { close(); }
};

ImVec4 ToLibrary(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Runs when the library's frame begins and again when the skin changes within it. The hover colour
// lies a quarter of the way to white: a channel of 0.4 becomes 0.55.
void ApplySkin() {
    const GuiSkin& skin = pass.skin;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = Rounding;
    style.WindowBorderSize = 0;
    style.FramePadding = {8, 5};
    const Color lit = Color::Lerp(skin.control, Color::White, 0.25f);
    const Color sunken = Color::Lerp(skin.panel, Color::Black, 0.5f);
    const std::pair<ImGuiCol, Color> colors[] = {{ImGuiCol_Text, skin.text},
                                                 {ImGuiCol_WindowBg, skin.panel},
                                                 {ImGuiCol_TitleBg, skin.control},
                                                 {ImGuiCol_TitleBgActive, skin.control},
                                                 {ImGuiCol_Button, skin.control},
                                                 {ImGuiCol_ButtonHovered, lit},
                                                 {ImGuiCol_ButtonActive, sunken},
                                                 {ImGuiCol_FrameBg, sunken},
                                                 {ImGuiCol_TextSelectedBg, skin.control}};
    for (const auto& [use, color] : colors)
        style.Colors[use] = ToLibrary(color);
    // The fonts are loaded at `FontPixels`, so a skin of that size has scale 1.
    ImGui::GetIO().FontGlobalScale = skin.fontSize / GuiBackend::FontPixels;
    // Pushing a font makes the library take up the new scale.
    ImGui::PushFont(GuiBackend::GetFont(false));
    ImGui::PopFont();
}

/// Calls outside any window go to an unseen one that fills the screen.
void EnsureBegun() {
    if (!pass.running)
        throw std::logic_error("The immediate-mode GUI is only for listeners of Gui::OnPass");
    // The flag is set on the first call, so later calls in the pass return here.
    if (std::exchange(pass.begun, true))
        return;
    GuiBackend::BeginFrame();
    ApplySkin();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // `GuiPass::Run` closes this window. Its flags keep it behind the others when it is clicked.
    ImGui::Begin("##screen", nullptr,
                 FixedWindow | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
}

// The library counts y down from the top, while items use the pointer's space, which counts up
// from the bottom. On a screen 600 high, a control from 10 to 40 gets y = 560 and height 30.
void Note(Item::Kind kind, std::string_view text, ImVec2 min, ImVec2 max) {
    const float screenHeight = ImGui::GetIO().DisplaySize.y;
    const Rect rect(min.x, screenHeight - max.y, max.x - min.x, max.y - min.y);
    pass.items.push_back({kind, std::string(text), rect, pass.enabled});
}

// Knows just the controls noted so far in this pass, so `DragWindow` must come after the controls
// that it should spare.
bool IsOnControl(Vector2 point) {
    return std::ranges::any_of(pass.items, [point](const Item& item) {
        return (item.kind == Item::Kind::Button || item.kind == Item::Kind::Field) &&
               item.rect.Contains(point);
    });
}

/// Lays out one control, which `draw` makes under an identity of its own.
void Control(Item::Kind kind, std::string_view text, const Gui::Content& draw) {
    EnsureBegun();
    // The first control of a row finds 0 and starts the line; each later one continues it.
    if (pass.inRow && (*pass.inRow)++ > 0)
        ImGui::SameLine();
    // Two buttons with the same text still differ, because each has its own number around it.
    ImGui::PushID(pass.nextId++);
    ImGui::BeginDisabled(!pass.enabled);
    const Closer closer{[] {
        ImGui::EndDisabled();
        ImGui::PopID();
    }};
    // Copied before drawing, since a text field passes a view of the very string that `draw` may
    // edit.
    const std::string shown(text);
    draw();
    // Controls that are scrolled or clipped out of sight are not noted, so they do not catch the
    // pointer. The rectangle is that of the last library item, so `draw` must end with the item it
    // stands for.
    if (ImGui::IsItemVisible())
        Note(kind, shown, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

bool SizedButton(std::string_view text, ImVec2 size) {
    bool clicked = false;
    Control(Item::Kind::Button, text, [&] {
        // The library takes the identity from `###` on, so a button keeps its state while its text
        // changes.
        const std::string label = fmt::format("{}###button", text);
        clicked = ImGui::Button(label.c_str(), size);
    });
    return clicked;
}

void OneLineField(std::string& text, std::string_view shown, ImGuiInputTextFlags flags) {
    Control(Item::Kind::Field, shown, [&] {
        // A tiny negative width reaches to the right edge.
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImGui::InputText("##field", &text, flags);
    });
}

// The result is in the library's screen space: in a window at (100, 50), a corner at (10, 20)
// becomes (110, 70). Outside any window the unseen one at (0, 0) counts.
std::pair<ImVec2, ImVec2> Corners(const Rect& rect) {
    EnsureBegun();
    const ImVec2 origin = ImGui::GetWindowPos();
    return {{origin.x + rect.x, origin.y + rect.y},
            {origin.x + rect.XMax(), origin.y + rect.YMax()}};
}

// Begins the frame first, because the size depends on the skin's font scale. A width of 0 or less
// does not wrap.
ImVec2 Measure(std::string_view text, float wrapWidth) {
    EnsureBegun();
    const std::string whole(text);
    return ImGui::CalcTextSize(whole.c_str(), nullptr, false, wrapWidth);
}

/// Returns the window's place, and the height that its content asks for.
std::pair<Rect, float> FillWindow(int id, Rect rect, std::string_view title,
                                  const Gui::Content& content) {
    EnsureBegun();
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    ImGui::Begin(fmt::format("{}###window{}", title, id).c_str(), nullptr, FixedWindow);
    // The library wants `End` for each `Begin`, whatever `Begin` returned.
    const Closer closer{ImGui::End};
    Note(Item::Kind::Panel, title, {rect.x, rect.y}, {rect.XMax(), rect.YMax()});

    // Identities restart in each window, so that one keeps its focus while another changes.
    const Closer restore{[outerId = std::exchange(pass.nextId, 0)] { pass.nextId = outerId; }};
    pass.dragged = {};
    content();
    const ImGuiStyle& style = ImGui::GetStyle();
    // The move shows in the returned place, not in the window already opened. The cursor stands
    // one spacing below the last item: at 108, with spacing 4 and padding 8, the content asks for
    // 112.
    return {Rect(rect.Min() + pass.dragged, rect.Size()),
            ImGui::GetCursorPosY() - style.ItemSpacing.y + style.WindowPadding.y};
}

}

namespace Gui {

Event<> OnPass;

void SetSkin(const GuiSkin& skin) {
    pass.skin = skin;
    // Before the frame begins, storing is enough, as `EnsureBegun` applies the skin. `begun` stays
    // set after a pass, hence the second test.
    if (pass.begun && pass.running)
        ApplySkin();
}

void SetEnabled(bool enabled) {
    pass.enabled = enabled;
}

const GuiSkin& GetSkin() {
    return pass.skin;
}

Rect Window(int id, const Rect& rect, std::string_view title, const Content& content) {
    return FillWindow(id, rect, title, content).first;
}

Rect LayoutWindow(int id, const Rect& rect, std::string_view title, const Content& content) {
    auto [place, contentHeight] = FillWindow(id, rect, title, content);
    // The caller passes the result back, so a window of 100 with content of 140 fits from the next
    // pass on. It does not shrink again by itself when the content does.
    place.height = std::max(place.height, contentHeight);
    return place;
}

void DragWindow() {
    EnsureBegun();
    const ImGuiIO& io = ImGui::GetIO();
    // Kept in the window's own storage, so it outlasts the pass and each window has its own.
    bool& held = *ImGui::GetStateStorage()->GetBoolRef(ImGui::GetID("##drag"));
    // The press alone decides whether a drag starts. Moving onto a control later does not stop it,
    // and a press that began elsewhere does not start it.
    if (ImGui::IsMouseClicked(0))
        held = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
               !IsOnControl(Input::GetMousePosition());
    else if (!ImGui::IsMouseDown(0))
        held = false;
    else if (held)
        pass.dragged = {io.MouseDelta.x, io.MouseDelta.y};
}

// Rows do not nest: the end of an inner row ends the outer one too.
void Row(const Content& content) {
    pass.inRow = 0;
    const Closer closer{[] { pass.inRow.reset(); }};
    content();
}

void ScrollArea(Vector2& position, const Content& content) {
    EnsureBegun();
    ImGui::BeginChild(fmt::format("scroll{}", pass.nextId++).c_str());
    const Closer closer{ImGui::EndChild};
    // The offset is written only when the caller changed it, or it would undo the player's
    // scrolling.
    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("##offset"));
    // `reported` is what the caller was last told. If it is 40 and the player scrolls to 60, a
    // caller that still passes 40 gets 60 back; one that passes 0 scrolls to the top. Just y is
    // compared, so x can be read but not set.
    if (position.y != reported)
        ImGui::SetScrollY(position.y);
    else
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    reported = position.y;
    content();
}

void Label(std::string_view text, float height) {
    Control(Item::Kind::Label, text, [&] {
        const float top = ImGui::GetCursorPosY();
        // Lowers the text to line up with that of buttons and fields in the row.
        if (pass.inRow)
            ImGui::AlignTextToFramePadding();
        // Passed as an argument, so percent signs in the text are shown as they are.
        ImGui::TextWrapped("%s", std::string(text).c_str());
        // Puts the next control where it would follow a label of exactly `height`.
        if (height > 0)
            ImGui::SetCursorPosY(top + height + ImGui::GetStyle().ItemSpacing.y);
    });
}

bool Button(std::string_view text, float height) {
    // In a row a button is as wide as its text needs; elsewhere it fills the line.
    return SizedButton(text, {pass.inRow ? 0 : -FLT_MIN, height});
}

void TextField(std::string& text) {
    OneLineField(text, text, 0);
}

void PasswordField(std::string& text) {
    // The noted text is one star for each byte, so the password does not reach `GetItems`.
    OneLineField(text, std::string(text.size(), '*'), ImGuiInputTextFlags_Password);
}

void TextArea(std::string& text) {
    Control(Item::Kind::Field, text, [&] {
        // The frame height holds the first line and the padding. With a font of 16 and padding of
        // 5 that is 26 + 2 * 16 = 58.
        const float height = ImGui::GetFrameHeight() + (TextAreaLines - 1) * ImGui::GetFontSize();
        ImGui::InputTextMultiline("##field", &text, {-FLT_MIN, height});
    });
}

void Label(const Rect& rect, std::string_view text, Lettering lettering) {
    const auto [min, max] = Corners(rect);
    const bool bold = lettering == Lettering::Bold || lettering == Lettering::BoldItalic;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Marks where this text starts in the shared list, so that the slant leaves earlier drawing
    // alone.
    const int firstVertex = list.VtxBuffer.Size;
    list.AddText(GuiBackend::GetFont(bold), ImGui::GetFontSize(), min,
                 ImGui::GetColorU32(ImGuiCol_Text), std::string(text).c_str(), nullptr, rect.width);
    if (lettering == Lettering::Italic || lettering == Lettering::BoldItalic) {
        // A glyph is four vertices, the upper two first.
        for (int index = firstVertex; index + 3 < list.VtxBuffer.Size; index += 4) {
            ImDrawVert* quad = &list.VtxBuffer[index];
            const float shift = (quad[2].pos.y - quad[0].pos.y) * ItalicSlant;
            quad[0].pos.x += shift;
            quad[1].pos.x += shift;
        }
    }
    // Notes the whole given rectangle, however little of it the text fills.
    Note(Item::Kind::Label, text, min, max);
}

bool Button(const Rect& rect, std::string_view text) {
    ImGui::SetCursorScreenPos(Corners(rect).first);
    return SizedButton(text, {rect.width, rect.height});
}

void Box(const Rect& rect, std::string_view text) {
    const auto [min, max] = Corners(rect);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Text that is too tall is cut off at the edge of the box.
    list.PushClipRect(min, max);
    const Closer closer{[&list] { list.PopClipRect(); }};
    list.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_WindowBg), Rounding);
    // Centres the text: in a box from 10 to 210, text 60 wide starts at 80, with 70 free on both
    // sides.
    const ImVec2 textCorner((min.x + max.x - Measure(text, rect.width).x) / 2,
                            min.y + pass.skin.boxMargin.y / 2);
    list.AddText(nullptr, 0, textCorner, ImGui::GetColorU32(ImGuiCol_Text),
                 std::string(text).c_str(), nullptr, rect.width);
    Note(Item::Kind::Panel, text, min, max);
}

void Picture(const Rect& rect, const Gpu::Image& image) {
    const Vector2 size(image.GetWidth(), image.GetHeight());
    // The tighter side sets the scale: an image of 200 by 100 in a square of 100 becomes 100 by
    // 50.
    const Vector2 fitted = size * std::min(rect.width / size.x, rect.height / size.y);
    const auto [min, max] = Corners({rect.Center() - fitted / 2, fitted});
    // The list keeps the bare pointer, which the backend turns back into a const image when it
    // paints.
    ImGui::GetWindowDrawList()->AddImage(const_cast<Gpu::Image*>(&image), min, max);
}

float MeasureLabelHeight(std::string_view text, float width) {
    return Measure(text, width).y;
}

float MeasureButtonHeight(std::string_view text) {
    const float textHeight = Measure(text, -1).y;
    return textHeight + 2 * ImGui::GetStyle().FramePadding.y;
}

}

namespace GuiPass {

void Run() {
    // Also clears `begun`, so a pass without GUI calls leaves `Draw` nothing to paint from the
    // frame before.
    pass = {.running = true};
    Gui::OnPass.RaiseGuarded();
    // From here on, GUI calls that need a frame throw.
    pass.running = false;
    if (!pass.begun)
        return;
    // Closes the unseen window that `EnsureBegun` opened.
    ImGui::End();
    pass.typing = ImGui::GetIO().WantTextInput;
    GuiBackend::EndFrame();
}

void Draw() {
    if (pass.begun)
        GuiBackend::Draw();
}

const std::vector<Item>& GetItems() {
    return pass.items;
}

// Takes a point in the space of `Input::GetMousePosition`. Labels let the pointer through.
bool Covers(Vector2 point) {
    return std::ranges::any_of(pass.items, [point](const Item& item) {
        return item.kind != Item::Kind::Label && item.rect.Contains(point);
    });
}

bool IsTyping() {
    return pass.typing;
}

}

}
