// The first showing of the window: the command line, or the start without a file.
#include "catalogue/commandline.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "catalogue/collectionprefetch.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/mainwindow.h"
#include "dialogs/browser/browser.h"
#include "dialogs/dlgwelcome.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/guard.h"

namespace {

// The list-viewer mode: the browser alone over the pictures a list file names.
void ShowListViewer(TfrmMain& form, const QString& listFile) {
  TfrmBrowser browser(nullptr, &form);
  if (!browser.OpenListFile(listFile)) {
    ShowWarning(form.FVariant.Title, QStringLiteral("That image list is empty!"));
    return;
  }
  browser.exec();
}

// The test hook's stand-in for a person: every box or dialog that comes up is printed ("box: "
// title ": " its texts) and closed with Cancel.
void CloseEveryBox() {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QStringList texts;
    for (const QPlainTextEdit* edit : dialog->findChildren<QPlainTextEdit*>()) texts << edit->toPlainText();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts << label->text();
    std::printf("box: %s: %s\n", qPrintable(dialog->windowTitle()), qPrintable(texts.join(QStringLiteral(" | "))));
    std::fflush(stdout);
    dialog->reject();
  });
  timer->start(50);
}

}  // namespace

TStartMode StartModeOf(const Variant& variant, const QStringList& params) {
  if (params.isEmpty()) return TStartMode::NoFile;
  const QString suffix = QFileInfo(params.first()).suffix();
  const QString ext = suffix.isEmpty() ? QString() : AsciiUpper(QLatin1Char('.') + suffix);
  if (ext.isEmpty()) return TStartMode::Unrecognized;
  if (ext == AsciiUpper(variant.ArchiveExtLower)) return TStartMode::Archive;
  if (ext == AsciiUpper(variant.CollectionExtLower)) return TStartMode::Collection;
  if (variant.ListViewerMode && ext == AsciiUpper(variant.ListViewerExtLower)) return TStartMode::ListFile;
  return TStartMode::Unrecognized;
}

QString CommandLineFileProblem(const QString& fileName) {
  const QFileInfo info(fileName);
  QString why;
  if (!info.exists())
    why = QStringLiteral("there is no such file.");
  else if (!info.isFile())
    why = QStringLiteral("it is not a file.");
  else if (QFile file(fileName); !file.open(QIODevice::ReadOnly))
    why = file.errorString() + QLatin1Char('.');  // the system's reason, such as "Permission denied"
  return why.isEmpty() ? why : QStringLiteral("Cannot open \"%1\": %2").arg(fileName, why);
}

void TfrmMain::FormShow(const QStringList& params) {
  if (!FFirstShow) return;
  FFirstShow = false;
  const TStartMode mode = StartModeOf(FVariant, params);
  // Started for an archive or a list file, the program does that one job without its window
  // and then ends, also when the job failed.
  const bool alone = mode == TStartMode::Archive || mode == TStartMode::ListFile;
  // The window hidden, its browser or dialog (windows of the window) count for nothing to the
  // application: closing any box they show would leave no window, and the program would end in
  // the middle of the job. It ends when the window closes below.
  const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
  if (alone) {
    hide();
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }
  auto restoreQuit = qScopeGuard(
      [quitOnLastWindow] { QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow); });
  const QString param = params.value(0);
  RunGuarded(FVariant.Title, [&] {
    RunCommand([&] {
      if (mode == TStartMode::NoFile) {
        StartWithoutFile();
        return;
      }
      if (mode == TStartMode::Unrecognized) {
        ShowWarning(FVariant.Title, QStringLiteral("Unrecognized File Type!"));
        return;
      }
      if (const QString problem = CommandLineFileProblem(param); !problem.isEmpty()) {
        ShowWarning(FVariant.Title, problem);
        return;
      }
      switch (mode) {
        case TStartMode::Archive:
          FCommandLineArchive = param;
          {
            TCommandContext context(*this);
            actFileExtractExecute(context);
          }
          FCommandLineArchive.clear();
          break;
        case TStartMode::Collection:
          LoadCollection(param);
          break;
        case TStartMode::ListFile:
          ShowListViewer(*this, param);
          break;
        default:
          break;
      }
      pcProject->setCurrentIndex(0);
    });
  });
  // A collection read ahead for a load that did not happen is not kept for the program's life.
  DropPrefetchedCollection();
  if (alone) close();
}

void TfrmMain::StartWithoutFile() {
  bool welcome = true;
  QStringList recent;
  {
    TBigIniFile ini(FOptions.SettingsFile);
    welcome = ini.ReadBool(FVariant.OptionsSection, QStringLiteral("WelcomeScreen"), true);
    ini.ReadNumberedList(FVariant.MRUList, recent);
  }
  if (!welcome) {
    if (!FOptions.LastFile.isEmpty() && QFileInfo(FOptions.LastFile).isFile() &&
        Ask(QStringLiteral("Load Last Collection?")) == 6)
      LoadCollection(FOptions.LastFile);
    return;
  }

  TfrmDLGWelcomeScreen dialog(FVariant, recent, this);
  if (dialog.exec() == QDialog::Accepted) {
    if (dialog.Choice() == TfrmDLGWelcomeScreen::RecentFile) {
      if (const QString file = dialog.SelectedRecentFile(); !file.isEmpty()) LoadCollection(file);
    } else if (dialog.Choice() == TfrmDLGWelcomeScreen::NewFile) {
      const QString kind = dialog.SelectedNewFileKind();
      TCommandContext context(*this);
      if (kind == QLatin1String("blank"))
        actFileExternalNewExecute(context);
      else if (kind == QLatin1String("wizard"))
        actFileNewWizardExecute(context);
    }
  }
  // Read afresh: what the chosen action wrote into the settings file (the recent files, the
  // lists of the properties command) stays.
  TBigIniFile ini(FOptions.SettingsFile);
  ini.WriteBool(FVariant.OptionsSection, QStringLiteral("WelcomeScreen"), dialog.ShowOnStartUp());
  ini.UpdateFile();
}

void StartMainWindow(TfrmMain* frmMain, const QStringList& params) {
  const bool quitWhenIdle = !qEnvironmentVariableIsEmpty("HOARDEX_QUIT_WHEN_IDLE");
  if (quitWhenIdle) CloseEveryBox();
  RunGuarded(frmMain->FVariant.Title, [frmMain] { frmMain->FormCreate(); });
  // The program is its one window: once that is gone, nothing is left to end it otherwise.
  // Closed while hidden (after a list or an archive on the command line, where a window of its
  // own came and went meanwhile), it is no "last window" to the application.
  QObject::connect(frmMain, &QObject::destroyed, qApp, &QCoreApplication::quit);
  frmMain->show();
  QTimer::singleShot(0, frmMain, [frmMain, params, quitWhenIdle] {
    frmMain->FormShow(params);
    if (!quitWhenIdle) return;
    QTimer::singleShot(0, frmMain, [frmMain] {
      frmMain->tmrUpdateTimer();
      std::printf("%s\n", frmMain->windowTitle().toUtf8().constData());
      std::fflush(stdout);
      frmMain->close();
    });
  });
}
