/*
 * Builds the pages of the settings dialog, moves a TOptionsValues into and out of their controls,
 * and edits the tidy rules. The constructor makes every page first, because the connections,
 * Bindings() and the handlers use control pointers that are null until then. SetValues and Values
 * both walk the table from Bindings(), so a plain setting is tied to its control in one place. The
 * tidy rules stay outside that table: between filling and reading back they exist only as the rows
 * of lvTidy, and the tool buttons change those rows directly.
 */
#include "dialogs/dlgoptions.h"

#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/dlgtidy.h"
#include "dialogs/formrows.h"
#include "dialogs/listrows.h"
#include "dialogs/pathedit.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "widgets/guard.h"
#include "widgets/selectorpages.h"
#include "widgets/dialogkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <stdexcept>

namespace {

// Taking the member pointer as a template argument gives bool, int and text fields the same
// accessor type, so that Bindings() can keep them all in one vector.
template <auto Member>
TSettingAccess<TOptionsValues> Field() {
  return SettingFieldAccess<TOptionsValues, Member>();
}

// A value into the control that shows it, and back: a check box holds a bool, a spin box an
// int, a line edit (a folder box too) a text.
void SetControlValue(QWidget* control, const TSettingValue& value) {
  // std::get throws when the value holds another type than the control needs, so a binding that
  // pairs a check box with a text field fails on the first fill.
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    box->setChecked(std::get<bool>(value));
  } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    // The spin box clamps to its range: an interval of -5 would show as 0 and be read back as 0.
    spin->setValue(std::get<int>(value));
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(std::get<QString>(value));
  } else {
    // A control of another kind in the table is a programming mistake; throwing shows it at once,
    // where ignoring it would quietly lose the setting.
    throw std::logic_error("no settings value for control " + control->objectName().toStdString());
  }
}

// The reverse of SetControlValue. The kind of control alone decides the type returned, so a kind
// added to one function needs its branch in the other.
TSettingValue ControlValue(const QWidget* control) {
  if (auto* box = qobject_cast<const QCheckBox*>(control)) return box->isChecked();
  if (auto* spin = qobject_cast<const QSpinBox*>(control)) return spin->value();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  throw std::logic_error("no settings value for control " + control->objectName().toStdString());
}

// Boxes start checked because the bool fields of TOptionsValues default to true, save
// SaveRelative, whose box passes false. A dialog read before SetValues thus returns the record's
// own defaults for them.
QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& text, bool checked = true) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

// The form layout belongs to the new group box; `rows` only hands it back so that the caller can
// fill it after placing the group on its page.
QGroupBox* Group(QWidget* parent, const char* name, const QString& title, QFormLayout*& rows) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  rows = new QFormLayout(group);
  return group;
}

TPathEdit* FolderEdit(QWidget* parent, const char* name, const QString& hint) {
  auto* edit = new TPathEdit(TPathEdit::Kind::Folder, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(hint);
  return edit;
}

QLineEdit* HintedBox(QWidget* parent, const char* name, const QString& hint) {
  QLineEdit* box = TextBox(parent, name);
  box->setToolTip(hint);
  return box;
}

QToolBar* ToolBar(QWidget* parent, const char* name) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setIconSize(QSize(16, 16));
  return bar;
}

// Column 0 holds Find and column 1 Replace. SetRule writes the same order, and the two must stay
// in step since the rows are the only store of the rules while the dialog is open.
TTidyRule RuleOf(const QTreeWidgetItem* row) { return {row->text(0), row->text(1)}; }

void SetRule(QTreeWidgetItem* row, const TTidyRule& rule) {
  row->setText(0, rule.Find);
  row->setText(1, rule.Replace);
}

}  // namespace

// `variant` is kept by reference and must outlive the dialog; the list file paths are copied. Both
// are set before the body runs, as the page makers already read FVariant.
TfrmDLGOptions::TfrmDLGOptions(const Variant& variant, const TListFiles& listFiles,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      FVariant(variant),
      FListFiles(listFiles) {
  setObjectName("frmDLGOptions");
  setWindowTitle(variant.SettingsCaption);
  // Only the Window colour of the inherited palette is replaced, so text, highlight and button
  // colours still follow the desktop.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  selector = new TSelectorPages(this);
  selector->setObjectName("selector");
  // The node is kept because three of the later pages hang below it and it is the one selected at
  // the end.
  QTreeWidgetItem* general = selector->AddPage(QStringLiteral("General"), MakeGeneralPage());
  selector->AddPage(QStringLiteral("Defaults"), MakeDefaultsPage(), general);
  selector->AddPage(QStringLiteral("Files/Folders"), MakeFilesFoldersPage(), general);
  selector->AddPage(QStringLiteral("Show/Hide UI Elements"), MakeViewPage(), general);
  selector->AddPage(QStringLiteral("Scanning"), MakeScanningPage());
  selector->AddPage(QStringLiteral("Category/List Editor"), MakeListEditorPage());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selector, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);

  for (QCheckBox* box : {chkAutoSave, chkViewQEdit, chkViewProject, chkViewQFind})
    connect(box, &QCheckBox::toggled, this, &TfrmDLGOptions::chkAutoSaveChange);
  // The boxes got their first state before the connections existed, so no signal has set the
  // interval panel yet; this call brings it in line.
  chkAutoSaveChange();

  selector->SelectNode(general);
  FixDialogSize(this, 760, 520);

  // Choosing a row that is already current makes a combo box emit no change signal, so the first
  // list is loaded by an explicit call and does not depend on one.
  cboCatSelector->setCurrentIndex(lcFeatured);
  Guarded(&TfrmDLGOptions::cboCatSelectorChange);
  SetDialogKeys(this);
}

QWidget* TfrmDLGOptions::MakeGeneralPage() {
  QVBoxLayout* layout = nullptr;
  // MakeHeadedPage gives back the page's vertical layout through its last argument; the other page
  // makers here start in the same way.
  pgGeneral = MakeHeadedPage("pgGeneral", QStringLiteral("General Options"), layout);

  QFormLayout* saveRows = nullptr;
  layout->addWidget(Group(pgGeneral, "gbAutoSave", QStringLiteral("Auto Save : "), saveRows));
  chkAutoSave = CheckBox(pgGeneral, "chkAutoSave", QStringLiteral("Enable Auto Save Feature ? "));
  AddRow(saveRows, QStringLiteral("Auto Save : "), chkAutoSave);
  // Caption, spin box and unit share one panel so that chkAutoSaveChange can enable or grey them
  // with a single call.
  pnlAutoSaveInt = new QWidget(pgGeneral);
  pnlAutoSaveInt->setObjectName("pnlAutoSaveInt");
  seAutoSaveInterval = new QSpinBox(pnlAutoSaveInt);
  seAutoSaveInterval->setObjectName("seAutoSaveInterval");
  // A spin box stops at 99 by default: without this range a stored interval of 120 would be cut to
  // 99 and saved that way on OK. The range has to be set before any value is.
  seAutoSaveInterval->setRange(0, INT_MAX);
  seAutoSaveInterval->setValue(10);
  auto* interval = new QHBoxLayout(pnlAutoSaveInt);
  interval->setContentsMargins(0, 0, 0, 0);
  QLabel* caption = BoldLabel(QStringLiteral("Auto Save Interval : "), pnlAutoSaveInt);
  caption->setBuddy(seAutoSaveInterval);
  interval->addWidget(caption);
  interval->addWidget(seAutoSaveInterval);
  interval->addWidget(new QLabel(QStringLiteral(" : (Mins) "), pnlAutoSaveInt));
  interval->addStretch(1);
  saveRows->addRow(pnlAutoSaveInt);

  QFormLayout* browseRows = nullptr;
  layout->addWidget(
      Group(pgGeneral, "gbBrowsing", QStringLiteral("Browsing and Editing : "), browseRows));
  chkLoadPreview = CheckBox(pgGeneral, "chkLoadPreview",
                            QStringLiteral("Automatically Load Quick Edit Preview Image ? "));
  AddRow(browseRows, QStringLiteral("Load Preview : "), chkLoadPreview);
  // AddRow made the caption, so it is fetched from the form; the cast gives null if the row's
  // label is no QLabel.
  lblLoadPreview = qobject_cast<QLabel*>(browseRows->labelForField(chkLoadPreview));
  // The movie program has no preview: its value passes through the dialog unchanged.
  if (!FVariant.ShowLoadPreviewSetting) {
    // Hides the caption along with the box. The box keeps its row in Bindings(), and that is what
    // carries the value from SetValues to Values unseen.
    browseRows->setRowVisible(chkLoadPreview, false);
    chkLoadPreview->setEnabled(false);
  }
  chkAutoFilter = CheckBox(pgGeneral, "chkAutoFilter",
                           QStringLiteral("Automatically Build Filter on Editing Actions ? "));
  AddRow(browseRows, QStringLiteral("Auto Build Filter : "), chkAutoFilter);
  layout->addStretch(1);
  return pgGeneral;
}

QWidget* TfrmDLGOptions::MakeFilesFoldersPage() {
  QVBoxLayout* layout = nullptr;
  pgFilesFolders = MakeHeadedPage("pgFilesFolders", QStringLiteral("Files/Folders"), layout);
  chkSaveRelative = CheckBox(pgFilesFolders, "chkSaveRelative",
                             QStringLiteral("Save Entry Filename Relative to Collection ? "), false);
  deBackupDir = FolderEdit(pgFilesFolders, "deBackupDir",
                           QStringLiteral("Enter or select directory to save backups"));
  // This box has no row in Bindings(), so SetValues does not fill it and Values does not read it.
  deDocumentDir = FolderEdit(pgFilesFolders, "deDocumentDir",
                             QStringLiteral("Enter or select default directory to save collections"));
  // The document folder follows every collection opened or saved; a folder typed here would
  // be dropped, so the box only shows that it exists.
  deDocumentDir->setEnabled(false);
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Save Relative : "), chkSaveRelative);
  AddRow(rows, QStringLiteral("Backup Directory : "), deBackupDir);
  AddRow(rows, QStringLiteral("Document Directory : "), deDocumentDir);
  layout->addLayout(rows);
  layout->addStretch(1);
  return pgFilesFolders;
}

QWidget* TfrmDLGOptions::MakeScanningPage() {
  QVBoxLayout* layout = nullptr;
  Page3 = MakeHeadedPage("Page3", QStringLiteral("Scanning"), layout);
  QLabel* note = BoldLabel(QStringLiteral("Default Options"), Page3, "lblDefaultOptions");
  QPalette blue = note->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  note->setPalette(blue);
  layout->addWidget(note);

  // Each row refers to the dialog's own pointer, not to a copy of it, so the loop below can store
  // the new box there even though the table is const. The order here is the order on the page.
  const struct {
    QCheckBox*& box;
    const char* name;
    const char* caption;
    QString text;
  } checks[] = {
      {chkAutoCaption, "chkAutoCaption", "Auto Caption : ", QStringLiteral("Auto Create Capions ? ")},
      {chkAutoTag, "chkAutoTag", "Auto Tag : ", QStringLiteral("Attempt to Tag Automatically ? ")},
      {chkAutoFeatured, "chkAutoFeatured", "Auto Featured : ",
       QStringLiteral("Attempt to Automatically Set Featured ? ")},
      {chkAutoPublisher, "chkAutoPublisher", "Auto Publisher : ",
       QStringLiteral("Attempt to Automatically Set Publisher ? ")},
      {chkScanProperties, "chkScanProperties", "Scan Properties : ", FVariant.SettingsScanCheckBox},
  };
  auto* rows = new QFormLayout;
  for (const auto& c : checks) {
    c.box = CheckBox(Page3, c.name, c.text);
    AddRow(rows, QString::fromLatin1(c.caption), c.box);
  }
  layout->addLayout(rows);

  QFormLayout* tidyRows = nullptr;
  QGroupBox* tidy =
      Group(Page3, "gbSectionTidy", QStringLiteral("Section Name Tidy : "), tidyRows);
  chkEnableSectionNameTidy = CheckBox(tidy, "chkEnableSectionNameTidy",
                                      QStringLiteral("Enable Section Name Tidy : "));
  AddRow(tidyRows, QStringLiteral("Enable : "), chkEnableSectionNameTidy);

  tbSectionTidy = ToolBar(tidy, "tbSectionTidy");
  const struct {
    QToolButton*& button;
    const char* name;
    const char* themeIcon;
    QStyle::StandardPixmap pixmap;
    void (TfrmDLGOptions::*handler)();
  } buttons[] = {
      {ToolButton12, "ToolButton12", "list-add", QStyle::SP_FileDialogNewFolder,
       &TfrmDLGOptions::ToolButton12Click},
      {ToolButton13, "ToolButton13", "document-edit", QStyle::SP_FileDialogDetailedView,
       &TfrmDLGOptions::ToolButton13Click},
      {ToolButton15, "ToolButton15", "list-remove", QStyle::SP_DialogDiscardButton,
       &TfrmDLGOptions::ToolButton15Click},
      {ToolButton16, "ToolButton16", "go-up", QStyle::SP_ArrowUp,
       &TfrmDLGOptions::ToolButton16Click},
      {ToolButton17, "ToolButton17", "go-down", QStyle::SP_ArrowDown,
       &TfrmDLGOptions::ToolButton17Click},
  };
  // The handler is copied into the lambda because `b` refers to a local table that is gone by the
  // time a button is clicked.
  for (const auto& b : buttons)
    b.button = AddToolButton(tbSectionTidy, b.name, ToolIcon(this, b.themeIcon, b.pixmap),
                             [this, handler = b.handler] { (this->*handler)(); });
  tidyRows->addRow(tbSectionTidy);

  lvTidy = new QTreeWidget(tidy);
  lvTidy->setObjectName("lvTidy");
  lvTidy->setColumnCount(2);
  lvTidy->setHeaderLabels({QStringLiteral("To Replace"), QStringLiteral("Replace With")});
  lvTidy->setColumnWidth(0, 200);
  lvTidy->setColumnWidth(1, 240);
  lvTidy->header()->setStretchLastSection(true);
  lvTidy->setRootIsDecorated(false);
  lvTidy->setItemsExpandable(false);
  // Several rules can be selected for deleting; editing and moving still work on one, which
  // SelectedTidyRow picks.
  lvTidy->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvTidy->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvTidy->setAllColumnsShowFocus(true);
  // No typing in the cells: a rule is changed through EditTidyRule, which the add and edit buttons
  // call.
  lvTidy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With a style sheet for the items, a selected row is no longer painted by the style: it gets
  // its highlight and text colours here, or its text vanishes into the background.
  lvTidy->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
      "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
  tidyRows->addRow(lvTidy);
  layout->addWidget(tidy, 1);
  return Page3;
}

QWidget* TfrmDLGOptions::MakeDefaultsPage() {
  QVBoxLayout* layout = nullptr;
  Page1 = MakeHeadedPage("Page1", QStringLiteral("Defaults"), layout);
  QFormLayout* rows = nullptr;
  layout->addWidget(
      Group(Page1, "gbDefaultProperties", QStringLiteral("Default File Properties : "), rows));
  txtDefaultUsername =
      HintedBox(Page1, "txtDefaultUsername", QStringLiteral("Enter a default author name"));
  txtDefaultEmail =
      HintedBox(Page1, "txtDefaultEmail", QStringLiteral("Enter a default E-Mail Address"));
  txtDefaultWebsite =
      HintedBox(Page1, "txtDefaultWebsite",
                QStringLiteral("Enter a default Website starting with http: or https:"));
  AddRow(rows, QStringLiteral("Default Author : "), txtDefaultUsername);
  AddRow(rows, QStringLiteral("Default E-Mail : "), txtDefaultEmail);
  AddRow(rows, QStringLiteral("Default Website : "), txtDefaultWebsite);
  layout->addStretch(1);
  return Page1;
}

QWidget* TfrmDLGOptions::MakeViewPage() {
  QVBoxLayout* layout = nullptr;
  pgView = MakeHeadedPage("pgView", QStringLiteral("View/Hide UI Features"), layout);
  chkViewQEdit = CheckBox(pgView, "chkViewQEdit", QStringLiteral("View Quick Editor Pane ? "));
  chkViewProject =
      CheckBox(pgView, "chkViewProject", QStringLiteral("View Project/Filter Pane ? "));
  chkViewQFind = CheckBox(pgView, "chkViewQFind", QStringLiteral("View Quick Find Pane ? "));
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("View Quick Edit : "), chkViewQEdit);
  AddRow(rows, QStringLiteral("View Project Pane : "), chkViewProject);
  AddRow(rows, QStringLiteral("View Quick Find : "), chkViewQFind);
  layout->addLayout(rows);
  layout->addStretch(1);
  return pgView;
}

// Needs the pages to be made, since it copies the control pointers. A new setting needs a row
// here, with a control that fits its type (check box for bool, spin box for int, line edit for
// text); without one SetValues skips it and Values returns its default.
std::vector<TfrmDLGOptions::TControlBinding> TfrmDLGOptions::Bindings() const {
  return {
      {chkAutoSave, Field<&TOptionsValues::EnableAutoSave>()},
      {seAutoSaveInterval, Field<&TOptionsValues::AutoSaveInterval>()},
      {chkLoadPreview, Field<&TOptionsValues::LoadPreview>()},
      {chkAutoFilter, Field<&TOptionsValues::AutoRebuildFilter>()},
      {chkSaveRelative, Field<&TOptionsValues::SaveRelative>()},
      {deBackupDir, Field<&TOptionsValues::BackupDir>()},
      {chkAutoCaption, Field<&TOptionsValues::AutoCaption>()},
      {chkAutoTag, Field<&TOptionsValues::AutoTag>()},
      {chkAutoFeatured, Field<&TOptionsValues::AutoFeatured>()},
      {chkAutoPublisher, Field<&TOptionsValues::AutoPublisher>()},
      {chkScanProperties, Field<&TOptionsValues::ScanProperties>()},
      {chkEnableSectionNameTidy, Field<&TOptionsValues::EnableSectionTidy>()},
      {txtDefaultUsername, Field<&TOptionsValues::Username>()},
      {txtDefaultEmail, Field<&TOptionsValues::DefaultEMail>()},
      {txtDefaultWebsite, Field<&TOptionsValues::DefaultWebsite>()},
      {chkViewQEdit, Field<&TOptionsValues::ViewQEdit>()},
      {chkViewProject, Field<&TOptionsValues::ViewProject>()},
      {chkViewQFind, Field<&TOptionsValues::ViewQFind>()},
  };
}

// Replaces everything shown. The old rules are cleared first, so a second call does not double
// them, and each new row appends itself to the tree it is given. Setting chkAutoSave also updates
// the interval panel through its toggled signal.
void TfrmDLGOptions::SetValues(const TOptionsValues& v) {
  for (const TControlBinding& binding : Bindings()) SetControlValue(binding.Control, binding.Field.Get(v));
  lvTidy->clear();
  for (const TTidyRule& rule : v.TidyRules) SetRule(new QTreeWidgetItem(lvTidy), rule);
}

// Starts from a default record and overwrites each bound field. The rules are read from top to
// bottom, so the order of the rows becomes the order in which they are applied.
TOptionsValues TfrmDLGOptions::Values() const {
  TOptionsValues v;
  for (const TControlBinding& binding : Bindings()) binding.Field.Set(v, ControlValue(binding.Control));
  for (int i = 0; i < lvTidy->topLevelItemCount(); ++i)
    v.TidyRules.append(RuleOf(lvTidy->topLevelItem(i)));
  return v;
}

void TfrmDLGOptions::chkAutoSaveChange() { pnlAutoSaveInt->setEnabled(chkAutoSave->isChecked()); }

// --- Tidy rules ---

int TfrmDLGOptions::SelectedTidyRow() const {
  // The current row may be unselected, for instance after a Ctrl+click on it, so it counts only
  // while selected; otherwise the topmost selected row is taken. With rows 1 and 3 selected and 3
  // current the result is 3; once 3 is deselected it is 1. Nothing selected gives -1.
  QTreeWidgetItem* current = lvTidy->currentItem();
  if (current && current->isSelected()) return lvTidy->indexOfTopLevelItem(current);
  for (int i = 0; i < lvTidy->topLevelItemCount(); ++i)
    if (lvTidy->topLevelItem(i)->isSelected()) return i;
  return -1;
}

// The new row is made only when EditTidyRule returns true, so cancelling leaves the list alone. It
// goes to the end and is therefore applied last until it is moved up.
void TfrmDLGOptions::ToolButton12Click() {
  TTidyRule rule;
  if (EditTidyRule(this, rule)) SetRule(new QTreeWidgetItem(lvTidy), rule);
}

void TfrmDLGOptions::ToolButton13Click() {
  const int row = SelectedTidyRow();
  if (row < 0) return;
  QTreeWidgetItem* item = lvTidy->topLevelItem(row);
  // The edit works on a copy, and the row is written only when EditTidyRule returns true.
  TTidyRule rule = RuleOf(item);
  if (EditTidyRule(this, rule)) SetRule(item, rule);
}

void TfrmDLGOptions::ToolButton15Click() {
  const QList<QTreeWidgetItem*> selected = lvTidy->selectedItems();
  if (selected.isEmpty()) return;
  const QString question =
      QStringLiteral("This will delete [%1] entries, are you sure?").arg(selected.size());
  if (Ask(question) == TfrmAsk::AskNo) return;
  // Deleting an item also takes it out of the tree. `selected` is a list of its own, so it does
  // not shrink while its items are being deleted.
  qDeleteAll(selected);
}

void TfrmDLGOptions::ToolButton16Click() { MoveTidyRule(-1); }

void TfrmDLGOptions::ToolButton17Click() { MoveTidyRule(1); }

// Moves one rule by `step`, -1 for up and 1 for down, and does nothing at either end: in a list of
// three, row 0 up gives target -1 and row 2 down gives target 3. The row is tested as well, since
// with nothing selected -1 + 1 gives 0, a target that looks valid.
void TfrmDLGOptions::MoveTidyRule(int step) {
  const int row = SelectedTidyRow();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= lvTidy->topLevelItemCount()) return;
  // Taking the item out hands it over without deleting it and closes the gap, so `target` is
  // already the right place in the shorter list: with A, B, C, moving A down leaves B, C, and
  // inserting at 1 gives B, A, C.
  QTreeWidgetItem* item = lvTidy->takeTopLevelItem(row);
  lvTidy->insertTopLevelItem(target, item);
  // Leaves the moved rule as the only one selected and current, so that SelectedTidyRow finds it
  // again and repeated clicks carry the same rule further.
  lvTidy->clearSelection();
  lvTidy->setCurrentItem(item);
  item->setSelected(true);
}
