/*
 * Spawns the comic creator in a test screen and gives tests short ways to drive it and to reach
 * its parts. The constructor has to find the creator first, because the editor and the comic are
 * reached through it. Scene lookups run afresh on each call and include inactive objects, so a
 * hidden menu or panel can be fetched and asked whether it is active.
 */
#pragma once

#include "engine/ui/widgets/input_field.h"
#include "hub/comics/comic_asset_list.h"
#include "hub/comics/comic_assets.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_editor.h"
#include "support/pointer_test.h"

/// The comic creator as the newsfeed holds it, open on a new comic.
class ComicStage : public PointerTest {
protected:
    ComicStage() {
        SpawnScreen("  - {name: Kit, from: hub/comics/comic_creator}");
        m_Creator = FindObject("Screen/Kit/Comic Creator", Search::WithInactive)
                        ->GetComponent<Hub::Play_Newsfeed_ComicCreator>();
        m_Creator->OpenEditorWithNewComic();
        RunFrames(2);
    }

    Ref<Hub::Play_Newsfeed_ComicCreator> Creator() const { return m_Creator; }
    Ref<Hub::ComicCreation::ComicEditor> Editor() const { return m_Creator->Editor(); }
    const std::shared_ptr<Hub::ComicCreation::Comic>& Comic() const { return Editor()->GetComic(); }
    static Ref<Hub::ComicCreation::ComicAsset> Asset(const std::string& key) {
        return Hub::ComicCreation::ComicAssetManager::Instance()->GetAsset(key);
    }
    static Ref<SceneObject> Find(std::string_view path) {
        return FindObject(fmt::format("Screen/Kit/Comic Creator/Editor/{}", path),
                          Search::WithInactive);
    }
    static Ref<SceneObject> TextMenu() { return Find("Text Menu"); }
    static Ref<InputField> TextInput() {
        return FindObject("Words Field", Search::WithInactive)->GetComponent<InputField>();
    }
    static Ref<Hub::ComicCreation::ComicAssetList> Picker() {
        return Find("Picker")->GetComponent<Hub::ComicCreation::ComicAssetList>();
    }

    /// The display of the shown panel that shows that key.
    Ref<Hub::ComicCreation::ComicElementDisplay> Shown(const std::string& key) const {
        // Answers with the first match, so a key used by two elements gives either display;
        // without a match the reference is empty.
        for (const auto& [display, element] : Editor()->PanelDisplay().Elements) {
            if (element->AssetKey == key)
                return display;
        }
        return {};
    }

    /// Adds it and waits until it is selected.
    Ref<Hub::ComicCreation::ComicElementDisplay> AddImage(const std::string& key) {
        Editor()->AddImage(Asset(key));
        return WaitForNewSelection();
    }
    Ref<Hub::ComicCreation::ComicElementDisplay> AddSpeech(const std::string& key) {
        Editor()->AddSpeech(Asset(key));
        return WaitForNewSelection();
    }

private:
    Ref<Hub::ComicCreation::ComicElementDisplay> WaitForNewSelection() {
        // Counted after the add was requested, so the wait relies on the element arriving in a
        // later frame. The current panel must not change meanwhile, as both counts are taken from
        // it.
        const size_t before = Comic()->panels[Editor()->CurrentPanel()]->elements.size();
        // A timeout is recorded as a failure but doesn't stop the test; the caller then gets
        // whatever is selected.
        EXPECT_TRUE(RunUntil(
            [&] { return Comic()->panels[Editor()->CurrentPanel()]->elements.size() > before; }));
        return Editor()->SelectedElement();
    }

    Ref<Hub::Play_Newsfeed_ComicCreator> m_Creator;
};
