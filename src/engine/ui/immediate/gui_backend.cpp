/*
 * Ties Dear ImGui to the engine's input, clock and renderer. `BeginFrame` makes the library's
 * context on first use and feeds it, `EndFrame` completes the drawing lists, and `Draw` paints
 * them; they must come in this order, and `GetFont` needs the context too. The library counts y
 * from the top and the engine from the bottom, so the pointer, the scissor and the texture
 * coordinates are flipped on the way.
 */
#include "engine/ui/immediate/gui_backend.h"

#include "engine/input/input.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"

#include <imgui.h>

namespace Engine::GuiBackend {

namespace {

// The order matters: `GetFont` uses `bold` as the index, 0 for the first and 1 for the second.
constexpr const char* FontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
// The library does not accept a time step of 0 between frames.
constexpr float ShortestFrame = 1e-4f;

// Serves both the library's key map and the key states, so a key that is missing here goes
// unnoticed. The letters are for shortcuts such as copy and paste.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Z, Key::Z},
};

// Turns pixels into clip space: on a screen of 800 by 600, (0, 0) becomes (-1, 1) and (800, 600)
// becomes (1, -1). The colour is multiplied by its alpha here.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = vec2(uv.x, 1.0 - uv.y);
    v_Color = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(vec2(2.0, -2.0) * position.xy / screen + vec2(-1.0, 1.0), 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 result;
void main() {
    result = texture(picture, v_Uv) * v_Color;
})";

void CreateContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from writing a settings file.
    io.IniFilename = nullptr;
    for (const auto& [meaning, key] : EditingKeys)
        io.KeyMap[meaning] = static_cast<int>(key);
    // Each entry adds one font, if need be the built-in one, so the indices that `GetFont` relies
    // on hold without the files.
    for (const char* file : FontFiles) {
        if (std::filesystem::exists(file))
            io.Fonts->AddFontFromFileTTF(file, FontPixels);
        else
            io.Fonts->AddFontDefault();
    }
    // The first `NewFrame` needs a finished atlas, and it comes before the `Painter` asks for the
    // pixels.
    io.Fonts->Build();
}

void FeedInput(ImGuiIO& io) {
    const Vector2 pointer = Input::GetMousePosition();
    // Needs the display size of this frame, which `BeginFrame` sets first. At a height of 600, y =
    // 560 becomes 40.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    io.MouseDown[0] = Input::IsHeld(MouseButton::Primary);
    io.MouseWheel = Input::GetWheel().y;
    io.KeyShift = Input::IsShiftHeld();
    io.KeyCtrl = Input::IsControlHeld();
    // The second test catches a key that went down and up again within one frame.
    for (const auto& [meaning, key] : EditingKeys)
        io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key) || Input::WasPressed(key);
    for (const Keystroke& stroke : Input::GetKeystrokes())
        io.AddInputCharactersUTF8(stroke.text.c_str());
}

/// What drawing keeps on the device.
struct Painter {
    // Reads the font atlas from the library, so a context must exist. The pixels stay the
    // library's and are copied.
    Painter() {
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Picture atlas(width, height);
        std::copy_n(reinterpret_cast<const Color32*>(pixels), width * height,
                    atlas.GetPixels().begin());
        glyphs.Upload(atlas);
    }

    // Replaces the geometry of the list before, so a list must be painted before the next is
    // uploaded.
    void Upload(const ImDrawList& list) {
        Gpu::FlatMesh mesh;
        for (const ImDrawVert& vertex : list.VtxBuffer)
            mesh.vertices.push_back({{vertex.pos.x, vertex.pos.y, 0},
                                     {vertex.uv.x, vertex.uv.y},
                                     std::bit_cast<Color32>(vertex.col)});
        mesh.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
        geometry.Upload(mesh.vertices, mesh.indices);
    }

    void Paint(const ImDrawCmd& command, float screenHeight) {
        const ImVec4& clip = command.ClipRect;
        // The clip holds left, top, right and bottom. On a screen 600 high, top 10 and bottom 40
        // give a scissor at y = 560 with height 30.
        Gpu::SetState({.scissor = Gpu::PixelRect{int(clip.x), int(screenHeight - clip.w),
                                                 int(clip.z - clip.x), int(clip.w - clip.y)}});
        // The library's own fonts and shapes carry no texture here, so null stands for the glyph
        // atlas. Anything else is an image from `Gui::Picture`.
        const auto* image = static_cast<const Gpu::Image*>(command.TextureId);
        program.Set("picture", image ? *image : glyphs, 0);
        geometry.Draw(command.IdxOffset, command.ElemCount);
    }

    Gpu::Program program{VertexShader, FragmentShader};
    Gpu::Geometry geometry;
    Gpu::Image glyphs;
};

}

void BeginFrame() {
    if (!ImGui::GetCurrentContext())
        CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(Screen::GetWidth()), float(Screen::GetHeight())};
    io.DeltaTime = std::max(Time::UnscaledDelta(), ShortestFrame);
    FeedInput(io);
    ImGui::NewFrame();
}

void EndFrame() {
    ImGui::Render();
}

void Draw() {
    // Made at the first drawing, when the fonts are loaded, and kept for later frames.
    static Painter painter;
    // Valid from `EndFrame` until the next frame begins; `GuiPass::Draw` calls this just for a
    // pass that began one.
    const ImDrawData& data = *ImGui::GetDrawData();
    painter.program.Use();
    painter.program.Set("screen", Vector2(data.DisplaySize.x, data.DisplaySize.y));
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        painter.Upload(*list);
        for (const ImDrawCmd& command : list->CmdBuffer)
            painter.Paint(command, data.DisplaySize.y);
    }
}

ImFont* GetFont(bool bold) {
    return ImGui::GetIO().Fonts->Fonts[bold];
}

}
