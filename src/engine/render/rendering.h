#pragma once

#include "engine/render/picture/picture.h"

namespace Engine {

class Camera;
class DrawList;

/// Draws frames. Nothing is drawn, and no device is opened, until one of these is called.
///
/// A frame is the running cameras that have a target texture, then those of the screen by depth,
/// then the overlays. Each camera draws its opaque meshes, the sky, and then everything else sorted
/// as `DrawList` describes.
namespace Rendering {

/// Into the back buffer of the window, which is of `Screen`'s size. After a change of the quality
/// settings, it keeps to those before for as many frames as it takes to ready the new ones, with a
/// few milliseconds of each, and one shader to compile at the most.
void DrawToWindow();
/// The same frame as a picture, at once with the settings in force; it needs no window.
Picture Capture();
/// One camera into its target texture.
void DrawToTarget(Camera& camera);

/// `prepare` runs before every frame and every drawing on demand: the moment to lay things out.
bool AddPreparation(void (*prepare)());
/// `collect` is asked, for each camera that draws, to add what it has to the list.
bool AddCollector(void (*collect)(DrawList& list));
/// `draw` paints over the whole screen once the cameras are done, in rising `order`. The viewport
/// is set, and depth and stencil are clear.
bool AddOverlay(int order, void (*draw)());

}

}
