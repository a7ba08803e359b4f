#pragma once

#include <QFrame>
#include <QRect>

// A decorative frame: a lowered or raised box that lies beneath the other
// controls and takes no input.
class TBevel : public QFrame {
  public:
    TBevel(QWidget* parent, const QString& name, const QRect& rect, bool raised = false);
};
