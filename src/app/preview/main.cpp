// lumtree-preview: draws meshes, templates, pictures or a scene into a PNG file, for artists.

#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "ui/screens/event_ui_screen.h"

using namespace Lumtree;

namespace {

constexpr const char* Usage =
    "usage: preview OUT.png [--yaw D] [--pitch D] [--zoom X] [--time S] [--width PIXELS] ADDRESS...\n";
constexpr float FieldOfView = 30;

// The map's defaults also serve as the list of known options: ReadRequest looks names up in it,
// and the later at calls rely on each name being there.
struct Request {
    std::map<std::string, float> options = {
        {"--yaw", -25}, {"--pitch", 20}, {"--zoom", 1}, {"--time", 0.3f}, {"--width", 1280}};
    std::vector<std::string> addresses;
};

Request ReadRequest(std::span<char*> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (request.options.contains(arguments[i]) && i + 1 < arguments.size()) {
            request.options[arguments[i]] = std::atof(arguments[i + 1]);
            ++i;
        } else {
            request.addresses.push_back(arguments[i]);
        }
    }
    return request;
}

// Tries the kinds of asset in turn, and the first that loads wins. A screen or template brings its
// own object; a mesh or sprite is hung on a new one named after the address.
Ref<SceneObject> Stage(const std::string& address) {
    if (const auto screen = Assets::TryLoad<vyxEventUI_Screen>(address))
        return screen->OpenScreen()->GetObject();
    if (const Ref<Template> source = Assets::TryLoad<Template>(address))
        return Instantiate(source);
    const Ref<SceneObject> object = SceneObject::Create(address);
    if (const Ref<Mesh> mesh = Assets::TryLoad<Mesh>(address))
        object->AddComponent<MeshRenderer>()->SetMesh(mesh);
    else if (const Ref<Sprite> sprite = Assets::TryLoad<Sprite>(address))
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    else
        throw std::runtime_error(
            fmt::format("There is no mesh, template, picture or scene '{}'.", address));
    return object;
}

Ref<Camera> AimCameraAt(const SceneObject& subject, const Request& request) {
    std::optional<Bounds> bounds;
    size_t triangles = 0;
    // The first renderer's box starts the union. Starting from a box at the origin would pull the
    // origin into the picture of a subject that stands elsewhere.
    for (const Ref<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>()) {
        (bounds ? *bounds : bounds.emplace(renderer->GetBounds()))
            .Encapsulate(renderer->GetBounds());
        if (const auto solid = renderer.As<MeshRenderer>(); solid && solid->GetMesh())
            triangles += solid->GetMesh()->GetData().GetTriangleCount();
    }
    const Bounds seen = bounds.value_or(Bounds{{}, Vector3::One});
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", subject.GetName(), triangles,
               seen.Size().x, seen.Size().y, seen.Size().z);

    // Half the field of view is 15 degrees, with a tangent near 0.268, so extents of length 1 at
    // zoom 1 give 0.9 / 0.268, about 3.36, and zoom 2 halves that. The floor of 0.01 keeps a
    // subject without size from bringing the distance, and the near plane taken from it, to zero.
    const float distance = 0.9f * std::max(seen.extents.Length(), 0.01f) /
                           std::tan(FieldOfView / 2 * Math::DegToRad) /
                           request.options.at("--zoom");
    // A subject without mesh triangles, such as a sprite, is seen straight on, whatever yaw and
    // pitch say.
    const Quaternion aim = triangles == 0 ? Quaternion::Identity
                                          : Quaternion::Euler(request.options.at("--pitch"),
                                                              request.options.at("--yaw"), 0);
    const Ref<Camera> camera = SceneObject::Create("Preview Camera")->AddComponent<Camera>();
    camera->GetObject()->SetPose(seen.center + aim * Vector3::Back * distance, aim);
    camera->SetFieldOfView(FieldOfView);
    camera->SetNear(distance / 100);
    return camera;
}

Picture Draw(const std::string& address, const Request& request) {
    if (Scenes::Exists(address)) {
        // A scene is captured without AimCameraAt, so yaw, pitch and zoom have no effect on it.
        Scenes::LoadNow(address);
        FrameLoop::RunFor(request.options.at("--time"));
        return Rendering::Capture();
    }
    const Ref<SceneObject> subject = Stage(address);
    // Time runs before the camera is aimed, so the bounds are those of the moment that is drawn.
    FrameLoop::RunFor(request.options.at("--time"));
    const Ref<Camera> camera = AimCameraAt(*subject, request);
    const Picture picture = Rendering::Capture();
    // Removed at once, or this subject and camera would still be there when the next address is
    // drawn.
    DestroyNow(camera->GetObject());
    DestroyNow(subject);
    return picture;
}

Picture DrawSheet(const Request& request) {
    const int count = static_cast<int>(request.addresses.size());
    // Five addresses at width 1280 give 3 columns and 2 rows of 426 x 372 cells, so the sheet is
    // 1278 x 744, as whole division drops the rest. One address gives 1280 x 720.
    const int columns = Math::CeilToInt(std::sqrt(count)), rows = (count + columns - 1) / columns;
    const int width = Math::RoundToInt(request.options.at("--width")) / columns;
    const int height = count == 1 ? width * 9 / 16 : width * 7 / 8;
    Screen::SetSize(width, height);
    Picture sheet(width * columns, height * rows);
    for (int i = 0; i < count; ++i)
        sheet.Paste(Draw(request.addresses[i], request), i % columns * width, i / columns * height);
    return sheet;
}

}

int main(int argc, char** argv) {
    const Request request = argc > 2 ? ReadRequest({argv + 2, argv + argc}) : Request();
    if (request.addresses.empty()) {
        fmt::print(stderr, Usage);
        return 2;
    }
    try {
        Quality::SetLevel(Quality::LevelCount - 1);
        // The sheet is drawn and encoded before the write begins, so an address that fails leaves
        // an earlier picture in place.
        Files::WriteAtomically(argv[1], DrawSheet(request).EncodePng());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
