/*
 * Reads a clip asset into constant data behind a shared pointer, so that reading again swaps the
 * pointer while whoever still holds the old data keeps it alive.
 */
#include "engine/animation/clip/animation_clip.h"

#include "engine/animation/clip/clip_data.h"
#include "engine/content/assets.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::AnimationClip, Engine::Asset)
LUM_ASSET_FILES(Engine::AnimationClip, ".clip.yaml")

namespace Engine {

// Starts with empty data instead of null, so GetLength works before anything is read.
AnimationClip::AnimationClip() : m_Data(std::make_shared<ClipData>()) {}

float AnimationClip::GetLength() const {
    return m_Data->length;
}

void AnimationClip::Read(const Node& node, Reader&) {
    node.AllowOnly({"name", "address", "labels", "length", "loop", "ease", "tracks", "events"});
    m_Data = std::make_shared<ClipData>(ClipData::Read(node));
}

}
