#pragma once

#include "engine/content/node.h"

#include <filesystem>

/// Anchors, aliases and `<<` work. A key that stands twice in one map is an error.
namespace Engine::Yaml {

/// Throws `ContentError`. `fileName` is only for the error texts.
Node Parse(std::string_view text, std::string fileName = "text");
Node ParseFile(const std::filesystem::path& file);

}
