#include "game/records/result_dialog.h"

#include <charconv>
#include <stdexcept>

#include "assets/game_resources.h"
#include "game/main_form.h"
#include "game/records/records_table.h"
#include "platform/pictures/jpeg_decoder.h"
#include "rtl/cp1251.h"

namespace zel {
namespace {

constexpr platform::TColor clWindowText = platform::clBlack;
const platform::TFont kFormFont{"MS Sans Serif", 8, clWindowText};
const platform::TFont kEntryFont{"MS Sans Serif", 12, clWindowText};

// The final score as the main form's Label1 carries it.
std::int32_t FinalScore(const std::string& caption) {
    std::int32_t value = 0;
    const char* end = caption.data() + caption.size();
    const auto [stop, error] = std::from_chars(caption.data(), end, value);
    if (error != std::errc() || stop != end || caption.empty())
        throw std::runtime_error("'" + caption + "' is not a valid integer value");
    return value;
}

// Puts a control on top of the ones created before it.
void ToFront(platform::TForm& form, platform::TControl& control) {
    form.RemoveControl(&control);
    form.AddControl(&control);
}

}  // namespace

TForm2* Form2 = nullptr;

TForm2::TForm2(platform::TApplication& application)
    : TForm(application, 300, 150),
      Edit1(*this),
      Image1(*this),
      st1(*this),
      Label1(*this),
      Label2(*this) {
    Position = platform::TPosition::poScreenCenter;
    Color = platform::clBlue;
    OnActivate = [this](platform::TObject* sender) { FormActivate(sender); };
    // The edit box is first in the tab order: it takes the focus on showing.
    OnShow = [this](platform::TObject*) { Edit1.SetFocus(); };

    platform::SurfacePtr banner = platform::DecodeJpeg(GameResource("Banner"));
    Image1.SetBounds(0, 0, banner->w, banner->h);
    Image1.SetPicture(std::move(banner));
    Image1.OnMouseMove = [this](platform::TObject* s, platform::TShiftState shift, int x, int y) {
        Image1MouseMove(s, shift, x, y);
    };

    Label1.Font = kFormFont;
    Label1.SetBounds(8, 128, 0, 0);
    Label1.SetCaption("Ваш результат:");
    Label2.Font = kFormFont;
    Label2.SetBounds(96, 128, 0, 0);
    Label2.SetCaption("0");

    Edit1.SetBounds(40, 88, 217, 26);
    Edit1.Color = platform::clRed;
    Edit1.Font = kEntryFont;
    Edit1.MaxLength = 10;
    // The records file holds code page 1251: a character it cannot hold would
    // be stored as '?', so it is not taken at all.
    Edit1.AcceptsCharacter = [](std::string_view character) {
        return rtl::IsCp1251Representable(character);
    };
    Edit1.SetText("Игрок");

    st1.SetBounds(248, 120, 34, 24);
    st1.SetCaption(" OK ");
    st1.SetColor(platform::clRed);
    st1.BorderStyle = platform::TStaticBorderStyle::sbsSingle;
    st1.Cursor = platform::TCursor::crHandPoint;
    st1.Font = kEntryFont;
    st1.OnClick = [this](platform::TObject* sender) { st1Click(sender); };
    st1.OnMouseMove = [this](platform::TObject* s, platform::TShiftState shift, int x, int y) {
        st1MouseMove(s, shift, x, y);
    };

    // The edit box and the OK lie over the banner and the labels.
    ToFront(*this, Edit1);
    ToFront(*this, st1);
}

void TForm2::st1MouseMove(platform::TObject*, platform::TShiftState, int, int) {
    st1.SetColor(platform::clYellow);
}

void TForm2::Image1MouseMove(platform::TObject*, platform::TShiftState, int, int) {
    st1.SetColor(platform::clRed);
}

void TForm2::st1Click(platform::TObject*) {
    EnterResult(rtl::Utf8ToCp1251(Edit1.Text()), FinalScore(MainForm->Label1.Caption));
    SetModalResult(platform::mrOk);
    MainForm->Show();
}

void TForm2::FormActivate(platform::TObject*) {
    Label2.SetCaption(MainForm->Label1.Caption);
}

void TForm2::KeyDown(std::uint16_t& key, platform::TShiftState shift) {
    TForm::KeyDown(key, shift);
    Edit1.KeyDown(key, shift);
}

void TForm2::KeyPress(std::string& key) {
    TForm::KeyPress(key);
    Edit1.KeyPress(key);
}

}  // namespace zel
