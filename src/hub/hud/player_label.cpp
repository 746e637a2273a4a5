/*
 * Shows name and level labels over players and recycles them through a pool. `CreatePlayerLabel`
 * takes a switched-off label or instantiates a new one, switches it on and fills it; the follow
 * script then tracks the anchor. Giving a label back merely deactivates its object, and that
 * inactive state is what marks it as free.
 */
#include "hub/hud/player_label.h"

#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "hub/widgets/ui_camera.h"

LUM_DESCRIBE(Hub::PlayerLabel, Engine::Behaviour,
             Fields(m_NameText, m_LevelNumberText, m_FollowTransform2D))
LUM_DESCRIBE(Hub::PlayerLabelManager, Engine::Behaviour, Fields(m_LabelsParent, m_LabelTemplate))

namespace Hub {

void PlayerLabel::Init(const std::string& a_Name, int a_Level, Ref<SceneObject> a_AnchorTransform) {
    m_NameText->SetText(a_Name);
    m_LevelNumberText->SetText(std::to_string(a_Level));
    SetLabelAnchor(a_AnchorTransform);
}

void PlayerLabel::SetLabelAnchor(Ref<SceneObject> a_AnchorTransform) {
    m_FollowTransform2D->SetTargetTransform(a_AnchorTransform);
}

// The follow script needs a camera, and `Camera::Main()` may be null when the label is made, so
// this retries each frame until one is set.
void PlayerLabel::OnFrame() {
    if (!m_FollowTransform2D->m_3DCamera)
        m_FollowTransform2D->m_3DCamera = Camera::Main();
}

Ref<PlayerLabel> PlayerLabelManager::CreatePlayerLabel(const std::string& a_Name, int a_Level,
                                                       Ref<SceneObject> a_AnchorTransform) {
    const Ref<PlayerLabel> label = GetOrCreateInteractibleLabel();
    label->GetObject()->SetActive(true);
    label->Init(a_Name, a_Level, a_AnchorTransform);
    return label;
}

// A label counts as free when its own active flag is off, so a hidden parent does not make its
// labels look free.
Ref<PlayerLabel> PlayerLabelManager::GetOrCreateInteractibleLabel() {
    for (const Ref<PlayerLabel>& label : m_Labels)
        if (label && !label->GetObject()->IsActiveSelf())
            return label;
    return m_Labels.emplace_back(Instantiate(m_LabelTemplate, m_LabelsParent));
}

void PlayerLabelManager::DestroyLabel(Ref<PlayerLabel> a_Label) {
    if (a_Label)
        a_Label->GetObject()->SetActive(false);
}

void PlayerLabelManager::DestroyAllInteractibleLabels() {
    for (const Ref<PlayerLabel>& label : m_Labels)
        DestroyLabel(label);
}

}
