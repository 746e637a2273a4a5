#pragma once

#include "engine/ui/immediate/gui.h"

struct ImFont;

/// Joins the GUI library to the engine's input and graphics device.
namespace Engine::GuiBackend {

/// The size at which the fonts are rasterised, in pixels.
constexpr float FontPixels = 16;

void BeginFrame();
void EndFrame();
void Draw();
ImFont* GetFont(bool bold);

}
