/*
 * Pins down the conventions that callers of the math types rely on: angles in degrees, a
 * left-handed space with y up, the order of rotations, and what degenerate input gives. Expected
 * values are worked out by hand, and Near compares vectors within a tolerance because rotations
 * and matrices round.
 */
#include "engine/base/math/curve.h"
#include "engine/base/math/geometry.h"
#include "engine/base/math/matrix.h"

using namespace Engine;

namespace {

// Returns an assertion result instead of a bool, so that a failed EXPECT_TRUE prints the actual
// vector.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.001f) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}, {})", actual.x, actual.y, actual.z);
}

TEST(Scalars, RoundHalvesToEvenAndSaturate) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the int range
    // stop at its end, and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},          {2.5, 2},
                                            {-2.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
    }
}

TEST(Scalars, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
    // From 10 to 350 the short way is 20 degrees down through 0, so halfway is 0 and not 180.
    EXPECT_FLOAT_EQ(Math::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(Math::MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 4), 3);
    // 5 is 1 beyond the turning point at 4, so it comes back to 3.
    EXPECT_FLOAT_EQ(Math::PingPong(5, 4), 3);
}

TEST(Scalars, SmoothDampKeepsToItsSpeedCapAndNeverOvershoots) {
    float value = 0;
    float velocity = 0;
    for (int step = 0; step < 400; ++step) {
        const float next = Math::SmoothDamp(value, 10, velocity, 0.2f, 2, 0.02f);
        // A speed cap of 2 over a step of 0.02 allows 0.04 of movement; the rest is room for
        // rounding.
        ASSERT_LE(next - value, 2 * 0.02f + 0.0001f);
        ASSERT_LE(next, 10);
        value = next;
    }
    // 400 steps make 8 seconds, while 10 units at full speed take 5, which leaves time to settle.
    EXPECT_NEAR(value, 10, 0.001f);
}

TEST(Vectors, DegenerateInputsGiveUsableResults) {
    // A vector this short has no dependable direction and becomes zero.
    EXPECT_EQ(Vector3(0.000009f, 0, 0).Normalized().x, 0);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Back), 0);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, -Vector3::One), 0);
    // Opposite directions have no single arc between them, but the lengths 1 and 3 must still
    // blend to 2.
    EXPECT_NEAR(Vector3::Slerp(Vector3::Up, Vector3::Down * 3, 0.5f).Length(), 2, 0.001f);
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Up, Vector3::Down) * Vector3::Up, Vector3::Down));
    // The view direction here is parallel to the up direction, so another one has to be found.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up) * Vector3::Forward, Vector3::Up));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero) == Quaternion::Identity);
}

TEST(Rotations, SpaceIsLeftHandedAndRollComesFirst) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Roll turns right to up, pitch turns up to forward, and yaw turns forward back to right.
    // Another order would end elsewhere.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90, 0.001f);
    // In the plane counterclockwise is positive, so up to right is -90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90, 0.001f);
}

TEST(Rotations, SurviveEulerAnglesAndLookDirections) {
    // Angles come back between 0 and 360, so -10 reads as 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, 0).ToEuler(), {350, 340, 0}));
    // At a pitch of 90 or 270 yaw and roll turn about the same axis, so many triples describe one
    // rotation. The test therefore compares the rotations, not their angles.
    for (float pitch : {0.0f, 35.0f, 90.0f, 170.0f, 270.0f}) {
        for (float yaw : {0.0f, 100.0f, 180.0f, 300.0f}) {
            for (float roll : {0.0f, 180.0f, 250.0f}) {
                const Quaternion turn = Quaternion::Euler(pitch, yaw, roll);
                const Quaternion look =
                    Quaternion::LookRotation(turn * Vector3::Forward, turn * Vector3::Up);
                EXPECT_LT(Quaternion::Angle(turn, Quaternion::Euler(turn.ToEuler())), 0.01f);
                EXPECT_LT(Quaternion::Angle(turn, look), 0.01f);
            }
        }
    }
}

TEST(Rotations, BlendAlongTheShortArc) {
    const Quaternion from = Quaternion::Euler(0, 350, 0);
    const Quaternion to = Quaternion::Euler(0, 70, 0);
    // The short arc from 350 to 70 is 80 degrees through 0: a quarter of it is 20, which ends at
    // 10.
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 0.25f).ToEuler(), {0, 10, 0}));
    EXPECT_TRUE(Near(Quaternion::RotateTowards(from, to, 30).ToEuler(), {0, 20, 0}));
}

TEST(Matrices, TransformInvertAndProject) {
    const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {-2, 3, 4});
    // Scale comes first, then rotation, then translation: (1, 1, 1) becomes (-2, 3, 4), turns to
    // (4, 3, 2) and moves to (5, 5, 5).
    EXPECT_TRUE(Near(matrix.MultiplyPoint({1, 1, 1}), {5, 5, 5}));
    EXPECT_TRUE(Near(matrix.Inverse().MultiplyPoint({5, 5, 5}), {1, 1, 1}));
    EXPECT_TRUE(Near(matrix.GetScale(), {-2, 3, 4}));
    // A scale of 0 cannot be undone; the inverse then sends the point to the origin instead of
    // giving infinities.
    EXPECT_TRUE(Near(Matrix4::Scale({1, 0, 1}).Inverse().MultiplyPoint({1, 1, 1}), {}));
    // With a 90 degree view, half the height at depth 10 is 10, and aspect 2 makes half the width
    // 20, so this is a corner of the far plane. Depth runs from -1 at the near plane to 1 at the
    // far one.
    EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, -10, 10}), {1, -1, 1}));
    EXPECT_TRUE(Near(Matrix4::Orthographic(0, 8, 0, 4, 1, 3).ProjectPoint({8, 0, 1}), {1, -1, -1}));
}

TEST(Geometry, RaysMeetBoxesAndPlanesOnlyAhead) {
    const Bounds box = Bounds::FromSize({0, 0, 5}, {2, 2, 2});
    // The box begins at z = 4. The direction's length of 9 does not scale the distance.
    EXPECT_EQ(box.Raycast({{}, {0, 0, 9}}), 4);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward}));
    // From inside, the signed distance finds where the line leaves the box behind the origin.
    const Bounds wide = Bounds::FromSize({}, {20, 10, 0});
    EXPECT_EQ(box.Raycast({{0, 0, 5}, Vector3::Forward}), 0);
    // The line heading left entered through the side at x = 10, 10 units behind the origin.
    EXPECT_EQ(wide.SignedRaycast({{}, Vector3::Left}), -10);
    // On the diagonal the side at y = 5 is nearer than the one at x = 10, and 5 units up along it
    // are 5 times the root of 2.
    EXPECT_NEAR(*wide.SignedRaycast({{}, Vector3(-1, -1, 0)}), -5 * std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(box.SignedRaycast({{}, {0, 0, 9}}), 4);
    EXPECT_FALSE(box.SignedRaycast({{}, Vector3::Back}));
    const Plane floor(Vector3::Up, Vector3(0, -2, 0));
    EXPECT_EQ(floor.Raycast({{}, Vector3::Down}), 2);
    EXPECT_FALSE(floor.Raycast({{}, Vector3::Up}));
}

TEST(Geometry, APointIsAsFarFromATriangleAsFromItsNearestPart) {
    // A right triangle in the plane y = 0 whose long side is x + z = 4. The point (3, 0, 3)
    // exceeds that by 2, which is a distance of 2 / sqrt(2) = sqrt(2).
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 0, 4);
    // Over the face, beyond each edge, beyond each corner, and a triangle of no area.
    for (const auto& [point, distance] :
         {std::pair(Vector3(1, 3, 1), 3.0f), std::pair(Vector3(1, -2, 1), 2.0f),
          std::pair(Vector3(2, 0, -3), 3.0f), std::pair(Vector3(-3, 0, 2), 3.0f),
          std::pair(Vector3(3, 0, 3), std::sqrt(2.0f)),
          std::pair(Vector3(-1, 0, -1), std::sqrt(2.0f)),
          std::pair(Vector3(6, 0, -1), std::sqrt(5.0f)),
          std::pair(Vector3(0, 1, 7), std::sqrt(10.0f))})
        EXPECT_NEAR(DistanceToTriangle(point, a, b, c), distance, 1e-5f)
            << point.x << ", " << point.y << ", " << point.z;
    // Of no area: a point, two corners on one another, and three in a line, in every order.
    EXPECT_NEAR(DistanceToTriangle({1, 1, 0}, a, a, a), std::sqrt(2.0f), 1e-5f);
    // Lies on the edge from a to b, so the three corners form a line whichever comes first.
    const Vector3 middle(2, 0, 0);
    for (const auto& [corners, point, distance] :
         {std::tuple(std::array{a, a, c}, Vector3(1, 0, 2), 1.0f),
          std::tuple(std::array{a, c, c}, Vector3(1, 0, 2), 1.0f),
          std::tuple(std::array{c, a, a}, Vector3(0, 3, 5), std::sqrt(10.0f)),
          std::tuple(std::array{a, b, middle}, Vector3(3, 2, 0), 2.0f),
          std::tuple(std::array{middle, a, b}, Vector3(1, 0, 2), 2.0f),
          std::tuple(std::array{a, middle, b}, Vector3(7, 4, 0), 5.0f)})
        EXPECT_NEAR(DistanceToTriangle(point, corners[0], corners[1], corners[2]), distance, 1e-5f)
            << point.x << ", " << point.y << ", " << point.z;
}

TEST(Colors, ParseWellFormedTextOnly) {
    // A short form doubles each digit, so f80 is FF8800, and alpha is FF unless it is given.
    const std::pair<const char*, const char*> cases[] = {{"#f80", "FF8800FF"},
                                                         {"#FF8A3D", "FF8A3DFF"},
                                                         {"#10203040", "10203040"},
                                                         {"Orange", "FFA500FF"}};
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(Color::Parse(text)->ToHex(true), hex);
        const Hsv hsv = Color::Parse(text)->ToHsv();
        // HSV carries no alpha, so only the first six digits can come back.
        EXPECT_EQ(Color::FromHsv(hsv.h, hsv.s, hsv.v).ToHex(), std::string(hex, 6));
    }
    // "#-10000" has the right length, but a sign is not a hex digit.
    for (const char* text : {"", "#", "#12345", "#GG0000", "#-10000", "FF0000"}) {
        EXPECT_FALSE(Color::Parse(text)) << text;
    }
}

TEST(Curves, WrapBeyondTheirKeys) {
    Curve curve = Curve::Linear(1, 0, 3, 10);
    // 3.5 is 0.5 beyond the last key: Loop reads time 1.5, which is 2.5, and PingPong reads 2.5,
    // which is 7.5.
    const std::pair<WrapMode, float> cases[] = {
        {WrapMode::Clamp, 10}, {WrapMode::Loop, 2.5f}, {WrapMode::PingPong, 7.5f}};
    for (const auto& [mode, value] : cases) {
        curve.wrap = mode;
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), value);
        // The last key itself still belongs to the curve, so Loop must not jump to the first value
        // here.
        EXPECT_FLOAT_EQ(curve.Evaluate(3), 10);
    }
}

TEST(Curves, SmoothingNeverOvershootsAKey) {
    // A steep rise followed by a gentle one and a flat piece tempts a smooth curve to swing above
    // 10.
    Curve curve{{{0, 0}, {0.1f, 9}, {1, 10}, {2, 10}}};
    curve.SmoothTangents();
    for (float time = 0.01f; time < 2; time += 0.01f) {
        ASSERT_GE(curve.Evaluate(time), curve.Evaluate(time - 0.01f) - 0.0001f);
        ASSERT_LE(curve.Evaluate(time), 10.0001f);
    }
}

TEST(Curves, AWeightedSmoothingLeansOnOnePieceAndFlattensPeaks) {
    const Curve keys{{{0, 0}, {1, 2}, {2, 6}, {3, 0}}};
    // The pieces around key 1 have slopes 2 and 4: weight 0 takes the earlier, 1 the later, and
    // 0.5 their mean of 3. Around key 2 the slope changes sign, from 4 to -6, so its tangent is
    // flat.
    for (const auto& [weight, slope] :
         std::vector<std::pair<float, float>>{{0, 2}, {0.5f, 3}, {1, 4}}) {
        Curve curve = keys;
        curve.SmoothTangents(weight);
        EXPECT_FLOAT_EQ(curve.keys[1].inTangent, slope) << weight;
        EXPECT_FLOAT_EQ(curve.keys[1].outTangent, slope) << weight;
        EXPECT_FLOAT_EQ(curve.keys[2].inTangent, 0) << "the peak";
        EXPECT_FLOAT_EQ(curve.keys[0].outTangent, 2) << "the ends keep their one piece's slope";
    }
}

}
