#pragma once

#include "avatar/home/furniture_asset.h"

namespace Engine {
class Camera;
class Renderer;
}

namespace Avatar {

/// A small stage, out of the island's sight, on which the store shows a piece of furniture or a
/// sample of wallpaper or flooring.
class Play_Store_FurniturePreview : public Behaviour {
public:
    /// `onComplete` runs once the load has ended, even if it failed or was overtaken by another.
    void Display(Ref<FurnitureAsset> asset, const Action<>& onComplete);
    void Clear();

private:
    void ShowSample(Ref<Renderer> surface, int materialSlot, const Action<>& onComplete);
    void ShowModel(Ref<Template> model);
    void Frame(const Renderer& subject);

    Ref<Camera> m_Camera;
    /// Optional: the camera's parent, which is put in the middle of the piece to be turned there.
    Ref<SceneObject> m_CameraFollowPoint;
    Ref<Renderer> m_WallMesh;
    Ref<Renderer> m_FloorMesh;

    Ref<FurnitureAsset> m_Asset;
    Ref<SceneObject> m_Furniture;

    LUM_TYPE(Play_Store_FurniturePreview)
};

}
