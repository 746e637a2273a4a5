// What an answer can do. Content names these classes; no code does.

#include "engine/animation/animator/animator.h"
#include "hub/audio/audio_manager.h"
#include "hub/dialogue/dialogue_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/dialogue/npc_dialogue.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

namespace World {

namespace {

// Both closing events come through here. The flag is set before Close, so that the screen has it
// while closing, and on each call, so that a value left by an earlier answer does not linger. The
// scene must hold a screen for the dialogue.
void CloseScreen(Ref<NPCDialogue> dialogue, bool firesCloseEvent) {
    const Ref<Hub::NPCDialogueScreen> screen = dialogue->GetNPCDialogueScreen();
    Log::Info("DEBUG: {} {}", dialogue->GetName(), screen->GetName());
    screen->InvokeOnScreenClose = firesCloseEvent;
    screen->Close();
}

}

class CloseNPCDialogueScreenEvent : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue> dialogue) override { CloseScreen(dialogue, true); }

    LUM_TYPE(CloseNPCDialogueScreenEvent)
};

/// For an answer that leads on to something else, before the HUD comes back.
class CloseNPCDialogueNoInvokeScreenCloseEvent : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue> dialogue) override { CloseScreen(dialogue, false); }

    LUM_TYPE(CloseNPCDialogueNoInvokeScreenCloseEvent)
};

// Sets a trigger on the character's animator and plays a sound where the animator's object stands.
// With no animator there is neither, only a warning.
class TriggerNPCGestureEvent : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue> dialogue) override {
        Log::Info("DEBUG: {} {}", dialogue->GetName(), m_animToTrigger);
        const Ref<Animator> animator = dialogue->GetNPCAnimator();
        if (!animator)
            return Log::Warning("WARNING: NPCAnimator is not set");
        animator->SetTrigger(m_animToTrigger);
        Hub::AudioManager::Play(m_SoundEffect, animator->GetObject()->GetPosition());
    }

    std::string m_animToTrigger = "Gesture1";
    Ref<Hub::SoundDefinition> m_SoundEffect;

    LUM_TYPE(TriggerNPCGestureEvent)
};

/// Adds to a trophy when the player meets the requirement.
class TriggerNPCDialogueTrophy : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue>) override {
        if (IsEarned())
            Hub::TrophyProgress::Add(m_TrophyID);
    }

    // A std::exception thrown by the check counts as not met: it stops here, so Callback adds
    // nothing and returns as usual.
    bool IsEarned() const {
        try {
            return m_UnlockRequirement.IsMet(*IslandManager::LocalPlayer());
        } catch (const std::exception&) {
            return false;
        }
    }

    std::string m_TrophyID;
    UnlockRequirement m_UnlockRequirement;

    LUM_TYPE(TriggerNPCDialogueTrophy)
};

// One piece to look for: a wardrobe slot and the ID of the item in it. TriggerNPCClothingTrophy
// builds a ClothingItem from it, which takes the two in the other order.
struct ClothingPiece {
    Avatar::AVATARPIECE component{};
    std::string ID;

    LUM_RECORD(ClothingPiece)
};

/// Adds to a trophy when the player wears one of the pieces, or all. New content uses
/// `TriggerNPCDialogueTrophy`.
class TriggerNPCClothingTrophy : public NPCDialogueResponseEvent {
    void Callback(Ref<NPCDialogue>) override {
        const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
        // Counts entries rather than different pieces, so one listed twice counts twice on both
        // sides of the comparison with the list's size.
        const auto worn = std::ranges::count_if(m_ClothingNeeded, [&](const ClothingPiece& piece) {
            return ClothingItem{piece.ID, piece.component}.IsEquipped(*player);
        });
        // With two of three pieces worn, the trophy is added to only when m_RequiresAll is false.
        // An empty list meets the demand for all, as 0 equals 0, but not the other, which needs at
        // least one.
        if (m_RequiresAll ? worn == std::ssize(m_ClothingNeeded) : worn > 0)
            Hub::TrophyProgress::Add(m_TrophyID);
    }

    std::string m_TrophyID;
    std::vector<ClothingPiece> m_ClothingNeeded;
    bool m_RequiresAll = false;

    LUM_TYPE(TriggerNPCClothingTrophy)
};

}

LUM_DESCRIBE(World::CloseNPCDialogueScreenEvent, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(World::CloseNPCDialogueNoInvokeScreenCloseEvent, World::NPCDialogueResponseEvent)
LUM_DESCRIBE(World::TriggerNPCGestureEvent, World::NPCDialogueResponseEvent,
             Fields(m_animToTrigger, m_SoundEffect))
LUM_DESCRIBE(World::TriggerNPCDialogueTrophy, World::NPCDialogueResponseEvent,
             Fields(m_TrophyID, m_UnlockRequirement))
LUM_DESCRIBE_RECORD(World::ClothingPiece, Fields(component, ID))
LUM_DESCRIBE(World::TriggerNPCClothingTrophy, World::NPCDialogueResponseEvent,
             Fields(m_TrophyID, m_ClothingNeeded, m_RequiresAll))
