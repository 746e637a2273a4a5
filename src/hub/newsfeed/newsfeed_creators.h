#pragma once

#include "hub/newsfeed/newsfeed_controller.h"

namespace Engine {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
}

namespace Hub {

class GroupSelectorButton;
class Play_Newsfeed_BrandHashtagManager;
class Play_Newsfeed_UIScreen;

namespace ComicCreation {
struct Comic;
}

/// Writes or edits a status, roleplay or fiction post: title, text and brand, then a preview
/// with its links' titles, then publish.
class Play_Newsfeed_CreateStatus : public Behaviour {
public:
    void Initialise(Ref<Play_Newsfeed_UIScreen> screen, Ref<NewsfeedController> controller);
    void Open(NewsfeedContentType type);
    void Edit(const NewsfeedPostModel::Pointer& post);
    void OnTextUpdated();
    void PreviewStatus();
    void PublishStatus();
    void HidePreview();
    /// With words written, asks first whether to leave them; they are lost once it closes.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowScreen(NewsfeedContentType type, const NewsfeedPostModel::Pointer& post);
    void OnPreviewReady(const std::string& text);

    Ref<InputField> m_TitleInput;
    Ref<InputField> m_StatusInput;
    Ref<Text> m_CharacterCount;
    Ref<Text> m_HeaderText;
    Ref<SceneObject> m_PreviewPanel;
    Ref<Text> m_PreviewText;
    Ref<Button> m_PublishButton;
    Ref<SceneObject> m_Spinner;
    Ref<Play_Newsfeed_BrandHashtagManager> m_BrandHashtagManager;
    /// The circle to post in, if any.
    Ref<GroupSelectorButton> m_CircleSelector;
    Ref<SceneObject> m_SubmittedPopup;
    /// Dims the posts, and keeps taps from them, while the creator is up.
    Ref<SceneObject> m_Veil;
    int m_CharacterLimit = 500;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<NewsfeedController> m_Controller;
    NewsfeedContentType m_Type = NewsfeedContentType::Status;
    NewsfeedPostModel::Pointer m_ToEdit;
    std::string m_FinalText;

    LUM_TYPE(Play_Newsfeed_CreateStatus)
};

/// Writes or edits a poll of two to five answers.
class Play_Newsfeed_CreatePoll : public Behaviour {
public:
    static constexpr int MinOptions = 2;

    void Initialise(Ref<Play_Newsfeed_UIScreen> screen, Ref<NewsfeedController> controller);
    void Open();
    void AddOption();
    /// Wired to each option's remove button, with its index.
    void RemoveOption(int index);
    void PublishPoll();
    /// With words written, asks first whether to leave them; they are lost once it closes.
    void Close();
    int GetOptionCount() const { return m_PollOptionCount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowScreen(const NewsfeedPostModel::Pointer& post);
    void ShowOptions();

    Ref<InputField> m_TitleInput;
    Ref<InputField> m_QuestionInput;
    std::vector<Ref<InputField>> m_OptionInputs;
    std::vector<Ref<SceneObject>> m_RemoveButtons;
    Ref<SceneObject> m_AddButton;
    Ref<Play_Newsfeed_BrandHashtagManager> m_BrandHashtagManager;
    Ref<GroupSelectorButton> m_CircleSelector;
    Ref<SceneObject> m_SubmittedPopup;
    /// Dims the posts, and keeps taps from them, while the creator is up.
    Ref<SceneObject> m_Veil;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<NewsfeedController> m_Controller;
    NewsfeedPostModel::Pointer m_ToEdit;
    int m_PollOptionCount = MinOptions;

    LUM_TYPE(Play_Newsfeed_CreatePoll)
};

/// The player's own comic posts with their comics, and the way a finished comic is posted.
class Play_Newsfeed_ComicManager : public Behaviour {
public:
    using ComicPointer = std::shared_ptr<ComicCreation::Comic>;

    Event<> OnComicListUpdated;

    void Initialise(Ref<NewsfeedController> controller);
    void RefreshComicList(bool changed);
    /// An own comic post that is no draft is updated, with its own brand; anything else is posted
    /// anew.
    void SaveComic(const ComicPointer& comic, const NewsfeedPostModel::Pointer& post,
                   const std::string& brand, bool publish, std::optional<int64_t> circleId,
                   const std::string& circleName);
    bool HasComic(const std::string& name) const;
    /// The post that holds this very comic.
    NewsfeedPostModel::Pointer GetModelForComic(const ComicPointer& comic) const;
    bool IsComicDraft(const ComicPointer& comic) const;

private:
    void OnDestroy() override;

    Ref<SceneObject> m_SubmittedPopup;

    Ref<NewsfeedController> m_Controller;
    std::vector<std::pair<NewsfeedPostModel::Pointer, ComicPointer>> m_Comics;

    LUM_TYPE(Play_Newsfeed_ComicManager)
};

}
