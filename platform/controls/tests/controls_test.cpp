/*
 * Tests the edit box, the label and the static text on a real form, reading back what the window
 * shows. ShownPixel reads the form's window surface right after Show or a change, with no event
 * loop pass. The edit box tests drive KeyPress and KeyDown directly with Cyrillic text, so every
 * position and length they check counts characters, not bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/static_text.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/application_fixture.h"
#include "platform/input/virtual_keys.h"

namespace {

using platform::TObject;
using platform::testing::ApplicationTest;
namespace vk = platform::vk;

const platform::TFont kFont{"MS Sans Serif", 12, platform::clBlack};

class ControlsTest : public ApplicationTest {
  protected:
    // A blue form, so the tests can tell the form's colour from a control's.
    ControlsTest() : form(*app, 300, 150) { form.Color = platform::clBlue; }

    // The colour shown at a client point, as $RRGGBB.
    Uint32 ShownPixel(int x, int y) {
        // Finds the pixel by the surface's pitch and bytes per pixel, and SDL_GetRGB splits it by
        // the surface's own format.
        SDL_Surface* surface = SDL_GetWindowSurface(form.Window());
        Uint8 r, g, b;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * surface->format->BytesPerPixel),
                   surface->format, &r, &g, &b);
        return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
    }

    platform::TForm form;
};

class EditTest : public ControlsTest {
  protected:
    EditTest() : edit(form) {
        edit.SetBounds(40, 88, 217, 26);
        edit.Font = kFont;
        // Five Cyrillic characters, ten bytes in UTF-8, so a count in bytes would differ from one
        // in characters.
        edit.SetText("Игрок");
    }

    void Type(const std::vector<std::string>& characters) {
        // Each character is copied, since KeyPress takes a non-const reference.
        for (std::string character : characters) edit.KeyPress(character);
    }
    void Press(int virtual_key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // KeyDown takes the key by reference, so each press needs a fresh variable.
            std::uint16_t key = static_cast<std::uint16_t>(virtual_key);
            edit.KeyDown(key, {});
        }
    }

    platform::TEdit edit;
};

TEST_F(EditTest, TakingTheFocusSelectsAllSoTypingReplacesTheText) {
    edit.SetFocus();
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 5);  // characters, not bytes
    Type({"Ж", "e"});
    EXPECT_EQ(edit.Text(), "Жe");
    EXPECT_EQ(edit.SelStart(), 2);
    EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(EditTest, WithoutTheFocusKeysChangeNothing) {
    Type({"x"});
    Press(vk::Back);
    EXPECT_EQ(edit.Text(), "Игрок");
}

TEST_F(EditTest, EditingKeys) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::vector<std::string> typed;
        const char* text;
        int caret;
    };
    // The last case shows the clamping: after Home, Left stays at 0 and Backspace there deletes
    // nothing.
    const Case cases[] = {
        {"backspace deletes the selection", {vk::Back}, {}, "", 0},
        {"end, then backspace deletes the last character", {vk::End, vk::Back}, {}, "Игро", 4},
        {"home, then backspace does nothing", {vk::Home, vk::Back}, {}, "Игрок", 0},
        {"home, then delete takes the first character", {vk::Home, vk::Delete}, {}, "грок", 0},
        {"end, then delete does nothing", {vk::End, vk::Delete}, {}, "Игрок", 5},
        {"left collapses the selection to its start", {vk::Left}, {"Я"}, "ЯИгрок", 1},
        {"right collapses the selection to its end", {vk::Right}, {"!"}, "Игрок!", 6},
        {"left moves back one character", {vk::End, vk::Left, vk::Left}, {"-"}, "Игр-ок", 4},
        {"right stops at the end", {vk::End, vk::Right}, {}, "Игрок", 5},
        {"left stops at the start", {vk::Home, vk::Left, vk::Back}, {}, "Игрок", 0},
    };
    // SetText then SetFocus restore the whole text selected before each case, so no case depends
    // on the one before.
    for (const Case& c : cases) {
        edit.SetText("Игрок");
        edit.SetFocus();
        for (int key : c.keys) Press(key);
        Type(c.typed);
        EXPECT_EQ(edit.Text(), c.text) << c.what;
        EXPECT_EQ(edit.SelStart(), c.caret) << c.what;
        EXPECT_EQ(edit.SelLength(), 0) << c.what;
    }
}

TEST_F(EditTest, MaxLengthCountsCharacters) {
    edit.MaxLength = 10;
    edit.SetFocus();
    Type({"Ё", "ж", "и", "к", "Ъ", "ы", "э", "ю", "я", "Ф", "Щ"});
    EXPECT_EQ(edit.Text(), "ЁжикЪыэюяФ");  // the eleventh is refused
    // A selection is still replaced when the box is full.
    edit.SelectAll();
    Type({"z"});
    EXPECT_EQ(edit.Text(), "z");
}

TEST_F(EditTest, RefusedAndControlCharactersAreNotEntered) {
    // Only the euro sign is refused here; tab, return and DEL are dropped as control characters
    // before AcceptsCharacter runs, and "1" goes in at the end.
    edit.AcceptsCharacter = [](std::string_view character) { return character != "€"; };
    edit.SetFocus();
    Press(vk::End);
    Type({"€", "\t", "\r", "\x7f", "1"});
    EXPECT_EQ(edit.Text(), "Игрок1");
}

TEST_F(EditTest, PaintsItsBackgroundAndACaretOnlyWhileFocused) {
    edit.Color = platform::clRed;
    form.Show();
    // Middle height, 200 pixels into the box: the test expects the red background there, not text.
    EXPECT_EQ(ShownPixel(40 + 200, 88 + 13), 0xFF0000u);
    EXPECT_EQ(ShownPixel(30, 100), 0x0000FFu);  // the form around it
    edit.SetText("");
    edit.SetFocus();  // an empty text: the caret stands at the left edge
    bool caret = false;
    // The caret is one pixel wide in Font.Color, black, at Left + 3, that is x 43; scanning 41..49
    // finds it without fixing its column.
    for (int x = 41; x < 50; ++x) caret = caret || ShownPixel(x, 88 + 13) == 0x000000u;
    EXPECT_TRUE(caret);
    edit.KillFocus();
    for (int x = 41; x < 50; ++x) EXPECT_EQ(ShownPixel(x, 88 + 13), 0xFF0000u) << x;
}

TEST_F(ControlsTest, LabelFitsItsTextAndLetsTheFormShowThrough) {
    platform::TLabel label(form);
    label.Font = platform::TFont{"MS Sans Serif", 8, platform::clWhite};
    // Width and height 0: SetCaption gives the label its size.
    label.SetBounds(8, 128, 0, 0);
    label.SetCaption("0");
    const int narrow = label.Width;
    label.SetCaption("Ваш результат:");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(label.Width, narrow);
    EXPECT_GE(label.Height, 11);
    form.Show();
    // Its top-left corner holds no letter: transparent, the form shows.
    EXPECT_EQ(ShownPixel(8, 128), 0x0000FFu);
    bool lettered = false;
    // Any white pixel within the label's bounds counts as a letter.
    for (int x = 8; x < 8 + label.Width; ++x)
        for (int y = 128; y < 128 + label.Height; ++y)
            lettered = lettered || ShownPixel(x, y) == 0xFFFFFFu;
    EXPECT_TRUE(lettered);
}

TEST_F(ControlsTest, StaticTextPaintsItsColourInsideAFrameAndRepaintsOnAChange) {
    platform::TStaticText text(form);
    text.SetBounds(248, 120, 34, 24);
    text.Font = kFont;
    text.SetCaption(" OK ");
    text.SetColor(platform::clRed);
    text.BorderStyle = platform::TStaticBorderStyle::sbsSingle;
    form.Show();
    // The outer rows and columns are black: 248,120 is the top-left and 281,143 the bottom-right
    // (248 + 34 - 1, 120 + 24 - 1); 249,142 lies just inside the frame, where the background
    // shows.
    EXPECT_EQ(ShownPixel(248, 120), 0x000000u);  // the frame
    EXPECT_EQ(ShownPixel(281, 143), 0x000000u);
    EXPECT_EQ(ShownPixel(249, 142), 0xFF0000u);
    text.SetColor(platform::clYellow);  // no event loop pass
    EXPECT_EQ(ShownPixel(249, 142), 0xFFFF00u);
}

TEST_F(ControlsTest, StaticTextClickRunsOnClick) {
    platform::TStaticText text(form);
    text.SetBounds(248, 120, 34, 24);
    int clicks = 0;
    text.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &text);
        ++clicks;
    };
    // Only the first pair counts: the test expects one click, so a press at 10,10 released over
    // the text runs no OnClick.
    form.MouseDown(250, 130);
    form.MouseUp(250, 130);
    form.MouseDown(10, 10);  // pressed elsewhere, released over it
    form.MouseUp(250, 130);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
