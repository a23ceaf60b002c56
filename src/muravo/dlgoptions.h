#pragma once
// Muravo's settings dialog: a page tree on the left ("General", "Collection File") and the
// pages on the right. The settings command fills it and reads it back after OK.

#include <QDialog>
#include <QList>

#include "muravo/options.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace muravo {

class TfrmDLGOptions : public QDialog {
  Q_OBJECT
 public:
  // `settingsFile` holds the shared list of recent collections.
  explicit TfrmDLGOptions(const QString& settingsFile, QWidget* parent = nullptr);

  // Shows the settings the dialog edits and the section last changed from.
  void SetValues(const rOptions& options, const QString& lastSection);
  // After OK: puts the settings as the user left them into `options` (the others stay as they
  // are), the collection file as typed, and the section.
  void GetValues(rOptions& options, QString& lastSection) const;

 private:
  // Handlers of the dialog's own controls.
  void tvSettingsClick();
  void btnCollectionMRUClick();
  void popCollectionMRUPopup();
  void mnuCollectionItemClick(const QString& path);
  // The file dialog's choice; an NSFW collection the user declines becomes "".
  void feCollectionFileAcceptFileName(QString& fileName);
  void btnSelectSectionClick();
  void chkRandomSectionClick();
  void chkBookMarkModeClick();
  void chkEnableReinforceClick();

  QTreeWidget* tvSettings = nullptr;
  QStackedWidget* nbSettings = nullptr;
  QWidget* pgGeneral = nullptr;
  QWidget* pgCollectionFile = nullptr;
  QCheckBox* chkEnable = nullptr;
  QSpinBox* seInterval = nullptr;
  QCheckBox* chkNotifiers = nullptr;
  QCheckBox* chkClearOnClose = nullptr;
  QComboBox* cboForceMode = nullptr;
  QCheckBox* chkReloadOnOpen = nullptr;
  QCheckBox* chkEnableReinforce = nullptr;
  QComboBox* cboDiffMode = nullptr;
  QLineEdit* feCollectionFile = nullptr;
  QToolButton* btnBrowseCollection = nullptr;
  QToolButton* btnCollectionMRU = nullptr;
  QMenu* popCollectionMRU = nullptr;
  QWidget* Panel4 = nullptr;
  QCheckBox* chkRandomSection = nullptr;
  QLineEdit* txtSectionName = nullptr;
  QToolButton* btnSelectSection = nullptr;
  QCheckBox* chkRandomImage = nullptr;
  QCheckBox* chkBookMarkMode = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;

  QWidget* Row(QWidget* page, const QString& label, QWidget* control, QWidget* extra = nullptr);
  void BrowseCollection();
  // False when the collection is flagged NSFW and the user answers No.
  bool AcceptCollection(const QString& fileName);

  QString FSettingsFile;
  QList<QLabel*> FCaptions;
};

}  // namespace muravo
