#pragma once
// The entry editor: every property of one entry on pages picked from the selector tree (picture
// preview, general and advanced properties, the wallpaper changer's style override, tags). The
// creator fills it from a TEntryEditorValues (and the picture, when the program shows one),
// shows it modally and, after OK (result 1), takes the same record back from Values().
//
// The movie program shows no picture: its tree leads to neither the preview page nor the
// wallpaper page, though both pages stay in the notebook.

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>

#include "collection/entryextras.h"

struct Variant;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;
class QToolBar;
class QToolButton;
class TFitImage;
class TLineMemo;
class TSelectorPages;
class TTagEdit;

// The row's values and the entry's extras (Orientation is the row of cboOrientation, -1 none;
// ForceMode the row of cboForceMode).
struct TEntryEditorValues : TEntryExtras {
  QString GUID;  // shown read-only
  QString Caption;
  QString Publisher;
  QString Description;
  int Rating = 0;  // 0 to 10
  QStringList Tags;
  // Read only: what the tag picker offers.
  QStringList TagCloud;
  QStringList GlobalTags;
};

class TfrmDLGNewEditor : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGNewEditor(const Variant& variant, QWidget* parent = nullptr);

  void SetValues(const TEntryEditorValues& values);
  TEntryEditorValues Values() const;

  // The preview picture (a copy is kept); a null image empties the preview.
  void SetPicture(const QImage& picture);

  // The main window's global-tags command, run by ToolButton9; the button stays disabled until
  // one is given. It may hand the picker a new global list through SetGlobalTags.
  void SetGlobalTagsCommand(std::function<void()> command);
  void SetGlobalTags(const QStringList& tags) { FGlobalTags = tags; }

  // The orientation a picture of this size has: 1 portrait when narrower than high, 2 square,
  // 0 landscape otherwise.
  static int PictureOrientation(const QSize& size);

  // The full path of the entry's file; the open button opens it.
  void SetEntryFile(const QString& path) { FEntryFile = path; }

  // The orientation computed from the preview picture into cboOrientation (the creator runs it
  // for an entry that has none yet).
  void btnGetOrientationClick();

 protected:
  // Enter in the tag box adds the typed tag, as the Add button does, instead of closing the
  // editor without it; in an empty box it goes on to the dialog.

 private:
  // Handlers of the dialog's own controls.
  void sbRatingChange();
  void chkStyleOverideChange();
  void OpenFileClick();
  void FullScreenClick();
  void AddTagClick();
  void EditTagClick();
  void DeleteTagClick();
  void lbTagsClick(QListWidgetItem* row);
  void TagPickerClick();
  void GlobalTagsClick();

  TSelectorPages* selector = nullptr;
  // Preview
  QToolBar* tbPreview = nullptr;
  QToolButton* ToolButton1 = nullptr;   // open in the default program
  QToolButton* ToolButton11 = nullptr;  // full screen
  TFitImage* imgPreview = nullptr;
  // General
  QLineEdit* txtGUID = nullptr;
  QPushButton* btnGetGUID = nullptr;
  QLineEdit* txtCaption = nullptr;
  QLineEdit* txtPublisher = nullptr;
  QLabel* stRating = nullptr;
  QScrollBar* sbRating = nullptr;
  TLineMemo* memDesc = nullptr;
  // Advanced
  QComboBox* cboColorKey = nullptr;
  QLineEdit* txtSubject = nullptr;
  QLineEdit* txtKeywords = nullptr;
  TLineMemo* memComment = nullptr;
  QComboBox* cboOrientation = nullptr;
  QPushButton* btnGetOrientation = nullptr;
  // Wallpaper changer
  QCheckBox* chkStyleOveride = nullptr;
  QWidget* pnlStyle = nullptr;
  QComboBox* cboForceMode = nullptr;
  // Tags
  TTagEdit* txtTag = nullptr;
  QToolBar* tbTags = nullptr;
  QToolButton* ToolButton2 = nullptr;  // add
  QToolButton* ToolButton3 = nullptr;  // edit
  QToolButton* ToolButton5 = nullptr;  // delete
  QToolButton* ToolButton7 = nullptr;  // tag picker
  QToolButton* ToolButton9 = nullptr;  // global tags
  QListWidget* lbTags = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  QWidget* MakePreviewPage();
  QWidget* MakeGeneralPage();
  QWidget* MakeAdvancedPage();
  QWidget* MakeStylePage();
  QWidget* MakeTagsPage();
  // Runs a handler of a control, showing an error it raises instead of letting it escape.
  void Guarded(void (TfrmDLGNewEditor::*handler)());
  int IndexOfTag(const QString& tag) const;
  // Appends each tag the list does not hold yet; true when one was appended.
  bool AddTags(const QStringList& tags);
  // The box's text as a tag: upper-cased and trimmed.
  QString TypedTag() const;

  const Variant& FVariant;
  QStringList FTagCloud;
  QStringList FGlobalTags;
  std::function<void()> FGlobalTagsCommand;
  QString FEntryFile;
};
