#pragma once

#include "world/player/unlock_requirement.h"

namespace Engine {
class Animator;
class Sprite;
class Viewpoint;
}

namespace Hub {
class NPCDialogueScreen;
}

namespace World {

class NPCDialogue;
class PlayerInteractable;

enum class NPCType { BookCharacter, Author, Shrimp, Other };

/// Something that happens in the course of a conversation.
class NPCDialogueResponseEvent : public DataAsset {
public:
    virtual void Callback(Ref<NPCDialogue> dialogue) = 0;

    LUM_TYPE(NPCDialogueResponseEvent)
};

using NPCDialogueEvents = std::vector<Ref<NPCDialogueResponseEvent>>;

/// One of the player's answers.
struct NPCDialogueOptionResponse {
    static constexpr int NoOption = -1;

    std::string m_LabelText;
    /// Leads to one of `m_MultiNextDialogueOptions`, by chance.
    bool m_multiOption = false;
    int m_NextDialogOption = NoOption;
    std::vector<int> m_MultiNextDialogueOptions;
    NPCDialogueEvents m_Events;

    LUM_RECORD(NPCDialogueOptionResponse)
};

/// One thing that a character says: a picture, one of several lines, or a fixed line.
struct NPCDialogueOption {
    std::vector<Ref<Sprite>> m_DialogueSprites;
    bool m_BigSprite = false;
    std::string m_DialogueText;
    bool m_UsingRichLabel = false;
    std::vector<std::string> m_MultiDialogueText;
    bool m_multiText = false;
    /// Keeps the answers of the option before.
    bool m_isBark = false;
    bool m_SwitchSpeakerName = false;
    std::string m_NewSpeakerName;
    Ref<Viewpoint> m_CameraToSwitchTo;
    NPCDialogueEvents m_EventsOnShown;
    std::vector<NPCDialogueOptionResponse> m_Responses;

    LUM_RECORD(NPCDialogueOption)
};

struct NPCDailyGoal {
    std::string GoalID;
    ClothingSets RequiredClothing;

    LUM_RECORD(NPCDailyGoal)
};

/// A character who talks when the `PlayerInteractable` beside it is used, and remembers having met
/// the player.
class NPCDialogue : public Behaviour {
public:
    static constexpr const char* VYX_PREFS_NPCDIALOGUE_KEY = "NPCDialogue";
    static constexpr const char* prefsKey_talkedBefore = "NPCTalkedBefore_";

    std::vector<NPCDialogueOption> m_DialogueOptions;
    /// Set while a map game has put its own options in: there is no first meeting then.
    bool IsBeingOverriden = false;

    void OpenDialogueScreen();
    void OpenDialogueAtIndex(int index);
    void CloseDialogueScreen();
    void FireOnOpenedEvents();
    void FireOnClosedEvents();
    /// Each that is set, in order.
    void Fire(NPCDialogueEvents events);

    /// The scene's; by preference the one under the root "UI-Grp".
    Ref<Hub::NPCDialogueScreen> GetNPCDialogueScreen();
    float GetInteractionRange() const { return m_InteractionRange; }
    Ref<Animator> GetNPCAnimator() const { return m_NPCAnimator; }
    Ref<PlayerInteractable> GetInteractable() const { return m_Interactable; }
    const std::string& GetCharacterName() const { return m_CharacterName; }
    NPCType GetCharacterType() const { return m_CharacterType; }
    bool ShowsCharacterName() const { return m_showCharacterName; }
    bool HidesPlayers() const { return m_HidePlayers; }

private:
    void OnCreate() override;
    int ChooseOpeningOption();
    void CountTalk() const;
    void CountSummerReadingTalk() const;
    void CountIslandGoals(const IslandPlayer* player) const;

    float m_InteractionRange = 0;
    Ref<Animator> m_NPCAnimator;
    std::string m_CharacterName;
    NPCType m_CharacterType = NPCType::BookCharacter;
    bool m_FeaturedBookCharacter = false;
    bool m_SummerReadingBookCharacter = false;
    std::string m_CharacterZone;
    bool m_HidePlayers = true;
    bool m_showCharacterName = false;
    Ref<Viewpoint> m_dialogCamera;
    std::vector<NPCDailyGoal> m_DailyGoals;
    Ref<NPCDialogueResponseEvent> m_OnOpened, m_OnClosed;
    NPCDialogueEvents m_AdditionalOnOpened, m_AdditionalOnClosed;
    int m_firstTimeDialogOptionIndex = 0;

    Ref<Hub::NPCDialogueScreen> m_NPCDialogueScreen;
    Ref<PlayerInteractable> m_Interactable;

    LUM_TYPE(NPCDialogue)
};

}
