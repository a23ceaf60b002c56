#include "catalogue/views/quickeditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "collection/tagpieces.h"
#include "dialogs/onelinefield.h"
#include "shared/textutils.h"
#include "widgets/entryicons.h"
#include "widgets/memo.h"
#include "widgets/valuebar.h"

namespace {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QToolButton* ToolButton(const char* name, const QString& text, const QString& hint = QString()) {
  auto* button = Named(new QToolButton, name);
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

QComboBox* FixedList(const char* name, const QStringList& items) {
  auto* combo = Named(new QComboBox, name);
  combo->addItems(items);
  return combo;
}

// The rows of a page sit close together, so that every page fits the pane at its lowest.
QVBoxLayout* PageColumn(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(1);
  return column;
}

// A caption on the left and its control taking the rest of the row; beside a control of several
// lines the caption stays at the top. An extra control keeps its own width, or with a stretch
// shares the rest of the row with the field in that proportion.
QWidget* Row(const QString& caption, QWidget* field, QWidget* extra = nullptr,
             int extraStretch = 0) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(4, 1, 4, 1);
  auto* label = new QLabel(caption);
  label->setMinimumWidth(90);
  const bool tall = field->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
  if (tall) label->setContentsMargins(0, 3, 0, 0);
  layout->addWidget(label, 0, tall ? Qt::AlignTop : Qt::Alignment());
  layout->addWidget(field, 1);
  if (extra) layout->addWidget(extra, extraStretch);
  return row;
}

void SetComboText(QComboBox* combo, const QString& text) {
  combo->setCurrentIndex(-1);
  combo->setEditText(text);
}

}  // namespace

// --- Preview picture ---

void TPreviewImage::mousePressEvent(QMouseEvent* event) {
  TFitImage::mousePressEvent(event);
  emit MouseDown(event->button());
}

// --- The pane ---

TQuickEditor::TQuickEditor(QComboBox* publisher, QComboBox* subject, QComboBox* keywords,
                           QWidget* parent)
    : QWidget(parent), txtPublisher(publisher), txtSubject(subject), txtKeywords(keywords) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(BuildTitleBar());
  pcQEdit = Named(new QTabWidget, "pcQEdit");
  column->addWidget(pcQEdit, 1);
  pcQEdit->addTab(BuildPreviewPage(), QStringLiteral("Preview"));
  pcQEdit->addTab(BuildSimplePage(), QStringLiteral("Simple"));
  pcQEdit->addTab(BuildAdvancedPage(), QStringLiteral("Advanced"));
  pcQEdit->addTab(BuildMuravoPage(), QStringLiteral("Muravo"));
  pcQEdit->addTab(BuildTagsPage(), QStringLiteral("Tags"));

  // Every value here is stored on one line, as the memo below is.
  for (QLineEdit* box : {txtCaption, txtComment, static_cast<QLineEdit*>(txtTag)})
    KeepOnOneLine(box);
  for (QComboBox* list : {txtPublisher, txtSubject, txtKeywords, cboColorKey})
    if (list->lineEdit()) KeepOnOneLine(list->lineEdit());
  // The publisher shares its row with the rating: a long name in the global list must not
  // widen the box and squeeze the rating back to its least width.
  txtPublisher->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  txtPublisher->setMinimumContentsLength(12);

  connect(sbRating, &QScrollBar::valueChanged, this, &TQuickEditor::sbRatingChange);
  connect(chkStyleOveride, &QCheckBox::toggled, this, &TQuickEditor::chkStyleOverideChange);
  Clear(true);
}

QWidget* TQuickEditor::BuildTitleBar() {
  auto* bar = Named(new QWidget, "pnlQEditTitle");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(new QLabel(QStringLiteral("Quick Editor")), 1);
  btnQSave = ToolButton("btnQSave", QStringLiteral("Save"), QStringLiteral("Save"));
  btnQSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  btnFavToggle = ToolButton("btnFavToggle", QStringLiteral("Favorite"), QStringLiteral("Favorite"));
  btnCloseQEdit = ToolButton("btnCloseQEdit", QStringLiteral("Hide"), QStringLiteral("Hide"));
  btnCloseQEdit->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  for (QToolButton* button : {btnQSave, btnFavToggle, btnCloseQEdit}) row->addWidget(button);
  SetFavouriteImage(7);
  return bar;
}

QWidget* TQuickEditor::BuildPreviewPage() {
  auto* page = Named(new QWidget, "pgPreview");
  auto* column = PageColumn(page);
  imgPreview = Named(new TPreviewImage, "imgPreview");
  column->addWidget(imgPreview, 1);
  auto* hint = new QLabel(QStringLiteral(
      "Double Click to View Full Screen.  Middle Click to View In External Viewer"));
  hint->setAlignment(Qt::AlignCenter);
  column->addWidget(hint);
  return page;
}

QWidget* TQuickEditor::BuildSimplePage() {
  auto* page = Named(new QWidget, "pgSimple");
  auto* column = PageColumn(page);
  txtGUID = Named(new QLineEdit, "txtGUID");
  txtGUID->setReadOnly(true);
  btnGetGUID = ToolButton("btnGetGUID", QStringLiteral("Copy"), QStringLiteral("Copy ID"));
  column->addWidget(Row(QStringLiteral("ID : "), txtGUID, btnGetGUID));
  txtCaption = Named(new QLineEdit, "txtCaption");
  column->addWidget(Row(QStringLiteral("Caption : "), txtCaption));
  sbRating = NewValueBar("sbRating", 0, 10, 1, 1);
  sbRating->setMinimumWidth(120);
  stRating = Named(new QLabel(RatingCaption(0)), "stRating");
  stRating->setMinimumWidth(90);
  // The rating shares the publisher's row, which leaves the description the height of the pane.
  // It takes half the row as the pane widens: each of its eleven steps wants room for a click.
  auto* rating = new QWidget;
  auto* ratingLayout = new QHBoxLayout(rating);
  ratingLayout->setContentsMargins(8, 0, 0, 0);
  ratingLayout->addWidget(stRating);
  ratingLayout->addWidget(sbRating, 1);
  column->addWidget(Row(QStringLiteral("Publisher : "), txtPublisher, rating, 1));
  memDesc = Named(new TMemo, "memDesc");
  KeepOnOneLine(memDesc);
  // Tab moves on to the next field, as from every other box of the pane: a tab typed into the
  // description would be stored with it.
  memDesc->setTabChangesFocus(true);
  // A description runs over several lines: the box shows a few of them, however low the pane.
  const int frame = 2 * memDesc->frameWidth() + 8;
  memDesc->setMinimumHeight(3 * memDesc->fontMetrics().lineSpacing() + frame);
  column->addWidget(Row(QStringLiteral("Description : "), memDesc), 1);
  return page;
}

QWidget* TQuickEditor::BuildAdvancedPage() {
  auto* page = Named(new QWidget, "pgAdvanced");
  auto* column = PageColumn(page);
  cboColorKey = FixedList("cboColorKey", {QStringLiteral("White"), QStringLiteral("Black"),
                                          QStringLiteral("Green"), QStringLiteral("Blue"),
                                          QStringLiteral("Red"), QStringLiteral("Yellow")});
  cboColorKey->setEditable(true);
  cboColorKey->setInsertPolicy(QComboBox::NoInsert);
  column->addWidget(Row(QStringLiteral("Color Key : "), cboColorKey));
  column->addWidget(Row(QStringLiteral("Featured : "), txtSubject));
  column->addWidget(Row(QStringLiteral("Keywords : "), txtKeywords));
  txtComment = Named(new QLineEdit, "txtComment");
  column->addWidget(Row(QStringLiteral("Comment : "), txtComment));
  cboOrientation = FixedList("cboOrientation", {QStringLiteral("Landscape"),
                                                QStringLiteral("Portrait"),
                                                QStringLiteral("Square")});
  btnCalcOrientation = ToolButton("btnCalcOrientation", QStringLiteral("..."),
                                  QStringLiteral("Calculate"));
  column->addWidget(Row(QStringLiteral("Orientation : "), cboOrientation, btnCalcOrientation));
  column->addStretch(1);
  return page;
}

QWidget* TQuickEditor::BuildMuravoPage() {
  auto* page = Named(new QWidget, "pgMuravo");
  auto* column = PageColumn(page);
  chkStyleOveride = Named(new QCheckBox(QStringLiteral("Overide the default Muravo Style")),
                          "chkStyleOveride");
  column->addWidget(chkStyleOveride);
  pnlStyle = Named(new QWidget, "pnlStyle");
  auto* styleColumn = new QVBoxLayout(pnlStyle);
  styleColumn->setContentsMargins(0, 0, 0, 0);
  cboForceMode = FixedList("cboForceMode",
                           {QStringLiteral("Use Automatic"), QStringLiteral("Center"),
                            QStringLiteral("Tile"), QStringLiteral("Stretch"),
                            QStringLiteral("Best Fit"), QStringLiteral("Fill")});
  styleColumn->addWidget(Row(QStringLiteral("Style : "), cboForceMode));
  column->addWidget(pnlStyle);
  column->addStretch(1);
  return page;
}

QWidget* TQuickEditor::BuildTagsPage() {
  auto* page = Named(new QWidget, "pgTags");
  auto* column = PageColumn(page);
  auto* tools = new QHBoxLayout;
  btnAdd = ToolButton("btnAdd", QStringLiteral("Add"), QStringLiteral("Add Tag"));
  btnDelete = ToolButton("btnDelete", QStringLiteral("Delete"), QStringLiteral("Delete Tags"));
  btnEdit = ToolButton("btnEdit", QStringLiteral("Edit"), QStringLiteral("Edit Tag"));
  btnTagEditor = ToolButton("btnTagEditor", QStringLiteral("Pick"), QStringLiteral("Pick Tags"));
  btnEditTags = ToolButton("btnEditTags", QStringLiteral("Tag Cloud"),
                           QStringLiteral("Edit Tag Cloud"));
  btEditGlobalTags = ToolButton("btEditGlobalTags", QStringLiteral("Global Tags"),
                                QStringLiteral("Edit Global Tags"));
  for (QToolButton* button :
       {btnAdd, btnDelete, btnEdit, btnTagEditor, btnEditTags, btEditGlobalTags})
    tools->addWidget(button);
  tools->addStretch(1);
  column->addLayout(tools);
  // Tags are kept in capitals: the box shows them that way while they are typed.
  txtTag = Named(new TTagEdit, "txtTag");
  txtTagButton = txtTag->Button();
  txtTagButton->setObjectName(QStringLiteral("txtTagButton"));
  column->addWidget(txtTag);
  lbTags = Named(new QListWidget, "lbTags");
  lbTags->setSelectionMode(QAbstractItemView::ExtendedSelection);
  column->addWidget(lbTags, 1);
  return page;
}

QString TQuickEditor::RatingCaption(int position) {
  return QStringLiteral("Rating (") + QString::number(position) + QStringLiteral(") : ");
}

void TQuickEditor::sbRatingChange(int position) { stRating->setText(RatingCaption(position)); }

void TQuickEditor::chkStyleOverideChange(bool checked) { pnlStyle->setEnabled(checked); }

void TQuickEditor::SetFavouriteImage(int imageIndex) {
  // 6 offers to take the mark away, 7 to give it.
  btnFavToggle->setIcon(EntryIcon(imageIndex == 6 ? 1 : 7, -1));
  btnFavToggle->setProperty("ImageIndex", imageIndex);
}

void TQuickEditor::Clear(bool previewPage) {
  imgPreview->ClearPicture();
  txtGUID->clear();
  txtCaption->clear();
  SetComboText(txtPublisher, QString());
  memDesc->clear();
  sbRating->setValue(0);
  sbRatingChange(0);
  SetComboText(cboColorKey, QString());
  SetComboText(txtSubject, QString());
  SetComboText(txtKeywords, QString());
  txtComment->clear();
  cboOrientation->setCurrentIndex(0);
  chkStyleOveride->setChecked(false);
  pnlStyle->setEnabled(false);
  cboForceMode->setCurrentIndex(0);
  txtTag->clear();
  lbTags->clear();
  pcQEdit->setCurrentIndex(previewPage ? 0 : 1);
}

void TQuickEditor::Fill(const TQuickEditData& data) {
  txtGUID->setText(data.GUID);
  txtCaption->setText(data.Caption);
  SetComboText(txtPublisher, data.Publisher);
  memDesc->setPlainText(data.Description);
  sbRating->setValue(data.Rating);
  sbRatingChange(sbRating->value());
  lbTags->clear();
  lbTags->addItems(data.Tags);
  SetComboText(txtSubject, data.Featured);
  SetComboText(cboColorKey, data.ColorKey);
  SetComboText(txtKeywords, data.Keywords);
  txtComment->setText(data.Comment);
  cboOrientation->setCurrentIndex(data.Orientation);
  chkStyleOveride->setChecked(data.StyleOveride);
  cboForceMode->setCurrentIndex(data.ForceMode);
  pnlStyle->setEnabled(chkStyleOveride->isChecked());
}

TQuickEditData TQuickEditor::Read() const {
  TQuickEditData data;
  data.GUID = txtGUID->text();
  data.Caption = txtCaption->text();
  data.Publisher = txtPublisher->currentText();
  data.Rating = sbRating->value();
  data.Description = memDesc->toPlainText();
  data.Tags = TagRows();
  data.ColorKey = cboColorKey->currentText();
  data.Featured = txtSubject->currentText();
  data.Keywords = txtKeywords->currentText();
  data.Comment = txtComment->text();
  data.Orientation = cboOrientation->currentIndex();
  data.StyleOveride = chkStyleOveride->isChecked();
  data.ForceMode = cboForceMode->currentIndex();
  return data;
}

QStringList TQuickEditor::TagRows() const {
  QStringList rows;
  // A row may come from anywhere (an old file, a picker): blanks around it are never part of it,
  // and one holding commas is the tags between them.
  for (int i = 0; i < lbTags->count(); ++i) rows << CommaPieces(lbTags->item(i)->text());
  return rows;
}

namespace {

bool HoldsTag(const QListWidget* list, const QString& tag) {
  for (int i = 0; i < list->count(); ++i)
    if (SameTextAscii(list->item(i)->text(), tag)) return true;
  return false;
}

// Appends each tag the list does not hold yet; true when one was appended.
bool AddTags(QListWidget* list, const QStringList& tags) {
  bool added = false;
  for (const QString& tag : tags) {
    if (HoldsTag(list, tag)) continue;
    list->addItem(tag);
    added = true;
  }
  return added;
}

}  // namespace

bool TQuickEditor::AddTypedTag() {
  // "red, blue" typed at once is two tags; an empty piece would be an empty tag of the entry.
  if (!AddTags(lbTags, TagsOf({txtTag->Tag()}))) return false;
  txtTag->clear();
  return true;
}

void TQuickEditor::DeleteSelectedTags() {
  for (int i = lbTags->count() - 1; i >= 0; --i)
    if (lbTags->item(i)->isSelected()) delete lbTags->takeItem(i);
}

void TQuickEditor::EditSelectedTag() {
  QListWidgetItem* item = lbTags->currentItem();
  const QStringList tags = TagsOf({txtTag->Tag()});
  if (!item || !item->isSelected() || tags.isEmpty()) return;
  // Several tags typed: the row becomes the first, the others join the list.
  item->setText(tags.first());
  AddTags(lbTags, tags.mid(1));
}

void TQuickEditor::MergeTags(const QStringList& tags) { AddTags(lbTags, TagsOf(tags)); }
