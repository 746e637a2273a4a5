/*
 * Declares the message panel that presents one blueprint by id, with separate title and message
 * objects for the progress and unlocked states. Icons and contents come from two template lists
 * keyed by blueprint id. The animate calls take a start delay and a completion callback, and the
 * public actions let other code follow the panel's opening and closing.
 */
#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
// These types appear here just as arguments of Ref, so a forward declaration is enough; code that
// touches their members needs the full headers.
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class DefaultButton;
class MotionManager;
}

namespace Fennick {

/// What a blueprint looks like in one place of the message.
struct BlueprintUnlockedContentTemplateItem {
    std::string id;
    Ref<Template> Template;

    LUM_RECORD(BlueprintUnlockedContentTemplateItem)
};

/// Shows the blueprint part a level gave, and the whole blueprint once both parts are in.
class SuperColliderBlueprintUnlockedMessage : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onClosed;
    Action<> onAnimateInStarted;
    Action<> onAnimateOutStarted;
    // Both lists hold id and template pairs in plain vectors, so an id is found by searching and
    // nothing in the type prevents duplicates.
    std::vector<BlueprintUnlockedContentTemplateItem> UnlockedIconTemplates;
    std::vector<BlueprintUnlockedContentTemplateItem> UnlockedContentTemplates;
    std::string id;
    bool isUnlocked = false;
    Ref<Image> backgroundImage;
    Ref<RectTransform> containerTransform;
    Ref<RectTransform> panelTransform;
    Ref<RectTransform> iconContainerTransform;
    Ref<RectTransform> panelBackgroundTransform;
    Ref<RectTransform> unlockedContentTransform;
    Ref<Dudu::DefaultButton> closeButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> nameTextField;
    Ref<Text> progressTextField;
    Ref<SceneObject> progressTitleObject;
    Ref<SceneObject> unlockedTitleObject;
    Ref<SceneObject> progressMessageObject;
    Ref<SceneObject> unlockedMessageObject;
    bool isInteractionEnabled = true;
    Vector2 closeButtonOriginPosition;
    Vector2 panelOriginPosition;
    Vector2 containerOriginPosition;

    /// The icon, "LEVER BLUEPRINT" and "1 Of 2", for so many parts collected.
    void ShowProgress(int collectedParts, const std::string& blueprintName);
    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    void ShowUnlockedContent(const std::string& blueprintId);
    void OnEventClosePress();
    void SetNameText(const std::string& text);
    void SetProgressText(const std::string& text);
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Dudu::MotionManager> Motions();
    // Takes the container and the list as parameters, so the same routine can serve the icon list
    // and the content list.
    Ref<SceneObject> Replace(const Ref<RectTransform>& container,
                             const std::vector<BlueprintUnlockedContentTemplateItem>& items,
                             const std::string& blueprintId);
    void OnPanelArrived();

    LUM_TYPE(SuperColliderBlueprintUnlockedMessage)
};

}
