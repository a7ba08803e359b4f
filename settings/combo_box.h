#pragma once

#include <QComboBox>
#include <QProxyStyle>

namespace settings_detail {

// Asks for a drop-down list in place of the menu that some styles pop up
// over the box. Held in a base class of TComboBox, so it is made before the
// box and goes only after it.
struct DropDownListStyle {
    class Style : public QProxyStyle {
      public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override;
    };
    Style drop_down_style;
};

}  // namespace settings_detail

// A drop-down list box: the player picks one of its items, and its list opens
// below the box (above it only where the screen has no room below), each item
// at the height its size hint asks for.
class TComboBox : private settings_detail::DropDownListStyle, public QComboBox {
  public:
    explicit TComboBox(QWidget* parent);
};
