// The quick editor at the lowest height the window gives it: every page shows all its controls,
// and the description box several lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "catalogue/views/quickeditor.h"

namespace {

TEST(QuickEditorLayout, EveryPageFitsTheLowestPaneAndTheDescriptionShowsLines) {
  auto* publisher = new QComboBox;
  auto* subject = new QComboBox;
  auto* keywords = new QComboBox;
  TQuickEditor pane(publisher, subject, keywords);
  pane.resize(700, 220);  // the pane's least height in the window
  pane.show();
  for (int page = 0; page < pane.pcQEdit->count(); ++page) {
    pane.pcQEdit->setCurrentIndex(page);
    QApplication::processEvents();
    QWidget* shown = pane.pcQEdit->currentWidget();
    for (QWidget* control : shown->findChildren<QWidget*>()) {
      if (!control->isVisible() || control->parentWidget()->inherits("QAbstractScrollArea"))
        continue;
      const QRect inPage(control->mapTo(shown, QPoint(0, 0)), control->size());
      EXPECT_LE(inPage.bottom(), shown->height()) << pane.pcQEdit->tabText(page).toStdString()
                                                  << " " << control->objectName().toStdString();
    }
  }
  pane.pcQEdit->setCurrentIndex(1);  // "Simple"
  QApplication::processEvents();
  EXPECT_GE(pane.memDesc->viewport()->height(), 3 * pane.memDesc->fontMetrics().lineSpacing());
}

}  // namespace
