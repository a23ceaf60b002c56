#pragma once
// The quick editor below the entry views: a tabbed pane that shows one entry and lets the user
// change it. The pane itself knows nothing of rows or files; its controller fills it from an
// entry and reads it back (quickeditorpane.h).

#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "collection/entryextras.h"
#include "widgets/fitimage.h"
#include "widgets/tagedit.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QTabWidget;
class QToolButton;

// The values of one entry as the quick editor shows them: the row's and the entry's extras.
struct TQuickEditData : TEntryExtras {
  QString GUID;
  QString Caption;
  QString Publisher;
  int Rating = 0;
  QString Description;
  QStringList Tags;
  bool operator==(const TQuickEditData&) const = default;
};

// The picture of the preview page (centred, shrunk to fit, never enlarged), which also reports
// mouse presses: a middle click opens the file in the external viewer.
class TPreviewImage : public TFitImage {
  Q_OBJECT
 public:
  using TFitImage::TFitImage;
  void ClearPicture() { SetPicture(QImage()); }
  bool HasPicture() const { return !Picture().isNull(); }

 signals:
  void MouseDown(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TQuickEditor : public QWidget {
  Q_OBJECT
 public:
  // The three drop-downs of the global lists belong to the main window, which fills them; the
  // pane places them on its pages.
  TQuickEditor(QComboBox* publisher, QComboBox* subject, QComboBox* keywords,
               QWidget* parent = nullptr);

  // Every control emptied; the first page shown is "Preview" when previews are loaded, else
  // "Simple".
  void Clear(bool previewPage);
  void Fill(const TQuickEditData& data);
  TQuickEditData Read() const;

  // Tag box operations on the controls only; the entry changes when the pane is written back.
  // Adds txtTag's text unless a row holds it already, ignoring case; true when it was added.
  bool AddTypedTag();
  void DeleteSelectedTags();
  // The selected row takes txtTag's text.
  void EditSelectedTag();
  // Adds each tag (upper-cased, trimmed) unless a row holds it already, ignoring case.
  void MergeTags(const QStringList& tags);
  QStringList TagRows() const;

  // Title bar.
  QToolButton* btnQSave;
  QToolButton* btnFavToggle;
  QToolButton* btnCloseQEdit;
  QTabWidget* pcQEdit;
  // "Preview"
  TPreviewImage* imgPreview;
  // "Simple"
  QLineEdit* txtGUID;
  QToolButton* btnGetGUID;
  QLineEdit* txtCaption;
  QComboBox* txtPublisher;
  QScrollBar* sbRating;
  QLabel* stRating;
  QPlainTextEdit* memDesc;
  // "Advanced"
  QComboBox* cboColorKey;
  QComboBox* txtSubject;
  QComboBox* txtKeywords;
  QLineEdit* txtComment;
  QComboBox* cboOrientation;
  QToolButton* btnCalcOrientation;
  // "Muravo"
  QCheckBox* chkStyleOveride;
  QWidget* pnlStyle;
  QComboBox* cboForceMode;
  // "Tags"
  QListWidget* lbTags;
  TTagEdit* txtTag;
  QAction* txtTagButton;
  QToolButton* btnAdd;
  QToolButton* btnDelete;
  QToolButton* btnEdit;
  QToolButton* btnTagEditor;
  QToolButton* btnEditTags;
  QToolButton* btEditGlobalTags;

  // The favourite button's image: 6 while the shown entry is a favourite, 7 otherwise.
  void SetFavouriteImage(int imageIndex);

  static QString RatingCaption(int position);

 private:
  QWidget* BuildTitleBar();
  QWidget* BuildPreviewPage();
  QWidget* BuildSimplePage();
  QWidget* BuildAdvancedPage();
  QWidget* BuildMuravoPage();
  QWidget* BuildTagsPage();
  void sbRatingChange(int position);
  void chkStyleOverideChange(bool checked);
};
