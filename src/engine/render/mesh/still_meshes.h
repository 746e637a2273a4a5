#pragma once

#include "engine/object/ref.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class MeshRenderer;

/// Merges small meshes that have stood still for a while into one for each material and region, to
/// save draws. A mesh that changes in any way is drawn by itself again at once.
class StillMeshes {
public:
    struct Batch;

    /// A renderer's part in this.
    class Membership {
    public:
        /// Takes note of the renderer as it is now; true while a merged mesh draws it.
        bool Update(const MeshRenderer& renderer);
        void Leave();

    private:
        static constexpr int FirstPatienceFrames = 20;

        /// Everything about a renderer that the merged mesh depends on.
        struct State {
            Ref<Mesh> mesh;
            Ref<Material> material;
            uint32_t meshStamp = 0;
            uint32_t poseStamp = 0;
            int layer = 0;
            bool castsShadows = false;
            bool receivesShadows = false;

            bool operator==(const State&) const = default;
        };

        State m_State;
        int m_StillSinceFrame = 0;
        /// Doubles whenever it leaves, so that things that move now and then soon stay out.
        int m_PatienceFrames = FirstPatienceFrames;
        Batch* m_Batch = nullptr;
    };

    /// After the renderers, which keep their membership up to date as they are asked.
    static void Submit(DrawList& list);
};

}
