#pragma once
// Muravo's main window: hidden, it lives as an icon in the notification area with a pop-up
// menu, holds the change engine and its settings, and drives it by two timers. Where the
// desktop has no notification area the small window stays on screen with the same menu.

#include <QIcon>
#include <QStringList>
#include <QWidget>

#include "muravo/engine.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace muravo {

class TSingleInstance;

class TfrmMain : public QWidget, public TEngineHost {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Creation: folders, settings, the command line (the program's arguments, without its own
  // name), the scratch pad, the reinforce timer.
  void FormCreate(const QStringList& arguments);
  // The first showing: the last wallpaper back, or a first change; starts the interval timer.
  void FormShow();
  // Writes every setting and clears the wallpaper when asked; runs once.
  void FormClose();
  // Before creation: this copy becomes the running one, or learns that another one runs.
  void ClaimSingleInstance();
  // After creation, in a later start: hands `arguments` to the running copy; true when it took
  // them and this copy should end.
  bool HandOver(const QStringList& arguments);

  QAction* action(const QString& name) const;

  TChangeEngine FEngine{*this};
  rOptions& FOptions = FEngine.FOptions;
  QStringList FScratchPad;
  bool FFirstShow = true;

  QSystemTrayIcon* sysTray = nullptr;
  QMenu* popTray = nullptr;
  QTimer* tmrChange = nullptr;
  QTimer* tmrCheckWallpaper = nullptr;
  QIcon imgStandard, imgChanging, imgPaused;
  // Only without a notification area.
  QLabel* lblNoTray = nullptr;
  QPushButton* btnMenu = nullptr;

  void actChangerToggleExecute();
  void actChangerChangeNowExecute();
  void actChangerClearExecute();
  void actFavAddExecute();
  void actFavDeleteExecute();
  void actScratchPadAddExecute();
  void actScratchPadDeleteExecute();
  void actHelpAboutExecute();
  void actApplicationsSettingsExecute();
  void actApplicationExitExecute();
  void sysTrayClick();
  void tmrChangeTimer();
  void tmrCheckWallpaperTimer();
  void sysUniqueOtherInstance(const QStringList& arguments);
  void ScratchPadAdd(const QString& path);
  void ScratchPadRemove(const QString& path);

  // TEngineHost
  void Warn(const QString& message) override;
  int AskUser(const QString& question) override;
  void Balloon(const QString& title, const QString& text) override;
  void ShowTrayPicture(TTrayPicture picture) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildTray();
  // The command line's or a later start's file: a collection to use, or a picture to show.
  void TakeFile(const QString& file, bool changeAlways);
  // The collection in use, when its file exists.
  bool HaveCollection() const;
  // The bookmark text for the current wallpaper.
  QString BookmarkText() const;
  void ChangeScratchPad(const QString& path, bool add);
  // Runs a command, showing what it raised instead of ending the program.
  void Guarded(const std::function<void()>& command);
  void ShowToggleState();

  TSingleInstance* sysUnique = nullptr;
  bool FClosed = false;
  bool FLaterStart = false;  // another copy ran when this one started
  // The settings file was read at start: only then does closing write it, so that defaults
  // never replace settings that could not be read.
  bool FSettingsRead = false;
};

}  // namespace muravo
