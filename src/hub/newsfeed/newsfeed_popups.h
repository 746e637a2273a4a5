#pragma once

#include "hub/newsfeed/newsfeed_controller.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollView;
class Text;
}

namespace Hub {

class Play_Newsfeed_UIScreen;

/// Asks whether a post is to be reported, and reports it.
class Play_Newsfeed_ReportPopup : public Behaviour {
public:
    void Initialize(const NewsfeedPostModel::Pointer& post);
    void ConfirmReport();
    void Hide();

private:
    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<Text> m_Text;
    NewsfeedPostModel::Pointer m_Post;

    LUM_TYPE(Play_Newsfeed_ReportPopup)
};

/// Asks whether a player's signature is to be reported, and reports it once in a run.
class Play_Newsfeed_ReportSignaturePopup : public Behaviour {
public:
    void Initialize(const std::string& userName);
    void ConfirmReport();
    void Hide();

private:
    Ref<Text> m_Text;
    std::string m_UserName;

    LUM_TYPE(Play_Newsfeed_ReportSignaturePopup)
};

/// The choice, from a feed cell, between reporting the post and reporting its author's signature.
class Play_Newsfeed_ReportContainer : public Behaviour {
public:
    void Initialize(const NewsfeedPostModel::Pointer& post);
    void ReportPost();
    void ReportUserSignature();
    void Hide();

private:
    Ref<Play_Newsfeed_ReportPopup> m_ReportPopup;
    Ref<Play_Newsfeed_ReportSignaturePopup> m_SignatureReportPopup;
    Ref<Button> m_ReportSignatureButton;
    NewsfeedPostModel::Pointer m_Post;

    LUM_TYPE(Play_Newsfeed_ReportContainer)
};

/// Edit and delete, for the author of a post.
class Play_Newsfeed_EditDropdown : public Behaviour {
public:
    /// A poll can only be deleted: its Edit entry greys.
    void Initialize(const NewsfeedPostModel::Pointer& post);
    void EditPressed();
    void DeletePressed();
    void BackgroundPressed();

private:
    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<Button> m_EditButton;
    NewsfeedPostModel::Pointer m_Post;

    LUM_TYPE(Play_Newsfeed_EditDropdown)
};

/// Covers the feed while a post is sent, and says how it went.
class Play_Newsfeed_LoadingOverlay : public Behaviour {
public:
    struct DisplayStrings {
        NewsfeedRequestType Type = NewsfeedRequestType::SUBMIT;
        std::string LoadingString;
        std::string PostLoadString;

        LUM_RECORD(DisplayStrings)
    };

    bool IsLoading() const { return m_IsLoading; }

    /// Later calls do nothing.
    void Initialise(Ref<NewsfeedController> controller);
    void Show(NewsfeedRequestType type);
    void ShowError(NewsfeedRequestType type);
    void CompleteLoad();
    void Hide();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnListUpdated(bool) { CompleteLoad(); }
    void ShowDone(bool done);

    std::vector<DisplayStrings> m_OverlayDisplayStrings;
    std::vector<DisplayStrings> m_ErrorDisplayStrings;
    std::string m_TimeoutMessage = "Your request timed out. Whatever you were doing may not have "
                                   "been saved. Please try again.";
    float m_TimeoutDuration = 20;
    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_Spinner;
    Ref<SceneObject> m_PostLoadPopup;
    Ref<Text> m_LoadingText;
    Ref<Text> m_PostLoadText;

    Ref<NewsfeedController> m_Controller;
    std::optional<NewsfeedRequestType> m_Type;
    float m_Counter = 0;
    bool m_IsLoading = false;

    LUM_TYPE(Play_Newsfeed_LoadingOverlay)
};

}
