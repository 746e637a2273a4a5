/*
 * Checks that EdgeToward turns a gem outside the view into a point on the inset edge and an angle
 * in degrees.
 */
#include "minigames/carpet_ride/markers.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

TEST(CarpetMarkers, AMarkerStandsInsideTheEdgeOnTheWayToItsGemAndPointsAtIt) {
    const Bounds view = Bounds::FromSize({}, {20, 10, 0});
    Bounds inset = view;
    inset.extents -= Vector3(0.6f, 0.6f, 0);
    const MarkerView marker{view, inset};
    // The inset reaches 9.4 across and 4.4 up, so the gem at (30, 30) meets the upper limit first.
    // Straight right reads 360, not 0.
    const std::pair<Vector3, float> cases[] = {
        {{9.4f, 0, 0}, 360}, {{0, -4.4f, 0}, 270}, {{-9.4f, 0, 0}, 180}, {{4.4f, 4.4f, 0}, 45}};
    const Vector3 gems[] = {{12, 0, 0}, {0, -20, 0}, {-11, 0, 0}, {30, 30, 0}};
    for (size_t index = 0; index < std::size(gems); ++index) {
        const auto [point, degrees] = marker.EdgeToward(gems[index]);
        EXPECT_NEAR(Vector3::Distance(point, cases[index].first), 0, 1e-4f) << index;
        EXPECT_NEAR(degrees, cases[index].second, 1e-3f) << index;
    }
}

}
}
