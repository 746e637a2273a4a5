/*
 * Checks what the player meets on a desktop: opening links, notices on the screen, sharing files
 * and picking a picture. Helpers read the text of the current notice, open a picker on a folder of
 * the test and press its buttons by name. The picker's answers are gathered in one string, so that
 * a missing, repeated or misplaced answer shows in a single comparison.
 */
#include "engine/base/files.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/desktop.h"
#include "engine/platform/notice.h"
#include "engine/platform/picture_picker.h"
#include "engine/render/picture/picture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using testing::EndsWith;

namespace {

class DesktopTest : public EngineTest {
protected:
    // A frame runs first, so that a notice just asked for has appeared. With no notice the text is
    // empty.
    static std::string NoticeText() {
        RunFrames();
        const auto notice = FindComponent<Notice>();
        return notice ? notice->GetComponentInChildren<Text>()->GetText() : "";
    }

    Ref<PicturePicker> Pick() {
        // The picker takes its starting folder from this variable, so it has to be set before the
        // picker opens.
        setenv("XDG_PICTURES_DIR", m_Folder.c_str(), 1);
        return PicturePicker::Pick("Image",
                                   {Forever, [this](const fs::path& file) { m_Answers += file; }},
                                   {Forever, [this] { m_Answers += "cancelled "; }});
    }

    /// False when the picker shows nothing of that name.
    static bool Tap(Ref<PicturePicker> picker, std::string_view name) {
        // The frames give the picker time to fill its list, after opening as well as after the tap
        // before.
        RunFrames(12);
        const auto target = picker->GetObject()->FindDescendant(name);
        if (target)
            target->GetComponent<Button>()->Click();
        return bool(target);
    }

    const fs::path m_Folder = fs::temp_directory_path() / "album";
    std::string m_Answers;
};

}

TEST_F(DesktopTest, WithNoBrowserALinkIsCopiedAndOtherAddressesAreRefused) {
    // The call counts as done although the link is merely copied.
    EXPECT_TRUE(Desktop::OpenAddress("https://books.example/read?token=1"));
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:x", ""})
        EXPECT_FALSE(Desktop::OpenAddress(address)) << address;
    // Read after the five refusals, so it also shows that none of them replaced the copied link.
    EXPECT_EQ(Clipboard::GetText(), "https://books.example/read?token=1");
    // The notice leaves out the query, which may hold something private, while the clipboard keeps
    // the whole address.
    EXPECT_THAT(NoticeText(), EndsWith("https://books.example/read"));
    RunFor(7);
    EXPECT_EQ(NoticeText(), "");
}

// A notice tries its own size and then its narrow one; where it finds no free place it stays where
// it stood, as it was, to be read.
TEST_F(DesktopTest, ANoticeKeepsItsPlaceWhereNoneIsFree) {
    std::vector<Vector2> tried;
    bool room = true;
    // Calls come in pairs: the first, with the full size, finds no room, and the second, with the
    // narrow size, is placed at (5, 5). Once room is false both fail.
    Notice::Place = [&](const Ref<RectTransform>& bar) {
        tried.push_back(bar->GetSizeDelta());
        if (room && tried.size() % 2 == 0)
            bar->SetAnchoredPosition({5, 5});
        return room && tried.size() % 2 == 0;
    };
    Notice::Show("Opening the page");
    RunFrames();
    const auto notice = FindComponent<Notice>();
    ASSERT_TRUE(notice);
    const Ref<RectTransform> bar = notice->GetObject()->FindDescendant("Bar")->GetRect();
    ASSERT_GE(tried.size(), 2u);
    EXPECT_GT(tried[0].x, tried[1].x);
    // After a successful pair the bar keeps the size of the second try.
    const Vector2 narrow = bar->GetSizeDelta();
    EXPECT_EQ(narrow, tried[1]);
    // The frame after this tries both sizes in vain; the bar must return to its narrow size and
    // old position and stay fully opaque.
    room = false;
    RunFrames();
    EXPECT_EQ(bar->GetSizeDelta(), narrow);
    EXPECT_EQ(bar->GetAnchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(notice->GetComponent<CanvasGroup>()->GetAlpha(), 1);
    // The hook outlives the test, while the lambda refers to its local variables.
    Notice::Place = nullptr;
}

TEST_F(DesktopTest, SharingKeepsEveryCopyAndReportsAFailure) {
    Files::WriteAtomically(m_Folder / "a.png", "first");
    // The title can't lead out of the shared folder: "../" is dropped from it, and the extension
    // comes from the source file.
    const fs::path first = Desktop::Share(m_Folder / "a.png", "../My Report", "");
    const fs::path second = Desktop::Share(m_Folder / "a.png", "../My Report", "");
    EXPECT_EQ(first, Application::GetDataFolder() / "Shared/My Report.png");
    // The same title a second time gets another name, so the first copy isn't overwritten.
    EXPECT_NE(second, first);
    EXPECT_EQ(Files::ReadAll(second), "first");
    EXPECT_THAT(NoticeText(), EndsWith(second));

    // A missing source gives an empty path and one logged error.
    EXPECT_EQ(Desktop::Share(m_Folder / "gone.png", "Report", ""), "");
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

TEST_F(DesktopTest, ThePickerLeafsThroughFoldersToAReadablePicture) {
    // Eleven pictures are more than one page of the picker holds, which puts k on the second. The
    // capital extension must be recognised too.
    for (char letter = 'a'; letter <= 'k'; ++letter)
        Files::WriteAtomically(m_Folder / "pets" / fmt::format("{}.PNG", letter),
                               Picture(4, 2).EncodePng());
    Files::WriteAtomically(m_Folder / "broken.png", "junk");
    Files::WriteAtomically(m_Folder / "notes.txt", "text");

    const auto picker = Pick();
    EXPECT_FALSE(Tap(picker, "notes.txt"));
    // The broken picture is listed, but tapping it neither answers nor closes the picker, for the
    // folder can still be tapped after it.
    EXPECT_TRUE(Tap(picker, "broken.png") && Tap(picker, "pets"));
    EXPECT_FALSE(Tap(picker, "k.PNG"));
    // The operands run from left to right, so this is a walk: up, into the folder again, one page
    // on, then the picture.
    EXPECT_TRUE(Tap(picker, "Up") && Tap(picker, "pets") && Tap(picker, "Next") &&
                Tap(picker, "k.PNG"));
    RunFrames();
    // The string holds this path and nothing else, so neither the broken file nor the closing of
    // the picker added an answer.
    EXPECT_EQ(m_Answers, m_Folder / "pets/k.PNG");
    EXPECT_FALSE(picker);
}

TEST_F(DesktopTest, APickerThatGoesAwayAnswersOnceWithACancel) {
    // Three pickers end in three ways: the first when the next one opens, the second by its
    // button, the third by being destroyed. Each has to cancel once.
    Pick();
    Tap(Pick(), "Close");
    Destroy(Pick()->GetObject());
    RunFrames();
    EXPECT_EQ(m_Answers, "cancelled cancelled cancelled ");
}
