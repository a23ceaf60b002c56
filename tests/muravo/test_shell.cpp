// The tray window: its settings, command line, tray commands, settings dialog and the
// hand-over between two copies of the real program.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "dialogs/dlgabout.h"
#include "platform/desktopstore.h"
#include "shared/bigini.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/standins.h"
#include "muravo/dlgoptions.h"
#include "muravo/mainwindow.h"
#include "muravo/singleinstance.h"

namespace muravo::test {
namespace {

using testsupport::ModalAnswer;

// Runs the tray window, its dialogs and the hand-over between running copies against real files.
// SetUp writes a collection with one section, Alpha, of two small pictures into a temporary folder
// made for the test, while the settings path comes from the environment. A test writes the
// settings it needs before FormCreate, which reads them. Commands are triggered as tray actions,
// modal boxes are answered by callbacks registered beforehand, and results are read back from the
// settings, the collection or the desktop store.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path() + "/";
    settings_ = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Hoardex/Hoardex.cfg";
    collection_ = root_ + "c.PICTAVO";  // any case of the extension
    TBigIniFile ini(collection_);
    ini.WriteNumberedList("Sections", {"Alpha"});
    ini.WriteNumberedList("Alpha", {"K1", "K2"});
    // An entry lives in a section named after its list and key: K2 of Alpha is [Alpha_K2] with
    // Path pics and Filename p2.png, which together give pics/p2.png.
    for (int i = 1; i <= 2; ++i) {
      const QString name = QStringLiteral("p%1.png").arg(i);
      ini.WriteString(QStringLiteral("Alpha_K%1").arg(i), "Path", "pics");
      ini.WriteString(QStringLiteral("Alpha_K%1").arg(i), "Filename", name);
      Picture("pics/" + name);
    }
    ini.UpdateFile();
  }
  // Returns the absolute path. The folders are made first because QImage::save does not create
  // them.
  QString Picture(const QString& relative) {
    QDir().mkpath(QFileInfo(root_ + relative).absolutePath());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_TRUE(image.save(root_ + relative));
    return root_ + relative;
  }
  // Replaces the whole file with one section, so keys left out of lines are absent and the
  // program's defaults apply.
  void Settings(const QStringList& lines) {
    QDir().mkpath(QFileInfo(settings_).absolutePath());
    testsupport::WriteBytes(settings_, ("[mvOptions]\r\n" + lines.join("\r\n") + "\r\n").toUtf8());
  }
  // The collection's bookmark list, and its stored count.
  QStringList Bookmarks() const {
    // Opened anew for each call, so the answer is what is in the file and not what a form still
    // holds in memory.
    TBigIniFile ini(collection_);
    QStringList items;
    ini.ReadNumberedList("Bookmarks", items);
    return items;
  }
  QString BookmarkCount() const {
    TBigIniFile ini(collection_);
    return ini.ReadString("Bookmarks", "Count", "?");
  }
  // Reads the file as it is now. The fallback text tells an absent key from one stored empty, as
  // LastSection is after the settings dialog.
  QString Setting(const QString& key, const QString& section = "mvOptions") {
    TBigIniFile ini(settings_);
    return ini.ReadString(section, key, "<missing>");
  }
  QString Shown() {
    QString file;
    int style = 0;
    platform::ReadDesktopStore(file, style);
    return file;
  }

  QTemporaryDir dir_;
  QString root_, settings_, collection_;
};

TEST_F(ShellTest, AFreshSettingsFileGetsEveryKeyInTheClosingOrder) {
  {
    TfrmMain form;
    form.FormCreate({});
    EXPECT_EQ(form.tmrChange->interval(), 300000);
    form.FormClose();
  }
  const QString text = QString::fromUtf8(testsupport::ReadBytes(settings_));
  QStringList keys;
  // Section headers have no equals sign and come through whole, so the joined text checks the
  // order of the sections along with that of the keys.
  for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts))
    keys << line.section('=', 0, 0);
  EXPECT_EQ(keys.join(","),
            "[Options],SaveRelative,[mvOptions],Enabled,Interval,CollectionFile,Notifiers,"
            "RandomImage,RandomSection,ClearOnClose,LastSection,LastImage,LastIDX,BookMarkMode,"
            "ForceType,ReloadOnOpen,LastWallpaper,LastStyle,ReInforce,DiffMode");
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(settings_).absolutePath() + "/Scratchpad.txt"));
  EXPECT_TRUE(QFileInfo(QFileInfo(settings_).absolutePath() + "/Wallpapers").isDir());
}

TEST_F(ShellTest, ACollectionOnTheCommandLineIsUsedAtOnceAndKept) {
  // With switching off, the picture seen after FormCreate must come from the command-line
  // argument.
  Settings({"Enabled=0", "Interval=1", "RandomImage=0", "RandomSection=0"});
  const QString before = QDir::currentPath();
  QDir::setCurrent(root_ + "pics");
  {
    TfrmMain form;
    // From root_/pics this path leads to root_/c.PICTAVO. The settings keep that full path, which
    // still holds once the working folder changes.
    form.FormCreate({"../c.PICTAVO"});
    EXPECT_EQ(form.tmrChange->interval(), 60000);
    EXPECT_EQ(Shown(), root_ + "pics/p1.png");
    form.FormClose();
  }
  QDir::setCurrent(before);
  EXPECT_EQ(Setting("CollectionFile"), root_ + "c.PICTAVO");
  EXPECT_EQ(Setting("LastImage"), root_ + "pics/p1.png");
  // Cleared at exit, remembered for the next start.
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Setting("LastWallpaper"), root_ + "pics/p1.png");

  TfrmMain next;
  next.FormCreate({});
  next.FormShow();
  EXPECT_EQ(Shown(), root_ + "pics/p1.png");
  EXPECT_EQ(next.FEngine.FCurrentWallpaper, root_ + "pics/p1.png");
  next.FormClose();
}

TEST_F(ShellTest, ALastWallpaperTheDesktopRefusesAtStartIsReportedAndNotTakenAsOurs) {
  const QString last = Picture("last.png");
  Settings({"Enabled=0", "ReloadOnOpen=1", "LastWallpaper=" + last, "LastStyle=0"});
  qputenv("HOARDEX_WALLPAPER_BACKEND", "feh");
  testsupport::FehStandIn feh;
  testsupport::FehStandIn::Fail(true);
  TfrmMain form;
  form.FormCreate({});
  QString message;
  ModalAnswer warning([&](QWidget* box) {
    message = box->findChild<QLabel*>("lblMessage")->text();
    testsupport::clickButton(box, "Close");
  });
  form.FormShow();
  // The environment belongs to the whole process, so the failing tool is deselected as soon as
  // FormShow is over.
  qputenv("HOARDEX_WALLPAPER_BACKEND", "none");
  EXPECT_EQ(message, "Unable to set (" + last +
                         ") as wallpaper!\nfeh ended with exit code 1: feh: No loadable images specified.");
  EXPECT_EQ(form.FEngine.FCurrentWallpaper, "");
  EXPECT_EQ(Shown(), "");
  form.FOptions.ClearOnClose = false;
  form.FormClose();
}

TEST_F(ShellTest, ASettingsFileThatCannotBeReadIsReportedAndNeverWritten) {
  // A folder where the settings file belongs: it cannot be read, and nothing may replace it.
  QDir().mkpath(settings_);
  const QString because = "Cannot read \"" + settings_ + "\": it is a folder";
  QStringList messages;
  testsupport::AnswerEvery person([&](QWidget* box) {
    if (auto* label = box->findChild<QLabel*>("lblMessage")) messages << label->text();
    testsupport::clickButton(box, "Close");
  });
  {
    TfrmMain form;
    form.FormCreate({});
    EXPECT_EQ(messages, QStringList({because}));
    // The defaults stand in for what could not be read.
    EXPECT_TRUE(form.FOptions.Enabled);
    EXPECT_EQ(form.tmrChange->interval(), 300000);
    form.FormShow();
    form.FormClose();

    // The dialog's recent-collections menu reads the same file.
    TfrmDLGOptions dialog(settings_);
    emit testsupport::child<QMenu>(&dialog, "popCollectionMRU")->aboutToShow();
    EXPECT_TRUE(testsupport::child<QMenu>(&dialog, "popCollectionMRU")->actions().isEmpty());
  }
  // One report from FormCreate and one more for everything after it: showing and closing the form
  // and opening the menu do not each complain.
  EXPECT_EQ(messages, QStringList({because, because}));
  EXPECT_TRUE(QFileInfo(settings_).isDir());
}

TEST_F(ShellTest, TogglingWritesAtOnceAndEnablingChanges) {
  Settings({"Enabled=0", "Notifiers=0", "CollectionFile=" + collection_});
  TfrmMain form;
  form.FormCreate({});
  form.action("actChangerToggle")->trigger();
  EXPECT_EQ(Setting("Enabled"), "1");
  // The settings do not turn random pictures off, so the test remembers whichever picture came up
  // instead of naming one.
  const QString shown = Shown();
  EXPECT_FALSE(shown.isEmpty());
  form.action("actChangerToggle")->trigger();
  EXPECT_EQ(Setting("Enabled"), "0");
  EXPECT_EQ(Shown(), shown);
  form.action("actChangerClear")->trigger();
  EXPECT_EQ(Shown(), "");
  // The clear has to drop the engine's hold on the old picture, or this check could put it back.
  form.FEngine.CheckWallpaper();
  EXPECT_EQ(Shown(), "");
}

TEST_F(ShellTest, AboutShowsMuravosNamesAndVersionAndAsksTheConfiguredServer) {
  QTcpServer server;
  // No port is given, so the system picks a free one, and the settings below carry that number.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QByteArray request;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] { request += socket->readAll(); });
  });
  Settings({"Enabled=0", "Notifiers=0"});
  {
    // Has to follow Settings(), which rewrites the whole file and would drop this section.
    TBigIniFile ini(settings_);
    ini.WriteString("Options", "UpdateServer", QString("http://127.0.0.1:%1").arg(server.serverPort()));
    ini.UpdateFile();
  }
  TfrmMain form;
  form.FormCreate({});
  QString heading, node, caption, text;
  ModalAnswer answer([&](QWidget* w) {
    auto* about = qobject_cast<TfrmDLGAbout*>(w);
    ASSERT_NE(about, nullptr);
    heading = testsupport::child<QLabel>(about, "stTitle")->text();
    text = testsupport::child<QPlainTextEdit>(about, "memAbout")->toPlainText();
    node = testsupport::child<QTreeWidget>(about, "tvAbout")->topLevelItem(0)->text(0);
    caption = about->windowTitle();
    // The server shares this thread, so the wait has to keep the event loop turning for the
    // request to arrive. The blank line ends the request's headers, and the dialog is held open
    // for up to 10 seconds until it is seen.
    QTRY_VERIFY_WITH_TIMEOUT(request.contains("\r\n\r\n"), 10000);
    testsupport::clickButton(w, "btnOK");
  });
  ASSERT_TRUE(form.action("actHelpAbout")->isEnabled());
  form.action("actHelpAbout")->trigger();
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(heading, "About Hoardex - Muravo Module");
  EXPECT_EQ(node, "About Muravo");
  EXPECT_TRUE(text.startsWith("Muravo changes the desktop wallpaper")) << text.toStdString();
  EXPECT_TRUE(caption.startsWith("About Hoardex ")) << caption.toStdString();
  EXPECT_TRUE(request.startsWith("GET /files/Hoardex.corvaneUDF HTTP/1.1")) << request.data();
}

TEST_F(ShellTest, BookmarkAndScratchPadCommandsActOnTheCurrentPicture) {
  Settings({"Notifiers=0", "RandomImage=0", "RandomSection=0", "CollectionFile=" + collection_});
  TfrmMain form;
  form.FormCreate({});
  form.action("actFavAdd")->trigger();  // no collection in use yet
  form.action("actChangerChangeNow")->trigger();
  ASSERT_EQ(form.FEngine.FCurrentWallpaper, root_ + "pics/p1.png");
  form.action("actFavAdd")->trigger();
  // A second add must not make a duplicate, so the list is expected to hold one entry. The add
  // made before the first change must have left nothing either.
  form.action("actFavAdd")->trigger();
  EXPECT_EQ(Bookmarks(), QStringList({"pics/p1.png"}));
  form.action("actFavDelete")->trigger();
  EXPECT_EQ(BookmarkCount(), "0");
  form.action("actScratchPadAdd")->trigger();
  form.action("actScratchPadAdd")->trigger();
  const QString pad = QFileInfo(settings_).absolutePath() + "/Scratchpad.txt";
  // The scratch pad holds full paths ended by CRLF, where the bookmark list holds paths relative
  // to the collection; here too the second add changes nothing.
  EXPECT_EQ(testsupport::ReadBytes(pad), (root_ + "pics/p1.png\r\n").toUtf8());
  form.action("actScratchPadDelete")->trigger();
  EXPECT_EQ(testsupport::ReadBytes(pad), QByteArray());
}

TEST_F(ShellTest, ABookmarkIsRelativeToTheCollectionItGoesInto) {
  // The settings name another collection, one that does not exist, so the changes and the
  // bookmark commands stay with the collection in use.
  Settings({"Notifiers=0", "RandomImage=0", "RandomSection=0", "CollectionFile=" + collection_});
  TfrmMain form;
  form.FormCreate({});
  form.action("actChangerChangeNow")->trigger();
  ASSERT_EQ(form.FEngine.FCurrentWallpaper, root_ + "pics/p1.png");
  // Changed after the picture was shown, so the setting and the collection in use now differ.
  // Measured from the folder of this setting, the bookmark would be ../../pics/p1.png instead of
  // pics/p1.png.
  form.FOptions.CollectionFile = root_ + "other/deeper/typo.Pictavo";
  form.action("actFavAdd")->trigger();
  EXPECT_EQ(Bookmarks(), QStringList({"pics/p1.png"}));
  form.action("actFavDelete")->trigger();
  EXPECT_EQ(BookmarkCount(), "0");
  EXPECT_FALSE(QFileInfo::exists(root_ + "other"));
}

TEST_F(ShellTest, TheSettingsDialogSavesItsValuesAndRestartsTheWalk) {
  Settings({"Enabled=0", "LastIDX=1", "LastImage=x", "LastSection=Beta"});
  TfrmMain form;
  form.FormCreate({});
  ModalAnswer answer([&](QWidget* dialog) {
    auto* options = static_cast<TfrmDLGOptions*>(dialog);
    EXPECT_EQ(testsupport::child<QLineEdit>(options, "txtSectionName")->text(), "Beta");
    // Enabling rules.
    testsupport::child<QCheckBox>(options, "chkRandomSection")->setChecked(true);
    // A section name has no use while sections are drawn at random; turning the option off must
    // bring the field back.
    EXPECT_FALSE(testsupport::child<QLineEdit>(options, "txtSectionName")->isEnabled());
    EXPECT_FALSE(testsupport::child<QToolButton>(options, "btnSelectSection")->isEnabled());
    testsupport::child<QCheckBox>(options, "chkRandomSection")->setChecked(false);
    EXPECT_TRUE(testsupport::child<QLineEdit>(options, "txtSectionName")->isEnabled());
    testsupport::child<QCheckBox>(options, "chkBookMarkMode")->setChecked(true);
    EXPECT_FALSE(testsupport::child<QWidget>(options, "Panel4")->isEnabled());
    testsupport::child<QCheckBox>(options, "chkBookMarkMode")->setChecked(false);
    EXPECT_TRUE(testsupport::child<QWidget>(options, "Panel4")->isEnabled());
    testsupport::child<QCheckBox>(options, "chkEnableReinforce")->setChecked(false);
    EXPECT_FALSE(testsupport::child<QComboBox>(options, "cboDiffMode")->isEnabled());

    testsupport::setField(dialog, "seInterval", 2);
    testsupport::setField(dialog, "cboForceMode", "Fill");
    testsupport::setField(dialog, "feCollectionFile", collection_);
    testsupport::setField(dialog, "txtSectionName", "");
    testsupport::setField(dialog, "chkNotifiers", false);
    options->accept();
  });
  form.action("actApplicationsSettings")->trigger();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(form.tmrChange->interval(), 120000);
  EXPECT_EQ(Setting("Interval"), "2");
  EXPECT_EQ(Setting("ForceType"), "5");
  EXPECT_EQ(Setting("ReInforce"), "0");
  EXPECT_EQ(Setting("RandomSection"), "0");
  EXPECT_EQ(Setting("CollectionFile"), collection_);
  EXPECT_EQ(Setting("LastSection"), "");
  EXPECT_EQ(Setting("LastImage"), "");
  // One step on from -1 is index 0, so the next walk starts with a first picture.
  EXPECT_EQ(Setting("LastIDX"), "-1");
  EXPECT_EQ(Shown(), "");  // switching stays off
}

TEST_F(ShellTest, ModesTheListsDoNotHoldSurviveTheSettingsDialogUntouched) {
  // Out of range, a forced mode means the automatic rule and a reinforce mode means no action;
  // the nearest item of either list would mean something else.
  Settings({"Enabled=0", "ForceType=9", "DiffMode=-1"});
  TfrmMain form;
  form.FormCreate({});
  ModalAnswer answer([&](QWidget* dialog) {
    // A combo box reports -1 when nothing is selected. Accepting in that state has to keep the
    // stored ForceType of 9 and not replace it with the index.
    EXPECT_EQ(testsupport::child<QComboBox>(dialog, "cboForceMode")->currentIndex(), -1);
    EXPECT_EQ(testsupport::child<QComboBox>(dialog, "cboDiffMode")->currentIndex(), -1);
    static_cast<QDialog*>(dialog)->accept();
  });
  form.action("actApplicationsSettings")->trigger();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(Setting("ForceType"), "9");
  EXPECT_EQ(Setting("DiffMode"), "-1");
  EXPECT_EQ(form.FOptions.ForceType, 9);
  EXPECT_EQ(form.FOptions.DiffMode, -1);

  ModalAnswer chosen([&](QWidget* dialog) {
    testsupport::setField(dialog, "cboForceMode", "Center");
    testsupport::setField(dialog, "cboDiffMode", "Ignore");
    static_cast<QDialog*>(dialog)->accept();
  });
  form.action("actApplicationsSettings")->trigger();
  EXPECT_TRUE(chosen.answered());
  EXPECT_EQ(Setting("ForceType"), "1");
  EXPECT_EQ(Setting("DiffMode"), "0");
}

TEST_F(ShellTest, TheRecentCollectionsMenuPrunesTheSharedList) {
  // Files that no longer exist are dropped, so 2 of 5 remain. A list of 40 comes back as 30, while
  // 31 entries are left as they are: being just over 30 does not yet cause a cut.
  const struct {
    int existing;
    int missing;
    int kept;
  } cases[] = {{40, 0, 30}, {31, 0, 31}, {2, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.existing);
    QStringList list;
    for (int i = 0; i < c.existing + c.missing; ++i) {
      const QString file = root_ + QStringLiteral("r%1.Pictavo").arg(i);
      // The rounds share a folder: the first one created r2 to r4, which the last round needs
      // gone, so they are removed here.
      if (i < c.existing) testsupport::WriteBytes(file, "");
      else QFile::remove(file);
      list << file;
    }
    {
      QDir().mkpath(QFileInfo(settings_).absolutePath());
      TBigIniFile ini(settings_);
      ini.WriteNumberedList("PictavoMRU", list);
      ini.UpdateFile();
    }
    TfrmDLGOptions dialog(settings_);
    // The list is pruned and the menu filled when it is about to open; emitting the signal runs
    // that without putting a menu on screen.
    emit testsupport::child<QMenu>(&dialog, "popCollectionMRU")->aboutToShow();
    TBigIniFile ini(settings_);
    QStringList kept;
    ini.ReadNumberedList("PictavoMRU", kept);
    EXPECT_EQ(kept.size(), c.kept);
    EXPECT_EQ(testsupport::child<QMenu>(&dialog, "popCollectionMRU")->actions().size(), c.kept);
    for (const QString& file : kept) EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(testsupport::child<QMenu>(&dialog, "popCollectionMRU")->actions().first()->text(), "r0.Pictavo");
  }
}

TEST_F(ShellTest, ChoosingCollectionsAndSections) {
  TfrmDLGOptions dialog(settings_);
  {
    ModalAnswer warning([](QWidget* box) {
      EXPECT_EQ(box->findChild<QLabel*>("lblMessage")->text(), "No Collection File Set!");
      EXPECT_EQ(box->windowTitle(), "Muravo");
      testsupport::clickButton(box, "Close");
    });
    testsupport::clickButton(&dialog, "btnSelectSection");
    EXPECT_TRUE(warning.answered());
  }
  testsupport::child<QLineEdit>(&dialog, "feCollectionFile")->setText(collection_);
  {
    ModalAnswer pick([](QWidget* selector) {
      auto* list = selector->findChild<QListWidget*>("lbSections");
      ASSERT_EQ(list->count(), 1);
      list->setCurrentRow(0);
      testsupport::clickButton(selector, "OK");
    });
    testsupport::clickButton(&dialog, "btnSelectSection");
  }
  EXPECT_EQ(testsupport::child<QLineEdit>(&dialog, "txtSectionName")->text(), "Alpha");

  {
    TBigIniFile ini(collection_);
    ini.WriteBool("Properties", "NSFW", true);
    ini.UpdateFile();
  }
  {
    QDir().mkpath(QFileInfo(settings_).absolutePath());
    TBigIniFile ini(settings_);
    ini.WriteNumberedList("PictavoMRU", {collection_});
    ini.UpdateFile();
  }
  auto* recent = testsupport::child<QMenu>(&dialog, "popCollectionMRU");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  ModalAnswer no([](QWidget* ask) { testsupport::clickButton(ask, "BitBtn2"); });
  recent->actions().first()->trigger();
  EXPECT_TRUE(no.answered());
  // Declining leaves the field empty, although it held this same path before.
  EXPECT_EQ(testsupport::child<QLineEdit>(&dialog, "feCollectionFile")->text(), "");
}

TEST(HandOver, MessagesAreLengthCheckedAndCarryOnlyTheirArguments) {
  QStringList args;
  // The message is the number of arguments, then the arguments, with a carriage return after each
  // part. A carriage return inside an argument would split it in two, so Encode turns it into a
  // space.
  ASSERT_TRUE(TSingleInstance::Decode(TSingleInstance::Encode({"/a b.png", "x"}), args));
  EXPECT_EQ(args, QStringList({"/a b.png", "x"}));
  EXPECT_EQ(TSingleInstance::Encode({"a\rb"}), QByteArray("1\ra b\r"));
  // In turn: a count of 2 with one argument, a count that is no number, a missing final carriage
  // return, an empty message, and a well-formed message that is refused for its size alone.
  for (const QByteArray& bad : {QByteArray("2\ra\r"), QByteArray("x\ra\r"), QByteArray("1\ra"),
                                QByteArray(), QByteArray("1\r") + QByteArray(70000, 'a') + "\r"})
    EXPECT_FALSE(TSingleInstance::Decode(bad, args)) << bad.left(20).toStdString();
}

TEST_F(ShellTest, ASecondStartHandsItsPictureToTheRunningCopyAndEnds) {
  const QString program = QCoreApplication::applicationDirPath() + "/../apps/muravo/muravo";
  ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
  // Switching, reinforcing and clearing are off, so the running copy has no reason to alter the
  // desktop on its own and the picture must come through the hand-over.
  Settings({"ClearOnClose=0", "ReInforce=0", "Enabled=0"});
  QProcess first;
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted());
  // Wait until the running copy listens.
  for (int i = 0; i < 100 && !TSingleInstance::Send({}); ++i) QThread::msleep(50);

  const QString picture = Picture("handed.png");
  // The second copy inherits this working folder, so the bare name handed.png finds the new
  // picture. The running copy was started before this line and cannot rely on it, so it needs the
  // full path.
  QDir::setCurrent(root_);
  // The second copy keeps its settings and desktop store elsewhere, so that what the test's
  // store shows can only come from the running copy.
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", root_ + "second");
  second.setProcessEnvironment(env);
  second.start(program, {"handed.png"});
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(testsupport::ReadBytes(root_ + "second/Hoardex/desktop.ini").contains(picture.toUtf8()));
  // The running copy applies the picture in its own time after the second one has ended, so the
  // store is polled up to 100 times, 50 ms apart, about 5 seconds in all.
  for (int i = 0; i < 100 && Shown() != picture; ++i) QThread::msleep(50);
  EXPECT_EQ(Shown(), picture);
  first.terminate();
  first.waitForFinished(5000);
}

}  // namespace
}  // namespace muravo::test
