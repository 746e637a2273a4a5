#pragma once

#include "engine/engine.h"

namespace Engine {
class Picture;
}

/// Small tools used across the game.
namespace Core::HelperFunctions {

/// After `a_Delay` seconds of game time, even across a scene change; at once for 0 or less.
void CallFunctionDelayed(float a_Delay, const Action<>& a_Func);
void CallFunctionDelayedFrames(int a_NumFrames, const Action<>& a_Func);

const std::vector<int>& GetClientBuildVersionNumberInts();
/// Versions are dotted numbers; what the target has beyond the client's parts is ignored.
bool IsClientBuildVersionHigherOrEqualToTargetVersion(std::string_view a_TargetVersion);
bool IsClientBuildVersionEqualToTargetVersion(std::string_view a_TargetVersion);

/// The input's length in four bytes, then its LZF form, or the input itself where that is no
/// longer.
Bytes Compress(ByteSpan a_InputBytes);
/// Throws for what is no such blob.
Bytes Decompress(ByteSpan a_CompressedBytes);

/// Typographic quotes become plain ones.
std::string RemoveInvalidPunctuation(std::string_view a_Input);
/// "<b>" becomes one line break and "<p>" two.
std::string RemoveFormatTags(std::string_view a_Text);
std::string ColorText(std::string_view a_Text, Color a_Color);
std::string SplitCamelCase(std::string_view str);

/// Begins at the parent, and searches inactive objects too.
template <class T>
Ref<T> GetComponentInParentsDeep(Ref<SceneObject> a_CurrentTransform) {
    const Ref<SceneObject> parent = a_CurrentTransform->GetParent();
    return parent ? parent->GetComponentInParent<T>(Search::WithInactive) : nullptr;
}

bool IsInGameplayTutorial();
void ShareReadingReportTexture(const Picture& a_Texture);

}
