/*
 * Predicts a dart's flight and draws it as a row of dots that can slide along the path.
 * GetPointsArray steps the flight into points, PlaceDots lays pooled sprites on a spaced selection
 * of them, and DrawPath feeds the one to the other from an angle and a power. LineTest runs the
 * same simulation each frame from its own override values and advances its own offset, which makes
 * its dots move. Both classes fill their sprite pool in OnStart, so drawing before that shows
 * nothing.
 */
#include "minigames/dragon/darts/path_indicator.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/darts/game_data.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/player.h"
#include "minigames/dragon/darts/targets.h"

LUM_DESCRIBE(VenomTargets::LineTest, Engine::Behaviour,
             Fields(maxDistance, currentAngleOverride, currentPowerOverride, lineSpeed, dotSpacing,
                    spriteTemplate, poolSize),
             Watched(offset, numVisibleSprites))
LUM_DESCRIBE(VenomTargets::ShootPathIndicator, Engine::Behaviour,
             Fields(distanceScale, fadeStartAlpha, dotSpacing, fadeOffset, offset, scale,
                    spriteTemplate, poolSize, currentColor),
             Watched(maxDistance))

namespace VenomTargets {
namespace {

constexpr float ProbeRadius = 0.1f;
/// A short path, as of a strong pull whose steps lie far apart, puts its dots closer together so
/// that it still shows this many, where one in every `dotSpacing` points would leave one or two.
constexpr int FewestDots = 5;

// Matches by case-sensitive substring of the object's name, so renaming a scene object can change
// where the preview stops. Colliders with none of these words are passed through.
bool EndsPreview(const Ref<Collider2D>& collider) {
    const std::string& name = collider->GetObject()->GetName();
    for (const char* word : {"Target", "Obstacle", "Ground"}) {
        if (name.find(word) != std::string::npos)
            return true;
    }
    return false;
}

}

void ShootPathIndicator::OnStart() {
    positions.assign(PointCapacity, {});
    for (int i = 0; i < poolSize; ++i) {
        const auto dot = Instantiate<SpriteRenderer>(spriteTemplate);
        dot->GetObject()->SetLocalScale({scale, scale, scale});
        dot->GetObject()->SetActive(false);
        sprites.push_back(dot);
    }
}

void ShootPathIndicator::OnDestroy() {
    for (const Ref<SpriteRenderer>& dot : sprites) {
        if (dot)
            Destroy(dot->GetObject());
    }
}

// Returns the start followed by one point per step of `dt`, at most PointCapacity in all. The
// start itself is never tested, so the result always holds at least one point.
std::vector<Vector3> ShootPathIndicator::GetPointsArray(Vector2 velocity, float dt, Vector3 start,
                                                        float maxDistance) {
    std::vector<Vector3> points = {start};
    Vector3 current = start;
    float travelled = 0;
    while (int(points.size()) < PointCapacity) {
        const Vector3 next = current + Vector3{velocity.x * dt, velocity.y * dt, 0};
        travelled += (next - current).Length();
        bool blocked = false;
        for (const Ref<Collider2D>& collider :
             Physics2D::Overlap(Probe2D::Circle(next.XY(), ProbeRadius))) {
            blocked = blocked || EndsPreview(collider);
        }
        // The point that goes too far or touches a blocker is left out, so the path ends one step
        // short of it.
        if (travelled > maxDistance || blocked)
            break;
        points.push_back(next);
        // Velocity changes only after the move, so the first step uses the launch velocity
        // unaltered. Raising the damping to the power `dt` makes it a factor per unit of time,
        // whatever the step length.
        velocity.y -= WorldConstants::gravityAmount * dt;
        velocity.x *= std::pow(WorldConstants::velocityDampingX, dt);
        current = next;
    }
    return points;
}

void ShootPathIndicator::DrawPath(Vector3 startPosition, float currentAngle, float currentPower) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    const Ref<Player> player = manager ? manager->CurrentPlayer() : Ref<Player>();
    // Without a target or a character, maxDistance keeps its previous value.
    if (manager && manager->currentTarget && player && player->character) {
        maxDistance = (manager->currentTarget->GetObject()->GetPosition() -
                       player->character->GetObject()->GetPosition())
                          .Length() *
                      distanceScale;
    }
    const float a = currentAngle * Math::DegToRad;
    const Vector2 velocity{std::cos(a) * currentPower, std::sin(a) * currentPower};
    PlaceDots(GetPointsArray(velocity, Time::GetStepLength(), startPosition, maxDistance));
}

void ShootPathIndicator::PlaceDots(const std::vector<Vector3>& points) {
    const int n = int(points.size());
    // With dotSpacing 4, 40 points give 40 / 5 = 8, clamped to 4, while 12 points give 2. Fewer
    // than five points give 0, raised to 1 so that the modulo below is valid.
    const int spacing = std::clamp(n / FewestDots, 1, std::max(dotSpacing, 1));
    // Splits the slide into whole points and a remainder: offset 0.6 at spacing 4 is 2.4, so a dot
    // from point 8 sits 0.4 of the way from point 10 to 11.
    const float push = offset * float(spacing);
    const int whole = int(push);
    const float part = push - float(whole);
    const int pool = int(sprites.size());
    int placed = 0;
    int previousPoint = 0;
    for (int j = 0; j < n; ++j) {
        if (j < PointCapacity)
            positions[j] = points[j];
        // The last point gets a dot even when it is off the spacing, which closes the final gap.
        if (j % spacing != 0 && j != n - 1)
            continue;
        if (placed >= pool)
            break;
        const Ref<SpriteRenderer> dot = sprites[placed];
        dot->GetObject()->SetPosition(points[j]);
        dot->SetColor(currentColor);
        dot->GetObject()->SetActive(true);
        // A dot is slid only once its successor has been placed, so each pass finishes the dot
        // before it.
        if (placed > 0) {
            const Ref<SpriteRenderer> previous = sprites[placed - 1];
            const int k = previousPoint + whole;
            // The final gap can be shorter than the spacing; a dot that would slide past the last
            // point is hidden instead.
            if (k + 1 < n) {
                previous->GetObject()->SetPosition(points[k] + (points[k + 1] - points[k]) * part);
                // The fade follows the slid position as a share of the path. With 40 points,
                // fadeOffset 0 and fadeStartAlpha 0.5, a dot at 30 has u = 0.75 and alpha 0.5.
                const float u = (float(previousPoint) + push) / (float(n) - fadeOffset);
                const float alpha =
                    u <= fadeStartAlpha
                        ? 1.f
                        : std::clamp(1 - (u - fadeStartAlpha) / (1 - fadeStartAlpha), 0.f, 1.f);
                previous->SetAlpha(alpha);
            } else {
                previous->GetObject()->SetActive(false);
            }
        }
        previousPoint = j;
        ++placed;
    }
    // The last dot placed has no successor to slide towards, so it is hidden; a path of one point
    // therefore shows nothing.
    if (placed > 0)
        sprites[placed - 1]->GetObject()->SetActive(false);
    for (int i = placed; i < pool; ++i)
        sprites[i]->GetObject()->SetActive(false);
}

// Hides the whole path but keeps the pool for the next draw.
void ShootPathIndicator::DrawPath() {
    for (const Ref<SpriteRenderer>& dot : sprites)
        dot->GetObject()->SetActive(false);
}

// Tints the sprites only; PlaceDots applies currentColor again to each dot it places.
void ShootPathIndicator::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& dot : sprites)
        dot->SetColor(color);
}

// Shrinks the pool for good, since only OnStart adds sprites. Later draws have just the dots that
// were active at this call.
void ShootPathIndicator::RemoveInActiveObjects() {
    std::erase_if(sprites, [](const Ref<SpriteRenderer>& dot) {
        if (dot->GetObject()->IsActiveSelf())
            return false;
        Destroy(dot->GetObject());
        return true;
    });
}

void LineTest::OnStart() {
    positions.assign(ShootPathIndicator::PointCapacity, {});
    for (int i = 0; i < poolSize; ++i) {
        const auto dot = Instantiate<SpriteRenderer>(spriteTemplate);
        dot->GetObject()->SetActive(false);
        sprites.push_back(dot);
    }
}

void LineTest::OnDestroy() {
    for (const Ref<SpriteRenderer>& dot : sprites) {
        if (dot)
            Destroy(dot->GetObject());
    }
}

void LineTest::OnFrame() {
    const float a = currentAngleOverride * Math::DegToRad;
    const Vector2 velocity{std::cos(a) * currentPowerOverride, std::sin(a) * currentPowerOverride};
    // The path starts from a default Vector3, not from this object's position.
    const std::vector<Vector3> points =
        ShootPathIndicator::GetPointsArray(velocity, Time::GetStepLength(), {}, maxDistance);
    const int n = int(points.size());
    const int spacing = std::max(dotSpacing, 1);
    const float push = offset * float(spacing);
    const int whole = int(push);
    const float part = push - float(whole);
    const int pool = int(sprites.size());
    int placed = 0;
    int previousPoint = 0;
    for (int j = 0; j < n && placed < pool; ++j) {
        if (j < ShootPathIndicator::PointCapacity)
            positions[j] = points[j];
        if (j % spacing != 0 && j != n - 1)
            continue;
        sprites[placed]->GetObject()->SetPosition(points[j]);
        sprites[placed]->GetObject()->SetActive(true);
        if (placed > 0) {
            const int k = previousPoint + whole;
            const Ref<SceneObject> previous = sprites[placed - 1]->GetObject();
            if (k + 1 < n)
                previous->SetPosition(points[k] + (points[k + 1] - points[k]) * part);
            else
                previous->SetActive(false);
        }
        previousPoint = j;
        ++placed;
    }
    for (int i = n; i < pool; ++i)
        sprites[i]->GetObject()->SetActive(false);
    numVisibleSprites = placed;
    offset += lineSpeed * Time::Delta();
    // A loop, because a long frame can add more than one whole cycle: 2.4 becomes 0.4. At offset 1
    // a dot has reached its successor's place, so the wrap keeps the flow continuous.
    while (offset > 1)
        offset -= 1;
}

}
