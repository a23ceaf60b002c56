// The tray icon: its three pictures at the sizes notification areas use, and balloons that
// come from an icon that is shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include "shared/bigini.h"
#include "support/files.h"
#include "muravo/mainwindow.h"

namespace muravo::test {
namespace {

int DifferentPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST(TrayPictures, TheThreeStatesDifferAtEveryTraySize) {
  TfrmMain form;
  const QIcon* icons[] = {&form.imgStandard, &form.imgChanging, &form.imgPaused};
  for (const int size : {16, 22, 24, 32}) {
    SCOPED_TRACE(size);
    QImage images[3];
    for (int i = 0; i < 3; ++i) {
      images[i] = icons[i]->pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(images[i].size(), QSize(size, size));
    }
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        EXPECT_GE(DifferentPixels(images[i], images[j]), size * size / 4) << i << " against " << j;
  }
}

// Notes whether the icon was shown when each balloon came.
class BalloonWatch : public TfrmMain {
 public:
  void Balloon(const QString& title, const QString& text) override {
    shownAtBalloon << sysTray->isVisible();
    TfrmMain::Balloon(title, text);
  }
  QList<bool> shownAtBalloon;
};

TEST(TrayBalloons, TheChangesAtStartComeFromAShownIcon) {
  QTemporaryDir dir;
  const QString collection = dir.path() + "/c.Pictavo";
  {
    TBigIniFile ini(collection);
    ini.WriteNumberedList("Sections", {"Alpha"});
    ini.WriteNumberedList("Alpha", {"K1", "K2"});
    for (const QString key : {"K1", "K2"}) {
      ini.WriteString("Alpha_" + key, "Filename", key + ".png");
      QImage picture(4, 4, QImage::Format_RGB32);
      picture.fill(Qt::red);
      ASSERT_TRUE(picture.save(dir.path() + "/" + key + ".png"));
    }
    ini.UpdateFile();
  }
  testsupport::WriteBytes(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Hoardex/Hoardex.cfg",
                          "[mvOptions]\r\nReloadOnOpen=0\r\nRandomImage=0\r\nRandomSection=0\r\n");
  BalloonWatch form;
  form.FormCreate({collection});  // a collection on the command line changes at once
  form.FormShow();                // and the first showing changes again
  EXPECT_EQ(form.shownAtBalloon, QList<bool>({true, true}));
  form.FormClose();
}

}  // namespace
}  // namespace muravo::test
