#pragma once

#include "engine/scene/behaviour.h"

#include <filesystem>

namespace Engine {

class Button;
class Image;
class Template;
class Text;

/// A window in which the player leafs through folders and picks a PNG or JPEG file. It starts in
/// the player's pictures folder.
class PicturePicker final : public Behaviour {
public:
    using OnPicked = Action<const std::filesystem::path&>;

    /// Exactly one of the two is called. A change of scene or a second picker cancels it.
    static Ref<PicturePicker> Pick(const std::string& title, OnPicked onPicked,
                                   Action<> onCancelled);

    void Cancel();
    void OpenParent();
    /// Negative to go back.
    void TurnPage(int pages);

private:
    struct Entry {
        std::filesystem::path path;
        bool isFolder;
    };

    void OnFrame() override;
    void OnDestroy() override;

    void Open(const std::filesystem::path& folder);
    void ShowPage();
    void AddTile(const Entry& entry);
    void Choose(const Entry& entry);
    int GetPageCount() const;

    Ref<Text> m_Title;
    Ref<Text> m_Place;
    Ref<SceneObject> m_Tiles;
    Ref<SceneObject> m_EmptyNote;
    Ref<Button> m_Up;
    Ref<Button> m_Previous;
    Ref<Button> m_Next;
    Ref<Template> m_FolderTile;
    Ref<Template> m_PictureTile;
    int m_TilesPerPage = 10;

    OnPicked m_OnPicked;
    Action<> m_OnCancelled;
    std::filesystem::path m_Folder;
    std::vector<Entry> m_Entries;
    int m_Page = 0;
    /// The tiles that still lack their small picture; one is read in each frame.
    std::vector<std::pair<Ref<Image>, std::filesystem::path>> m_Unread;

    LUM_TYPE(PicturePicker)
};

}
