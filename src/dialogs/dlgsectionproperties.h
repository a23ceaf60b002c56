#pragma once
// The properties dialog of one section: summary, categories, rating, the featured subject, the
// associated folder, tags and notes, on pages picked from the selector tree. The creator fills it
// from a TSectionProperties, shows it modally and, after OK (result 1), takes the same record
// back from Values().

#include "dialogs/textmemos.h"

#include <QDialog>
#include <QStringList>

#include <functional>

struct Variant;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolBar;
class QToolButton;
class TLineMemo;
class TPathEdit;
class TSelectorPages;
class TTagEdit;

struct TSectionProperties {
  QString Title;  // the section's name, shown read-only
  QString Summary;
  QString Category;
  QString SubCategory;
  int Rating = 0;  // 0 to 10
  QString Subject;
  QString SubjectURL;
  QString SubjectNotes;
  QString SubjectBio;
  QString AssociatedDir;  // as the folder box holds it
  QStringList Tags;
  QStringList Notes;
  // The rows both category boxes offer; after OK the rows as the user left them.
  QStringList CategoryRows;
  // Read only: what the tag picker offers.
  QStringList TagCloud;
  QStringList GlobalTags;
};

class TfrmDLGNewSectionProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGNewSectionProperties(const Variant& variant, QWidget* parent = nullptr);

  void SetValues(const TSectionProperties& values);
  TSectionProperties Values() const;

  // The main window's global-tags command, run by ToolButton8; the button stays disabled until
  // one is given. It may hand the picker a new global list through SetGlobalTags.
  void SetGlobalTagsCommand(std::function<void()> command);
  void SetGlobalTags(const QStringList& tags) { FGlobalTags = tags; }

 private:
  // Handlers of the dialog's own controls.
  void sbRatingChange();
  void btnOpenURLClick();
  void AddTagClick();
  void EditTagClick();
  void DeleteTagClick();
  void TagPickerClick();
  void GlobalTagsClick();

  TSelectorPages* selector = nullptr;
  // General
  QLineEdit* txtProp_Title = nullptr;
  QLineEdit* txtProp_Summary = nullptr;
  QComboBox* cboProp_Category = nullptr;
  QComboBox* cboProp_SubCategory = nullptr;
  QLabel* stRating = nullptr;
  QScrollBar* sbRating = nullptr;
  // Subject
  QLineEdit* txtProp_Subject = nullptr;
  QLineEdit* txtProp_SubjectURL = nullptr;
  QPushButton* btnOpenURL = nullptr;
  TLineMemo* memProp_SubjectNotes = nullptr;
  TLineMemo* memProp_SubjectBio = nullptr;
  // Associated
  TPathEdit* deProp_AssociatedDir = nullptr;
  // Tags
  TTagEdit* txtTag = nullptr;
  QToolBar* tbTags = nullptr;
  QToolButton* tbAddTag = nullptr;      // ToolButton1
  QToolButton* tbEditTag = nullptr;     // ToolButton2
  QToolButton* tbDeleteTag = nullptr;   // ToolButton4
  QToolButton* tbTagPicker = nullptr;   // ToolButton6
  QToolButton* tbGlobalTags = nullptr;  // ToolButton8
  QListWidget* lbTags = nullptr;
  // Notes
  TNotesToolBar notesTools;
  QPlainTextEdit* memProp_Notes = nullptr;

  TTextFileDialogs files{this};
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  QWidget* MakeGeneralPage();
  QWidget* MakeSubjectPage();
  QWidget* MakeAssociatedPage();
  QWidget* MakeTagsPage();
  QWidget* MakeNotesPage();
  int IndexOfTag(const QString& tag) const;

  const Variant& FVariant;
  QStringList FTagCloud;
  QStringList FGlobalTags;
  std::function<void()> FGlobalTagsCommand;
};
