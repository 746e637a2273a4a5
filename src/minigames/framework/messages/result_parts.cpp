/*
 * Animates the pieces of a result panel: a score row that bounces or pulses, stars that pop up in
 * turn, and a badge that drops into place. Each effect sets a displaced pose or hides its object,
 * then hands motions that lead back to rest to a motion manager. For the stars order matters:
 * `SetCurrentValue` has to come before the container's `PlayScaleBounce`, which passes over stars
 * whose `isFilled` is still false.
 */
#include "minigames/framework/messages/result_parts.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::ResultPanelPart, Engine::Behaviour)
LUM_DESCRIBE(Dudu::ResultItem, Dudu::ResultPanelPart, Fields(containerTransform))
LUM_DESCRIBE(Dudu::StarResultItem, Dudu::ResultPanelPart,
             Fields(containerObject, completedObject, prefectObject), Watched(isFilled))
LUM_DESCRIBE(Dudu::StarResultContainer, Engine::Behaviour, Fields(starItems))
LUM_DESCRIBE(Dudu::NewRecordMessage, Dudu::ResultPanelPart, Fields(canvasGroup))

namespace Dudu {

namespace {

/// How long a star holds its bounce, and how far it grows.
constexpr float StarHold = 0.1f;
// Added to a scale of 1, so a star peaks at 1.3.
constexpr float StarPop = 0.3f;

float RandomSign(float magnitude) {
    return RandomUtil::GetDirection(magnitude);
}

}

// The manager is added on first use, so a template need not carry one.
Ref<MotionManager> ResultPanelPart::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void ResultPanelPart::Pause() {
    // The motions run in a component of their own, so disabling this one would not hold them; the
    // manager is paused as well.
    SetEnabled(false);
    Motions()->Pause();
}

void ResultPanelPart::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

void ResultPanelPart::PlaySound(std::string_view name, float volume, float pitch) {
    // Without a player on the way up the part stays silent.
    if (const Ref<AudioPlayer> player = GetComponentInParent<AudioPlayer>())
        player->PlayAudioOn(GetObject(), name, volume, AudioLayerType::SFX, pitch);
}

void ResultItem::PlayScaleBounce(float startDelay, float factor) {
    const Ref<SceneObject> row = GetObject();
    auto scale = MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut}, Vector3::One, row);
    // Starts 0.1 seconds late and ends at 0.35, inside the 0.4 of the scale, so the scale sets the
    // length of the group.
    auto tilt = MakeMotion<RotationMotion>({0.25f, Back::easeOut, 0.1f}, Vector3::Zero, row, true);
    const auto group = MakeGroup({scale, tilt}, MotionTarget(row));
    group->startDelay = startDelay;
    // The pose is set here and not above, so the row stays at rest through the delay. `onStart`
    // runs ahead of the group's first step, so the children set out from the enlarged, tilted
    // pose.
    group->onStart = {this, [factor, row] {
                          row->SetAsLastSibling();
                          // A factor of 0.5 gives a scale of 1.25 by 1.175 and a tilt of 6.5 to 10
                          // degrees to either side.
                          row->SetLocalScale(
                              {Math::Lerp(1.1f, 1.4f, factor), Math::Lerp(1.05f, 1.3f, factor), 1});
                          const float angle = Random::Range(Math::Lerp(3.0f, 10.0f, factor),
                                                            Math::Lerp(6.0f, 14.0f, factor));
                          row->SetLocalEulerAngles({0, 0, RandomSign(angle)});
                      }};
    Motions()->Add(group);
}

void ResultItem::PlayScalePulse() {
    const Ref<SceneObject> target = containerTransform ? containerTransform : GetObject();
    auto grow = MakeMotion<ScaleMotion>({0.35f, Linear::easeNone}, 1.1f, target);
    auto shrink = MakeMotion<ScaleMotion>({0.35f, Linear::easeNone}, 1.0f, target);
    const auto pulse = MakeSequence({grow, shrink}, MotionTarget(target));
    // A negative total repeats without end, so the pulse never completes by itself; one round
    // takes 0.7 seconds.
    pulse->repeatTotal = -1;
    Motions()->Add(pulse);
}

void StarResultItem::SetCompleted(bool value) {
    isFilled = true;
    if (completedObject)
        completedObject->SetActive(value);
}

void StarResultItem::SetPerfect(bool value) {
    isFilled = true;
    if (prefectObject)
        prefectObject->SetActive(value);
    // Off whatever `value` is: the perfect look replaces the completed one, and false leaves
    // neither on.
    if (completedObject)
        completedObject->SetActive(false);
}

void StarResultItem::PlayScaleBounce(float duration, float startDelay) {
    if (!containerObject)
        return;
    // Hidden until `onStart`, so that the star appears only on its turn.
    containerObject->SetActive(false);
    containerObject->SetLocalScale(Vector3::One);
    // The hold is the start delay of `back`. A duration of 0.25 gives 0.075 up, 0.1 held and 0.075
    // down; one below the hold gives two instant scalings with the hold between them.
    const float half = std::max(0.0f, (duration - StarHold) / 2);
    auto up = MakeMotion<ScaleMotion>({half, Elastic::easeOut}, 1 + StarPop, containerObject);
    auto back = MakeMotion<ScaleMotion>({half, Quadratic::easeIn, StarHold}, 1.0f, containerObject);
    const auto sequence = MakeSequence({up, back}, MotionTarget(containerObject));
    sequence->startDelay = startDelay;
    sequence->onStart = {this, [this] {
                             containerObject->SetActive(true);
                             PlaySound("show");
                         }};
    // A manager found above the star is preferred, and the star then pauses with that one; its own
    // is the fallback.
    const Ref<MotionManager> manager = GetComponentInParent<MotionManager>();
    (manager ? manager : Motions())->Add(sequence);
}

void StarResultContainer::SetCurrentValue(int value) {
    // Empty entries count towards the total. Of three stars, a value of 2 completes the first two,
    // and 3 makes all of them perfect.
    const int total = int(starItems.size());
    for (int i = 0; i < total; ++i) {
        if (!starItems[i])
            continue;
        if (value == total)
            starItems[i]->SetPerfect(true);
        else
            starItems[i]->SetCompleted(i + 1 <= value);
    }
}

Ref<StarResultItem> StarResultContainer::GetStarItem(int index) const {
    // An index out of range gives an empty reference, and so may an empty entry, so callers have
    // to test the result.
    return index >= 0 && index < int(starItems.size()) ? starItems[index] : Ref<StarResultItem>();
}

void StarResultContainer::PlayScaleBounce() {
    const int total = int(starItems.size());
    for (int i = 0; i < total; ++i)
        if (starItems[i] && starItems[i]->isFilled)
            starItems[i]->PlayScaleBounce(0.25f, i == total - 1 ? 0.6f : i * 0.2f);
}

void NewRecordMessage::AnimateIn(float startDelay) {
    const Ref<SceneObject> badge = GetObject();
    // Read before the tilt is laid on, because the rotation below has to lead back to this angle.
    const Vector3 angles = badge->GetLocalEulerAngles();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    badge->SetLocalScale(Vector3::One * 1.5f);
    badge->SetLocalEulerAngles(angles + Vector3{0, 0, RandomSign(Random::Range(5.0f, 10.0f))});
    std::vector<MotionPtr> motions = {
        MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, 1.0f, badge),
        MakeMotion<RotationMotion>({0.2f}, angles, badge, true)};
    if (canvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.15f}, 1.0f, canvasGroup));
    Motions()->Add(MakeGroup(motions, MotionTarget(badge)));
}

}
