#pragma once

#include "engine/content/asset.h"

namespace Engine {

struct ClipData;

/// Keyed changes to a tree of objects, from a `.clip.yaml` file. See docs/content/animation.md.
class AnimationClip final : public Asset {
public:
    AnimationClip();

    /// In seconds.
    float GetLength() const;
    const std::shared_ptr<const ClipData>& GetData() const { return m_Data; }

private:
    void Read(const Node& node, Reader& reader) override;

    std::shared_ptr<const ClipData> m_Data;

    LUM_TYPE(AnimationClip)
};

}
