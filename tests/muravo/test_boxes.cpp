// Muravo's own boxes as a person sees them: the warning box shows its whole message under a red
// title, and every caption of the settings dialog shows whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "support/modal.h"
#include "muravo/dlgoptions.h"
#include "muravo/warning.h"

namespace muravo::test {
namespace {

using testsupport::ModalAnswer;
using testsupport::child;

// Opens the warning box and the settings dialog and measures their widgets. The warning test
// passes three messages of growing length to ShowWarning; a callback registered beforehand
// measures the box while it is open and then closes it. Its red title is judged by counting pixels
// with strong red and weak green and blue, so (200, 0, 0) counts and white does not. The settings
// test shows the dialog without a modal loop and gathers captions from two pages before comparing
// their widths.
int RedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  return count;
}

TEST(WarningBox, ShowsItsWholeMessageUnderARedTitle) {
  const QString folder = "/home/someone/" + QString("a rather long folder name/").repeated(6);
  const struct {
    QString message;
    bool grows;
    bool scrolls;  // taller than the screen
  } cases[] = {
      {"Missing file!", false, false},
      {"Unable to set (" + folder + "missing picture.jpg) as wallpaper!\n\rMissing file!", true, false},
      {"Unable to set (" + folder.repeated(20) + "x.jpg) as wallpaper!\n\rMissing file!", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    ModalAnswer answer([&](QWidget* w) {
      auto* box = qobject_cast<TfrmDLGWarning*>(w);
      ASSERT_NE(box, nullptr);
      QLabel* label = child<QLabel>(box, "lblMessage");
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
      // The label's rectangle is mapped into the box's own coordinates. A scrolled message is
      // taller than its viewport, so it sticks out of the box and the test expects false.
      EXPECT_EQ(box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size())), !c.scrolls);
      EXPECT_EQ(child<QScrollArea>(box, "scrMessage")->verticalScrollBar()->maximum() > 0, c.scrolls);
      EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
      EXPECT_EQ(box->size() != TfrmDLGWarning::kDesignSize, c.grows) << box->width() << "x" << box->height();
      EXPECT_GT(RedPixels(child<QLabel>(box, "stTitle")->grab().toImage()), 20);
      testsupport::clickButton(w, "Close");
    });
    ShowWarning("Muravo", c.message);
    EXPECT_TRUE(answer.answered());
  }
}

TEST(SettingsDialog, EveryCaptionShowsWholeAndTheControlsLineUp) {
  TfrmDLGOptions dialog(QString{});
  dialog.show();
  QList<QLabel*> captions;
  for (int page = 0; page < 2; ++page) {
    testsupport::child<QStackedWidget>(&dialog, "nbSettings")->setCurrentIndex(page);
    // Lets pending layout work for the newly chosen page finish before its labels are measured.
    QApplication::processEvents();
    for (QLabel* label : testsupport::child<QStackedWidget>(&dialog, "nbSettings")->widget(page)->findChildren<QLabel*>())
      if (label->text().endsWith(" : ") && label->text() != " : Mins ") captions << label;
  }
  // Guards the loop below, which would pass without checking a thing if the filter matched no
  // caption.
  ASSERT_EQ(captions.size(), 13);
  for (QLabel* caption : captions) {
    SCOPED_TRACE(caption->text().toStdString());
    EXPECT_GE(caption->width(), caption->sizeHint().width());
    EXPECT_EQ(caption->width(), captions.first()->width());
  }
}

}  // namespace
}  // namespace muravo::test
