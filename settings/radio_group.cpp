/*
 * Builds a titled group box of radio buttons. Each button is registered in a QButtonGroup with its
 * item index as its id, so the checked button's id is the chosen index. The buttons are placed
 * only once, at construction, from the box's size then.
 */
#include "settings/radio_group.h"

#include <QFontMetrics>

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QRect& rect,
                         const QString& caption, const QStringList& items, int columns)
    : QGroupBox(caption, parent), group_(this) {
    setObjectName(name);
    setGeometry(rect);
    for (int i = 0; i < items.size(); ++i) {
        buttons_.push_back(std::make_unique<QRadioButton>(items[i], this));
        group_.addButton(buttons_.back().get(), i);
    }
    ArrangeButtons(columns);
}

// Spreads the buttons evenly over the box below its title, filling each
// column from the top before the next.
void TRadioGroup::ArrangeButtons(int columns) {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    // The row count rounds up, so 5 items in 2 columns give 3 rows: items 0 to 2 fill the first
    // column, and items 3 and 4 the second.
    const int rows = (count + columns - 1) / columns;
    const int top = QFontMetrics(font()).height();
    const int column_width = (width() - 10) / columns;
    const int row_height = (height() - top - 4) / rows;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(
            8 + column * column_width, top + row * row_height, column_width, row_height);
    }
}

int TRadioGroup::ItemIndex() const {
    // The result is -1 while no button is checked.
    return group_.checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // An index outside the items throws std::out_of_range through vector::at in Button.
    Button(index)->setChecked(true);
}
