/*
 * Edits the properties of one section on five pages. The caller passes them in with SetValues,
 * runs the dialog and reads them back with Values; in between, the widgets themselves hold the
 * state. The tag cloud and the global tags are the exception: they sit in members, feed the tag
 * picker and are returned unchanged. The tag handlers all work on the rows of lbTags, and the
 * Global Tags button stays disabled until SetGlobalTagsCommand supplies something to run.
 */
#include "dialogs/dlgsectionproperties.h"

#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/toolbuttons.h"
#include "dialogs/dlgtags.h"
#include "dialogs/formrows.h"
#include "dialogs/linememo.h"
#include "dialogs/pathedit.h"
#include "platform/shellopen.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/guard.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"
#include "widgets/dialogkeys.h"
#include "widgets/memo.h"
#include "widgets/valuebar.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QComboBox* CategoryBox(QWidget* parent, const char* name) { return EditableBox(parent, name); }

TLineMemo* LineMemo(QWidget* parent, const char* name) {
  auto* memo = new TLineMemo(parent);
  memo->setObjectName(QString::fromLatin1(name));
  return memo;
}

}  // namespace

TfrmDLGNewSectionProperties::TfrmDLGNewSectionProperties(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FVariant(variant) {
  setObjectName("frmDLGNewSectionProperties");
  setWindowTitle(variant.SectionPropertiesCaption);

  selector = new TSelectorPages(this);
  selector->setObjectName("selector");
  // Each Make function creates the widgets of its page and stores them in members, so all five
  // must have run before SetValues or Values is called.
  selector->AddPage(QStringLiteral("General Properties"), MakeGeneralPage());
  selector->AddPage(QStringLiteral("Subject"), MakeSubjectPage());
  selector->AddPage(QStringLiteral("Associated"), MakeAssociatedPage());
  selector->AddPage(QStringLiteral("Tags"), MakeTagsPage());
  selector->AddPage(QStringLiteral("Notes"), MakeNotesPage());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selector, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);

  selector->SelectNode(selector->Node(0));
  // stRating is created without text, so this gives it its first caption; without it the label
  // would stay blank until the rating moved.
  sbRatingChange();
  FixDialogSize(this, 700, 440);
  SetDialogKeys(this);
}

QWidget* TfrmDLGNewSectionProperties::MakeGeneralPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgGeneral", QStringLiteral("General Properties"), layout);
  txtProp_Title = TextBox(page, "txtProp_Title");
  // The title is shown but cannot be edited here, so Values returns it as SetValues put it.
  txtProp_Title->setReadOnly(true);
  txtProp_Title->setEnabled(false);
  txtProp_Summary = TextBox(page, "txtProp_Summary");
  cboProp_Category = CategoryBox(page, "cboProp_Category");
  cboProp_SubCategory = CategoryBox(page, "cboProp_SubCategory");
  stRating = BoldLabel(QString(), page, "stRating");
  sbRating = NewValueBar("sbRating", 0, 10, 1, 1, page);
  connect(sbRating, &QScrollBar::valueChanged, this,
          &TfrmDLGNewSectionProperties::sbRatingChange);

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("TItle (Read Only) : "), txtProp_Title);
  AddRow(rows, QStringLiteral("Summary : "), txtProp_Summary);
  AddRow(rows, QStringLiteral("Category : "), cboProp_Category);
  AddRow(rows, QStringLiteral("Sub - Category : "), cboProp_SubCategory);
  // The row takes stRating itself as its label, not a fixed text, because sbRatingChange rewrites
  // the caption as the bar moves.
  rows->addRow(stRating, sbRating);
  layout->addLayout(rows);
  layout->addStretch(1);
  return page;
}

QWidget* TfrmDLGNewSectionProperties::MakeSubjectPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page =
      MakeHeadedPage("pgFeatured", QStringLiteral("Featured / Subject of Section Properties"), layout);
  txtProp_Subject = TextBox(page, "txtProp_Subject");
  txtProp_SubjectURL = TextBox(page, "txtProp_SubjectURL");
  btnOpenURL = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), page);
  btnOpenURL->setObjectName("btnOpenURL");
  connect(btnOpenURL, &QPushButton::clicked, this, &TfrmDLGNewSectionProperties::btnOpenURLClick);
  memProp_SubjectNotes = LineMemo(page, "memProp_SubjectNotes");
  memProp_SubjectBio = LineMemo(page, "memProp_SubjectBio");

  // A form row takes one field, so the address box and its button share a holder. Its margins are
  // zero to keep the box in line with the fields above and below.
  auto* urlRow = new QWidget(page);
  auto* urlLayout = new QHBoxLayout(urlRow);
  urlLayout->setContentsMargins(0, 0, 0, 0);
  urlLayout->addWidget(txtProp_SubjectURL, 1);
  urlLayout->addWidget(btnOpenURL);
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Featured : "), txtProp_Subject);
  AddRow(rows, QStringLiteral("Their URL : "), urlRow);
  AddRow(rows, QStringLiteral("Short Description : "), memProp_SubjectNotes);
  AddRow(rows, QStringLiteral("Short Biography : "), memProp_SubjectBio);
  layout->addLayout(rows, 1);
  return page;
}

QWidget* TfrmDLGNewSectionProperties::MakeAssociatedPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgAssociated", QStringLiteral("Associated with Section"), layout);
  deProp_AssociatedDir = new TPathEdit(TPathEdit::Kind::Folder, page);
  deProp_AssociatedDir->setObjectName("deProp_AssociatedDir");
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Directory : "), deProp_AssociatedDir);
  layout->addLayout(rows);
  layout->addStretch(1);
  return page;
}

QWidget* TfrmDLGNewSectionProperties::MakeTagsPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgTags", QStringLiteral("Section Tags"), layout);
  txtTag = new TTagEdit(page);
  txtTag->setObjectName("txtTag");
  txtTag->setToolTip(QStringLiteral("Enter a tag here and use \"Add\" button to add to list."));
  // AddTagClick has three triggers: the button inside the edit, Enter in the edit and the Add
  // button of the tool bar. A change to it affects all of them.
  connect(txtTag, &TTagEdit::ButtonClick, this, &TfrmDLGNewSectionProperties::AddTagClick);
  txtTag->SetEnterAddsTag(true);
  connect(txtTag, &TTagEdit::TagEntered, this, &TfrmDLGNewSectionProperties::AddTagClick);
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Enter Tag Here : "), txtTag);
  layout->addLayout(rows);

  tbTags = new QToolBar(page);
  tbTags->setObjectName("tbTags");
  AddToolButtons<TfrmDLGNewSectionProperties>(
      tbTags, this, FVariant.Title,
      {
          {tbAddTag, "ToolButton1", "Add", style()->standardIcon(QStyle::SP_FileDialogNewFolder),
           &TfrmDLGNewSectionProperties::AddTagClick},
          {tbEditTag, "ToolButton2", "Edit",
           style()->standardIcon(QStyle::SP_FileDialogDetailedView),
           &TfrmDLGNewSectionProperties::EditTagClick},
          {tbDeleteTag, "ToolButton4", "Delete",
           style()->standardIcon(QStyle::SP_DialogDiscardButton),
           &TfrmDLGNewSectionProperties::DeleteTagClick},
          {tbTagPicker, "ToolButton6", "Tag Picker",
           style()->standardIcon(QStyle::SP_DialogApplyButton),
           &TfrmDLGNewSectionProperties::TagPickerClick},
          {tbGlobalTags, "ToolButton8", "Global Tags",
           style()->standardIcon(QStyle::SP_DirHomeIcon),
           &TfrmDLGNewSectionProperties::GlobalTagsClick},
      });
  // Nothing can run yet; SetGlobalTagsCommand enables the button when it is given a command.
  tbGlobalTags->setEnabled(false);
  layout->addWidget(tbTags);

  lbTags = new QListWidget(page);
  lbTags->setObjectName("lbTags");
  // With one row selected at most, EditTagClick and DeleteTagClick need to look only at the
  // current item.
  lbTags->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(lbTags, 1);
  return page;
}

QWidget* TfrmDLGNewSectionProperties::MakeNotesPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgNotes", QStringLiteral("Section Notes"), layout);
  memProp_Notes = new TMemo(page);
  memProp_Notes->setObjectName("memProp_Notes");
  memProp_Notes->setTabChangesFocus(false);  // Tab inserts a tab
  // The tool bar works directly on memProp_Notes, so the memo has to be created first. It is also
  // given a pointer to the files member, which belongs to the dialog.
  notesTools = AddNotesToolBar(
      page, "tbNotes",
      {"ToolButton7", "ToolButton11", "ToolButton13", "ToolButton15", "ToolButton16", "ToolButton17"},
      memProp_Notes, &files, QStringLiteral("This will clear your notes, are you sure?"), true,
      FVariant.Title);
  layout->addWidget(notesTools.bar);
  layout->addWidget(memProp_Notes, 1);
  return page;
}

// Fills each page from v, replacing what was there, so it can be called again with other values.
void TfrmDLGNewSectionProperties::SetValues(const TSectionProperties& v) {
  // The rows go in before the edit texts below: filling an empty editable combo box makes its
  // first row the current text, which would overwrite the category. Both boxes offer the same
  // rows.
  SetRows(cboProp_Category, v.CategoryRows);
  SetRows(cboProp_SubCategory, v.CategoryRows);
  txtProp_Title->setText(v.Title);
  txtProp_Summary->setText(v.Summary);
  cboProp_Category->setEditText(v.Category);
  cboProp_SubCategory->setEditText(v.SubCategory);
  sbRating->setValue(v.Rating);
  // QScrollBar emits valueChanged only when its value really changes, so the caption is also set
  // here for a rating equal to the one already shown. The bar also limits the value to its own
  // range, and Values returns the limited one.
  sbRatingChange();
  txtProp_Subject->setText(v.Subject);
  txtProp_SubjectURL->setText(v.SubjectURL);
  memProp_SubjectNotes->setPlainText(v.SubjectNotes);
  memProp_SubjectBio->setPlainText(v.SubjectBio);
  deProp_AssociatedDir->setText(v.AssociatedDir);
  lbTags->clear();
  // The tags are taken as given, without the capitals and the duplicate test that AddTagClick
  // applies.
  lbTags->addItems(v.Tags);
  SetMemoLines(memProp_Notes, v.Notes);
  FTagCloud = v.TagCloud;
  FGlobalTags = v.GlobalTags;
}

// Builds a new record from the widgets and changes nothing, so it can be called at any time after
// construction.
TSectionProperties TfrmDLGNewSectionProperties::Values() const {
  TSectionProperties v;
  v.Title = txtProp_Title->text();
  v.Summary = txtProp_Summary->text();
  // Takes the text of the box, not the chosen row, so a category that was typed and is in no row
  // is returned too.
  v.Category = cboProp_Category->currentText();
  v.SubCategory = cboProp_SubCategory->currentText();
  v.Rating = sbRating->value();
  v.Subject = txtProp_Subject->text();
  v.SubjectURL = txtProp_SubjectURL->text();
  v.SubjectNotes = memProp_SubjectNotes->toPlainText();
  v.SubjectBio = memProp_SubjectBio->toPlainText();
  v.AssociatedDir = deProp_AssociatedDir->text();
  for (int i = 0; i < lbTags->count(); ++i) v.Tags.append(lbTags->item(i)->text());
  v.Notes = MemoLines(memProp_Notes);
  // One box is enough, since SetValues gave both the same rows. A newly typed category is in
  // v.Category but is not added to the rows here.
  v.CategoryRows = Rows(cboProp_Category);
  v.TagCloud = FTagCloud;
  v.GlobalTags = FGlobalTags;
  return v;
}

// An empty function disables the button again. The test must look at the member, because command
// has already been moved from.
void TfrmDLGNewSectionProperties::SetGlobalTagsCommand(std::function<void()> command) {
  FGlobalTagsCommand = std::move(command);
  tbGlobalTags->setEnabled(static_cast<bool>(FGlobalTagsCommand));
}

void TfrmDLGNewSectionProperties::sbRatingChange() {
  // A rating of 7 gives "Rating (7) : ".
  stRating->setText(QStringLiteral("Rating (%1) : ").arg(sbRating->value()));
}

void TfrmDLGNewSectionProperties::btnOpenURLClick() {
  const QString address = txtProp_SubjectURL->text();
  // The capitals serve only the test; the address is opened as typed. Both schemes are looked for
  // because "HTTPS:" does not contain "HTTP:". An address with neither is ignored without a
  // message.
  const QString upper = AsciiUpper(address);
  if (!upper.contains(QLatin1String("HTTP:")) && !upper.contains(QLatin1String("HTTPS:"))) return;
  platform::ShellOpenWeb(address);
}

// Gives the first row equal to tag ignoring case, or -1. AddTagClick and TagPickerClick use it to
// keep out duplicates, so "Beach" is found when the row says "BEACH".
int TfrmDLGNewSectionProperties::IndexOfTag(const QString& tag) const {
  for (int i = 0; i < lbTags->count(); ++i)
    if (SameTextAscii(lbTags->item(i)->text(), tag)) return i;
  return -1;
}

void TfrmDLGNewSectionProperties::AddTagClick() {
  const QString tag = AsciiUpper(txtTag->text().trimmed());
  // A duplicate leaves the typed text in the box so that it can be corrected; the box is cleared
  // only after a tag was added.
  if (IndexOfTag(tag) >= 0) return;
  lbTags->addItem(tag);
  txtTag->clear();
}

void TfrmDLGNewSectionProperties::EditTagClick() {
  QListWidgetItem* row = lbTags->currentItem();
  // An item can stay current without being selected, so both are tested: a row that is not
  // highlighted is not changed. The new text comes from the tag box, not from the row.
  if (row && row->isSelected()) row->setText(AsciiUpper(txtTag->text().trimmed()));
}

void TfrmDLGNewSectionProperties::DeleteTagClick() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  QListWidgetItem* row = lbTags->currentItem();
  // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
  if (row && row->isSelected()) delete row;
}

// Adds the tags checked in the picker to the rows. It only adds: a tag already in the list stays
// there even if it was left unchecked.
void TfrmDLGNewSectionProperties::TagPickerClick() {
  TfrmDLGTags picker(this);
  picker.FormCreate(FTagCloud, FGlobalTags);
  if (picker.exec() != QDialog::Accepted) return;
  for (const QString& tag : picker.CheckedTags())
    if (IndexOfTag(tag) < 0) lbTags->addItem(tag);
}

void TfrmDLGNewSectionProperties::GlobalTagsClick() {
  // Calling an empty std::function throws, so the test also covers a call made while no command is
  // set.
  if (FGlobalTagsCommand) FGlobalTagsCommand();
}
