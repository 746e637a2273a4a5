/*
 * Runs a character's conversation and counts each talk toward trophies and daily goals.
 * OpenDialogueScreen leads: it counts the talk, opens the scene's screen, picks the first option,
 * hands it to the screen and then fires the opened events. OpenDialogueAtIndex puts a further
 * option on the same screen. Two maps in vyxPrefs outlast the conversation: who has been met, and
 * which summer reading characters have been talked to. Both go by m_CharacterName, so characters
 * with the same name share an entry.
 */
#include "world/dialogue/npc_dialogue.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/models/player_models.h"
#include "core/save/vyx_prefs.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/dialogue/dialogue_screen.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"

LUM_DESCRIBE_ENUM(World::NPCType, BookCharacter, Author, Shrimp, Other)
LUM_DESCRIBE(World::NPCDialogueResponseEvent, Engine::DataAsset)
LUM_DESCRIBE_RECORD(World::NPCDialogueOptionResponse,
                    Fields(m_LabelText, m_multiOption, m_NextDialogOption,
                           m_MultiNextDialogueOptions, m_Events))
LUM_DESCRIBE_RECORD(World::NPCDialogueOption,
                    Fields(m_DialogueSprites, m_BigSprite, m_DialogueText, m_UsingRichLabel,
                           m_MultiDialogueText, m_multiText, m_isBark, m_SwitchSpeakerName,
                           m_NewSpeakerName, m_CameraToSwitchTo, m_EventsOnShown, m_Responses))
LUM_DESCRIBE_RECORD(World::NPCDailyGoal, Fields(GoalID, RequiredClothing))
LUM_DESCRIBE(World::NPCDialogue, Engine::Behaviour,
             Fields(m_InteractionRange, m_NPCAnimator, m_CharacterName, m_CharacterType,
                    m_FeaturedBookCharacter, m_SummerReadingBookCharacter, m_CharacterZone,
                    m_HidePlayers, m_showCharacterName, m_dialogCamera, m_DailyGoals, m_OnOpened,
                    m_AdditionalOnOpened, m_OnClosed, m_AdditionalOnClosed,
                    m_firstTimeDialogOptionIndex, m_DialogueOptions),
             Methods(OpenDialogueScreen, OpenDialogueAtIndex, CloseDialogueScreen))

namespace World {

using Avatar::AVATARPIECE;
using Hub::DailyGoalsManager;
using Hub::NPCDialogueScreen;
using Hub::TrophyProgress;

namespace {

// Key of a saved map with one entry for each character talked to, so that its size is the count of
// different ones.
constexpr const char* SummerReadingKey = "SUMMER_READING_NPC_TROPHY";

struct IslandGoals {
    IslandID island;
    const char* talk;
    /// For talking while wearing something of the brand.
    const char* clothing;
};

// The clothing goal of PLST ends in 2 where the others end in 3, so the IDs cannot be worked out
// from the island's name. An island without a row here has no such goals.
constexpr IslandGoals GoalsByIsland[] = {
    {IslandID::ZQVU, "ZQVU_NPC_1", "ZQVU_NPC_3"}, {IslandID::SKRL, "SKRL_NPC_1", "SKRL_NPC_3"},
    {IslandID::TLMR, "TLMR_NPC_1", "TLMR_NPC_3"}, {IslandID::VRNA, "VRNA_NPC_1", "VRNA_NPC_3"},
    {IslandID::PLST, "PLST_NPC_1", "PLST_NPC_2"},
};

// Looks for the code anywhere in the names of the items worn in these nine slots, so for "SKRL" an
// item named "Hat_SKRL_Red" would do. The match minds upper and lower case. Empty slots are passed
// over, and a player without an avatar wears nothing.
bool WearsBrand(const IslandPlayer& player, const std::string& brandCode) {
    using enum AVATARPIECE;
    const Ref<Avatar::BlankAvatarMesh> avatar = player.GetAvatarMesh();
    return avatar && std::ranges::any_of(
                         std::array{TOP, BOTTOM, SHOES, HAT, FACE, WAIST, HANDS, BACK, FRONT},
                         [&](AVATARPIECE piece) {
                             const Avatar::Clothing item = avatar->GetWardrobeComponent(piece);
                             return item && item->GetName().find(brandCode) != std::string::npos;
                         });
}

}

void NPCDialogue::OnCreate() {
    // Found before the test below, so that GetInteractable also answers for a character that is
    // switched off; such a one is not hooked up to open the screen.
    m_Interactable = GetComponent<PlayerInteractable>();
    if (!IsEnabled())
        return;
    m_Interactable->OnInteract_NoParam.Add(this, &NPCDialogue::OpenDialogueScreen);
    if (m_dialogCamera)
        m_dialogCamera->SetEnabled(false);
}

// Searches the scene once and keeps what it finds. The loop goes through all the roots, since
// "UI-Grp" may come after another root with a screen; the first screen found serves only when
// "UI-Grp" gives none. With no screen at all the result is null, and the next call searches again.
Ref<NPCDialogueScreen> NPCDialogue::GetNPCDialogueScreen() {
    if (m_NPCDialogueScreen)
        return m_NPCDialogueScreen;
    Ref<NPCDialogueScreen> first;
    for (const Ref<SceneObject>& root : Scenes::GetActive()->GetRoots()) {
        const auto found = root->GetComponentInChildren<NPCDialogueScreen>(Search::WithInactive);
        if (root->GetName() == "UI-Grp")
            m_NPCDialogueScreen = found;
        if (!first)
            first = found;
    }
    if (!m_NPCDialogueScreen)
        m_NPCDialogueScreen = first;
    return m_NPCDialogueScreen;
}

void NPCDialogue::OpenDialogueScreen() {
    const Ref<NPCDialogueScreen> screen = GetNPCDialogueScreen();
    // Interacting again during a conversation ends here, before the talk could be counted twice.
    if (screen->IsOpen())
        return;
    // The shared reference is emptied before Close runs, so anything that reads it during the
    // closing no longer finds this menu.
    if (const Ref<UIScreen> menu = std::exchange(IslandPlayer::ActiveInteractionMenu, nullptr))
        menu->Close();
    CountTalk();
    screen->Open();
    // Chosen before the test for an empty list, so the meeting is remembered even when there is
    // nothing to show.
    const int option = ChooseOpeningOption();
    if (m_DialogueOptions.empty())
        return;
    OpenDialogueAtIndex(option);
    FireOnOpenedEvents();
}

int NPCDialogue::ChooseOpeningOption() {
    ValueMap met = vyxPrefs::GetValueOr(VYX_PREFS_NPCDIALOGUE_KEY, ValueMap{});
    const std::string key = prefsKey_talkedBefore + m_CharacterName;
    // Overridden options leave before the meeting is written down, so the character's own
    // first-time option is still to come afterwards.
    if (IsBeingOverriden || met.Find(key))
        return 0;
    met[key] = true;
    vyxPrefs::Set(VYX_PREFS_NPCDIALOGUE_KEY, met, StorageVisiblity::Private);
    // With four options, 3 is the last index that holds; 4 or -1 opens option 0 instead.
    const bool exists = m_firstTimeDialogOptionIndex >= 0 &&
                        m_firstTimeDialogOptionIndex < std::ssize(m_DialogueOptions);
    return exists ? m_firstTimeDialogOptionIndex : 0;
}

// An index outside the list, NoOption among them, leaves the screen's content as it is and only
// warns.
void NPCDialogue::OpenDialogueAtIndex(int index) {
    if (index < 0 || index >= std::ssize(m_DialogueOptions))
        return Log::Warning("[DIALOGUE] Dialogue index to show is out of array range");
    GetNPCDialogueScreen()->PopulateContent(this, m_DialogueOptions[index], m_dialogCamera);
}

void NPCDialogue::CloseDialogueScreen() {
    if (IslandManager::LocalPlayer() && GetNPCDialogueScreen()->IsOpen())
        GetNPCDialogueScreen()->Close();
}

void NPCDialogue::FireOnOpenedEvents() {
    Fire({m_OnOpened});
    Fire(m_AdditionalOnOpened);
}

void NPCDialogue::FireOnClosedEvents() {
    Fire({m_OnClosed});
    Fire(m_AdditionalOnClosed);
}

// Takes the list by value, so a callback that changes the character's own lists does not disturb
// the loop.
void NPCDialogue::Fire(NPCDialogueEvents events) {
    for (const Ref<NPCDialogueResponseEvent>& event : events)
        if (event)
            event->Callback(this);
}

void NPCDialogue::CountTalk() const {
    Hub::AdobeAnalyticsActions::OnNPCInteract(GetObject()->GetScene()->GetName(), m_CharacterName,
                                              m_FeaturedBookCharacter, m_CharacterZone);
    TrophyProgress::Add("FIRST_NPC_INTERACTION");
    if (m_CharacterName == "Maelis")
        TrophyProgress::Add("TLMR_10_YEARS");
    if (m_SummerReadingBookCharacter)
        CountSummerReadingTalk();

    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    // Becomes a null pointer when there is no local player: the island's talk goal still counts
    // then, but not the one for clothing.
    CountIslandGoals(player ? &*player : nullptr);
    if (m_CharacterType == NPCType::Shrimp)
        DailyGoalsManager::Add("LMTR_NPC_SHRIMP");
    else if (m_CharacterType == NPCType::Author)
        DailyGoalsManager::Add("LMTR_NPC_AUTHOR");
    else if (m_CharacterType == NPCType::BookCharacter)
        DailyGoalsManager::AddUnique("LMTR_NPC_5", m_CharacterName);
    for (const NPCDailyGoal& goal : m_DailyGoals)
        if (!goal.GoalID.empty() && player && goal.RequiredClothing.AnyEquipped(*player))
            DailyGoalsManager::AddUnique(goal.GoalID, m_CharacterName);
}

void NPCDialogue::CountSummerReadingTalk() const {
    ValueMap met = vyxPrefs::GetValueOr(SummerReadingKey, ValueMap{});
    // Entered before the size is read, so that this talk counts. Talking to A, B and then A again
    // gives 1, 2 and 2, as a known name adds no entry.
    met[m_CharacterName] = true;
    TrophyProgress::RaiseTo("VLMP_NPC_TALK", int(met.size()));
    vyxPrefs::Set(SummerReadingKey, met);
}

void NPCDialogue::CountIslandGoals(const IslandPlayer* player) const {
    // The island is looked up by the scene's name, and an unknown scene counts toward nothing. On
    // SKRL a talk adds to SKRL_NPC_1, and to SKRL_NPC_3 as well if the player wears an item with
    // SKRL in its name.
    const Ref<IslandModel> island =
        IslandModelList::Instance().GetIslandDataModel(GetObject()->GetScene()->GetName());
    for (const IslandGoals& goals : GoalsByIsland) {
        if (!island || island->GetIslandID() != goals.island)
            continue;
        DailyGoalsManager::Add(goals.talk);
        if (player && WearsBrand(*player, EnumName(goals.island)))
            DailyGoalsManager::AddUnique(goals.clothing, m_CharacterName);
    }
}

}
