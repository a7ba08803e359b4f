#include "settings/combo_box.h"

namespace settings_detail {

int DropDownListStyle::Style::styleHint(StyleHint hint, const QStyleOption* option,
                                        const QWidget* widget, QStyleHintReturn* returned) const {
    // A popup menu would sit over the box with the chosen item on it, and
    // its items take the menu's height instead of their own.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

}  // namespace settings_detail

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setStyle(&drop_down_style);
    setEditable(false);
}
