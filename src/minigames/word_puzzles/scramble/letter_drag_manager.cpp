/*
 * Polls the mouse each frame and carries at most one letter block from press to release. A press
 * picks up the block under the pointer, each held frame moves it and reorders its row, and a
 * release lets it go and has the row check its word. The block and its row are set and cleared
 * together. If play ends during a drag, the block is let go without the drop sound or the check.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/pointers.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "minigames/word_puzzles/scramble/letter_block.h"
#include "minigames/word_puzzles/scramble/word_row.h"
#include "minigames/word_puzzles/scramble/word_scramble_manager.h"

namespace WordPuzzles {

/// Lets the player slide a block along its row.
class LetterDragManager : public Behaviour {
    void OnFrame() override;
    bool IsInPlay() const;
    float GetPointerX() const;
    void PickUp();
    void Follow();
    void LetGo();

    Ref<WordScrambleManager> m_WorldScrambleManager;
    Ref<Hub::SoundDefinition> m_PickUpSound;
    Ref<Hub::SoundDefinition> m_DropSound;

    Ref<LetterBlock> m_CurrentlyDragging;
    Ref<WordRow> m_CurrentWordRow;
    float dragMouseOffset = 0;

    LUM_TYPE(LetterDragManager)
};

void LetterDragManager::OnFrame() {
    // A block that is no longer active belongs to the words before a restart.
    if (m_CurrentlyDragging && (!IsInPlay() || !m_CurrentlyDragging->IsRunning()))
        LetGo();
    if (!IsInPlay())
        return;
    // A pause bars only a new pick-up; a block already held can still be moved and dropped.
    if (!m_CurrentlyDragging && Input::WasPressed(MouseButton::Primary) &&
        !m_WorldScrambleManager->IsPaused())
        PickUp();
    if (!m_CurrentlyDragging)
        return;

    Follow();
    if (!Input::IsHeld(MouseButton::Primary)) {
        // Copied because LetGo clears the member, and the check must come after the block is
        // released.
        const Ref<WordRow> row = m_CurrentWordRow;
        LetGo();
        Hub::AudioManager::Play(m_DropSound);
        row->CheckWord();
    }
}

bool LetterDragManager::IsInPlay() const {
    return m_WorldScrambleManager &&
           m_WorldScrambleManager->GetGameState() == WordScrambleManager::GameState::Main;
}

float LetterDragManager::GetPointerX() const {
    // A pointer that has no local point counts as x = 0.
    return ScreenPoints::ToLocal(m_CurrentWordRow->GetObject(), Input::GetMousePosition())
        .value_or(Vector2())
        .x;
}

void LetterDragManager::PickUp() {
    for (const PointerHit& hit : Pointers::HitTest(Input::GetMousePosition())) {
        const Ref<LetterBlock> block = hit.object->GetComponent<LetterBlock>();
        if (!block)
            continue;
        // A locked block ends the search, so nothing beneath it is picked up.
        if (block->IsLocked())
            return;
        m_CurrentlyDragging = block;
        // Must be set before GetPointerX, which measures in this row's space.
        m_CurrentWordRow = block->GetRow();
        // Kept for the whole drag, so the block does not jump to centre itself on the pointer.
        dragMouseOffset = block->GetPosition().x - GetPointerX();
        block->Select();
        Hub::AudioManager::Play(m_PickUpSound);
        return;
    }
}

void LetterDragManager::Follow() {
    const float size = m_CurrentWordRow->GetLetterSize();
    const float lastSlot = size * (m_CurrentWordRow->GetLetterCount() - 1);
    const float x = std::clamp(GetPointerX() + dragMouseOffset, 0.f, lastSlot);
    m_CurrentlyDragging->SetPosition({x, 0});
    // The nearest slot wins: with a size of 100 and five letters, x stays within 0 to 400, and 260
    // rounds to slot 3. InsertLetter updates the block's index, so the next frame starts from
    // there.
    m_CurrentWordRow->InsertLetter(m_CurrentlyDragging->GetIndex(), Math::RoundToInt(x / size));
}

void LetterDragManager::LetGo() {
    std::exchange(m_CurrentlyDragging, {})->UnSelect();
    m_CurrentWordRow = {};
}

}

LUM_DESCRIBE(WordPuzzles::LetterDragManager, Engine::Behaviour,
             Fields(m_WorldScrambleManager, m_PickUpSound, m_DropSound))
