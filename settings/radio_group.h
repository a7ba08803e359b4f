#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <memory>
#include <vector>

// A titled box of radio buttons laid out in columns, one of which is chosen;
// ItemIndex is the chosen button's position in the item list.
class TRadioGroup : public QGroupBox {
  public:
    TRadioGroup(QWidget* parent, const QString& name, const QRect& rect, const QString& caption,
                const QStringList& items, int columns = 1);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const {
        return buttons_.at(static_cast<std::size_t>(index)).get();
    }
    int Count() const { return static_cast<int>(buttons_.size()); }

  private:
    void ArrangeButtons(int columns);

    QButtonGroup group_;
    std::vector<std::unique_ptr<QRadioButton>> buttons_;
};
