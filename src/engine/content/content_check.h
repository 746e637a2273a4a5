#pragma once

#include "engine/object/registration.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Loads all content and reports what is wrong with it as error lines in the log.
class ContentCheck {
public:
    /// Gets each root of every template and scene, dormant, with the file's address.
    using TreeCheck = void (*)(SceneObject& root, const std::string& address);

    static bool AddTreeCheck(TreeCheck check);
    /// The different error lines that were logged.
    static std::vector<std::string> Run();
};

}

/// At file scope: `LUM_CONTENT_CHECK(&CheckClipEvents)`.
#define LUM_CONTENT_CHECK(...) LUM_AT_LOAD(::Engine::ContentCheck::AddTreeCheck(__VA_ARGS__))
