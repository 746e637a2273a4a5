#pragma once

#include "ui/stack/ui_screen.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
class Scrollbar;
class Sprite;
class Text;
class Texture;
class Viewpoint;
}

namespace Hub {

class BookAdController;

/// After a game: one book of the game's brand, with buttons to read it, hear it or go on.
class Play_BookAd_UIScreen : public Behaviour {
public:
    static constexpr float ButtonLayoutDelay = 0.35f;
    static constexpr float CoverPollSeconds = 1;

    /// Only the first call counts.
    void Initialise(Ref<BookAdController> controller);
    void OpenBookAd();
    Routine FetchBookCover();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void EnableButtonLayout();
    void ShowCover(Ref<Texture> cover);
    void OnReadClicked();
    void OnListenClicked();
    void OnPauseClicked();
    void OnQuitClicked();

    Ref<BookAdController> m_BookAdController;
    Ref<Text> m_BookTitleText;
    Ref<Text> m_BookAuthorText;
    Ref<Text> m_BookDescription;
    Ref<Image> m_BookImage;
    Ref<Button> m_ReadButton;
    Ref<Button> m_ListenButton;
    Ref<Button> m_PauseButton;
    Ref<Button> m_QuitButton;
    Ref<LayoutGroup> m_ButtonLayout;
    Ref<SceneObject> m_BookLoadingImage;
    Ref<SceneObject> m_ListenRewardObject;
    Ref<Text> m_ListenReward;
    bool isInitialised = false;
    bool hasBookCover = false;
    Ref<Sprite> m_Cover;

    LUM_TYPE(Play_BookAd_UIScreen)
};

/// A book close up, from an information stand on an island.
class Play_BookInfo_Panel : public Behaviour {
public:
    void SetBookInformation(Ref<Sprite> cover, const std::string& title,
                            const std::string& description, const std::string& authorText,
                            Ref<Viewpoint> virtualCamera, Action<> closeAction);
    void BackButtonClicked();

private:
    Routine ResetContent();

    Ref<SceneObject> m_BookCoverParent;
    Ref<Image> m_BookCover;
    Ref<Text> m_BookTitle;
    Ref<Text> m_BookDescription;
    Ref<Text> m_BookAuthor;
    Ref<SceneObject> m_BookDescriptionViewport;
    Ref<Button> m_BackButton;
    Ref<Scrollbar> m_VerticalScrollbar;
    Ref<Viewpoint> m_VirtualCamera;
    bool m_HasInitialised = false;
    Action<> m_closeAction;

    LUM_TYPE(Play_BookInfo_Panel)
};

/// A book shown on a screen that slides in and out.
class Play_BookInfo_UIScreen : public Ui::GenericTween_UIScreen {
public:
    void SetBookInformation(Ref<Sprite> cover, const std::string& title,
                            const std::string& description);

private:
    Ref<Image> m_BookCover;
    Ref<Text> m_BookTitle;
    Ref<Text> m_BookDescription;

    LUM_TYPE(Play_BookInfo_UIScreen)
};

/// The seconds left to find the book box.
class BookBoxTimerScreen : public Behaviour {
public:
    void SetTimerText(float seconds);

private:
    Ref<Text> m_SearchTimerText;

    LUM_TYPE(BookBoxTimerScreen)
};

}
