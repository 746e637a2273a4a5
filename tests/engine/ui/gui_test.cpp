#include "engine/ui/immediate/gui.h"

#include "engine/render/picture/picture.h"
#include "engine/render/rendering.h"
#include "engine/ui/immediate/gui_pass.h"
#include "support/pointer_test.h"

namespace {

using GuiTest = PointerTest;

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
    Gui::OnPass.Add(Forever, [&] {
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
    EXPECT_EQ(picture.At(640, 340), Color32(Color::Red));
    EXPECT_NE(picture.At(640, 380), Color32(Color::Red));
}

TEST_F(GuiTest, AWindowThatThrowsLeavesTheNextOneWorking) {
    Gui::OnPass.Add(
        [] { Gui::Window(1, {0, 0, 200, 200}, "Bad", [] { throw std::runtime_error("bad"); }); });
    Gui::OnPass.Add([] { Gui::Window(2, {300, 0, 200, 200}, "Good", [] { Gui::Label("Fine"); }); });
    RunFrames(2);
    EXPECT_NO_THROW(FindItem("Fine"));
    EXPECT_EQ(m_Log.TakeErrors().size(), 2u);
}

}
