#pragma once

#include "minigames/framework/platformer/platformer_camera.h"

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// The level's camera: it follows the hero along x with a look ahead, at a fixed height, and
/// never goes left of where the level's box has moved on to.
class CameraControllerR : public Dudu::Platformer::PlatformerCamera {
public:
    void SetLevelbounds();
    void TrackPlayer();
    float GetXmin() const { return Xmin; }

private:
    void FrameStep() override;
    void LateFrameStep() override;

    float Xofset = 0;
    float cameraY = 1;
    float Xmin = -std::numeric_limits<float>::infinity();
    float Xmax = 0;
    Vector3 newCameraPosition;
    float playerProgress = -std::numeric_limits<float>::infinity();

    LUM_TYPE(CameraControllerR)
};

}
