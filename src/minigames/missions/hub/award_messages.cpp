/*
 * Shows the pop-up messages for a clue won, a full collection and a chosen family branch, with the
 * flash, glow and spin effects that go with them. A message is filled through SetData where it has
 * one, then AnimateIn puts its parts in their starting state and hands motions to the
 * MotionManager on the same object. A press on the button of the clue or branch message disables
 * further presses and starts AnimateOut, whose last callback reports the closing and destroys the
 * message. The effects instead advance themselves from the frame time.
 */
#include "minigames/missions/hub/award_messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/hub_screens.h"
#include "minigames/missions/hub/scene_loader.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueScreenFlash, Engine::Behaviour, Fields(duration, startDelay))
LUM_DESCRIBE(Dudu::Vantrix::GlowPulseImageEffect, Engine::Behaviour,
             Fields(minScale, maxScale, scalePulseSpeed, scalePosition, minAlpha, maxAlpha,
                    alphaPulseSpeed, alphaPulsePosition, currentImage),
             Methods(Invalidate))
LUM_DESCRIBE(Dudu::Vantrix::KeySpinner, Engine::Behaviour, Fields(spinSpeed))
LUM_DESCRIBE(Dudu::Vantrix::ClueAwardedMessage, Engine::Behaviour,
             Fields(ScreenFlashTemplate, numTextField, nameTextField, titleTextField,
                    locationTextField, branchTextField, infoTextField, iconContainerTransform,
                    infoContainerTransform, panelTransform, backgroundImage,
                    infoContainerCanvasGroup, panelCanvasGroup, infoCanvasGroup, okButton,
                    isInteractionEnabled),
             Methods(OnEventClosePress))
LUM_DESCRIBE(Dudu::Vantrix::ClueAllCollectedMessage, Engine::Behaviour,
             Fields(infoTextField, panelTransform, panelCanvasGroup))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::BranchTemplateItem,
                    Fields(branchType, IconTemplate, NameTemplate))
LUM_DESCRIBE(Dudu::Vantrix::ClueFamilyBranchSelectedMessage, Engine::Behaviour,
             Fields(ScreenFlashTemplate, branchTemplateItems, branchIconContainerObject,
                    branchNameContainerObject, branchIconTransform, branchNameTransform,
                    contentTransform, currentAnimator, isInteractionEnabled),
             Methods(OnEventOkPress, OnAnimEventOnPlayCompleted))

namespace Dudu::Vantrix {

namespace {

/// How fast the glow eases toward its pulse, a second.
constexpr float GlowFollow = 5;
constexpr int IconOrder = 107;

// The messages add their motions through this, so the object carrying the message must carry a
// MotionManager too.
Ref<MotionManager> MotionsOf(const Component& part) {
    return part.GetComponent<MotionManager>();
}

void Flash(Ref<Template> flash, Ref<SceneObject> parent, float duration, float delay) {
    const auto made = Instantiate<ClueScreenFlash>(flash, parent);
    made->duration = duration;
    made->startDelay = delay;
}

MotionPtr FadeGroup(Ref<CanvasGroup> group, float alpha, const MotionTiming& timing) {
    return MakeMotion<AlphaCanvasGroupMotion>(timing, alpha, group);
}

// Targets are local positions, matching the origins the messages read with GetLocalPosition.
MotionPtr MoveLocal(Ref<SceneObject> object, Vector3 to, const MotionTiming& timing) {
    return MakeMotion<PositionMotion>(timing, to, object, true);
}

}

void ClueScreenFlash::OnEnable() {
    m_FadeOutMotion = MakeMotion<AlphaGraphicMotion>({duration, Quadratic::easeOut, startDelay},
                                                     0.0f, GetComponent<Graphic>());
}

void ClueScreenFlash::OnFrame() {
    // The flash drives its own motion, so its object needs no MotionManager, and it removes itself
    // once the fade is complete.
    m_FadeOutMotion->Update(Time::Delta());
    if (m_FadeOutMotion->IsComplete())
        Destroy(GetObject());
}

void ClueScreenFlash::SetAlpha(float alpha) {
    GetComponent<Graphic>()->SetAlpha(alpha);
}

void GlowPulseImageEffect::OnCreate() {
    if (!currentImage)
        currentImage = GetComponent<Image>();
    Invalidate();
}

// Takes the present scale and colour as the base of the pulse. Call it while the image is at rest:
// in mid-pulse, the altered values would become the new base.
void GlowPulseImageEffect::Invalidate() {
    m_StartScale = GetObject()->GetLocalScale();
    m_StartColor = currentImage->GetColor();
}

// Both pulses swing between their minimum and maximum on the absolute cosine, which repeats after
// pi, so a speed of 3.14 gives about one pulse a second. With minScale 0.5 and maxScale 1.5, a
// cosine of -0.5 gives a factor of 1.
void GlowPulseImageEffect::OnFrame() {
    const float step = Time::Delta();
    scalePosition += scalePulseSpeed * step;
    alphaPulsePosition += alphaPulseSpeed * step;
    // The image eases toward the pulse instead of jumping to it: a frame of 0.02 s covers a tenth
    // of the gap, and one of 0.2 s or longer covers it whole.
    const float follow = Math::Clamp01(GlowFollow * step);
    const float alpha = minAlpha + std::abs(std::cos(alphaPulsePosition)) * (maxAlpha - minAlpha);
    const Color target = m_StartColor.WithAlpha(alpha) * m_StartColor.a;
    currentImage->SetColor(Color::Lerp(currentImage->GetColor(), target, follow));
    // Only the height pulses; width and depth keep their base values.
    const Vector3 goal = {
        m_StartScale.x,
        m_StartScale.y * (minScale + std::abs(std::cos(scalePosition)) * (maxScale - minScale)),
        m_StartScale.z};
    GetObject()->SetLocalScale(Vector3::Lerp(GetObject()->GetLocalScale(), goal, follow));
}

void KeySpinner::OnCreate() {
    m_Rotation = GetObject()->GetLocalRotation();
}

void KeySpinner::OnFrame() {
    // The turn builds up in m_Rotation and is written over the object's rotation, so changes made
    // to it elsewhere are lost on the next frame. Scaling by the frame time keeps the speed
    // independent of the frame rate.
    m_Rotation = m_Rotation * Quaternion::Euler({0, 0, spinSpeed * Time::Delta()});
    GetObject()->SetLocalRotation(m_Rotation);
}

void ClueAwardedMessage::OnCreate() {
    m_Loader = std::make_unique<ResourcesLoader>(Ref<Behaviour>(this));
    // The resting places are stored before AnimateIn shifts the parts; both animations work out
    // their goals from them.
    m_PanelOrigin = panelTransform->GetLocalPosition();
    m_OkButtonOrigin = okButton->GetObject()->GetLocalPosition();
    m_InfoOrigin = infoContainerTransform->GetLocalPosition();
}

void ClueAwardedMessage::OnDestroy() {
    m_Loader->UnloadAll();
}

// The texts are set at once, but the icon arrives through the loader's callback, so the message
// can already be on screen without it. The icon's path is built from the clue's name, so the two
// must match.
void ClueAwardedMessage::SetData(const VantrixInfoData& info,
                                 const VantrixFamilyBranchData& branch) {
    numTextField->SetText(fmt::format("#{}", info.num));
    nameTextField->SetText(info.name);
    titleTextField->SetText(info.title);
    locationTextField->SetText(LocationOf(info));
    branchTextField->SetText(branch.name + " Branch");
    infoTextField->SetText(info.info);
    m_Loader->AddPath<Template>(
        "clueIcon", ResourcePathNames::Format(ResourcePathNames::CLUE_ICON_LARGE_FILE_PATH,
                                              CamelCase(info.name)));
    m_Loader->LoadAll({this, &ClueAwardedMessage::ShowIcon});
}

void ClueAwardedMessage::ShowIcon() {
    const Ref<Template> icon = m_Loader->GetAsset<Template>("clueIcon");
    // Without an icon the message still works and just leaves the place empty.
    if (!icon)
        return;
    const Ref<SceneObject> shown = Instantiate(icon, iconContainerTransform);
    // An icon with a canvas of its own is sorted apart from the message; its sparkles go one step
    // lower, at 106 under 107, and so stay behind it.
    if (const Ref<Canvas> canvas = shown->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayer(SortingLayer::Foreground);
        canvas->SetSortingOrder(IconOrder);
    }
    for (const Ref<Particles>& sparkle : shown->GetComponentsInChildren<Particles>()) {
        sparkle->SetSortingLayer(SortingLayer::Foreground);
        sparkle->SetSortingOrder(IconOrder - 1);
    }
}

// The starting state is set first because the motions are given only their goals. The panel
// shrinks from double size in 0.3 s, the info text follows from 0.5 s to 1.5 s, and the button
// rises between 0.4 s and 0.6 s.
void ClueAwardedMessage::AnimateIn() {
    const Ref<SceneObject> ok = okButton->GetObject();
    infoContainerCanvasGroup->SetAlpha(0);
    infoContainerTransform->SetLocalPosition(m_InfoOrigin + Vector3::Down * 0.1f);
    ok->SetActive(false);
    ok->SetLocalPosition(m_OkButtonOrigin + Vector3::Down * 50);
    panelCanvasGroup->SetAlpha(0);
    panelTransform->SetLocalScale(Vector3::One * 2);
    backgroundImage->SetAlpha(0);
    auto button = MoveLocal(ok, m_OkButtonOrigin, {0.2f, Back::easeOut, 0.4f});
    // The button stays inactive until its own motion starts, so it cannot be pressed while the
    // panel is still landing.
    button->onStart = {this, [this] { okButton->GetObject()->SetActive(true); }};
    MotionsOf(*this)->Add(MakeGroup({
        MakeMotion<AlphaGraphicMotion>({1}, 0.8f, backgroundImage),
        MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.0f, panelTransform),
        FadeGroup(panelCanvasGroup, 1, {0.3f}),
        FadeGroup(infoContainerCanvasGroup, 1, {1, Quadratic::easeOut, 0.5f}),
        MoveLocal(infoContainerTransform, m_InfoOrigin, {1, Quadratic::easeOut, 0.5f}),
        button,
    }));
    Flash(ScreenFlashTemplate, GetObject(), 0.25f, 0.1f);
    Dudu::IfPresent::PlayAudio(*this, "show");
}

void ClueAwardedMessage::OnEventClosePress() {
    if (!isInteractionEnabled)
        return;
    // Cleared before the exit starts, so a second press cannot add another set of motions or
    // report the closing twice.
    isInteractionEnabled = false;
    AnimateOut();
}

void ClueAwardedMessage::AnimateOut() {
    const Ref<SceneObject> ok = okButton->GetObject();
    // Drops the panel 100 below its resting place and hides it when the motion ends, 0.4 s in.
    auto drop = MoveLocal(panelTransform, m_PanelOrigin + Vector3::Down * 100,
                          {0.3f, Quadratic::easeIn, 0.1f});
    drop->onComplete = {this, [this] { panelTransform->SetActive(false); }};
    auto sink = MoveLocal(ok, m_OkButtonOrigin + Vector3::Down * 50, {0.2f, Quadratic::easeIn});
    sink->onComplete = {this, [this] { okButton->GetObject()->SetActive(false); }};
    auto group =
        MakeGroup({MakeMotion<AlphaGraphicMotion>({0.5f}, 0.0f, backgroundImage), drop,
                   FadeGroup(infoCanvasGroup, 0, {0.3f}),
                   FadeGroup(panelCanvasGroup, 0, {0.2f, Quadratic::easeOut, 0.2f}), sink});
    // Runs when the longest motion, the 0.5 s background fade, is over. The callback is copied to
    // a local first, so that calling it after Destroy does not depend on the message's own member.
    group->onComplete = {this, [this] {
                             const Action<> closed = onClosed;
                             Destroy(GetObject());
                             closed();
                         }};
    MotionsOf(*this)->Add(group);
}

void ClueAllCollectedMessage::AnimateIn() {
    const Ref<SceneObject> info = infoTextField->GetObject();
    // The resting place is read here and not stored at creation, so call this while the text is at
    // rest; during the entrance a shifted position would be taken for the origin.
    const Vector3 infoOrigin = info->GetLocalPosition();
    infoTextField->SetAlpha(0);
    info->SetLocalPosition(infoOrigin + Vector3::Down * 0.1f);
    panelCanvasGroup->SetAlpha(0);
    panelTransform->SetLocalScale(Vector3::One * 2);
    MotionsOf(*this)->Add(MakeGroup({
        MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.0f, panelTransform),
        FadeGroup(panelCanvasGroup, 1, {0.3f}),
        MakeMotion<AlphaGraphicMotion>({1, Quadratic::easeOut, 0.5f}, 1.0f, infoTextField),
        MoveLocal(info, infoOrigin, {1, Quadratic::easeOut, 0.5f}),
    }));
    Dudu::IfPresent::PlayAudio(*this, "show");
}

// Adds the icon and name of the first item listed for the branch. Nothing added earlier is
// removed, so call it once per message. A branch without an item throws, so a new branch type
// needs an entry in branchTemplateItems.
void ClueFamilyBranchSelectedMessage::SetData(FamilyBranchType branchType) {
    for (const BranchTemplateItem& item : branchTemplateItems) {
        if (item.branchType == branchType) {
            Instantiate(item.IconTemplate, branchIconTransform);
            Instantiate(item.NameTemplate, branchNameTransform);
            return;
        }
    }
    throw std::out_of_range(
        fmt::format("The branch message has nothing for branch {}", int(branchType)));
}

void ClueFamilyBranchSelectedMessage::AnimateIn() {
    Flash(ScreenFlashTemplate, GetObject(), 0.3f, 0.2f);
    // The icon container starts at four times its size and lands at normal size after 0.35 s.
    branchIconContainerObject->SetLocalScale(Vector3::One * 4);
    MotionsOf(*this)->Add(
        MakeMotion<ScaleMotion>({0.35f, Bounce::easeOut}, 1.0f, branchIconContainerObject));
    Dudu::IfPresent::PlayAudio(*this, "awarded");
}

void ClueFamilyBranchSelectedMessage::OnAnimEventOnPlayCompleted() {
    // The animator is switched off before the glows start, so that the two do not both write to
    // the same parts. A message without an animator goes straight to the glows.
    if (currentAnimator) {
        currentAnimator->SetEnabled(false);
        currentAnimator->Rebind();
    }
    // Inactive children are included, so glows on hidden parts are ready when those are shown.
    // Invalidate gives them the scale and colour left by the animation as their base.
    for (const Ref<GlowPulseImageEffect>& glow :
         GetComponentsInChildren<GlowPulseImageEffect>(Search::WithInactive)) {
        glow->SetEnabled(true);
        glow->Invalidate();
    }
}

void ClueFamilyBranchSelectedMessage::OnEventOkPress() {
    if (!isInteractionEnabled)
        return;
    // As in the clue message, this lets one press through, so the exit runs once.
    isInteractionEnabled = false;
    AnimateOut();
}

void ClueFamilyBranchSelectedMessage::AnimateOut() {
    // The goal is 300 below wherever the content stands now. The Back ease first pulls it slightly
    // the other way, then lets it fall.
    auto drop =
        MoveLocal(contentTransform, contentTransform->GetLocalPosition() + Vector3::Down * 300,
                  {0.3f, Back::easeIn});
    // Here the callback runs while the message still exists, and the object is destroyed after it
    // returns.
    drop->onComplete = {this, [this] {
                            onClosed();
                            Destroy(GetObject());
                        }};
    MotionsOf(*this)->Add(drop);
}

}
