/*
 * Times and draws the short-lived effects of the fruit board: the lightning of a charging bomb, a
 * star's rocket and the pieces of a collected fruit. The charge's Startup reads the cells it was
 * given, sets them shaking and creates the lines; its frames count up to the duration and call
 * onComplete, and Shutdown stops the shaking and removes the children. A line fixes its resting
 * points once, then draws them anew with fresh jitter. When a collected fruit's animation ends,
 * its parts pass to the grid's object and become slices, which fly under physics and shrink away.
 */
#include "minigames/dragon/fruit/grid_effects.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(FindingFruit::LightningLineEffect, Engine::Behaviour,
             Fields(lineRenderer, pointsCount, pointsDensityDistance, offsetDistance, xOffset,
                    yOffset, zOffset, waveHeight, scrollSpeed, scaleFactor, widthMultiplier))
LUM_DESCRIBE(FindingFruit::LightningChargeEffect, Engine::Behaviour,
             Fields(LightningLineTemplate, LightningChargeTemplate, audioPlayer, maxConnectDistance,
                    duration),
             Watched(passedTime))
LUM_DESCRIBE(FindingFruit::StarProjectile, Engine::Behaviour, Fields(duration), Watched(passedTime))
LUM_DESCRIBE(FindingFruit::FindingFruitSlice, Engine::Behaviour, Watched(passedTime, lifeTime))
LUM_DESCRIBE(FindingFruit::FindingFruitContentCollectedAnimation, Engine::Behaviour,
             Fields(partObjects, animator), Methods(OnAnimationEnd))

namespace FindingFruit {
namespace {

constexpr char Charging[] = "changing";
constexpr float EffectShrinkSeconds = 0.4f;
constexpr int PieceSortingOrder = 300;
constexpr char PieceName[] = "partBody";
constexpr char Explode[] = "explode";

// Gives -1 or 1 with even odds, so a range that starts at zero can reach to both sides without
// ever picking a size below its minimum.
float RandomEffectSign() {
    return Random::Value() < 0.5f ? -1.f : 1.f;
}

}

void LightningLineEffect::OnCreate() {
    if (!lineRenderer)
        lineRenderer = GetComponent<LineRenderer>();
}

// Runs on the first frame and not in OnCreate, because AddLineEffect sets the end points only
// after Instantiate has returned.
void LightningLineEffect::Lay() {
    m_IsLaid = true;
    const float length = (endPoint - startPoint).Length();
    // Four points to a unit with the defaults; a line shorter than a point has none.
    const int n = Math::RoundToInt(length / (pointsDensityDistance / float(pointsCount)));
    lineRenderer->SetPointCount(n);
    // Left at full length, unlike the other two axes, so xOffset is a share of the line's length:
    // 0.05 on a line of length 2 moves a point by up to 0.1.
    m_Side = endPoint - startPoint;
    m_Up = Vector3::Cross(m_Side, {0, 0, 1}).Normalized();
    m_Forward = Vector3::Cross(m_Side, {0, 1, 0}).Normalized();
    originPoints.clear();
    for (int i = 0; i < n; ++i) {
        // A single point has no span to divide by and stays at the start.
        const float along = n > 1 ? float(i) / float(n - 1) : 0;
        const Vector3 point = startPoint + (endPoint - startPoint) * along;
        originPoints.push_back(point);
        lineRenderer->SetPoint(i, point);
    }
}

void LightningLineEffect::OnFrame() {
    if (!lineRenderer)
        return;
    if (!m_IsLaid)
        Lay();
    position += scrollSpeed * Time::Delta();
    Invalidate();
}

void LightningLineEffect::Invalidate() {
    if (!lineRenderer || originPoints.empty())
        return;
    lineRenderer->SetWidth(widthMultiplier);
    // Jitter is added to the resting points and not to the last drawn ones, so the line crackles
    // around its path without drifting off it.
    const int n = int(originPoints.size());
    float steps = 0;
    for (int i = 0; i < n; ++i) {
        // The running sum 0, 1, 3, 6 makes the phase grow faster with each point, so the waves
        // tighten towards the end. With 8 points and an offsetDistance of 4, the fourth point is
        // ahead by 4 * 6 / 7, about 3.4 radians.
        steps += float(i);
        const float phase = position + offsetDistance * steps / float(std::max(n - 1, 1));
        const float a = Random::Range(0.f, xOffset) * RandomEffectSign();
        const float b = Random::Range(0.f, yOffset) * RandomEffectSign();
        const float c = Random::Range(0.f, zOffset) * RandomEffectSign();
        Vector3 point = originPoints[i] + m_Side * a + m_Up * b + m_Forward * c;
        point = {point.x * scaleFactor.x, point.y * scaleFactor.y, point.z * scaleFactor.z};
        // The wave is added after scaling, so scaleFactor does not change its height.
        lineRenderer->SetPoint(i, point + m_Up * (std::cos(phase) * waveHeight));
    }
}

// Needs centerCell and connectedCells to be set beforehand, as cell positions are read here once
// and the lines do not follow later moves.
void LightningChargeEffect::Startup() {
    const Vector3 center = centerCell->GetObject()->GetPosition();
    for (const Ref<FindingFruitGridCell>& target : connectedCells) {
        const Vector3 at = target->GetObject()->GetPosition();
        if (LightningChargeTemplate)
            Instantiate(LightningChargeTemplate, GetObject())->SetPosition(at);
        target->PlayChargingShake();
        AddLineEffect(center, at);
        std::vector<Ref<FindingFruitGridCell>> candidates;
        for (const Ref<FindingFruitGridCell>& other : connectedCells) {
            // A pair already joined from either side is passed over. If A was linked to B, then A
            // is no candidate when B's turn comes, and no second line is drawn between them.
            if (other != target && !HasLinkConnection(target, other) &&
                (other->GetObject()->GetPosition() - at).Length() < maxConnectDistance)
                candidates.push_back(other);
        }
        std::ranges::stable_sort(candidates, {}, [at](const Ref<FindingFruitGridCell>& other) {
            return (other->GetObject()->GetPosition() - at).Length();
        });
        // Capped by the candidates found, so a fruit with no near neighbour gets only its line
        // from the centre.
        const int links = std::min(Dudu::RandomUtil::GetRange(1, 2), int(candidates.size()));
        for (int i = 0; i < links; ++i) {
            AddLineEffect(at, candidates[i]->GetObject()->GetPosition());
            AddLinkConnection(target, candidates[i]);
        }
    }
    if (audioPlayer)
        chargingAudioChannel = audioPlayer->PlayAudio(Charging);
}

void LightningChargeEffect::OnFrame() {
    if (m_IsOver)
        return;
    passedTime += Time::Delta();
    if (passedTime <= duration)
        return;
    // Set before the callback and tested at the top, so onComplete is called once. The sparks and
    // lines stay until Shutdown.
    m_IsOver = true;
    if (chargingAudioChannel)
        chargingAudioChannel->Destroy();
    if (audioPlayer)
        audioPlayer->PlayAudio(Explode);
    onComplete();
}

void LightningChargeEffect::AddLineEffect(Vector3 startPosition, Vector3 endPosition) {
    if (!LightningLineTemplate)
        return;
    const auto line = Instantiate<LightningLineEffect>(LightningLineTemplate, GetObject());
    // The cells' places are in world space, while the line hangs under this object and takes its
    // points in local space.
    line->startPoint = GetObject()->InverseTransformPoint(startPosition);
    line->endPoint = GetObject()->InverseTransformPoint(endPosition);
    // A random starting phase keeps the lines from waving in step.
    line->position = Random::Range(0.f, 1000.f);
    line->xOffset = Random::Range(0.f, 0.05f);
    line->yOffset = Random::Range(0.05f, 0.1f);
    line->waveHeight = Random::Range(0.05f, 0.1f);
    line->scrollSpeed = Random::Range(15.f, 35.f);
}

void LightningChargeEffect::AddLinkConnection(const Ref<FindingFruitGridCell>& startCell,
                                              const Ref<FindingFruitGridCell>& endCell) {
    m_Links[startCell].push_back(endCell);
}

bool LightningChargeEffect::HasLinkConnection(const Ref<FindingFruitGridCell>& a,
                                              const Ref<FindingFruitGridCell>& b) const {
    const auto linked = [this](const Ref<FindingFruitGridCell>& from,
                               const Ref<FindingFruitGridCell>& to) {
        const auto links = m_Links.find(from);
        return links != m_Links.end() &&
               std::ranges::find(links->second, to) != links->second.end();
    };
    // A link is stored under its first cell only, so both directions have to be looked up.
    return linked(a, b) || linked(b, a);
}

void LightningChargeEffect::Shutdown() {
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        Destroy(child);
    for (const Ref<FindingFruitGridCell>& target : connectedCells) {
        // Cells may have been removed during the charge, so only those still alive are told to
        // stop.
        if (target && !target->IsDoomed())
            target->StopChargingShake();
    }
}

void StarProjectile::SetPoints(Vector3 start, Vector3 end) {
    startPosition = start;
    endPosition = end;
    GetObject()->SetLocalPosition(start);
    const Vector3 direction = (end - start).Normalized();
    // With equal start and end there is no direction to look along, and the rotation stays as it
    // was.
    if (direction != Vector3{})
        GetObject()->SetRotation(Quaternion::LookRotation(direction, Vector3::Up));
}

void StarProjectile::OnFrame() {
    passedTime += Time::Delta();
    // Clamped so that a long last frame ends on endPosition and not past it.
    const float t = std::clamp(passedTime / duration, 0.f, 1.f);
    GetObject()->SetLocalPosition(startPosition + (endPosition - startPosition) * t);
    if (passedTime >= duration)
        Destroy(GetObject());
}

void FindingFruitSlice::OnCreate() {
    // Replaces the field's default, so that pieces of one fruit do not all start shrinking
    // together.
    lifeTime = Random::Range(0.4f, 0.6f);
    if (const Ref<Body2D> body = GetComponent<Body2D>()) {
        body->SetVelocity(
            {Random::Range(2.f, 4.f) * 0.7f * RandomEffectSign(), Random::Range(8.f, 15.f) * 0.4f});
        body->SetAngularVelocity(Random::Range(200.f, 500.f) * 0.2f * RandomEffectSign());
        body->SetGravityScale(1.2f);
        body->SetSimulated(true);
    }
    if (const Ref<SpriteRenderer> sprite = GetObject()->GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetSortingLayer(SortingLayer::Foreground);
        sprite->SetSortingOrder(PieceSortingOrder);
    }
}

void FindingFruitSlice::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime < lifeTime)
        return;
    // With a lifeTime of 0.5, k is 0 at 0.5 seconds, 0.5 at 0.7 and 1 at 0.9, when the piece is
    // destroyed.
    const float k = std::min((passedTime - lifeTime) / EffectShrinkSeconds, 1.f);
    const Vector3 scale = GetObject()->GetLocalScale();
    // The share is taken from the scale the previous frame left, so the shrinking compounds.
    GetObject()->SetLocalScale(scale - scale * std::clamp(k, 0.f, 1.f));
    if (k >= 1)
        Destroy(GetObject());
}

void FindingFruitSlice::Pause() {
    SetEnabled(false);
    // The body moves by physics and not through OnFrame, so it has to be halted separately.
    if (const Ref<Body2D> body = GetComponent<Body2D>())
        body->SetSimulated(false);
}

void FindingFruitSlice::Resume() {
    SetEnabled(true);
    if (const Ref<Body2D> body = GetComponent<Body2D>())
        body->SetSimulated(true);
}

void FindingFruitContentCollectedAnimation::OnAnimationEnd() {
    const Ref<FindingFruitGrid> grid = FindComponent<FindingFruitGrid>();
    for (const Ref<SceneObject>& part : partObjects) {
        if (!part)
            continue;
        part->SetName(PieceName);
        // The parts must leave this object before it is destroyed below, or they would go with it.
        if (grid)
            part->SetParent(grid->GetObject(), true);
        part->AddComponent<FindingFruitSlice>();
    }
    Destroy(GetObject());
}

void FindingFruitContentCollectedAnimation::Pause() {
    // Holding the clip still also holds back its closing call to OnAnimationEnd.
    if (animator)
        animator->SetSpeed(0);
}

void FindingFruitContentCollectedAnimation::Resume() {
    if (animator)
        animator->SetSpeed(1);
}

}
