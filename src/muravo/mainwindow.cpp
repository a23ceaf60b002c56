/*
 * Keeps Muravo running behind a tray icon and turns clicks, timer ticks and files named at a start
 * into calls on the change engine. ClaimSingleInstance must come before FormCreate, which shows
 * the icon only when FLaterStart is false; FormShow then works with the options and the timer
 * interval FormCreate has set. Closing stops both timers, stores the options and the desktop's
 * wallpaper, and only then clears the picture.
 */
#include "muravo/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/wallpaper.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"
#include "muravo/settings.h"
#include "muravo/singleinstance.h"
#include "muravo/traypictures.h"
#include "muravo/warning.h"
#include "shared/listfile.h"

namespace muravo {

namespace {

const QString kTitle = QStringLiteral("Muravo");

struct TCommandRow {
  const char* name;
  const char* caption;
  void (TfrmMain::*handler)();
  bool separatorBefore;
};

// The pop-up menu in its order.
const TCommandRow kCommands[] = {
    {"actChangerToggle", "Enable / Disable", &TfrmMain::actChangerToggleExecute, false},
    {"actChangerChangeNow", "Change Now", &TfrmMain::actChangerChangeNowExecute, true},
    {"actChangerClear", "Clear Wallpaper", &TfrmMain::actChangerClearExecute, false},
    {"actFavAdd", "Add Current Image", &TfrmMain::actFavAddExecute, true},
    {"actFavDelete", "Remove Current Image", &TfrmMain::actFavDeleteExecute, false},
    {"actScratchPadAdd", "Add To Scratch Pad", &TfrmMain::actScratchPadAddExecute, true},
    {"actScratchPadDelete", "Delete From Scratch Pad", &TfrmMain::actScratchPadDeleteExecute, false},
    {"actHelpAbout", "About", &TfrmMain::actHelpAboutExecute, true},
    {"actApplicationsSettings", "Settings", &TfrmMain::actApplicationsSettingsExecute, true},
    {"actApplicationExit", "Exit", &TfrmMain::actApplicationExitExecute, true},
};

// An empty name stays empty, meaning no file, because Qt leaves the absolute path of an empty name
// undefined. Relative names are resolved against this process's current directory.
QString AbsoluteFile(const QString& file) {
  return file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
}

}  // namespace

// The pictures are loaded and the menu is built before BuildTray, which hands imgStandard and
// popTray to the icon. The timers are only set up here: FormCreate starts the check, FormShow the
// changes.
TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmMain");
  setWindowTitle(kTitle);
  setFixedSize(298, 113);
  imgStandard = TrayPicture(TTrayPicture::Standard);
  imgChanging = TrayPicture(TTrayPicture::Changing);
  imgPaused = TrayPicture(TTrayPicture::Paused);
  BuildActions();
  BuildTray();

  tmrChange = new QTimer(this);
  tmrChange->setObjectName("tmrChange");
  tmrChange->setInterval(60000);
  connect(tmrChange, &QTimer::timeout, this, [this] { Guarded([this] { tmrChangeTimer(); }); });
  tmrCheckWallpaper = new QTimer(this);
  tmrCheckWallpaper->setObjectName("tmrCheckWallpaper");
  tmrCheckWallpaper->setInterval(5000);
  connect(tmrCheckWallpaper, &QTimer::timeout, this,
          [this] { Guarded([this] { tmrCheckWallpaperTimer(); }); });
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildActions() {
  popTray = new QMenu(this);
  popTray->setObjectName("popTray");
  for (const TCommandRow& row : kCommands) {
    if (row.separatorBefore) popTray->addSeparator();
    // Owned by the window, since adding an existing action to a QMenu does not pass ownership;
    // action() also finds it there by its object name.
    auto* act = new QAction(QString::fromLatin1(row.caption), this);
    act->setObjectName(QString::fromLatin1(row.name));
    if (row.handler) {
      auto handler = row.handler;
      connect(act, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    } else {
      act->setEnabled(false);
    }
    popTray->addAction(act);
  }
}

void TfrmMain::BuildTray() {
  sysTray = new QSystemTrayIcon(imgStandard, this);
  sysTray->setObjectName("sysTray");
  sysTray->setToolTip(QStringLiteral("L. Click to change now, R. Click for menu"));
  sysTray->setContextMenu(popTray);
  connect(sysTray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) Guarded([this] { sysTrayClick(); });
  });
}

QAction* TfrmMain::action(const QString& name) const { return findChild<QAction*>(name); }

// An exception must not leave a Qt slot or event handler, so commands run inside this catch. What
// the command did before it threw stays done, and only types derived from std::exception are
// caught.
void TfrmMain::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    Warn(ErrorMessage(e));
  }
}

void TfrmMain::Warn(const QString& message) { muravo::ShowWarning(kTitle, message); }
int TfrmMain::AskUser(const QString& question) { return Ask(question); }
void TfrmMain::Balloon(const QString& title, const QString& text) {
  sysTray->showMessage(title, text, QSystemTrayIcon::Information, 1500);
}
void TfrmMain::ShowTrayPicture(TTrayPicture picture) {
  sysTray->setIcon(picture == TTrayPicture::Changing ? imgChanging
                   : picture == TTrayPicture::Paused ? imgPaused
                                                     : imgStandard);
}

void TfrmMain::ShowToggleState() { ShowTrayPicture(FEngine.IdlePicture()); }

// Options are read before the command line's file is taken, so that a collection named there
// replaces the stored one and not the other way round. LastWallpaper and LastStyle are left for
// FormShow.
void TfrmMain::FormCreate(const QStringList& arguments) {
  tmrCheckWallpaper->stop();
  tmrChange->stop();
  const QString folder = AppendBackslash(GetShellFolder(QStringLiteral("AppData"))) + QStringLiteral("Hoardex/");
  FOptions.WallpaperFolder = folder + QStringLiteral("Wallpapers/");
  QDir().mkpath(FOptions.WallpaperFolder);
  FOptions.ScratchPadFile = folder + QStringLiteral("Scratchpad.txt");
  FOptions.SettingsFile = folder + QStringLiteral("Hoardex.cfg");
  // A settings file that cannot be read is reported; the defaults stand in for it.
  Guarded([this] {
    TBigIniFile ini(FOptions.SettingsFile);
    ReadMuravoSettings(ini, FEngine, StartupKeys());
    FSettingsRead = true;
  });
  FOptions.CollectionFile = AbsoluteFile(FOptions.CollectionFile);
  // Forces a stored value into 0 to 10080 minutes: 5 gives 300000 ms, -3 becomes 0 and leaves the
  // timer stopped, and 20000 becomes 10080, whose 604800000 ms still fit an int.
  FOptions.Interval = std::clamp(FOptions.Interval, 0, kMaxIntervalMinutes);
  tmrChange->setInterval(IntervalMilliseconds(FOptions.Interval));
  FFirstShow = true;
  ShowToggleState();
  // The icon comes first: the changes below report in balloons, and a hidden icon shows none.
  // A later start hands its file over and ends, so it shows no icon of its own.
  if (!FLaterStart) sysTray->show();

  if (!arguments.isEmpty()) TakeFile(arguments.first(), true);

  // A missing scratch pad is created empty; one that cannot be read is left as it is.
  FScratchPad.clear();
  const TListFileRead pad = ReadListFile(FOptions.ScratchPadFile, FScratchPad);
  if (pad.Status == TListFileStatus::Failed)
    Warn(pad.Message);
  else if (pad.Status == TListFileStatus::Missing)
    SaveListFile(FOptions.ScratchPadFile, FScratchPad);

  FEngine.FLastExternalWallpaper.clear();
  tmrCheckWallpaper->start();
}

// The suffix pictavo, in upper or lower case, marks a collection; any other file is applied as a
// picture, even while changing is disabled. With `changeAlways` false, as for a later start's
// file, a collection is stored but brings a change at once only when Enabled is set.
void TfrmMain::TakeFile(const QString& argument, bool changeAlways) {
  const QString file = AbsoluteFile(argument);
  FEngine.ResetWalk();
  if (QFileInfo(file).suffix().toLower() == QLatin1String("pictavo")) {
    FEngine.FCurrentCollection = file;
    FOptions.CollectionFile = file;
    if (changeAlways || FOptions.Enabled) FEngine.ChangeNow();
  } else {
    FEngine.ApplyWallpaper(file, QString());
  }
}

// Runs once after each FormCreate, which sets FFirstShow again. A stored wallpaper whose file
// still exists goes before a fresh change, and if setting it fails only a warning follows. Without
// one, or with ReloadOnOpen off, an enabled changer picks a picture right away.
void TfrmMain::FormShow() {
  if (!FFirstShow) return;
  FFirstShow = false;
  if (FSettingsRead) {
    TBigIniFile ini(FOptions.SettingsFile);
    ReadMuravoSettings(ini, FEngine, {"LastWallpaper", "LastStyle", "Enabled"});
  }
  const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
  if (tray) sysTray->show();
  const QString saved = FEngine.FSavedWallpaper;
  if (FOptions.ReloadOnOpen && !saved.isEmpty() && QFileInfo(saved).isFile()) {
    QString failure;
    bool taken = false;
    try {
      // Set directly, not through ApplyWallpaper, so that the stored style is used unchanged. A
      // false result and an EHoardexError both end in the one warning below.
      taken = platform::SetWallpaper(saved, FEngine.FSavedStyle, &failure);
    } catch (const EHoardexError& e) {
      failure = e.message();
    }
    if (taken) {
      FEngine.FCurrentWallpaper = saved;
      // CheckWallpaper compares the desktop with this name and returns early when it is empty, so
      // without it the restored picture would not be guarded.
      FEngine.FAppliedWallpaper = saved;
    } else {
      Warn(QStringLiteral("Unable to set (") + saved + QStringLiteral(") as wallpaper!\n\r") + failure);
    }
  } else if (FOptions.Enabled) {
    FEngine.ChangeNow();
  }
  // A started QTimer with interval 0 fires on every pass of the event loop, so an interval of 0
  // has to mean not started.
  if (FOptions.Interval > 0) tmrChange->start();

  if (!tray) {
    // Without a notification area the window itself stays, with the same menu, so that
    // Muravo can still be reached and ended.
    if (!lblNoTray) {
      lblNoTray = new QLabel(
          QStringLiteral("This desktop has no notification area: Muravo's menu is here."), this);
      lblNoTray->setObjectName("lblNoTray");
      lblNoTray->setWordWrap(true);
      btnMenu = new QPushButton(QStringLiteral("Menu"), this);
      btnMenu->setObjectName("btnMenu");
      btnMenu->setMenu(popTray);
      auto* layout = new QVBoxLayout(this);
      layout->addWidget(lblNoTray, 1);
      layout->addWidget(btnMenu);
    }
    show();
  }
}

// Hiding waits for the next pass of the event loop, when the showing in progress is over. FormShow
// creates the label before it calls show(), so the window stays on screen where there is no tray.
void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (lblNoTray == nullptr) QTimer::singleShot(0, this, &QWidget::hide);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  event->accept();
}

void TfrmMain::FormClose() {
  if (FClosed) return;
  // Set before the work, so that a close which threw halfway is not run again by a second close
  // event.
  FClosed = true;
  tmrChange->stop();
  tmrCheckWallpaper->stop();
  if (FSettingsRead) {
    TBigIniFile ini(FOptions.SettingsFile);
    WriteMuravoSettings(ini, FEngine,
                        {"SaveRelative", "Enabled", "Interval", "CollectionFile", "Notifiers",
                         "RandomImage", "RandomSection", "ClearOnClose", "LastSection",
                         "LastImage", "LastIDX", "BookMarkMode", "ForceType"});
    // Fills the two fields that LastWallpaper and LastStyle are written from, so it must precede
    // the second write. It must also precede ClearWallpaper, or the picture to bring back at the
    // next start would already be gone.
    GetDesktopWallpaper(FEngine.FSavedWallpaper, FEngine.FSavedStyle);
    WriteMuravoSettings(ini, FEngine,
                        {"ReloadOnOpen", "LastWallpaper", "LastStyle", "ReInforce", "DiffMode"});
    ini.UpdateFile();
  }
  if (FOptions.ClearOnClose) FEngine.ClearWallpaper();
  sysTray->hide();
}

void TfrmMain::ClaimSingleInstance() {
  sysUnique = new TSingleInstance(this);
  FLaterStart = !sysUnique->Start();
  if (!FLaterStart) {
    connect(sysUnique, &TSingleInstance::OtherInstance, this,
            [this](const QStringList& args) { Guarded([this, args] { sysUniqueOtherInstance(args); }); });
  }
}

bool TfrmMain::HandOver(const QStringList& arguments) {
  if (!FLaterStart) return false;
  QStringList absolute;
  // Made absolute here because the running copy may have another current directory, where
  // pics/a.jpg would name a different file.
  for (const QString& argument : arguments) absolute << AbsoluteFile(argument);
  // Gone meanwhile: this copy runs on, only without hand-over.
  return TSingleInstance::Send(absolute);
}

void TfrmMain::sysUniqueOtherInstance(const QStringList& arguments) {
  // Only the first argument counts, and only as a file to use.
  if (arguments.isEmpty() || arguments.first().isEmpty()) return;
  TakeFile(arguments.first(), false);
}

void TfrmMain::sysTrayClick() { actChangerChangeNowExecute(); }
void TfrmMain::actChangerChangeNowExecute() { FEngine.ChangeNow(true); }

void TfrmMain::tmrChangeTimer() {
  // Enabled is tested here and not in the menu command, so Change Now also works while the timed
  // changes are off. A tick that falls into a running change is dropped, not queued.
  if (FOptions.Enabled && !FEngine.Busy()) FEngine.ChangeNow();
}

void TfrmMain::tmrCheckWallpaperTimer() { FEngine.CheckWallpaper(); }

}  // namespace muravo
