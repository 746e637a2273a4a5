#pragma once

#include "engine/ui/widget_forward.h"
#include "hub/books/books_controller.h"

namespace Engine {
class Sprite;
}

namespace Hub {

class AudioBookExcerptManager;

/// Shows a book's cover on `image` through a picture of the screen's own, kept in `kept`: made once
/// for each cover that it shows, and the one before let go. The screen destroys `kept` with itself.
void ShowCover(const Ref<Image>& image, const Ref<Texture>& cover, Ref<Sprite>& kept);

/// Text of a book as the server writes it, made fit to show: tags, entities, stray question
/// marks and runs of spaces go, and line-break tags become real line breaks.
std::string CleanBookDescription(std::string_view description, bool fixQuotes);
/// "Island, The" reads "The Island".
std::string FrontArticle(const std::string& title);

/// One book on the podium's books page: its cover, title and description, and buttons to hear
/// and read its excerpts.
class BookPodium_BookInfo : public Behaviour {
public:
    /// Raised after a book's PDF excerpt has been opened.
    [[clang::no_destroy]] static inline constinit Event<const std::string&> OnBookRead;

    void Initialise(const BookPodiumBook& book, const std::string& evarLocation,
                    const std::string& actionLocation);
    void PlayBookExcerpt();
    void ResumeBookExcerpt();
    void PauseBookExcerpt();
    void Read();
    void OnListenButton_Clicked();
    void OnFirstExcerptCompletion(const std::string& key);
    void ShowPlayButton(bool show);
    void SetFirstListenText();
    void SetPostListenText();
    void AddListeners();
    void Get() {}

    const BookModel& Model() const { return m_Model; }
    const std::string& BuyLink() const { return buyLink; }
    void SetBuyLink(std::string link) { buyLink = std::move(link); }
    bool CanControlAudiobook() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::string FirstListenText = "Listen +{0}";
    std::string PostListenText = "Listen";
    std::string buyLink;
    bool m_hasAudio = false;
    bool m_hasPDF = false;
    std::string m_evarLocation;
    std::string m_actionLocation;
    BookModel m_Model;
    bool m_HasAddedListeners = false;
    Ref<Image> image;
    Ref<Text> description;
    Ref<Text> m_Title;
    Ref<Button> m_ListenButton;
    Ref<Button> m_PauseButton;
    Ref<Button> m_ReadButton;
    Ref<SceneObject> m_CoverLoadingSpinner;
    Ref<SceneObject> m_ExcerptLoadingSpinner;
    Ref<Text> m_ListenButtonText;
    Ref<AudioBookExcerptManager> m_Manager;
    Ref<Sprite> m_Cover;

    LUM_TYPE(BookPodium_BookInfo)
};

/// A cover that can be tapped.
class BookPodium_BookDisplay : public Behaviour {
public:
    void Initialize(const BookPodiumBook& book);

private:
    void OnClicked();

    Ref<Image> m_Image;
    Ref<Button> m_Button;

    LUM_TYPE(BookPodium_BookDisplay)
};

}
