#pragma once
// The welcome screen offered when the catalogue program starts without a file: a recent
// collection to open, or one of two ways to create a new one, and whether the screen should
// come again. The creator hands it the recent files, shows it modally and, after OK (result 1),
// reads the choice back.

#include <QDialog>
#include <QStringList>

struct Variant;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class TfrmDLGWelcomeScreen : public QDialog {
  Q_OBJECT
 public:
  // What the user last clicked.
  enum TChoice { NoChoice = -1, RecentFile = 0, NewFile = 1 };

  // `recentFiles`: the recent-files list as stored, listed unchanged.
  TfrmDLGWelcomeScreen(const Variant& variant, const QStringList& recentFiles,
                       QWidget* parent = nullptr);

  int Choice() const { return FChoice; }
  // The selected recent file; empty when no row is selected.
  QString SelectedRecentFile() const;
  // "blank" or "wizard" for the selected icon; empty when none is selected.
  QString SelectedNewFileKind() const;
  bool ShowOnStartUp() const;

 protected:
  // Clicks anywhere in the two lists count, also on their empty area.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers of the dialog's own controls.
  void lbRecentClick();
  void lbRecentDblClick();
  void lvNewFileClick();
  void lvNewFileDblClick();
  void chkShowOnStartUpClick();
  void tmrUpdateTimer();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* lbRecent = nullptr;
  QLabel* Label3 = nullptr;
  QListWidget* lvNewFile = nullptr;
  QCheckBox* chkShowOnStartUp = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QTimer* tmrUpdate = nullptr;

  int FChoice = NoChoice;
};
