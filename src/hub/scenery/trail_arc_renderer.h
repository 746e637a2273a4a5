#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
}

namespace Hub {

/// A ribbon along the smoothed path of its object. Once emission is switched off the ribbon runs
/// out, fades, and destroys that object.
class TrailArcRenderer : public Behaviour {
public:
    /// With more, the oldest are dropped.
    static constexpr size_t MaxSavedPoints = 60;

    Ref<Material> material;
    /// Otherwise the ribbon spreads along the object's up.
    bool faceCamera = true;
    /// The seconds that the fade takes.
    float lifetime = 1;
    /// Both from the head to the tail.
    std::vector<Color> colors;
    std::vector<float> widths;
    float pointDistance = 0.5f;
    int segmentsPerPoint = 4;

    bool IsEmissionEnabled() const { return isEmitEnabled; }
    void SetEmissionEnabled(bool emits) { isEmitEnabled = emits; }

private:
    struct Point {
        Vector3 position;
        Vector3 up;
    };

    void OnStart() override;
    void OnFrame() override;

    void Emit();
    void RunOut();
    /// `ahead` is along the object's own z.
    void SavePoint(float ahead);
    void SmoothNewestSegment();
    void Reveal();
    void Fade();
    void BuildMesh();
    Vector3 GetSideAt(size_t index) const;

    bool isEmitEnabled = true;
    bool isEmittingDone = false;
    float lifeTimeRatio = 1;
    float tintColorAlpha = 1;

    Ref<SceneObject> trailObject;
    Ref<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    Ref<Material> trailMaterial;

    std::vector<Point> saved;
    /// The smoothed path, oldest first, of which `displayCount` show.
    std::vector<Point> points;
    size_t displayCount = 0;
    double lastPointCreationTime = 0;
    std::optional<float> averageCreationTime;
    float elapsedInsertionTime = 0;

    LUM_TYPE(TrailArcRenderer)
};

}
