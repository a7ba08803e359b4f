/*
 * Builds a one-pixel panel frame at a fixed place that never takes focus and lets mouse clicks
 * pass through.
 */
#include "settings/bevel.h"

TBevel::TBevel(QWidget* parent, const QString& name, const QRect& rect, bool raised)
    : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(1);
    setGeometry(rect);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
