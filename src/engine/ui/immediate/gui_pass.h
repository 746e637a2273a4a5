#pragma once

#include "engine/base/math/geometry.h"

#include <string>
#include <vector>

/// The engine's side of the immediate-mode GUI.
namespace Engine::GuiPass {

/// Over every canvas.
constexpr int OverlayOrder = 1000;

/// Something that the last pass put on the screen.
struct Item {
    enum class Kind { Panel, Label, Button, Field };

    Kind kind = Kind::Label;
    std::string text;
    /// Screen pixels from the bottom left.
    Rect rect;
    bool enabled = true;
};

/// Raises `Gui::OnPass`, with this frame's input.
void Run();
/// Draws what the last pass made over the selected target.
void Draw();

const std::vector<Item>& GetItems();
/// Whether a panel or control of the GUI lies at a screen point, and so takes the pointer there.
bool Covers(Vector2 point);
bool IsTyping();

}
