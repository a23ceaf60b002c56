#include "widgets/valuebar.h"

#include <QScrollBar>

QScrollBar* NewValueBar(const char* objectName, int minimum, int maximum, int singleStep,
                        int pageStep, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(objectName));
  bar->setFocusPolicy(Qt::StrongFocus);
  // A scroll bar takes Right and Left the other way round, as a view scrolls against its
  // content; a value goes up with Right.
  bar->setInvertedControls(false);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(singleStep);
  bar->setPageStep(pageStep);
  return bar;
}
