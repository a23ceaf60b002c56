// The next picture decoded ahead: stepping shows what a plain decode shows, the copy never
// outlives its list, and a file changed after its decode is shown as it is now.
#include "browser_fixture.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "collection/pictureahead.h"
#include "widgets/fitimage.h"

namespace {

QImage Decoded(const QString& path) { return QImageReader(path).read(); }

void WaitAhead(TfrmBrowser* b) {
  QTRY_VERIFY_WITH_TIMEOUT(b->Ahead().Ready(), 10000);
}

}  // namespace

class BrowserAhead : public BrowserTest {
 protected:
  // A picture whose pixels tell it apart from the others, not only its size.
  QString Striped(const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < size.height(); y += 3) image.setPixelColor(y % size.width(), y, Qt::white);
    const QString path = Path(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
};

TEST_F(BrowserAhead, SteppingShowsWhatAPlainDecodeShowsWithOrWithoutAPause) {
  TWarningWatch warnings;
  const QStringList rows = {Striped("0.png", {30, 20}, Qt::red), Striped("1.jpg", {31, 21}, Qt::blue),
                            Striped("2.bmp", {32, 22}, Qt::green), Broken("3.png"),
                            Striped("4.png", {34, 24}, Qt::yellow)};
  TfrmBrowser* b = OpenList(rows);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Ahead().Requested(), rows[1]);

  // After a pause: the copy decoded ahead is shown.
  WaitAhead(b);
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture(), Decoded(rows[1]));
  EXPECT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->text(), "1.jpg (31px by 21px) - [2/5]");
  EXPECT_EQ(b->Ahead().Requested(), rows[2]);

  // At once: the decode under way is waited for.
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture(), Decoded(rows[2]));
  EXPECT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->text(), "2.bmp (32px by 22px) - [3/5]");

  // A row that fails ahead fails again in the show, with its message, and gives way as ever.
  WaitAhead(b);
  testsupport::child<QAction>(b, "actNext")->trigger();
  EXPECT_EQ(warnings.Messages, QStringList{"Unable to load image: \n" + rows[3]});
  EXPECT_EQ(b->CurrentIndex(), 4);
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture(), Decoded(rows[4]));
  EXPECT_TRUE(b->Ahead().Requested().isEmpty()) << "nothing after the last row";

  // A jump back decodes in the show itself.
  testsupport::child<QAction>(b, "actNavFirst")->trigger();
  EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture(), Decoded(rows[0]));
  EXPECT_EQ(b->Ahead().Requested(), rows[1]);
}

TEST_F(BrowserAhead, TheCopyIsDroppedWhenTheListChanges) {
  for (const char* name : {"a/0.png", "a/1.png", "b/0.png"}) Picture(name);
  const QString file = Collection({{"A", {"a/0.png", "a/1.png"}}, {"B", {"b/0.png"}}, {"Empty", {}}});
  TWarningWatch warnings;  // the first showing finds no bookmarks
  TfrmBrowser* b = OpenCollection(file, {"A", "B", "Empty"});
  testsupport::clickRow(b, "lbSections", 2);
  EXPECT_EQ(b->Ahead().Requested(), Path("a/1.png"));
  testsupport::clickRow(b, "lbSections", 3);
  EXPECT_TRUE(b->Ahead().Requested().isEmpty());

  testsupport::clickRow(b, "lbSections", 2);
  EXPECT_EQ(b->Ahead().Requested(), Path("a/1.png"));
  testsupport::clickRow(b, "lbSections", 4);
  EXPECT_EQ(warnings.Messages, (QStringList{"Bookmark section is empty!", "That Section is Empty!"}));
  EXPECT_TRUE(b->Ahead().Requested().isEmpty());

  testsupport::clickRow(b, "lbSections", 2);
  b->close();
  EXPECT_TRUE(b->Ahead().Requested().isEmpty()) << "a closed browser keeps no copy";
}

TEST_F(BrowserAhead, AFileChangedAfterItsDecodeIsShownAsItIsNow) {
  const struct {
    const char* name;
    QSize was, now;
  } cases[] = {
      {"other size.png", {40, 30}, {41, 29}},
      // A bitmap of the same size has the same length: only its time tells the change.
      {"same length.bmp", {40, 30}, {40, 30}},
  };
  for (const auto& c : cases) {
    const QString path = Striped(c.name, c.was, Qt::red);
    TfrmBrowser* b = OpenList({Picture("first.png"), path});
    ASSERT_TRUE(b);
    WaitAhead(b);
    const QDateTime before = QFileInfo(path).lastModified();
    Striped(c.name, c.now, Qt::blue);
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
    changed.close();

    testsupport::child<QAction>(b, "actNext")->trigger();
    EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture(), Decoded(path)) << c.name;
    EXPECT_EQ(testsupport::child<TFitImage>(b, "imgBrowser")->Picture().pixelColor(1, 1), QColor(Qt::blue)) << c.name;
    EXPECT_EQ(testsupport::child<TFitLabel>(b, "stFilename")->text(), QString("%1 (%2px by %3px) - [2/2]")
                                         .arg(c.name).arg(c.now.width()).arg(c.now.height()));
  }
}
