#pragma once
// The new-collection wizard: four pages gather the file name, the collection's properties and a
// first list of sections. The creator fills the author details and the tags the picker offers,
// shows it modally and, after Finish (result 1), reads Values(); Cancel writes nothing.

#include <QDialog>
#include <QStringList>

#include <functional>

struct Variant;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TPathEdit;
class TTagEdit;

struct TWizardValues {
  QString FileName;
  QString Title;
  QString Author;
  QString Subject;
  QString Category;
  QString Copyright;
  QString EMail;
  QString Website;
  QString Tags;
  QStringList Sections;  // in list order
};

class TfrmWizNew : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmWizNew(const Variant& variant, QWidget* parent = nullptr);

  void SetAuthorDetails(const QString& author, const QString& email, const QString& website);
  // What the tag picker lists besides the tags already typed.
  void SetKnownTags(const QStringList& tagCloud, const QStringList& globalTags);
  TWizardValues Values() const;
  // Where the file name's browse button starts.
  void SetStartFolder(const QString& folder);
  // Asked on Finish with the file name as typed: a problem it gives is shown and the wizard stays
  // open on its first page, so that nothing typed is lost over a name that cannot be used.
  void SetFileNameCheck(std::function<QString(const QString&)> check);

 private:
  // Handlers of the wizard's own controls.
  void tmrUpdateTimer();
  void btnNextClick();
  void btnBackClick();
  void btnAddClick();
  void btnEditClick();
  void btnDeleteClick();
  void btnSortClick();
  void txtTagsButtonClick();
  void BitBtn4Click();

  QStackedWidget* nbWiz = nullptr;
  QWidget* pgIntro = nullptr;
  QWidget* pgProperties = nullptr;
  QWidget* pgSections = nullptr;
  QWidget* pgCompleted = nullptr;
  TPathEdit* feFilename = nullptr;
  QLineEdit* txtTitle = nullptr;
  QLineEdit* txtAuthor = nullptr;
  QLineEdit* txtSubject = nullptr;
  QComboBox* cboCategory = nullptr;
  QLineEdit* txtCopyright = nullptr;
  QLineEdit* txtEmail = nullptr;
  QLineEdit* txtWebsite = nullptr;
  TTagEdit* txtTags = nullptr;
  QToolBar* tbWiz = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnEdit = nullptr;
  QToolButton* btnDelete = nullptr;
  QToolButton* btnSort = nullptr;
  QListWidget* lbSections = nullptr;
  QPushButton* BitBtn4 = nullptr;  // Finish
  QProgressBar* pbar = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Cancel
  QPushButton* btnNext = nullptr;
  QPushButton* btnBack = nullptr;
  QTimer* tmrUpdate = nullptr;

  QWidget* MakePage(const char* name, const QString& title, const QString& explanation);
  void MakeIntroPage();
  void MakePropertiesPage();
  void MakeSectionsPage();
  void MakeCompletedPage();
  // The section name the input box gives, preset to `preset`; empty when none was given.
  QString AskSectionName(const QString& preset);

  const Variant& FVariant;
  QStringList FTagCloud;
  QStringList FGlobalTags;
  std::function<QString(const QString&)> FFileNameCheck;
};
