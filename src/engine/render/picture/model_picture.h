#pragma once

#include <memory>

namespace Engine {

class Node;
class Reader;
class TextureContent;

/// Makes `content` a picture of a mesh or template on a clear ground, as `{model, yaw, pitch, zoom,
/// size}` describes it. It is drawn once, before the next frame that is drawn at all, so a run
/// without a display never pays for it.
void ShowModelPicture(const std::shared_ptr<TextureContent>& content, const Node& node,
                      Reader& reader);

}
