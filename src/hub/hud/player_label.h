#pragma once

#include "core/singletons/component_singleton.h"
#include "floors.h"

namespace Engine {
class Text;
}

namespace Hub {

class FollowTransform2D;

/// A name and a level that follow a player across the screen.
class PlayerLabel : public Behaviour {
public:
    void Init(const std::string& a_Name, int a_Level, Ref<SceneObject> a_AnchorTransform);
    void SetLabelAnchor(Ref<SceneObject> a_AnchorTransform);
    Ref<FollowTransform2D> GetFollowTransformScript() const { return m_FollowTransform2D; }

private:
    void OnFrame() override;

    Ref<Text> m_NameText;
    Ref<Text> m_LevelNumberText;
    Ref<FollowTransform2D> m_FollowTransform2D;

    LUM_TYPE(PlayerLabel)
};

/// Hands out the labels, and keeps those that are given back for reuse.
class PlayerLabelManager : public ComponentSingleton<PlayerLabelManager> {
public:
    Ref<PlayerLabel> CreatePlayerLabel(const std::string& a_Name, int a_Level,
                                       Ref<SceneObject> a_AnchorTransform);
    void DestroyLabel(Ref<PlayerLabel> a_Label);
    void DestroyAllInteractibleLabels();

private:
    Ref<PlayerLabel> GetOrCreateInteractibleLabel();

    Ref<SceneObject> m_LabelsParent;
    Ref<PlayerLabel> m_LabelTemplate;
    std::vector<Ref<PlayerLabel>> m_Labels;

    LUM_TYPE(PlayerLabelManager)
};

}
