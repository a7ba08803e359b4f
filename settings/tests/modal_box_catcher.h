#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

// While it lives, answers every modal message box that opens with its OK
// button and records what the box showed.
class ModalBoxCatcher {
  public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
    };

    ModalBoxCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start(0);
    }

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size())});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    std::vector<Box> boxes_;
};
