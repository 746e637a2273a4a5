#pragma once

namespace Engine {

class DrawList;

/// Clears the viewport as the list's camera asks, and draws the list into it.
void DrawScenePass(DrawList& list);

/// Draws the sorted things of a list that has no camera over what is there.
void DrawOverlayPass(DrawList& list);

}
