// The quick editor at the lowest height the window gives it: every page shows all its controls,
// and the description box several lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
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

// The rating shares the publisher's row half and half, at the pane's width in the smallest
// window and in a wide one, also when the publishers list holds a long name.
TEST(QuickEditorLayout, TheRatingBarTakesHalfThePublishersRowAsThePaneWidens) {
  auto* publisher = new QComboBox;
  publisher->setEditable(true);
  publisher->addItem(QString(120, QLatin1Char('P')));
  TQuickEditor pane(publisher, new QComboBox, new QComboBox);
  pane.pcQEdit->setCurrentIndex(1);  // "Simple"
  pane.show();
  QWidget* rating = pane.sbRating->parentWidget();
  int narrowBar = 0;
  for (const int width : {670, 1290}) {  // the pane in a window of 1024 and of 1600 pixels
    pane.resize(width, 240);
    QApplication::processEvents();
    SCOPED_TRACE(width);
    EXPECT_NEAR(rating->width(), publisher->width(), 2);
    EXPECT_GE(pane.sbRating->width(), rating->width() - pane.stRating->width() - 24);
    if (!narrowBar) narrowBar = pane.sbRating->width();
  }
  EXPECT_GE(pane.sbRating->width() - narrowBar, (1290 - 670) / 2 - 4);
}

}  // namespace
