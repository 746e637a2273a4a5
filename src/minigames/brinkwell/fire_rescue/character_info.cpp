/*
 * Animates the panel over the character and its short notes, and draws the portrait's face into a
 * texture. The panel's isShown flag decides whether a fade starts at all, and a note fades in,
 * waits, fades out and destroys itself. Enabled portraits stand in one shared list, which DrawAll,
 * registered at load, goes through before a frame is drawn.
 */
#include "minigames/brinkwell/fire_rescue/character_info.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::PlayerCharacterInfoMessage, Engine::Behaviour,
             Fields(canvasGroup, contentsTransform, labelTextField))
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerCharacterInfo, Brinkwell::FireRescue::WorldAnchoredInfo,
             Fields(InfoMessageTemplate, healthBar, extinguisherFuelBar, healthHighlightObject,
                    extinguisherHighlightObject, messagesTransform),
             Watched(isShown))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterHudStatusProfile, Engine::Behaviour,
             Fields(skinnedMeshRenderer))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterHudTextureRender, Engine::Behaviour,
             Fields(skinnedMeshRenderer, renderCamera, cameraRenderTexture))

namespace Brinkwell::FireRescue {

using namespace Dudu;

// The resting place is kept because AnimateIn moves the contents away from it and needs it as the
// goal of the rise.
void PlayerCharacterInfoMessage::OnCreate() {
    if (contentsTransform)
        m_ContentsOriginPosition = contentsTransform->GetAnchoredPosition();
}

void PlayerCharacterInfoMessage::SetLabelText(std::string text) {
    if (labelTextField)
        labelTextField->SetText(std::move(text));
}

// The alpha drops to 0 at once, so the note stays unseen during the delay. The contents start 50
// units below their resting place and rise in 0.3 seconds, while the fade takes 0.4. Delay and
// callback belong to the group, so both parts wait together and the callback runs once.
void PlayerCharacterInfoMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    std::vector<MotionPtr> parts;
    if (canvasGroup)
        parts.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.4f}, 1.0f, canvasGroup));
    if (contentsTransform) {
        contentsTransform->SetAnchoredPosition(m_ContentsOriginPosition + Vector2::Down * RiseFrom);
        parts.push_back(MakeMotion<AnchoredPositionMotion>({0.3f}, m_ContentsOriginPosition,
                                                           contentsTransform));
    }
    const auto in = MakeGroup(parts);
    in->startDelay = startDelay;
    in->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, in);
}

void PlayerCharacterInfoMessage::AnimateOut(float startDelay, Action<> onComplete) {
    std::vector<MotionPtr> parts;
    if (canvasGroup)
        parts.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.4f}, 0.0f, canvasGroup));
    const auto out = MakeGroup(parts);
    out->startDelay = startDelay;
    // The caller's callback runs after the note's destruction has been requested, so it must not
    // go on using the note.
    out->onComplete = {this, [this, onComplete] {
                           Destroy(GetObject());
                           if (onComplete)
                               onComplete();
                       }};
    ComponentExtensions::AddMotionBehaviour(this, out);
}

// The flag changes as the fade is requested, not when it ends, so a second Show during the delay
// is ignored. An ignored call drops its onComplete without running it; Hide follows the same rule.
void PlayerCharacterInfo::Show(float startDelay, Action<> onComplete) {
    if (isShown)
        return;
    isShown = true;
    SetAlpha(1, true, startDelay, FadeSeconds, std::move(onComplete));
}

void PlayerCharacterInfo::Hide(float startDelay, Action<> onComplete) {
    if (!isShown)
        return;
    isShown = false;
    SetAlpha(0, true, startDelay, FadeSeconds, std::move(onComplete));
}

// Sets the state at once, whatever it was. A running fade is removed first, or it would go on
// changing the alpha set here.
void PlayerCharacterInfo::SetVisible(bool value) {
    isShown = value;
    ComponentExtensions::RemoveMotionBehavioursById(this, AlphaMotionId);
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void PlayerCharacterInfo::SetHealthHighlightActive(bool value) {
    if (healthHighlightObject)
        healthHighlightObject->SetActive(value);
}

void PlayerCharacterInfo::SetExtinguisherHighlightActive(bool value) {
    if (extinguisherHighlightObject)
        extinguisherHighlightObject->SetActive(value);
}

void PlayerCharacterInfo::ShowInfoMessage(const std::string& label, float startDelay) {
    if (!messagesTransform || !InfoMessageTemplate)
        return;
    // Earlier notes are removed, so a new one replaces them instead of lying on top.
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
    const auto message =
        Instantiate<PlayerCharacterInfoMessage>(InfoMessageTemplate, messagesTransform);
    message->SetLabelText(label);
    // Once the note is fully in, it waits one second and then fades for 0.4 seconds.
    message->AnimateIn(startDelay, {message.Get(), [message = message.Get()] {
                                        message->AnimateOut(MessageShowSeconds);
                                    }});
}

// Maps each shape's name to its index in the mesh, without the prefix: "BlendShapes1.Smile" at
// index 4 becomes "Smile" with 4. Names without the prefix are kept whole, and if two end up the
// same, the later index wins.
void CharacterHudStatusProfile::OnCreate() {
    if (!skinnedMeshRenderer || !skinnedMeshRenderer->GetMesh())
        return;
    const std::vector<BlendShape>& shapes = skinnedMeshRenderer->GetMesh()->GetData().blendShapes;
    for (int i = 0; i < int(shapes.size()); ++i) {
        std::string name = shapes[i].name;
        if (name.starts_with(ShapePrefix))
            name.erase(0, std::string_view(ShapePrefix).size());
        blendShapes[name] = i;
    }
}

namespace {

// The list is created on first use, so it does not depend on the order in which static objects are
// set up.
std::vector<Ref<CharacterHudTextureRender>>& Portraits() {
    static std::vector<Ref<CharacterHudTextureRender>> portraits;
    return portraits;
}

}

LUM_AT_LOAD(Rendering::AddPreparation(&CharacterHudTextureRender::DrawAll))

void CharacterHudTextureRender::DrawAll() {
    // A portrait's own drawing readies the frame again, which leads back here.
    static bool drawing = false;
    if (drawing)
        return;
    drawing = true;
    // The loop runs over a copy, because drawing may enable or disable portraits and so change the
    // list. The test skips references that have become empty meanwhile.
    for (const Ref<CharacterHudTextureRender>& portrait :
         std::vector<Ref<CharacterHudTextureRender>>(Portraits())) {
        if (portrait)
            portrait->Draw();
    }
    drawing = false;
}

// The face stays off outside Draw, which keeps it out of the other cameras' pictures.
void CharacterHudTextureRender::OnCreate() {
    if (skinnedMeshRenderer)
        skinnedMeshRenderer->SetEnabled(false);
}

void CharacterHudTextureRender::OnEnable() {
    Portraits().push_back(Ref(this));
}

// Matches OnEnable, so a disabled portrait leaves the list and is no longer drawn.
void CharacterHudTextureRender::OnDisable() {
    std::erase(Portraits(), Ref(this));
}

// The face is on only while its own camera renders. Afterwards it is turned off again and the
// camera lets go of the texture; a portrait lacking any of the three parts is skipped.
void CharacterHudTextureRender::Draw() {
    if (!skinnedMeshRenderer || !renderCamera || !cameraRenderTexture)
        return;
    skinnedMeshRenderer->SetEnabled(true);
    renderCamera->SetTarget(cameraRenderTexture);
    renderCamera->Render();
    skinnedMeshRenderer->SetEnabled(false);
    renderCamera->SetTarget({});
}

}
