#pragma once

#include "ui/stack/ui_screen.h"
#include "world/dialogue/npc_dialogue.h"

#include <optional>

namespace Engine {
class Button;
class Graphic;
class Image;
class Text;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {

/// Shows what a character says and the player's answers, and holds the player still meanwhile. One
/// serves all the characters of an island.
class NPCDialogueScreen : public GenericTween_UIScreen {
public:
    /// Whether the next closing fires `m_OnScreenClose`.
    bool InvokeOnScreenClose = true;

    /// The option is a copy, since its events may replace the character's options.
    void PopulateContent(Ref<World::NPCDialogue> a_NPCDialogueReference,
                         World::NPCDialogueOption a_DialogueOption, Ref<Viewpoint> a_dialogCamera);
    void SetCloseButtonEnabled(bool enabled);
    /// From `a_Min` up to but not including `a_Max`, and not the last pick if there is another.
    int GetUniqueRandom(int a_Min, int a_Max);

protected:
    void OnCreate() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    /// False when the option has nothing to show.
    bool ShowContent(const World::NPCDialogueOption& option);
    void ShowOnly(Ref<Graphic> shown);
    /// With a picture up beside a line, the picture stands at the speech's right end, or above the
    /// speech for a big one, and the line keeps clear of it; without, each has its whole place.
    void PlacePictures(bool besideALine);
    void ShowResponses(const std::vector<World::NPCDialogueOptionResponse>& responses);
    void SwitchCamera(Ref<Viewpoint> camera);

    Ref<Text> m_DialogueText, m_DialogueTextPro;
    Ref<Image> m_DialogueImage, m_BigDialogueImage;
    Ref<Text> m_CharacterNameText;
    /// Behind the name, and hidden without one; optional.
    Ref<SceneObject> m_NamePlate;
    /// Has a `ColumnLayout`.
    Ref<SceneObject> m_ButtonParent;
    Ref<Button> m_ButtonTemplate;
    Ref<Button> m_CloseButton;
    Ref<vyxEvent> m_OnScreenOpen, m_OnScreenClose;

    Ref<Viewpoint> m_currentDialogCamera;
    /// Where the pictures and the lines stand in content, taken when first placed: the small
    /// picture's anchors and offsets, the big one's position and the lines' upper right offset.
    struct PictureRest {
        Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
        Vector2 bigPosition;
        Vector2 lineOffsetMax;
    };
    std::optional<PictureRest> m_PictureRest;
    bool m_HasBeenOpened = false;
    bool m_HasHiddenPlayers = false;
    int m_LastRandomIndex = std::numeric_limits<int>::max();
    Ref<World::NPCDialogue> m_Dialogue;

    LUM_TYPE(NPCDialogueScreen)
};

/// A plainer form for a single line, whose answers only run their events.
class NPC_Dialogue_Panel : public Behaviour {
public:
    void PopulateContent(Ref<World::NPCDialogue> dialogue, const World::NPCDialogueOption& option);

private:
    void OnDisable() override { m_ButtonParent->DestroyChildren(); }

    Ref<Text> m_DialogueText;
    Ref<SceneObject> m_ButtonParent;
    Ref<Button> m_ButtonTemplate;

    LUM_TYPE(NPC_Dialogue_Panel)
};

}
