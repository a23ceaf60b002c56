#pragma once
// Answers for the section commands' name box.

#include <QDialog>
#include <QInputDialog>

#include "catalogue/window_fixture.h"
#include "widgets/titlefit.h"

namespace windowtest {

// Types `text` into the name box and confirms it.
inline Answer Name(const QString& text) {
  return [text](QWidget* w) {
    auto* box = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(box, nullptr) << "expected the name box, got " << w->metaObject()->className();
    EXPECT_GE(box->width(), TitleWidth(box)) << "the window manager would cut the title";
    box->setTextValue(text);
    box->accept();
  };
}

inline Answer CancelName() {
  return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

}  // namespace windowtest
