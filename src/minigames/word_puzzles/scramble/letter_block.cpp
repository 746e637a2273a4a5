/*
 * Moves and recolours one letter block by timers that OnFrame advances. Every slide goes through
 * SlideTo, which records a start and a target, and later frames interpolate between them. A
 * selected block only takes note of its new slot, since the drag sets its position until UnSelect
 * sends it there. Locking a block starts a wait, after which it fades its background and closes up
 * to the tighter spacing.
 */
#include "minigames/word_puzzles/scramble/letter_block.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/scramble/word_row.h"
#include "minigames/word_puzzles/scramble/word_scramble_manager.h"

LUM_DESCRIBE(WordPuzzles::LetterBlock, Engine::Behaviour,
             Fields(m_Text, m_BackImage, m_NormalSprite, m_MovementSprite, m_SolvedSprite,
                    m_NormalTextColor, m_SolvedTextColor, m_LetterSolveHighlightTime))

namespace WordPuzzles {
namespace {

constexpr float SlideSeconds = 0.5f;
/// The spacing of a solved word, against that of a scrambled one.
constexpr float TightSpacing = 0.75f;

}

void LetterBlock::InitBlock(char letter, int index, Ref<WordRow> row, Ref<SceneObject> parent,
                            bool marked) {
    m_Letter = letter;
    m_Index = index;
    m_Row = row;
    m_IsMarkedLetter = marked;
    // Read once only, because the solved fade lowers the image's alpha; a later reading could
    // store a faded colour as the original.
    if (!m_OrigColor)
        m_OrigColor = m_BackImage->GetColor();
    m_BackImage->SetColor(*m_OrigColor);
    m_Text->SetText(std::string(1, letter));
    m_Text->SetColor(m_NormalTextColor);

    const float size = row->GetLetterSize();
    GetObject()->SetName(fmt::format("Letter {}", letter));
    GetObject()->SetParent(parent, false);
    GetRect()->SetSize({size, size});
    SetPosition({size * index, 0});
}

void LetterBlock::Select() {
    m_Selected = true;
    // Ends a slide in progress, which would otherwise overwrite the position that the drag sets.
    m_Moving = false;
    GetObject()->SetAsLastSibling();
}

void LetterBlock::UnSelect() {
    m_Selected = false;
    FixPositon();
}

void LetterBlock::NewPosition(int index) {
    m_Index = index;
    if (!m_Selected)
        FixPositon();
}

void LetterBlock::FixPositon() {
    SlideTo({m_Row->GetLetterSize() * m_Index, 0});
}

void LetterBlock::FixTightPositon() {
    // With a letter size of 100, slot 3 moves from x = 300 to x = 225.
    SlideTo({m_Row->GetLetterSize() * TightSpacing * m_Index, 0});
}

void LetterBlock::ExplodeLetter(float fallDistance, float fallSpread) {
    SlideTo(GetPosition() + Vector2{Random::Range(-fallSpread, fallSpread), -fallDistance});
}

void LetterBlock::SlideTo(Vector2 target) {
    // Starting from the present position lets a new target replace a slide halfway without a jump.
    m_StartPos = GetPosition();
    m_ExpectedPosition = target;
    m_MoveTimer = 0;
    m_Moving = true;
    m_BackImage->SetSprite(m_MovementSprite);
}

void LetterBlock::LockBlock() {
    GetComponent<Image>()->SetSprite(m_SolvedSprite);
    // Set before the wait, so the block cannot be picked up while the highlight lasts.
    m_Locked = true;
    StartRoutine(StartSolveAnim());
}

Routine LetterBlock::StartSolveAnim() {
    co_await Seconds(m_LetterSolveHighlightTime);
    SetBlockSolved();
}

void LetterBlock::SetBlockSolved() {
    m_SolveTimer = 0;
    FixTightPositon();
    m_Solved = true;
}

void LetterBlock::MarkLetter() {
    m_Text->SetColor(m_Row->GetManager()->GetSettings()->m_BonusLetterColour);
    m_IsMarkedLetter = true;
}

void LetterBlock::OnFrame() {
    // The fade goes first. The slide that SetBlockSolved has already set up stands still until
    // m_SolveTimer passes 1, after about a second, and then runs.
    if (m_Solved)
        AdvanceSolvedFade();
    else if (m_Moving)
        AdvanceSlide();
}

void LetterBlock::AdvanceSolvedFade() {
    m_SolveTimer += Time::Delta();
    m_BackImage->SetAlpha(Math::Lerp(m_OrigColor->a, 0, m_SolveTimer));
    m_Text->SetColor(Color::Lerp(m_NormalTextColor, m_SolvedTextColor, m_SolveTimer));
    m_Solved = m_SolveTimer <= 1;
}

void LetterBlock::AdvanceSlide() {
    // Scaled so that 1 means arrival: a frame of 0.1 seconds adds 0.2, and the slide takes half a
    // second.
    m_MoveTimer += Time::Delta() / SlideSeconds;
    SetPosition(Vector2::Lerp(m_StartPos, m_ExpectedPosition, m_MoveTimer));
    if (m_MoveTimer > 1) {
        m_Moving = false;
        m_BackImage->SetSprite(m_NormalSprite);
    }
}

}
