#pragma once

#include "engine/engine.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace WordPuzzles {

using namespace Lumtree;

class WordRow;

/// One letter of a scrambled row. It slides to its slot, and closes up when the word is solved.
class LetterBlock : public Behaviour {
public:
    void InitBlock(char letter, int index, Ref<WordRow> row, Ref<SceneObject> parent, bool marked);
    /// While selected it stays where the player holds it.
    void Select();
    void UnSelect();
    void NewPosition(int index);
    void FixPositon();
    void FixTightPositon();
    void LockBlock();
    void SetBlockSolved();
    void MarkLetter();
    /// Drops it out of its row, up to `fallSpread` to either side.
    void ExplodeLetter(float fallDistance, float fallSpread);

    Ref<WordRow> GetRow() const { return m_Row; }
    char GetLetter() const { return m_Letter; }
    int GetIndex() const { return m_Index; }
    bool IsMarkedLetter() const { return m_IsMarkedLetter; }
    bool IsLocked() const { return m_Locked; }
    Vector2 GetPosition() const { return GetRect()->GetAnchoredPosition(); }
    void SetPosition(Vector2 position) { GetRect()->SetAnchoredPosition(position); }

private:
    void OnFrame() override;
    void SlideTo(Vector2 target);
    void AdvanceSlide();
    void AdvanceSolvedFade();
    Routine StartSolveAnim();

    Ref<Text> m_Text;
    Ref<Image> m_BackImage;
    Ref<Sprite> m_NormalSprite;
    Ref<Sprite> m_MovementSprite;
    Ref<Sprite> m_SolvedSprite;
    Color m_NormalTextColor;
    Color m_SolvedTextColor;
    float m_LetterSolveHighlightTime = 1;

    Ref<WordRow> m_Row;
    char m_Letter = ' ';
    int m_Index = 0;
    bool m_IsMarkedLetter = false;
    bool m_Locked = false;
    bool m_Selected = false;
    bool m_Moving = false;
    bool m_Solved = false;
    /// Both run from 0 to 1.
    float m_MoveTimer = 0;
    float m_SolveTimer = 0;
    Vector2 m_StartPos;
    Vector2 m_ExpectedPosition;
    std::optional<Color> m_OrigColor;

    LUM_TYPE(LetterBlock)
};

}
