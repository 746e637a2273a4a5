/*
 * Fits a grid and a label to the size of their own object, anew each frame so that they follow a
 * resize, and sets which objects are shown once, on creation.
 */
#include "hub/widgets/fitters.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Hub::GridLayoutScaler, Engine::Behaviour, Fields(layoutGroup, columns))
LUM_DESCRIBE(Hub::TextFitter, Engine::Behaviour, Fields(text))
LUM_DESCRIBE(Hub::SetActiveForMobile, Engine::Behaviour, Fields(m_MobileAssets, m_NotMobileAssets))

namespace Hub {

namespace {

constexpr float GapShare = 0.1f;
constexpr float LetterShare = 0.9f;

}

void GridLayoutScaler::OnFrame() {
    // At least one column is assumed, which avoids dividing by zero. A width of 400 with 4 columns
    // gives columns of 100, gaps of 10 and cells of 90.
    const float column = GetRect()->GetWidth() / float(std::max(columns, 1));
    const float gap = column * GapShare;
    layoutGroup->SetSpacing({gap, gap});
    layoutGroup->SetCellSize({column - gap, column - gap});
}

void TextFitter::OnFrame() {
    // Rounded down to a whole size: a height of 55 gives 49.
    text->SetFontSize(std::floor(LetterShare * GetRect()->GetHeight()));
}

void SetActiveForMobile::OnCreate() {
    for (const Ref<SceneObject>& object : m_MobileAssets)
        object->SetActive(true);
    for (const Ref<SceneObject>& object : m_NotMobileAssets)
        object->SetActive(false);
}

}
