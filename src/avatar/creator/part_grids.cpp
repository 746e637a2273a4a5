/*
 * Fills the part grids of the avatar creator and keeps their marks and scroll buttons current. A
 * category button fetches the owned parts of its kind, and the selection panel builds one button
 * for each, with a second grid for colours where the category has them. Tapping a part runs the
 * callback into AvatarCreatorPanel::ChangeAsset, and the panel later reads the edited look back to
 * mark what is worn. Filling a grid just sets a flag; the late frame step then raises the event
 * from which the scroll buttons work out their state.
 */
#include "avatar/creator/part_grids.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/creator/avatar_creator_panel.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"

LUM_DESCRIBE(Avatar::AvatarGridSelectorButton, Engine::Behaviour,
             Fields(m_buttonImage, m_button, m_WornMark, m_GenericColourImage))
LUM_DESCRIBE(Avatar::AvatarGridSelectionPanel, Engine::Behaviour,
             Fields(m_selectionButtonTemplate, m_selectionColorButtonTemplate, m_contentArea,
                    m_colorContentArea, m_Viewport, m_ColorScrollArea, m_CreatorPanel))
LUM_DESCRIBE(Avatar::AvatarOpenSelectionGridButton, Engine::Behaviour,
             Fields(m_ComponentTypeToShow, m_selectionPanel, m_creatorPanel, m_ChosenMark))
LUM_DESCRIBE(Avatar::Avatar_GridDisplayButtons, Engine::Behaviour,
             Fields(m_ScrollRect, m_GridLayoutReference, m_GridSelectionPanel, m_IncrementButton,
                    m_DecrementButton))

namespace Avatar {

using enum AVATARPIECE;

namespace {

/// The kinds that have a category, each with the kind of its colours.
const std::map<AVATARPIECE, AVATARPIECE> ColoursByCategory = {
    {EYE_SHAPE, PUPIL_COLOR}, {EYE_PUPILS, PUPIL_COLOR}, {HEAD, SKIN_COLOR}, {HAIR, HAIR_COLOR},
    {EYEBROWS, INVALID},      {MOUTH, INVALID},          {NOSE, INVALID},    {TOP, INVALID},
    {BOTTOM, INVALID},        {SHOES, INVALID},          {HAT, INVALID},     {FACE, INVALID},
    {WAIST, INVALID},         {HANDS, INVALID},          {BACK, INVALID},    {FRONT, INVALID},
};

using WornName = std::string (*)(const AvatarAppearanceData&);

/// The name of the part of each personal kind that a look has; clothes are asked by name.
const std::map<AVATARPIECE, WornName> PersonalParts = {
    {EYEBROWS, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedEyebrows); }},
    {EYE_SHAPE, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedEyeShape); }},
    {EYE_PUPILS,
     [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedEyePupils); }},
    {MOUTH, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedMouth); }},
    {NOSE, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedNose); }},
    {HEAD, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedHead); }},
    {HAIR, [](const AvatarAppearanceData& look) { return NameOfPart(look.SelectedHair); }},
    {HAIR_COLOR, [](const AvatarAppearanceData& look) { return NameOfPart(look.HairColor); }},
    {SKIN_COLOR, [](const AvatarAppearanceData& look) { return NameOfPart(look.SkinColor); }},
    {PUPIL_COLOR, [](const AvatarAppearanceData& look) { return NameOfPart(look.PupilColor); }},
};

// Personal kinds compare the name in their own field of the look. A kind missing from the table is
// taken as clothing and looked up by name among everything worn.
bool IsWorn(const AvatarAppearanceData& look, const AvatarComponent& part) {
    const auto personal = PersonalParts.find(part.GetComponentType());
    return personal != PersonalParts.end() ? personal->second(look) == part.GetName()
                                           : look.Wears(part.GetName());
}

}

void AvatarGridSelectorButton::Setup(Ref<AvatarComponent> part,
                                     const ChangeAvatarComponent& callback) {
    m_assetComponent = part;
    m_changeCallback = callback;
    GetObject()->SetName(part->GetName());
    // A colour can be shown at once, but a picture arrives later through the callback. If it comes
    // back null, the image is made transparent instead of showing a blank white square.
    if (const Ref<ColorComponent> colour = part.As<ColorComponent>())
        Show(m_GenericColourImage, colour->GetColor());
    else if (const auto pictured = part.As<AvatarComponentWithIcon>())
        pictured->LoadIconFromAddressables(
            {this, [this](Ref<Sprite> icon) { Show(icon, icon ? Color::White : Color::Clear); }});
}

void AvatarGridSelectorButton::ShowWorn(const AvatarAppearanceData& look) {
    if (m_WornMark)
        m_WornMark->SetActive(m_assetComponent && IsWorn(look, *m_assetComponent));
}

void AvatarGridSelectorButton::Show(Ref<Sprite> sprite, Color color) {
    m_buttonImage->SetSprite(sprite);
    m_buttonImage->SetColor(color);
    // The click is connected here and not in Setup, so a button can't be tapped before its picture
    // or colour is shown.
    m_button->OnClick.Add(this, &AvatarGridSelectorButton::SelectThisAsset);
}

void AvatarGridSelectionPanel::Open(const Parts& parts, const ChangeAvatarComponent& callback,
                                    AVATARPIECE piece) {
    // Cleared because the parts passed in are fresh; left set, it would make OnLateFrame open the
    // grid again every frame.
    NeedOwnedItemsUpdated = false;
    Fill(*m_contentArea, m_selectionButtonTemplate, parts, callback);
    // The callback and kind are kept so that OnLateFrame can reopen the same category. The kind
    // must be set before the event, since the category buttons read it in their handlers.
    m_LastCallback = callback;
    m_lastPieceTypeLoaded = piece;
    OnSelection_Opened();
}

void AvatarGridSelectionPanel::OpenColor(const Parts& parts,
                                         const ChangeAvatarComponent& callback) {
    NeedOwnedItemsUpdated = false;
    m_ColorScrollArea->SetActive(true);
    Fill(*m_colorContentArea, m_selectionColorButtonTemplate, parts, callback);
}

void AvatarGridSelectionPanel::CloseColor() {
    // Filling with no parts just removes the old colour buttons.
    Fill(*m_colorContentArea, m_selectionColorButtonTemplate, {}, {});
    m_ColorScrollArea->SetActive(false);
}

void AvatarGridSelectionPanel::Fill(const RectTransform& area,
                                    Ref<AvatarGridSelectorButton> buttonTemplate,
                                    const Parts& parts, const ChangeAvatarComponent& callback) {
    // The old buttons are destroyed first, so the area doesn't hold two sets at once.
    for (const Ref<SceneObject>& old : area.GetObject()->GetChildren())
        DestroyNow(old);
    for (const Ref<AvatarComponent>& part : parts) {
        // An empty entry still gets a button, but without a part, picture or click handler.
        const Ref<AvatarGridSelectorButton> button = Instantiate(buttonTemplate, area.GetObject());
        if (part)
            button->Setup(part, callback);
    }
    // Listeners are told in the next OnLateFrame, so filling both the part and the colour grid
    // before then leads to one event.
    m_GridUpdated = true;
}

// A child sees in the grids what the avatar has on, as it changes by a tap, a surprise or a reset.
void AvatarGridSelectionPanel::MarkWornParts() {
    const AppearancePtr& look = m_CreatorPanel ? m_CreatorPanel->GetEditedAppearance() : nullptr;
    // Walking all buttons is skipped unless the grid was refilled or the look differs from the one
    // last marked. New buttons need marking even for an unchanged look.
    if (!look || (!m_GridUpdated && m_MarkedLook == *look))
        return;
    // A copy by value is needed because the edited look is changed in place; a kept pointer would
    // always compare equal.
    m_MarkedLook = *look;
    for (const RectTransform* area : {m_contentArea.Get(), m_colorContentArea.Get()})
        for (const Ref<SceneObject>& child : area->GetObject()->GetChildren())
            if (const auto button = child->GetComponent<AvatarGridSelectorButton>())
                button->ShowWorn(*look);
}

void AvatarGridSelectionPanel::OnLateFrame() {
    // Marking has to come before the exchange below, which clears the flag that MarkWornParts
    // reads.
    MarkWornParts();
    if (std::exchange(m_GridUpdated, false))
        GridSelectionPanelUpdatedEvent();
    // Reopens the last category when the owned items may have changed. Until a first category has
    // been opened the request stays pending. The refill sets m_GridUpdated again, so marks and
    // scroll buttons follow in the next late frame.
    if (NeedOwnedItemsUpdated && m_lastPieceTypeLoaded != INVALID)
        Open(AvatarAssetsManager::GetOwnedAvatarComponents(m_lastPieceTypeLoaded), m_LastCallback,
             m_lastPieceTypeLoaded);
}

void AvatarOpenSelectionGridButton::OnCreate() {
    GetComponent<Button>()->OnClick.Add(this, &AvatarOpenSelectionGridButton::OnButtonClick);
    // Each category button listens to the shared panel, so opening one category also clears the
    // mark on the one chosen before.
    m_selectionPanel->OnSelection_Opened.Add(this, [this] {
        ShowChosen(m_selectionPanel->GetLastPieceTypeLoaded() == m_ComponentTypeToShow);
    });
}

void AvatarOpenSelectionGridButton::OnButtonClick() {
    const AVATARPIECE piece = m_ComponentTypeToShow;
    // The table serves both as the list of supported categories and as the link to their colours:
    // HAIR also opens HAIR_COLOR, while MOUTH, paired with INVALID, closes the colour grid.
    if (const auto category = ColoursByCategory.find(piece); category != ColoursByCategory.end()) {
        const ChangeAvatarComponent change{m_creatorPanel, &AvatarCreatorPanel::ChangeAsset};
        m_selectionPanel->Open(AvatarAssetsManager::GetOwnedAvatarComponents(piece), change, piece);
        if (const AVATARPIECE colours = category->second; colours != INVALID)
            m_selectionPanel->OpenColor(AvatarAssetsManager::GetOwnedAvatarComponents(colours),
                                        change);
        else
            m_selectionPanel->CloseColor();
    } else {
        Log::Warning("[AvatarOpenSelectionGridButton] Unsupported avatar component type: {}",
                     EnumName(piece));
    }
    ShowChosen(true);
}

void AvatarOpenSelectionGridButton::ShowChosen(bool chosen) {
    // The open category can't be tapped again, though code can still call OnButtonClick directly,
    // as ShowEditor does.
    GetComponent<Button>()->SetInteractable(!chosen);
    if (m_ChosenMark)
        m_ChosenMark->SetActive(chosen);
}

void Avatar_GridDisplayButtons::OnCreate() {
    m_IncrementButton->OnClick.Add(this, &Avatar_GridDisplayButtons::IncrementScrollView);
    m_DecrementButton->OnClick.Add(this, &Avatar_GridDisplayButtons::DecrementScrollView);
    // Both stay hidden until the first grid update, when the content height can be compared with
    // the viewport.
    ShowButtons(false, false);
}

void Avatar_GridDisplayButtons::OnEnable() {
    // Paired with the removal in OnDisable, so turning the object off and on doesn't add the
    // handler twice.
    m_GridSelectionPanel->GridSelectionPanelUpdatedEvent.Add(
        this, &Avatar_GridDisplayButtons::UpdateButtonState);
}

void Avatar_GridDisplayButtons::OnDisable() {
    m_GridSelectionPanel->GridSelectionPanelUpdatedEvent.RemoveAllOf(this);
}

void Avatar_GridDisplayButtons::UpdateButtonState() {
    // This also brings the layout up to date.
    m_ScrollRect->SetVerticalPosition(1);
    // Position 1 is the top of the list, so there is nothing above, and the down button depends on
    // whether the content fills the viewport.
    ShowButtons(false, m_GridSelectionPanel->GetContentArea()->GetHeight() >=
                           m_GridSelectionPanel->GetViewport()->GetHeight());
}

void Avatar_GridDisplayButtons::IncrementScrollView() {
    // A step that overshoots 1 has reached the top and hides the up button. After moving up there
    // is something below, so the down button is shown.
    ShowButtons(ScrollByRows(1) <= 1, true);
}

void Avatar_GridDisplayButtons::DecrementScrollView() {
    ShowButtons(true, ScrollByRows(-1) >= 0);
}

// Moves by whole rows and returns the position before clamping, which tells the callers whether
// the step ran past an end.
float Avatar_GridDisplayButtons::ScrollByRows(int rows) {
    // However many parts a row holds at this size, a row is a cell and a gap of the grid's height,
    // of the height that the grid scrolls through.
    const float row =
        m_GridLayoutReference->GetCellSize().y + m_GridLayoutReference->GetSpacing().y;
    const float travel = m_GridSelectionPanel->GetContentArea()->GetHeight() -
                         m_GridSelectionPanel->GetViewport()->GetHeight();
    // With a row of 110 and a travel of 165 a step is about 0.67. Going down from 1 gives 0.33,
    // and the next step returns -0.33, which is clamped to 0 and hides the down button. Content no
    // taller than the viewport has no travel, so the step is 0 and nothing is divided by zero.
    const float position =
        m_ScrollRect->GetVerticalPosition() + (travel > 0 ? float(rows) * row / travel : 0);
    m_ScrollRect->SetVerticalPosition(Math::Clamp01(position));
    return position;
}

void Avatar_GridDisplayButtons::ShowButtons(bool up, bool down) {
    m_IncrementButton->GetObject()->SetActive(up);
    m_DecrementButton->GetObject()->SetActive(down);
}

}
