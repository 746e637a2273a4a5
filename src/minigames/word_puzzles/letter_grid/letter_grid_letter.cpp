/*
 * Runs one tile of the grid: its letter, highlight, links to neighbours and slide to a new place.
 * Pointer events ask the manager whether the tile may be selected, and the tile lights up only if
 * it agrees. The manager sets goals and indices, and OnFrame does the moving.
 */
#include "minigames/word_puzzles/letter_grid/letter_grid_letter.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"

LUM_DESCRIBE(WordPuzzles::LetterGridLetter, Engine::Behaviour,
             Fields(m_Image, m_NormalSprite, m_HighlightedSprite, m_MoveSpeed))

namespace WordPuzzles {
namespace {

constexpr float SquaredSnapDistance = 1;

}

// The limit is a squared distance: 25 would mean closer than 5 units.
bool LetterGridLetter::AlmostEquals(Vector2 a, Vector2 b, float limit) {
    return (a - b).SquaredLength() < limit;
}

// Call once per tile, as it subscribes to the pause event. The text must be found before
// ShowLetter writes to it.
void LetterGridLetter::Initialise(Ref<LetterGridManager> manager, char letter, Vector2 position,
                                  int column, int row) {
    m_Manager = manager;
    m_Letter = letter;
    m_DisplayText = GetObject()->GetComponentInChildren<Text>(Search::WithInactive);
    GetRect()->SetAnchoredPosition(position);
    ResetIndices(column, row);
    ShowLetter(manager->IsPaused());
    manager->OnGamePauseToggled.Add(this, &Self::ShowLetter);
}

void LetterGridLetter::ResetIndices(int column, int row) {
    m_ColumnPosition = column;
    m_RowPosition = row;
}

void LetterGridLetter::SetGoalPosition(Vector2 goal) {
    m_GoalPosition = goal;
    m_isMoving = true;
}

void LetterGridLetter::SetSelected(bool selected) {
    m_isSelected = selected;
    HighlightLetter(selected);
}

void LetterGridLetter::HighlightLetter(bool on) {
    m_Image->SetSprite(on ? m_HighlightedSprite : m_NormalSprite);
    // Neighbours share these connectors, so their links to this tile go dark too.
    if (!on)
        ClearDirectionHighlights();
}

Ref<SceneObject> LetterGridLetter::GetConnector(ConnectorDirection direction) const {
    return m_Connectors[size_t(direction)];
}

void LetterGridLetter::HighlightDirection(ConnectorDirection direction) {
    if (const Ref<SceneObject> connector = GetConnector(direction))
        connector->SetActive(true);
}

void LetterGridLetter::ClearDirectionHighlights() {
    // Slots at the board's edge can be empty.
    for (const Ref<SceneObject>& connector : m_Connectors) {
        if (connector)
            connector->SetActive(false);
    }
}

void LetterGridLetter::OnPointerDown(const PointerEvent& pointer) {
    if (pointer.IsPrimary() && m_Manager && !m_Manager->IsPaused() && m_Manager->SelectLetter(this))
        SetSelected(true);
}

void LetterGridLetter::OnPointerEnter(const PointerEvent&) {
    if (m_Manager && m_Manager->IsSelecting() && m_Manager->SelectLetter(this))
        SetSelected(true);
}

void LetterGridLetter::OnFrame() {
    if (!m_isMoving)
        return;
    // Once the tile is within one unit, this frame puts it exactly on the goal and ends the
    // movement.
    m_isMoving = !AlmostEquals(GetPosition(), m_GoalPosition, SquaredSnapDistance);
    const float step = m_MoveSpeed * Time::Delta();
    GetRect()->SetAnchoredPosition(
        m_isMoving ? Vector2::MoveTowards(GetPosition(), m_GoalPosition, step) : m_GoalPosition);
}

// Blanks the text while paused; m_Letter keeps the character for the return.
void LetterGridLetter::ShowLetter(bool isPaused) {
    m_DisplayText->SetText(isPaused ? std::string() : std::string(1, m_Letter));
}

}
