/*
 * Drives the immediate GUI through real frames, taps and typing, with the controls drawn by
 * listeners of Gui::OnPass. The tests find controls in the list of items that a pass leaves
 * behind, so frames must run before anything can be tapped. Two of the tests let a listener throw
 * and check that the listeners after it still draw and keep their state.
 */
#include "engine/ui/immediate/gui.h"

#include "engine/render/picture/picture.h"
#include "engine/render/rendering.h"
#include "engine/ui/immediate/gui_pass.h"
#include "support/pointer_test.h"

namespace {

using GuiTest = PointerTest;

// Takes the first item with exactly this text. It throws if there is none, so a missing control
// fails the test by name instead of reading past the end.
Vector2 FindItem(std::string_view text) {
    const auto item = std::ranges::find(GuiPass::GetItems(), text, &GuiPass::Item::text);
    if (item == GuiPass::GetItems().end())
        throw std::runtime_error(fmt::format("the GUI shows no '{}'", text));
    return item->rect.Center();
}

TEST_F(GuiTest, AFormOverABoxIsDrawnAndItsDisabledButtonIsDead) {
    std::string secret = "plum";
    std::string story;
    Vector2 scroll;
    std::vector<std::string> clicks;
    // The owner of the listener is declared after the variables that the listener captures by
    // reference, so it is destroyed before them.
    const Tracked drawing;
    Gui::OnPass.Add(&drawing, [&] {
        Gui::SetSkin({.panel = Color::Red});
        Gui::Box({0, 0, 1280, 360});
        Gui::Label({20, 300, 300, 30}, "Slanted", Gui::Lettering::BoldItalic);
        Gui::ScrollArea(scroll, [&] {
            Gui::Row([&] {
                Gui::Label("Password:");
                Gui::PasswordField(secret);
            });
            Gui::TextArea(story);
            Gui::Row([&] {
                for (const std::string name : {"Cancel", "Submit"}) {
                    // Set for each button in turn: Cancel is drawn disabled, and Submit leaves the
                    // GUI enabled again.
                    Gui::SetEnabled(name == "Submit");
                    if (Gui::Button(name))
                        clicks.push_back(name);
                }
            });
        });
    });
    RunFrames(2);
    Tap(FindItem("Cancel"));
    Tap(FindItem("Submit"));
    EXPECT_THAT(clicks, testing::ElementsAre("Submit"));
    EXPECT_EQ(FindItem("Cancel").y, FindItem("Submit").y);
    EXPECT_NO_THROW(FindItem("****"));

    const Picture picture = Rendering::Capture();
    // GUI rectangles count y downwards, as picture rows do: the box covers rows 0 to 359, so row
    // 340 is red and row 380 is not.
    EXPECT_EQ(picture.At(640, 340), Color32(Color::Red));
    EXPECT_NE(picture.At(640, 380), Color32(Color::Red));
}

TEST_F(GuiTest, AWindowThatThrowsLeavesTheNextOneWorking) {
    const Tracked drawing;
    Gui::OnPass.Add(&drawing, [] {
        Gui::Window(1, {0, 0, 200, 200}, "Bad", [] { throw std::runtime_error("bad"); });
    });
    Gui::OnPass.Add(&drawing,
                    [] { Gui::Window(2, {300, 0, 200, 200}, "Good", [] { Gui::Label("Fine"); }); });
    RunFrames(2);
    EXPECT_NO_THROW(FindItem("Fine"));
    // One error for each of the two frames: the listener that threw is called again in the next
    // frame.
    EXPECT_EQ(m_Log.TakeErrors().size(), 2u);
}

TEST_F(GuiTest, AListenerThatThrowsAnywhereLeavesTheFieldOfTheNextTypingAndTheFrameWhole) {
    // Words longer than any string can hold, which a control fails to copy.
    static constexpr char Letter = 'x';
    // Making a std::string of this view throws std::length_error because of its length.
    const std::string_view tooLong(&Letter, std::string().max_size() + 1);
    const std::map<std::string, std::function<void(bool)>> throwers = {
        {"in a window",
         [](bool fail) {
             Gui::Window(1, {0, 0, 300, 200}, "Tools", [fail] {
                 Gui::Label("Before");
                 if (fail)
                     throw std::runtime_error("broken");
                 Gui::Label("After");
             });
         }},
        {"in a row of a scroll area",
         [](bool fail) {
             Gui::Window(1, {0, 0, 300, 200}, "Tools", [fail] {
                 Vector2 scroll;
                 Gui::ScrollArea(scroll, [fail] {
                     // The exception leaves from inside a row, a scroll area and a window, so all
                     // three have to be closed on its way out.
                     Gui::Row([fail] {
                         Gui::Button("Go");
                         if (fail)
                             throw std::runtime_error("broken");
                         Gui::Button("Stop");
                     });
                 });
             });
         }},
        {"in a control",
         [tooLong](bool fail) {
             Gui::Window(1, {0, 0, 300, 200}, "Tools",
                         [&] { Gui::Label(fail ? tooLong : "Words"); });
         }},
        {"in a box", [tooLong](bool fail) { Gui::Box({0, 0, 10, 10}, fail ? tooLong : "Box"); }},
    };
    for (const auto& [place, thrower] : throwers) {
        SCOPED_TRACE(place);
        bool fail = false;
        std::string text;
        // The thrower is added before the field, so in the failing frame the field is drawn after
        // the exception.
        Gui::OnPass.Add(Forever, [&] { thrower(fail); });
        Gui::OnPass.Add(Forever, [&] { Gui::TextField(text); });
        RunFrames(2);
        const auto field = std::ranges::find(GuiPass::GetItems(), GuiPass::Item::Kind::Field,
                                             &GuiPass::Item::kind);
        ASSERT_NE(field, GuiPass::GetItems().end());
        const Vector2 middle = field->rect.Center();
        const auto shade = [middle] {
            // Item rectangles have y upwards and picture rows run downwards, hence the
            // subtraction.
            return Rendering::Capture().At(int(middle.x), int(Screen::GetSize().y - middle.y));
        };
        Tap(middle);
        Type("ab");
        const Color32 typed = shade();

        fail = true;
        RunFrames();
        EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Exception")));
        // The field must look the same in the frame that failed. The c below is typed without
        // another tap, so it arrives only if the field is still being edited.
        EXPECT_EQ(shade(), typed);
        fail = false;
        Type("c");
        EXPECT_EQ(text, "abc");
        // These listeners have no owner that ends with the loop body, yet they capture its
        // variables by reference, so they must go before the next round.
        Gui::OnPass.RemoveAll();
        InputFeed::ReleaseAll();
        RunFrames();
    }
}

}
