/*
 * Shows one furnishing at a time: Display clears the stage, then loads either a texture for a
 * floor or wall sample or a model to instantiate, and Frame moves the camera to suit. m_Asset
 * names the current request, and each load compares its own asset with it on arrival, so late
 * results are not shown.
 */
#include "avatar/store/furniture_preview.h"

#include "avatar/home/home_island_asset_loader.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

LUM_DESCRIBE(Avatar::Play_Store_FurniturePreview, Engine::Behaviour,
             Fields(m_Camera, m_CameraFollowPoint, m_WallMesh, m_FloorMesh))

namespace Avatar {

void Play_Store_FurniturePreview::Display(Ref<FurnitureAsset> asset, const Action<>& onComplete) {
    // Must come before m_Asset is set, as Clear empties it and the arriving load would then be
    // taken for an outdated one.
    Clear();
    m_Asset = asset;

    if (asset->GetFurnishingType() == FurnishingType::FloorTexture)
        return ShowSample(m_FloorMesh, 0, onComplete);
    if (asset->GetFurnishingType() == FurnishingType::WallTexture)
        return ShowSample(m_WallMesh, 1, onComplete);
    // The lambda copies the asset and onComplete, as the load may end after this call has
    // returned. If B is requested while A loads, A's model is dropped but A's onComplete still
    // runs.
    HomeIslandAssetLoader::LoadMesh(*asset, {this, [=, this](Ref<Template> model) {
                                                 if (model && asset == m_Asset)
                                                     ShowModel(model);
                                                 onComplete();
                                             }});
}

void Play_Store_FurniturePreview::Clear() {
    // Also disowns a load still under way, whose asset no longer matches.
    m_Asset = nullptr;
    Destroy(m_Furniture);
    m_WallMesh->GetObject()->SetActive(false);
    m_FloorMesh->GetObject()->SetActive(false);
}

void Play_Store_FurniturePreview::ShowSample(Ref<Renderer> surface, int materialSlot,
                                             const Action<>& onComplete) {
    surface->GetObject()->SetActive(true);
    HomeIslandAssetLoader::LoadTexture(
        m_Asset->GetTextureAddressablesPath(),
        {this, [=, this, asset = m_Asset](Ref<Texture> texture) {
             if (asset == m_Asset)
                 surface->GetMaterial(materialSlot)->SetTexture(texture);
             onComplete();
         }});
    // Does not wait for the texture, as the framing depends only on the surface's bounds.
    Frame(*surface);
}

void Play_Store_FurniturePreview::ShowModel(Ref<Template> model) {
    // When A, B and A again are requested, both loads of A match m_Asset; the second replaces the
    // first's model instead of standing beside it.
    Destroy(m_Furniture);
    m_Furniture = Instantiate(model, GetObject());
    m_Furniture->SetLayerWithChildren(GetObject()->GetLayer());
    // Or the home island would bake it into its walkable ground.
    for (const Ref<Collider>& collider : m_Furniture->GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    // A model without a mesh renderer is still shown, but the camera stays where it was.
    if (const Ref<MeshRenderer> renderer = m_Furniture->GetComponentInChildren<MeshRenderer>())
        Frame(*renderer);
}

void Play_Store_FurniturePreview::Frame(const Renderer& subject) {
    const Bounds bounds = subject.GetBounds();
    // Done before the camera is read: the follow point is its parent, so moving it afterwards
    // would carry the camera away from the position set below.
    if (m_CameraFollowPoint)
        m_CameraFollowPoint->SetPose(bounds.center, {});
    const Ref<SceneObject> camera = m_Camera->GetObject();
    // Backs away from the centre along the view by twice the length of the extents: extents of (1,
    // 2, 2) have length 3, so the camera stands 6 units off.
    camera->SetPosition(bounds.center - camera->GetForward() * 2 * bounds.extents.Length());
}

}
