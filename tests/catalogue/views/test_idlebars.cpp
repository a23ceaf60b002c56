// The progress bars below the trees and views look empty when a loop has left them with an
// empty range (its maximum set to the item count less one), not busy.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"

namespace {

TEST(IdleProgressBars, AnEmptyRangeDrawsAsAnEmptyBar) {
  TfrmMain form(kImageVariant);
  for (QProgressBar* bar : {form.pbarSec, form.pbarCont}) {
    bar->resize(200, 12);
    bar->setRange(0, 1);
    bar->setValue(0);
    const QImage empty = bar->grab().toImage();
    bar->setValue(1);
    const QImage full = bar->grab().toImage();
    ASSERT_NE(empty, full) << "the style draws no progress: nothing to compare";
    bar->setRange(0, 0);
    bar->setValue(0);
    EXPECT_EQ(bar->grab().toImage(), empty) << bar->objectName().toStdString();
  }
}

}  // namespace
