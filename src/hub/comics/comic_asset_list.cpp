/*
 * Drives the asset picker from filter choice to finished pick. Choosing a filter or a pack stores
 * the choice, gathers the matching assets from the shared catalogue and starts again at page 0,
 * where each button gets an asset and asks for its sprite. A press comes back through the picker
 * to the comic editor, after which the picker hides itself. Sprites are borrowed from the
 * catalogue, so they are handed back when a page is refilled or the picker is disabled. While the
 * club flag is on, the pack row and several filters narrow to club packs.
 */
#include "hub/comics/comic_asset_list.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/comics/comic_editor.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_flags.h"

LUM_DESCRIBE_ENUM(Hub::ComicCreation::AssetFilter, Object, Speech, Background, Selfie, CustomImage,
                  Island, None)
LUM_DESCRIBE(Hub::ComicCreation::ComicAssetButton, Engine::Behaviour, Fields(image, picker),
             Methods(OnPress))
LUM_DESCRIBE(Hub::ComicCreation::ComicAssetPackButton, Engine::Behaviour,
             Fields(image, label, picker), Methods(OnClick))
LUM_DESCRIBE(Hub::ComicCreation::ComicAssetTypeButton, Engine::Behaviour,
             Fields(picker, m_AssetFilter), Methods(OnClick))
LUM_DESCRIBE_RECORD(Hub::ComicCreation::ComicAssetList::FilterButton,
                    Fields(filter, selected, deselected))
LUM_DESCRIBE(Hub::ComicCreation::ComicAssetList, Engine::Behaviour,
             Fields(m_Editor, m_AssetLimitText, m_FilterButtons, m_IslandFilters,
                    m_IslandButtonParent, m_IslandButtonTemplate, m_AssetButtons, m_PageImages,
                    m_PageInactiveSprite, m_PageActiveSprite, m_BlankBackgroundThumbnail),
             Methods(NextPage, PreviousPage, ClearBackground, IslandFiltersMoveLeft,
                     IslandFiltersMoveRight),
             Watched(m_CurrentPage, m_AssetFilter, m_MaxElements))

namespace Hub::ComicCreation {

namespace {

const Color FullColour = Color::FromRgb(0xE5484D);
const Color CountColour = Color::FromRgb(0x33305A);

bool IsClubMode() {
    return NewsfeedFlags::m_WrenfieldComicClubEnabled;
}

Ref<ComicAssetManager> Catalogue() {
    return ComicAssetManager::Instance();
}

}

Ref<Sprite> ComicAssetButton::GetSprite() const {
    return image ? image->GetSprite() : nullptr;
}

void ComicAssetButton::SetSprite(Ref<Sprite> sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    // Assets without a sprite yet, or whose load failed, show no image at all until a later call
    // brings one.
    image->SetEnabled(bool(sprite));
}

void ComicAssetButton::OnPress() {
    if (Asset && picker)
        picker->AddAsset(Asset);
}

void ComicAssetPackButton::Initialise(Ref<ComicAssetList> list, const ComicAssetPack& pack) {
    picker = list;
    m_AssetPack = pack;
    if (image) {
        image->SetSprite(pack.Thumbnail);
        // `UpdateAssetPacks` adds new packs with a null thumbnail; for those the image is switched
        // off.
        image->SetEnabled(bool(pack.Thumbnail));
    }
    if (label)
        label->SetText(pack.Name);
}

void ComicAssetPackButton::OnClick() {
    if (picker)
        picker->SetAssetIslandFilter(m_AssetPack.Name, m_AssetPack.Thumbnail);
}

void ComicAssetTypeButton::OnClick() {
    if (picker)
        picker->SetAssetFilter(m_AssetFilter);
}

void ComicAssetList::OnCreate() {
    // The blank background is told apart by identity, not by key: `UpdateButtons` and `AddAsset`
    // compare against this very object. It is not part of the catalogue, so `GetAssets` puts it in
    // by hand.
    m_BlankBackgroundAsset = ComicAsset::Make("", ComicAssetType::Background, this);
}

void ComicAssetList::MakePackButtons() {
    // `OnEnable` calls this at every opening, and the flag lets only the first call build the row.
    if (std::exchange(m_MadePackButtons, true) || !Catalogue())
        return;
    const std::vector<ComicAssetPack> packs = Catalogue()->AssetPacks();
    for (const ComicAssetPack& pack : packs) {
        if (pack.Name == WCCFilters::m_Filters[0])
            continue;
        const Ref<ComicAssetPackButton> button =
            Instantiate<ComicAssetPackButton>(m_IslandButtonTemplate, m_IslandButtonParent);
        button->Initialise(this, pack);
        // Positions are counted in `m_IslandButtons`, not in `packs`, because the pack skipped
        // above gets no button. If the second of three packs is skipped, the third has index 1
        // here.
        const int index = int(m_IslandButtons.size());
        if (WCCFilters::IsClubPack(pack.Name)) {
            if (m_WrenfieldComicClubStartingIsland < 0)
                m_WrenfieldComicClubStartingIsland = index;
        } else {
            m_NonWrenfieldComicIslandButtons.push_back(index);
        }
        m_IslandButtons.push_back(button);
    }
    if (!packs.empty())
        m_AssetPack = packs[0];
}

// How many elements the editor's current panel holds, or 0 without an editor, a comic or a panel.
// The panel count is checked first because `CurrentPanel` is used as an index.
int ComicAssetList::ElementCount() const {
    if (!m_Editor || !m_Editor->GetComic() || m_Editor->PanelCount() == 0)
        return 0;
    return int(m_Editor->GetComic()->panels[m_Editor->CurrentPanel()]->elements.size());
}

void ComicAssetList::OnEnable() {
    MakePackButtons();
    SetAssetFilter(AssetFilter::None);
    const int count = ElementCount();
    // Worked out only on opening. `AddAsset` hides the picker after an addition, so the next
    // opening counts afresh.
    m_MaxElements = count >= ComicEditor::MaxElements;
    if (m_AssetLimitText) {
        m_AssetLimitText->SetText(fmt::format("{}/{}", count, ComicEditor::MaxElements));
        m_AssetLimitText->SetColor(m_MaxElements ? FullColour : CountColour);
    }
    if (!IsClubMode())
        return;
    for (const int index : m_NonWrenfieldComicIslandButtons)
        m_IslandButtons[index]->GetObject()->SetActive(false);
    // Opens on the first club pack, as the pack chosen before may be one whose button was just
    // hidden. The index is still -1 when no club pack has a button.
    if (!m_NonWrenfieldComicIslandButtons.empty() && m_WrenfieldComicClubStartingIsland >= 0)
        m_AssetPack = m_IslandButtons[m_WrenfieldComicClubStartingIsland]->AssetPack();
}

void ComicAssetList::OnDisable() {
    for (const Ref<ComicAssetButton>& button : m_AssetButtons) {
        // The blank thumbnail is the picker's own field and was never loaded through the
        // catalogue, so there is nothing to hand back for it.
        if (button && button->GetSprite() && button->GetSprite() != m_BlankBackgroundThumbnail)
            ReleaseButton(*button);
    }
    if (!IsClubMode())
        return;
    // Undoes what `OnEnable` hid for club mode, and the first button's pack becomes the current
    // one again.
    for (const int index : m_NonWrenfieldComicIslandButtons)
        m_IslandButtons[index]->GetObject()->SetActive(true);
    if (!m_IslandButtons.empty())
        m_AssetPack = m_IslandButtons[0]->AssetPack();
}

// `UnloadSprite` has to come first, since it reaches the sprite and its address through the
// handle. Clearing the button's sprite afterwards also marks the button as holding nothing.
void ComicAssetList::ReleaseButton(ComicAssetButton& button) {
    if (Catalogue())
        Catalogue()->UnloadSprite(button.SpriteHandle);
    button.SpriteHandle.Release();
    button.SetSprite(nullptr);
}

void ComicAssetList::SetAssetFilter(AssetFilter filter) {
    for (const FilterButton& button : m_FilterButtons) {
        const bool on = button.filter == filter;
        if (button.selected)
            button.selected->SetActive(on);
        if (button.deselected)
            button.deselected->SetActive(!on);
    }
    if (m_IslandFilters)
        m_IslandFilters->GetObject()->SetActive(filter == AssetFilter::Island);
    // Must be stored before `GetAssets` runs, which reads the filter from this field.
    m_AssetFilter = filter;
    SetAssetList(GetAssets());
}

// Changes the pack but not the filter. `GetAssets` looks at the pack only under the `Island`
// filter, so under another filter the same assets are listed again, from page 0.
void ComicAssetList::SetAssetIslandFilter(const std::string& packName, Ref<Sprite> packThumbnail) {
    m_AssetPack = {packName, packThumbnail};
    SetAssetList(GetAssets());
}

// Lists the assets for the current filter in key order, the order of the catalogue's map, with the
// blank background ahead of them where a background may be chosen.
std::vector<Ref<ComicAsset>> ComicAssetList::GetAssets() const {
    std::vector<Ref<ComicAsset>> assets;
    if (!Catalogue())
        return assets;
    const bool club = IsClubMode();
    const bool blankFirst = m_AssetFilter == AssetFilter::None ||
                            m_AssetFilter == AssetFilter::Background ||
                            m_AssetFilter == AssetFilter::Selfie;
    if (blankFirst)
        assets.push_back(m_BlankBackgroundAsset);
    for (const auto& [key, asset] : Catalogue()->AllAssets()) {
        // The two enums are matched by number, so reordering either one changes what the filters
        // list. `Selfie`, for example, is 3 and lists the assets whose type is also 3.
        const bool ofType = int(asset->Type()) == int(m_AssetFilter);
        const bool inClub = WCCFilters::IsClubPack(asset->Pack());
        bool listed = false;
        switch (m_AssetFilter) {
        case AssetFilter::None:
            listed = !club || inClub;
            break;
        case AssetFilter::Island:
            listed = asset->Pack() == m_AssetPack.Name;
            break;
        case AssetFilter::Object:
        case AssetFilter::Background:
            listed = ofType && (!club || inClub);
            break;
        // `Speech`, `Selfie` and `CustomImage` go by type alone, in club mode too.
        default:
            listed = ofType;
            break;
        }
        if (listed)
            assets.push_back(asset);
    }
    return assets;
}

// Rounds up, and never gives less than one page: 13 assets on 6 buttons make (13 + 5) / 6 = 3
// pages, and an empty list makes 1. Counting at least one button keeps the division valid.
int ComicAssetList::PageCount() const {
    const int perPage = std::max(int(m_AssetButtons.size()), 1);
    return std::max(1, (int(m_AssetList.size()) + perPage - 1) / perPage);
}

void ComicAssetList::SetAssetList(std::vector<Ref<ComicAsset>> assets) {
    m_AssetList = std::move(assets);
    m_CurrentPage = 0;
    // Needs the new list in place, as the count is taken from `m_AssetList`.
    const int pages = PageCount();
    for (int i = 0; i < int(m_PageImages.size()); ++i)
        m_PageImages[i]->GetObject()->SetActive(i < pages);
    SetPage(0);
}

void ComicAssetList::SetPage(int page) {
    if (m_CurrentPage >= 0 && m_CurrentPage < int(m_PageImages.size()))
        m_PageImages[m_CurrentPage]->SetSprite(m_PageInactiveSprite);
    m_CurrentPage = page;
    // There may be more pages than marker images. Such a page still shows its assets and just has
    // no marker to light.
    if (page >= 0 && page < int(m_PageImages.size()))
        m_PageImages[page]->SetSprite(m_PageActiveSprite);
    UpdateButtons();
}

void ComicAssetList::NextPage() {
    // Goes on only if the next page has an asset to show. With 6 buttons and 12 assets, page 1 is
    // the last, since 2 * 6 is not below 12; a 13th asset opens page 2.
    if ((m_CurrentPage + 1) * int(m_AssetButtons.size()) < int(m_AssetList.size()))
        SetPage(m_CurrentPage + 1);
}

void ComicAssetList::PreviousPage() {
    if (m_CurrentPage > 0)
        SetPage(m_CurrentPage - 1);
}

void ComicAssetList::UpdateButtons() {
    const int perPage = int(m_AssetButtons.size());
    for (int i = 0; i < perPage; ++i) {
        const Ref<ComicAssetButton> button = m_AssetButtons[i];
        if (button->GetSprite())
            ReleaseButton(*button);
        // On page 2 with 6 buttons, the first button shows asset 12. With 13 assets the other five
        // fall past the end and are hidden.
        const int index = m_CurrentPage * perPage + i;
        const Ref<ComicAsset> asset =
            index < int(m_AssetList.size()) ? m_AssetList[index] : Ref<ComicAsset>();
        // Set before the sprite is asked for, because `LoadSprite` answers at once for pictures
        // and custom images, and the callback below checks this field.
        button->Asset = asset;
        button->GetObject()->SetActive(bool(asset));
        if (!asset)
            continue;
        if (asset == m_BlankBackgroundAsset) {
            button->SetSprite(m_BlankBackgroundThumbnail);
            continue;
        }
        if (!IsRunning() || !Catalogue())
            continue;
        button->SpriteHandle =
            Catalogue()->LoadSprite(asset, {button, [button, asset](Ref<Sprite> sprite) {
                                                // A load may finish after the player has turned the
                                                // page. The button then has another asset, and the
                                                // late sprite is dropped.
                                                if (button->Asset == asset)
                                                    button->SetSprite(sprite);
                                            }});
    }
}

void ComicAssetList::AddAsset(Ref<ComicAsset> asset) {
    if (!asset || !m_Editor)
        return;
    // A background replaces the panel's current one and adds no element, so it is still taken when
    // the panel is full.
    if (m_MaxElements && asset->Type() != ComicAssetType::Background)
        return;
    // Has to be asked before the type, since the blank asset is itself a `Background`; the editor
    // gets null for it, meaning no background.
    if (asset == m_BlankBackgroundAsset)
        m_Editor->SetBackground(nullptr);
    else if (asset->Type() == ComicAssetType::Speech)
        m_Editor->AddSpeech(asset);
    else if (asset->Type() == ComicAssetType::Background ||
             asset->Type() == ComicAssetType::Picture)
        m_Editor->SetBackground(asset);
    else
        m_Editor->AddImage(asset);
    GetObject()->SetActive(false);
}

// Has the same effect on the panel as picking the blank background, but leaves the picker open.
void ComicAssetList::ClearBackground() {
    if (m_Editor)
        m_Editor->SetBackground(nullptr);
}

void ComicAssetList::MovePackRow(float step) {
    if (!m_IslandFilters || !m_IslandFilters->GetContent())
        return;
    const float width = m_IslandFilters->GetContent()->GetWidth();
    // The scroll position runs from 0 to 1, so the step is divided by the content's width: 400 on
    // a row 1600 wide moves it by 0.25, and from 0.9 it stops at 1. A width of 0 would divide by
    // zero.
    if (width > 0)
        m_IslandFilters->SetHorizontalPosition(
            std::clamp(m_IslandFilters->GetHorizontalPosition() + step / width, 0.0f, 1.0f));
}

}
