#pragma once

#include "hub/comics/comic.h"

namespace Engine {
class Button;
class InputField;
}

namespace Hub {

class NewsfeedController;
class NewsfeedPostModel;
class GroupSelectorButton;
class Play_Newsfeed_BrandHashtagManager;
class Play_Newsfeed_UIScreen;

namespace ComicCreation {
class ComicEditor;
}

/// The newsfeed's comic creator: opens the editor on a new comic or on one of the player's own
/// comic posts, and on finishing uploads the comic's own pictures and hands the comic on to be
/// posted.
class Play_Newsfeed_ComicCreator : public Behaviour {
public:
    using Post = std::shared_ptr<NewsfeedPostModel>;

    static constexpr const char* WrenfieldBrand = "WCC";
    static constexpr const char* VornashBrand = "VRNA";
    static constexpr const char* NewComicName = "Untitled";

    void Initialize(Ref<Play_Newsfeed_UIScreen> a_newsfeedUI);
    void OpenEditorWithNewComic();
    void EditComicPost(std::shared_ptr<ComicCreation::Comic> a_Comic, Post a_PostModel);
    void OpenEditor();
    void CloseEditor();
    void CloseComicCreator();
    /// The creator's way back: leaves at once while a new comic holds nothing, or a post's comic
    /// is as it was opened, and otherwise once the player says to, since what was made is lost;
    /// the later answer, which Escape gives, keeps them making it.
    void Leave();
    void FinishEditingCurrentComic(bool a_publish);
    void UpdateNewsfeedPostWithCurrentComic(bool a_isEditing, bool a_publish);

    bool IsEditingExistingPost() const { return m_isUpdatingComicPost; }
    Ref<Play_Newsfeed_UIScreen> NewsfeedUIScreen() const { return m_NewsfeedUIScreen; }
    Ref<ComicCreation::ComicEditor> Editor() const { return m_ComicEditor; }
    void ShowSpinner();
    void HideSpinner();

private:
    void OnCreate() override;
    void OnBrandPicked();

    struct Finishing {
        std::shared_ptr<ComicCreation::Comic> comic;
        Post post;
        std::string brand;
        bool publish = false;
        std::optional<int64_t> circleId;
        std::string circleName;
        int pending = 0;
    };

    void ShowCircleAndBrandControls(bool shown);
    std::string SelectedBrand() const;
    void CountProgress(const std::string& brand) const;
    void UploadCustomImages(const std::shared_ptr<Finishing>& finishing);
    Routine FinishRoutine(std::shared_ptr<Finishing> finishing);
    Routine RekeyNextFrame(std::shared_ptr<Finishing> finishing, std::string tempKey,
                           std::string pictureName);

    Ref<Play_Newsfeed_BrandHashtagManager> m_BrandHashtagManager;
    Ref<GroupSelectorButton> m_CircleSelector;
    /// What opens the brands' hashtags.
    Ref<Button> m_HashtagButton;
    Ref<InputField> m_NameField;
    Ref<ComicCreation::ComicEditor> m_ComicEditor;
    Ref<Play_Newsfeed_UIScreen> m_NewsfeedUIScreen;
    Ref<NewsfeedController> m_NewsfeedController;
    Post m_PostBeingEdited;
    bool m_isUpdatingComicPost = false;
    /// The post's comic as it was opened, so that leaving it unchanged asks nothing.
    std::string m_ComicAsOpened;
    /// Set while a finished comic waits for the brand that posting it asked for.
    bool m_WaitingForBrand = false;

    LUM_TYPE(Play_Newsfeed_ComicCreator)
};

}
