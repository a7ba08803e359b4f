#pragma once

#include <QLabel>
#include <QShowEvent>
#include <QWidget>

#include "settings/bevel.h"
#include "settings/button.h"
#include "settings/combo_box.h"
#include "settings/radio_group.h"

// The settings form: the player picks screen mode, colour depth, music, sound
// effects and the frame-rate display, writes them to the options file, or
// resets the records. It never reads either file, so it always opens at its
// defaults.
class TForm1 : public QWidget {
  public:
    TForm1();

    QLabel StaticText1;
    TBevel Bevel1;
    TBevel Bevel3;
    TBevel Bevel4;
    TComboBox C1;
    TRadioGroup R2;
    TRadioGroup R3;
    TRadioGroup r4;
    TRadioGroup r1;
    TButton Button1;
    TButton Button2;
    TBevel Bevel2;
    TBevel Bevel5;
    TButton Button3;
    TBevel Bevel6;

    void Button3Click();  // "Выход": closes without writing
    void Button1Click();  // "Принять": writes the options file, then closes
    void Button2Click();  // "Обнулить рекорды": resets the records file

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetUpStaticText();
    void SetUpScreenMode();
    void SetUpButtons();
    void SetUpTabOrder();
};
