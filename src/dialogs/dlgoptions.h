#pragma once
// The catalogue programs' settings dialog: general options, files and folders, the scan
// defaults with the section-name tidy rules, the default author details, the panes shown, and a
// list editor for the four suite-wide lists, on pages picked from the selector tree.
//
// The creator fills it from a TOptionsValues, shows it modally and, after OK (result 1), takes
// the same record back from Values(). The list editor is the exception: it edits the four list
// files themselves, writing the list shown whenever another category is chosen and on OK. Those
// writes stand whatever the dialog's outcome; ListFilesWritten() tells the creator to read the
// lists again.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "collection/settingstable.h"
#include "collection/tidyrules.h"

struct Variant;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TPathEdit;
class TSelectorPages;

struct TOptionsValues {
  // General
  bool EnableAutoSave = true;
  int AutoSaveInterval = 10;  // minutes
  bool LoadPreview = true;
  bool AutoRebuildFilter = true;
  // Files and folders
  bool SaveRelative = false;
  QString BackupDir;  // as the folder box holds it
  // Scanning defaults and the section-name tidy rules, in the order they are applied
  bool AutoCaption = true;
  bool AutoTag = true;
  bool AutoFeatured = true;
  bool AutoPublisher = true;
  bool ScanProperties = true;
  bool EnableSectionTidy = true;
  QList<TTidyRule> TidyRules;
  // Defaults of a new collection
  QString Username;
  QString DefaultEMail;
  QString DefaultWebsite;
  // Panes of the main window
  bool ViewQEdit = true;
  bool ViewProject = true;
  bool ViewQFind = true;

  bool operator==(const TOptionsValues&) const = default;
};

// The list editor's categories, the rows of cboCatSelector in order.
enum TListCategory { lcFeatured, lcKeywords, lcPublishers, lcGlobalTags, lcCount };
// The list file of each category.
using TListFiles = std::array<QString, lcCount>;

class TfrmDLGOptions : public QDialog {
  Q_OBJECT
 public:
  // Opens on "General" with the list editor showing the featured values, read from `listFiles`.
  TfrmDLGOptions(const Variant& variant, const TListFiles& listFiles, QWidget* parent = nullptr);

  void SetValues(const TOptionsValues& values);
  TOptionsValues Values() const;
  // Whether the list editor has written a list file.
  bool ListFilesWritten() const { return FListFilesWritten; }

  // OK writes the list shown first; when that fails the error is shown and the dialog stays.
  void accept() override;

  // The category whose list the list editor shows (a TListCategory), -1 before the first load.
  int CategoryIndex() const { return FCategoryIndex; }

 private:
  // Handlers of the dialog's own controls.
  void chkAutoSaveChange();
  void cboCatSelectorChange();
  void ToolButton1Click();   // replace the list from a file
  void ToolButton2Click();   // merge a file into the list
  void ToolButton4Click();   // save the list as
  void ToolButton6Click();   // add an entry
  void ToolButton8Click();   // edit the selected entry
  void ToolButton9Click();   // delete the selected entry
  void ToolButton11Click();  // sort once
  void ToolButton12Click();  // add a tidy rule
  void ToolButton13Click();  // edit the selected rule
  void ToolButton15Click();  // delete the selected rules
  void ToolButton16Click();  // move the selected rule up
  void ToolButton17Click();  // move it down

  TSelectorPages* selector = nullptr;
  QWidget* pgGeneral = nullptr;
  QWidget* pgFilesFolders = nullptr;
  QWidget* Page3 = nullptr;
  QWidget* Page1 = nullptr;
  QWidget* pgView = nullptr;
  QWidget* pgListEditor = nullptr;
  // General
  QCheckBox* chkAutoSave = nullptr;
  QWidget* pnlAutoSaveInt = nullptr;
  QSpinBox* seAutoSaveInterval = nullptr;
  QLabel* lblLoadPreview = nullptr;
  QCheckBox* chkLoadPreview = nullptr;
  QCheckBox* chkAutoFilter = nullptr;
  // Files/Folders
  QCheckBox* chkSaveRelative = nullptr;
  TPathEdit* deBackupDir = nullptr;
  TPathEdit* deDocumentDir = nullptr;
  // Scanning
  QCheckBox* chkAutoCaption = nullptr;
  QCheckBox* chkAutoTag = nullptr;
  QCheckBox* chkAutoFeatured = nullptr;
  QCheckBox* chkAutoPublisher = nullptr;
  QCheckBox* chkScanProperties = nullptr;
  QCheckBox* chkEnableSectionNameTidy = nullptr;
  QToolBar* tbSectionTidy = nullptr;
  QToolButton* ToolButton12 = nullptr;
  QToolButton* ToolButton13 = nullptr;
  QToolButton* ToolButton15 = nullptr;
  QToolButton* ToolButton16 = nullptr;
  QToolButton* ToolButton17 = nullptr;
  QTreeWidget* lvTidy = nullptr;
  // Defaults
  QLineEdit* txtDefaultUsername = nullptr;
  QLineEdit* txtDefaultEmail = nullptr;
  QLineEdit* txtDefaultWebsite = nullptr;
  // Show/Hide UI Elements
  QCheckBox* chkViewQEdit = nullptr;
  QCheckBox* chkViewProject = nullptr;
  QCheckBox* chkViewQFind = nullptr;
  // Category/List Editor
  QComboBox* cboCatSelector = nullptr;
  QToolBar* tbListManager = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QToolButton* ToolButton6 = nullptr;
  QToolButton* ToolButton8 = nullptr;
  QToolButton* ToolButton9 = nullptr;
  QToolButton* ToolButton11 = nullptr;
  QListWidget* lbList = nullptr;
  // Made when first needed.
  QFileDialog* dlgOpen = nullptr;
  QFileDialog* dlgSave = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  QWidget* MakeGeneralPage();
  QWidget* MakeFilesFoldersPage();
  QWidget* MakeScanningPage();
  QWidget* MakeDefaultsPage();
  QWidget* MakeViewPage();
  QWidget* MakeListEditorPage();

  // The list editor (dlgoptionslists.cpp).
  bool ShowsGlobalTags() const { return FCategoryIndex == lcGlobalTags; }
  // An entry as the category stores it: trimmed, and for tags in capitals.
  QString Normalised(const QString& text) const;
  void LoadShownList();
  void SaveShownList();
  // The lines of a list file the user picks; false when the pick was cancelled.
  bool PickListFile(QStringList& lines);
  // The text of the input box, trimmed and normalised; false when cancelled or left empty.
  bool AskEntry(const QString& prompt, const QString& preset, QString& entry);
  // Runs a list-editor handler under the dialog's message title.
  void Guarded(void (TfrmDLGOptions::*handler)());

  // Each value of TOptionsValues but the tidy rules, with the control that shows it: filling
  // and reading back go over the same rows.
  struct TControlBinding {
    QWidget* Control;
    TSettingAccess<TOptionsValues> Field;
  };
  std::vector<TControlBinding> Bindings() const;

  // The tidy rules.
  int SelectedTidyRow() const;
  void MoveTidyRule(int step);

  const Variant& FVariant;
  TListFiles FListFiles;
  // False while the list shown could not be read: it is then neither edited nor written back.
  bool FListReadable = false;
  bool FListFilesWritten = false;
  int FCategoryIndex = -1;
};
