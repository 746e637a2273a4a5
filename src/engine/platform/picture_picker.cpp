/*
 * Lets the player walk through folders, page by page, until a picture is chosen or the window goes
 * away. `Pick` builds the window and opens the first folder; `Open` lists and sorts a folder, and
 * `ShowPage` turns one page of that list into tiles. Thumbnails are read later, one in each frame,
 * so that a page of large files does not hold up the game. The two callbacks are emptied as they
 * are used, which keeps an answer from being given twice.
 */
#include "engine/platform/picture_picker.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Engine::PicturePicker, Engine::Behaviour,
             Fields(m_Title, m_Place, m_Tiles, m_EmptyNote, m_Up, m_Previous, m_Next, m_FolderTile,
                    m_PictureTile, m_TilesPerPage),
             Methods(Cancel, OpenParent, TurnPage))

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr int ThumbnailSize = 192;

Ref<PicturePicker> Current;

fs::path StartFolder() {
    const auto variable = [](const char* name) {
        return fs::path(getenv(name) ? getenv(name) : "");
    };
    const fs::path home = variable("HOME");
    std::error_code ignored;
    for (const fs::path& folder : {variable("XDG_PICTURES_DIR"), home / "Pictures", home}) {
        // An unset variable gives an empty path, and without HOME the second candidate is just
        // "Pictures"; neither is absolute, so both are passed over. A trailing slash is cut off,
        // since the rest of the window takes a folder without a file name for the root.
        if (folder.is_absolute() && fs::is_directory(folder, ignored))
            return folder.has_filename() ? folder : folder.parent_path();
    }
    return "/";
}

bool IsPictureName(const fs::path& file) {
    const std::string ending = Strings::ToLower(file.extension().string());
    return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
}

std::optional<Picture> ReadThumbnail(const fs::path& file) {
    const auto picture = Picture::Decode(Files::ReadBytes(file).value_or(Bytes()));
    if (!picture)
        return std::nullopt;
    const int longest = std::max(picture->GetWidth(), picture->GetHeight());
    // The longer side becomes 192: a picture of 1920 by 1080 shrinks to 192 by 108, and a smaller
    // one is enlarged. For 4000 by 10 the short side would round down to 0, so it is held at 1.
    const auto shrunk = [&](int side) { return std::max(1, side * ThumbnailSize / longest); };
    return picture->Scaled(shrunk(picture->GetWidth()), shrunk(picture->GetHeight()));
}

}

Ref<PicturePicker> PicturePicker::Pick(const std::string& title, OnPicked onPicked,
                                       Action<> onCancelled) {
    if (Current)
        Current->Cancel();
    Current = Instantiate<PicturePicker>(Assets::Load<Template>("platform/picture_picker"));
    Current->m_OnPicked = std::move(onPicked);
    Current->m_OnCancelled = std::move(onCancelled);
    Current->m_Title->SetText(title);
    Current->Open(StartFolder());
    return Current;
}

void PicturePicker::Cancel() {
    Destroy(GetObject());
    // `OnDestroy` takes the callback in the same way, so whichever of the two runs first calls it
    // and leaves an empty one for the other.
    std::exchange(m_OnCancelled, {})();
}

void PicturePicker::OnDestroy() {
    std::exchange(m_OnCancelled, {})();
}

void PicturePicker::OpenParent() {
    Open(m_Folder.parent_path());
}

void PicturePicker::TurnPage(int pages) {
    m_Page = std::clamp(m_Page + pages, 0, GetPageCount() - 1);
    ShowPage();
}

void PicturePicker::Open(const fs::path& folder) {
    m_Folder = folder;
    m_Entries.clear();
    // A folder that cannot be read shows as empty.
    std::error_code error;
    // An error while stepping turns the iterator into the end, so the entries found until then are
    // kept.
    for (fs::directory_iterator next(folder, error), end; next != end; next.increment(error)) {
        const bool isFolder = next->is_directory(error);
        const bool isHidden = next->path().filename().string().starts_with('.');
        if (!isHidden && (isFolder || (IsPictureName(*next) && Files::Exists(*next))))
            m_Entries.push_back({*next, isFolder});
    }
    std::ranges::sort(m_Entries, [](const Entry& a, const Entry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return Strings::CompareAlphabetically(a.path.native(), b.path.native()) < 0;
    });
    m_Page = 0;
    ShowPage();
}

int PicturePicker::GetPageCount() const {
    // Rounds up: 23 entries at 10 to a page make 3 pages. An empty folder still has one, which
    // keeps the upper bound in `TurnPage` from falling below 0.
    return std::max(1, (int(m_Entries.size()) + m_TilesPerPage - 1) / m_TilesPerPage);
}

void PicturePicker::ShowPage() {
    for (const Ref<SceneObject>& tile : m_Tiles->GetChildren())
        tile->SetActive(false);
    m_Tiles->DestroyChildren();
    // These entries belong to the icons of the tiles just removed.
    m_Unread.clear();
    const int end = std::min(int(m_Entries.size()), (m_Page + 1) * m_TilesPerPage);
    for (int i = m_Page * m_TilesPerPage; i < end; ++i)
        AddTile(m_Entries[size_t(i)]);

    // The root has no file name, so its whole path is shown, and below the way up is closed.
    m_Place->SetText(m_Folder.has_filename() ? m_Folder.filename() : m_Folder);
    m_EmptyNote->SetActive(m_Entries.empty());
    m_Up->SetInteractable(m_Folder.has_filename());
    m_Previous->SetInteractable(m_Page > 0);
    m_Next->SetInteractable(m_Page + 1 < GetPageCount());
}

void PicturePicker::AddTile(const Entry& entry) {
    const auto tile = Instantiate(entry.isFolder ? m_FolderTile : m_PictureTile, m_Tiles);
    tile->SetName(entry.path.filename());
    tile->FindChild("Label")->GetComponent<Text>()->SetText(entry.path.filename());
    // The entry is captured by copy, because `Open` clears `m_Entries` while the chosen path is
    // still in use.
    tile->GetComponent<Button>()->OnClick.Add(this, [this, entry] { Choose(entry); });
    if (!entry.isFolder)
        m_Unread.emplace_back(tile->FindChild("Icon")->GetComponent<Image>(), entry.path);
}

void PicturePicker::Choose(const Entry& entry) {
    if (entry.isFolder)
        return Open(entry.path);
    // Must come before `Destroy`, or `OnDestroy` would report a cancellation as well as the
    // choice.
    m_OnCancelled = {};
    Destroy(GetObject());
    std::exchange(m_OnPicked, {})(entry.path);
}

void PicturePicker::OnFrame() {
    if (m_Unread.empty())
        return;
    const auto [icon, file] = m_Unread.front();
    m_Unread.erase(m_Unread.begin());
    auto thumbnail = ReadThumbnail(file);
    // A file that does not decode keeps its tile, but can no longer be chosen.
    if (!thumbnail)
        return icon->GetComponentInParent<Button>()->SetInteractable(false);
    const Ref<Texture> texture = Texture::Create(std::move(*thumbnail));
    const Ref<Sprite> sprite = Sprite::Create(texture);
    DestroyWith(icon, texture);
    DestroyWith(icon, sprite);
    icon->SetSprite(sprite);
}

}
