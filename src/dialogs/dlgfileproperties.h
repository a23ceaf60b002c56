#pragma once
// The collection's properties dialog: descriptive properties, author details, notes, licence
// text and the collection's scan options, on pages picked from the selector tree. The creator
// fills it from a TFileProperties, shows it modally and, after OK (result 1), takes the same
// record back from Values().

#include "dialogs/textmemos.h"

#include <QDialog>
#include <QStringList>

struct Variant;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TPathEdit;
class TSelectorPages;
class TTagEdit;

struct TFileProperties {
  QString Title;
  QString Subject;
  QString Category;
  QString SubCategory;
  QString Copyright;
  bool NSFW = false;
  QString Tags;  // comma-separated, upper case
  QString Author;
  QString EMail;
  QString Website;
  QStringList Notes;
  QStringList License;
  bool AutoCaption = true;
  bool AutoTag = true;
  bool AutoPublisher = true;
  bool AutoFeatured = true;
  bool ScanProperties = true;
  QString FileTypes;    // the scan filter, " .ext .ext "
  QString DirScanFrom;  // as the folder box holds it
  // The rows both category boxes offer, and the licence files of the licence drop-down; after
  // OK they hold the rows as the user left them (a licence opened or saved is added).
  QStringList CategoryRows;
  QStringList LicenseFiles;
  // Read only: what the tag picker offers, and the open collection file (the default scan folder
  // is its folder).
  QStringList TagCloud;
  QStringList GlobalTags;
  QString CollectionFileName;
};

class TfrmDLGNewFileProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGNewFileProperties(const Variant& variant, QWidget* parent = nullptr);

  void SetValues(const TFileProperties& values);
  TFileProperties Values() const;

 private:
  // Handlers of the dialog's own controls.
  void tvSelectorClick();
  void txtTagsButtonClick();
  void btnLicenseOpenClick();
  void btnLicenseSaveAsClick();
  void cboLicenseMRUSelect();
  void btnDefaultFilterClick();
  void btnDefaultScanDirClick();

  TSelectorPages* selector = nullptr;
  // General
  QLineEdit* txtTitle = nullptr;
  QLineEdit* txtSubject = nullptr;
  QComboBox* cboCategory = nullptr;
  QComboBox* cboSubCategory = nullptr;
  QLineEdit* txtCopyright = nullptr;
  QCheckBox* chkNSFW = nullptr;
  TTagEdit* txtTags = nullptr;
  // User details
  QLineEdit* txtAuthor = nullptr;
  QLineEdit* txtEmail = nullptr;
  QLineEdit* txtWebsite = nullptr;
  // Notes
  TNotesToolBar notesTools;
  QPlainTextEdit* memNotes = nullptr;
  // Licence
  QPushButton* btnLicenseOpen = nullptr;
  QPushButton* btnLicenseSaveAs = nullptr;
  QComboBox* cboLicenseMRU = nullptr;
  QPlainTextEdit* memLicense = nullptr;
  // Project options
  QTabWidget* pcProjectOptions = nullptr;
  QCheckBox* chkAutoCaption = nullptr;
  QCheckBox* chkAutoTag = nullptr;
  QCheckBox* chkAutoPublisher = nullptr;
  QCheckBox* chkAutoFeatured = nullptr;
  QCheckBox* chkScanProperties = nullptr;
  QLineEdit* txtScanFilter = nullptr;
  QToolButton* btnDefaultFilter = nullptr;
  TPathEdit* deScanFromDir = nullptr;
  QToolButton* btnDefaultScanDir = nullptr;

  TTextFileDialogs files{this};
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  QWidget* MakeGeneralPage();
  QWidget* MakeUserDetailsPage();
  QWidget* MakeNotesPage();
  QWidget* MakeLicensePage();
  QWidget* MakeProjectOptionsPage();
  void AddLicenseFile(const QString& fileName);

  const Variant& FVariant;
  QStringList FTagCloud;
  QStringList FGlobalTags;
  QString FCollectionFileName;
};
