#include "settings/setup_form.h"

#include <QFontDatabase>
#include <array>

#include "rtl/cp1251.h"
#include "rtl/text_file.h"
#include "settings/center_on_screen.h"
#include "settings/message_boxes.h"

namespace {

constexpr const char* kOptionsFile = "data\\all_zel\\opt.zel";
constexpr const char* kRecordsFile = "data\\all_zel\\res.zel";
constexpr int kRecordPlaces = 10;
constexpr int kItemHeight = 16;

QStringList OnOff() {
    return {QString::fromUtf8("Вкл"), QString::fromUtf8("Выкл")};
}

// The desktop's sans-serif at 8 points, in place of the form's "MS Sans Serif".
QFont FormFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

}  // namespace

TForm1::TForm1()
    : StaticText1(this),
      Bevel1(this, "Bevel1", {16, 16, 145, 49}),
      Bevel3(this, "Bevel3", {336, 16, 129, 41}),
      Bevel4(this, "Bevel4", {72, 72, 257, 193}),
      C1(this),
      R2(this, "R2", {88, 176, 105, 81}, QString::fromUtf8("Музыка"), OnOff()),
      R3(this, "R3", {208, 176, 105, 81}, QString::fromUtf8("Звук"), OnOff()),
      r4(this, "r4", {224, 80, 89, 89}, QString::fromUtf8("Глубина цвета"), {"16", "32"}),
      r1(this, "r1", {88, 120, 121, 49}, QString::fromUtf8("Показ FPS "), OnOff(), 2),
      Button1(QString::fromUtf8("Принять"), this),
      Button2(QString::fromUtf8("Обнулить рекорды"), this),
      Bevel2(this, "Bevel2", {168, 16, 161, 49}),
      Bevel5(this, "Bevel5", {8, 8, 465, 265}, true),
      Button3(QString::fromUtf8("Выход"), this),
      Bevel6(this, "Bevel6", {335, 224, 130, 41}) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Изменение настроек Zelo"));
    // A title bar without system menu, minimise, maximise or close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(FormFont());
    setFixedSize(480, 280);

    SetUpStaticText();
    SetUpScreenMode();
    for (TRadioGroup* group : {&R2, &R3, &r4, &r1}) group->SetItemIndex(0);
    SetUpButtons();
    // The bevels are decoration beneath every control, the outer frame lowest.
    for (TBevel* bevel : {&Bevel6, &Bevel2, &Bevel4, &Bevel3, &Bevel1, &Bevel5}) bevel->lower();
    SetUpTabOrder();
    CenterOnScreen(*this);
}

void TForm1::SetUpStaticText() {
    StaticText1.setObjectName("StaticText1");
    StaticText1.setText(QString::fromUtf8("Настройки"));
    // Liberation Serif has the metrics of "Times New Roman".
    QFont heading("Liberation Serif");
    heading.setPointSize(20);
    StaticText1.setFont(heading);
    StaticText1.setGeometry(24, 24, 128, 35);
    StaticText1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TForm1::SetUpScreenMode() {
    C1.setObjectName("C1");
    C1.addItems({QString::fromUtf8("В окне"), QString::fromUtf8("Во весь экран")});
    // Owner-drawn with a fixed item height of 16: the list's items are all
    // 16 pixels high, the box 22.
    for (int i = 0; i < C1.count(); ++i) C1.setItemData(i, QSize(0, kItemHeight), Qt::SizeHintRole);
    C1.setCurrentIndex(1);
    C1.setGeometry(88, 88, 121, 22);
}

void TForm1::SetUpButtons() {
    const std::array<std::pair<TButton*, QRect>, 3> buttons = {{
        {&Button1, {344, 24, 113, 25}},
        {&Button2, {176, 24, 145, 33}},
        {&Button3, {344, 232, 113, 25}},
    }};
    int number = 1;
    for (const auto& [button, rect] : buttons) {
        button->setObjectName(QString("Button%1").arg(number++));
        button->setGeometry(rect);
    }
    connect(&Button1, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button1Click(); }); });
    connect(&Button2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button2Click(); }); });
    connect(&Button3, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button3Click(); }); });
}

void TForm1::SetUpTabOrder() {
    std::vector<QWidget*> chain = {&C1};
    for (TRadioGroup* group : {&R2, &R3, &r4, &r1}) {
        for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Button(i));
    }
    for (QWidget* button : {&Button1, &Button2, &Button3}) chain.push_back(button);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    StaticText1.setFocusPolicy(Qt::NoFocus);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window manager gives a new window the keyboard; without one nobody
    // does, and the keys would reach the form only after a click on it.
    activateWindow();
}

void TForm1::Button3Click() {
    close();
}

void TForm1::Button1Click() {
    // Entries 1 to 5 in the line order of the options file.
    std::array<int32_t, 6> values{};
    values[1] = r1.ItemIndex();
    values[2] = R2.ItemIndex();
    values[3] = R3.ItemIndex();
    values[4] = (r4.ItemIndex() + 1) * 16;
    values[5] = C1.currentIndex();

    rtl::TextFile options;
    options.AssignFile(kOptionsFile);
    options.Rewrite();
    for (std::size_t i = 1; i <= 5; ++i) options.WriteIntegerLine(values[i]);
    options.CloseFile();
    ShowMessage("Done");
    close();
}

void TForm1::Button2Click() {
    const std::string nobody = rtl::Utf8ToCp1251("Никто");
    rtl::TextFile records;
    records.AssignFile(kRecordsFile);
    records.Rewrite();
    for (int k = 0; k < kRecordPlaces; ++k) {
        records.WriteTextLine(nobody);
        records.WriteIntegerLine(0);
    }
    records.WriteIntegerLine(0);  // the check value, the sum of ten zeros
    records.CloseFile();
    ShowMessage(QString::fromUtf8("Рекорды обнулнеы"));
}
