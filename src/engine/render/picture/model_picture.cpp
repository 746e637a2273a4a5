/*
 * Draws models into textures in two steps. Reading a node only checks it and queues an order; a
 * rendering preparation registered at load later takes the whole queue and draws each order whose
 * texture content still exists. A drawing builds a temporary stage with the model, a camera fitted
 * to its vertices and a light, renders it and destroys the stage.
 */
#include "engine/render/picture/model_picture.h"

#include "engine/content/reader.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/rendering.h"

namespace Engine {

namespace {

/// No layer of the game's, so the model is alone in the picture.
constexpr int StageLayer = Layers::Count - 1;
constexpr float Margin = 1.06f;
/// From over the viewer's shoulder, whatever the scene's own sun does.
constexpr Vector3 SunAngles{25, 15, 0};

// One drawing still to be made, with either `model` or `mesh` set. The content is held weakly, so
// a waiting order does not keep alive a texture that nobody else holds.
struct Order {
    std::weak_ptr<TextureContent> content;
    Ref<Template> model;
    Ref<Mesh> mesh;
    Quaternion aim;
    float zoom;
    int size;
};

std::vector<Order>& GetOrders() {
    static std::vector<Order> orders;
    return orders;
}

/// Around every vertex, along the axes of a camera turned by `aim`.
Bounds MeasureAsSeen(const SceneObject& subject, Quaternion aim) {
    const Quaternion toView = aim.Inverse();
    std::optional<Bounds> seen;
    for (const Ref<MeshRenderer>& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh())
            continue;
        for (const Vector3& vertex : renderer->GetMesh()->GetData().positions) {
            // From the mesh's space to the world, then into the view. The first point founds the
            // bounds, so that the origin is not counted in when the model lies away from it.
            const Vector3 point = toView * renderer->GetObject()->TransformPoint(vertex);
            (seen ? *seen : seen.emplace(Bounds{point, {}})).Encapsulate(point);
        }
    }
    // With no vertices at all, a box of some size keeps the camera's size above 0.
    return seen.value_or(Bounds{{}, Vector3::One});
}

Picture Draw(const Order& order) {
    const Ref<SceneObject> stage = SceneObject::Create("Model Picture");
    if (order.model)
        Instantiate(order.model, stage);
    else
        stage->AddComponent<MeshRenderer>()->SetMesh(order.mesh);
    stage->SetLayerWithChildren(StageLayer);

    const Bounds seen = MeasureAsSeen(*stage, order.aim);
    const Ref<Camera> camera = SceneObject::Create("Camera", stage)->AddComponent<Camera>();
    camera->SetEnabled(false);
    // The centre is in view axes, so `aim` turns it back into the world. With a depth extent of 2
    // the camera stands 3 behind the centre, 1 before the nearest vertex.
    camera->GetObject()->SetPose(order.aim * (seen.center + Vector3::Back * (seen.extents.z + 1)),
                                 order.aim);
    camera->SetOrthographic(true);
    // The picture is square, so the larger extent decides. Extents of 2 by 1 give 2.12 at zoom 1
    // and 1.06 at zoom 2, which shows the model twice as large.
    camera->SetSize(std::max(seen.extents.x, seen.extents.y) * Margin / order.zoom);
    camera->SetLayers(LayerMask::Of(StageLayer));
    camera->SetClearMode(ClearMode::Color);
    camera->SetBackground(Color::Clear);
    // As a child of the camera the light turns with `aim`, so models are lit from the same side of
    // the picture at any yaw.
    const Ref<Light> sun = SceneObject::Create("Sun", camera->GetObject())->AddComponent<Light>();
    sun->GetObject()->SetLocalEulerAngles(SunAngles);
    sun->SetCastsShadows(false);
    Picture picture = camera->RenderToPicture(order.size, order.size);
    DestroyNow(stage);
    return picture;
}

void DrawOrders() {
    // Each drawing comes here again, and must find nothing left to do.
    for (const Order& order : std::exchange(GetOrders(), {}))
        if (const std::shared_ptr<TextureContent> content = order.content.lock())
            Guarded([&] { content->SetPicture(Draw(order)); });
}

}

LUM_AT_LOAD(Rendering::AddPreparation(&DrawOrders))

void ShowModelPicture(const std::shared_ptr<TextureContent>& content, const Node& node,
                      Reader& reader) {
    node.AllowOnly({"model", "yaw", "pitch", "zoom", "size", "name", "address", "labels"});
    Order order{
        .content = content,
        .aim = Quaternion::Euler(reader.ReadOr(node, "pitch", 20.0f),
                                 reader.ReadOr(node, "yaw", 205.0f), 0),
        .zoom = reader.ReadOr(node, "zoom", 1.0f),
        .size = reader.ReadOr(node, "size", 256),
    };
    // Written as a negation so that a zoom that is not a number fails too; `Draw` divides by it.
    if (order.size < 1 || !(order.zoom > 0))
        node.Fail("size and zoom must be above 0");
    const Node& model = node.Require("model");
    // Text that names an existing template is taken as one; anything else is read as a mesh.
    if (model.IsScalar() && Assets::Exists<Template>(model.AsText()))
        order.model = reader.Read<Ref<Template>>(model);
    else
        order.mesh = reader.Read<Ref<Mesh>>(model);

    // The size is given now, while the pixels follow when `DrawOrders` sets the picture.
    content->SetLoader(order.size, order.size, nullptr);
    content->SetSampling({.hasMipmaps = true});
    GetOrders().push_back(std::move(order));
}

}
