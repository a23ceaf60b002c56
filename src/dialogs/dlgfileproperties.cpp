/*
 * Builds a five-page form for a collection's details, notes, licence and scanning options, and
 * carries them in and out as one TFileProperties. The constructor builds the pages, SetValues
 * spreads a record over the widgets and Values gathers a new record from them. The widgets hold
 * the edited state, while the tag cloud, the global tags and the collection's file name are kept
 * in fields for the tag picker and the default folder button and handed back unchanged by Values.
 * The notes tool bar and the licence buttons share one object, files, for choosing files.
 */
#include "dialogs/dlgfileproperties.h"

#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/dlgtags.h"
#include "dialogs/formrows.h"
#include "dialogs/pathedit.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/guard.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"
#include "widgets/dialogkeys.h"
#include "widgets/memo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The rows the category boxes are built with; SetValues later passes both boxes the record's own
// CategoryRows.
const QStringList kDesignedCategories = {"General", "People",      "Places", "Glyphs",
                                         "Development", "Icons", "Other"};

QComboBox* CategoryBox(QWidget* parent, const char* name) {
  return EditableBox(parent, name, kDesignedCategories);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

QToolButton* DotsButton(QWidget* parent, const char* name, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QStringLiteral("..."));
  button->setToolTip(hint);
  return button;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = new TMemo(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setTabChangesFocus(false);  // Tab inserts a tab
  return memo;
}

}  // namespace

// FVariant is set before the body runs because the page builders read captions and the default
// filter from it; the button handlers use it again later.
TfrmDLGNewFileProperties::TfrmDLGNewFileProperties(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FVariant(variant) {
  setObjectName("frmDLGNewFileProperties");
  setWindowTitle(variant.FilePropertiesCaption);

  selector = new TSelectorPages(this);
  selector->setObjectName("selector");
  // The builders also set the widget members, so all five must have run before SetValues, Values
  // or a handler touches them.
  selector->AddPage(QStringLiteral("General Properties"), MakeGeneralPage());
  selector->AddPage(QStringLiteral("User Details"), MakeUserDetailsPage());
  selector->AddPage(QStringLiteral("Notes"), MakeNotesPage());
  selector->AddPage(QStringLiteral("Collection License"), MakeLicensePage());
  selector->AddPage(QStringLiteral("Project Specific Options"), MakeProjectOptionsPage());
  // Connected after the pages exist, since the handler uses pcProjectOptions, which
  // MakeProjectOptionsPage creates.
  connect(selector, &TSelectorPages::NodeClicked, this,
          &TfrmDLGNewFileProperties::tvSelectorClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selector, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);

  // Opens the form on General Properties, the page added first.
  selector->SelectNode(selector->Node(0));
  FixDialogSize(this, 760, 480);
  SetDialogKeys(this);
}

QWidget* TfrmDLGNewFileProperties::MakeGeneralPage() {
  // Starts null and is set by MakeHeadedPage, so it can be used only after that call; the other
  // page builders follow the same pattern.
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgGeneral", QStringLiteral("General Properties"), layout);
  txtTitle = TextBox(page, "txtTitle");
  txtSubject = TextBox(page, "txtSubject");
  cboCategory = CategoryBox(page, "cboCategory");
  cboSubCategory = CategoryBox(page, "cboSubCategory");
  txtCopyright = TextBox(page, "txtCopyright", QStringLiteral("Copyright © 2023, <Your name here>"));
  chkNSFW = CheckBox(page, "chkNSFW", QStringLiteral("Flag Not Safe For Work ?  "), false);
  txtTags = new TTagEdit(page);
  txtTags->setObjectName("txtTags");
  txtTags->setToolTip(QStringLiteral("Use button for editor"));
  txtTags->Button()->setToolTip(QStringLiteral("Click to use tag editor"));
  // The picker and the licence handlers go through RunGuarded with the variant's title, whereas
  // the two default buttons, which merely put text in a box, are connected directly.
  connect(txtTags, &TTagEdit::ButtonClick, this, [this] {
    RunGuarded(FVariant.Title, [this] { txtTagsButtonClick(); });
  });

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Title : "), txtTitle);
  AddRow(rows, QStringLiteral("Subject : "), txtSubject);
  AddRow(rows, QStringLiteral("Category : "), cboCategory);
  AddRow(rows, QStringLiteral("Sub-Category : "), cboSubCategory);
  AddRow(rows, QStringLiteral("Copyright : "), txtCopyright);
  AddRow(rows, QStringLiteral("NSFW : "), chkNSFW);
  layout->addLayout(rows);
  layout->addStretch(1);
  // A second form layout, because the stretch above it pushes the tags row to the bottom of the
  // page, apart from the other fields.
  auto* tagRow = new QFormLayout;
  AddRow(tagRow, QStringLiteral("Tags : "), txtTags);
  layout->addLayout(tagRow);
  return page;
}

QWidget* TfrmDLGNewFileProperties::MakeUserDetailsPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgUserDetails", QStringLiteral("User Details"), layout);
  txtAuthor = TextBox(page, "txtAuthor");
  txtEmail = TextBox(page, "txtEmail");
  txtWebsite = TextBox(page, "txtWebsite", QStringLiteral("http://"));
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Author : "), txtAuthor);
  AddRow(rows, QStringLiteral("E-Mail : "), txtEmail);
  AddRow(rows, QStringLiteral("Website : "), txtWebsite);
  layout->addLayout(rows);
  layout->addStretch(1);
  return page;
}

QWidget* TfrmDLGNewFileProperties::MakeNotesPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgNotes", QStringLiteral("Notes"), layout);
  memNotes = Memo(page, "memNotes");
  // The tool bar is given the memo it works on, so memNotes has to be created first. It also keeps
  // a pointer to files, the member the licence buttons use.
  notesTools = AddNotesToolBar(
      page, "tbNotes",
      {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5", "ToolButton6", "ToolButton7"},
      memNotes, &files, QStringLiteral("Are you sure?"), false, FVariant.Title);
  layout->addWidget(notesTools.bar);
  layout->addWidget(memNotes, 1);
  return page;
}

QWidget* TfrmDLGNewFileProperties::MakeLicensePage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgLicense", QStringLiteral("Collection License"), layout);
  btnLicenseOpen = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                   tr("Open"), page);
  btnLicenseOpen->setObjectName("btnLicenseOpen");
  btnLicenseSaveAs = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                     tr("Save As"), page);
  btnLicenseSaveAs->setObjectName("btnLicenseSaveAs");
  cboLicenseMRU = new QComboBox(page);
  cboLicenseMRU->setObjectName("cboLicenseMRU");
  memLicense = Memo(page, "memLicense");
  connect(btnLicenseOpen, &QPushButton::clicked, this,
          [this] { RunGuarded(FVariant.Title, [this] { btnLicenseOpenClick(); }); });
  connect(btnLicenseSaveAs, &QPushButton::clicked, this,
          [this] { RunGuarded(FVariant.Title, [this] { btnLicenseSaveAsClick(); }); });
  // The activated signal comes only from a choice by the user. SetValues and AddLicenseFile set
  // the index from code, and with currentIndexChanged those calls would load a file over the
  // licence text.
  connect(cboLicenseMRU, &QComboBox::activated, this,
          [this] { RunGuarded(FVariant.Title, [this] { cboLicenseMRUSelect(); }); });

  auto* row = new QHBoxLayout;
  row->addWidget(btnLicenseOpen);
  row->addWidget(btnLicenseSaveAs);
  row->addWidget(cboLicenseMRU, 1);
  layout->addLayout(row);
  layout->addWidget(memLicense, 1);
  return page;
}

QWidget* TfrmDLGNewFileProperties::MakeProjectOptionsPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page =
      MakeHeadedPage("pgProjectOptions", QStringLiteral("Project Specific Options"), layout);
  pcProjectOptions = new QTabWidget(page);
  pcProjectOptions->setObjectName("pcProjectOptions");
  layout->addWidget(pcProjectOptions, 1);

  // Created without a parent: addTab below takes ownership of it, as it does of the locations
  // page.
  auto* scanning = new QWidget;
  scanning->setObjectName("tsScanning");
  auto* scanningLayout = new QVBoxLayout(scanning);
  auto* options = new QGroupBox(QStringLiteral("Scanning Options : "), scanning);
  options->setObjectName("gbScanningOptions");
  auto* optionRows = new QFormLayout(options);
  // The box entry refers to a member pointer, so the loop below fills chkAutoCaption and the rest.
  // The text is a QString, not a literal, because the last one comes from the variant.
  const struct {
    QCheckBox*& box;
    const char* name;
    const char* caption;
    QString text;
  } checks[] = {
      {chkAutoCaption, "chkAutoCaption", "Auto Caption : ", QStringLiteral("Auto Create Capions ? ")},
      {chkAutoTag, "chkAutoTag", "Auto Tag : ", QStringLiteral("Attempt to Tag Automatically ? ")},
      {chkAutoPublisher, "chkAutoPublisher", "Auto Publisher : ",
       QStringLiteral("Attempt to Automatically Set Publisher ? ")},
      {chkAutoFeatured, "chkAutoFeatured", "Auto Featured : ",
       QStringLiteral("Attempt to Automatically Set Featured ? ")},
      {chkScanProperties, "chkScanProperties", "Scan Properties : ",
       FVariant.CollectionScanPropertiesLabel},
  };
  for (const auto& c : checks) {
    // The boxes start ticked, which lasts until SetValues applies the record.
    c.box = CheckBox(options, c.name, c.text, true);
    AddRow(optionRows, QString::fromLatin1(c.caption), c.box);
  }
  scanningLayout->addWidget(options);

  auto* filterGroup = new QGroupBox(QStringLiteral("Scanning File Filter : "), scanning);
  filterGroup->setObjectName("gbScanningFilter");
  auto* filterLayout = new QVBoxLayout(filterGroup);
  auto* note = new QLabel(
      QStringLiteral("Please use the format \" .ext \" with spaces, no * asterix, just the filter "
                     "seperated by spaces with leading and trailing spaces."),
      filterGroup);
  note->setObjectName("lblFilterNote");
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: blue"));
  filterLayout->addWidget(note);
  // Starts with the variant's file types, the same text that btnDefaultFilterClick restores.
  txtScanFilter = TextBox(filterGroup, "txtScanFilter", FVariant.FileTypes);
  txtScanFilter->setToolTip(QStringLiteral("i.e. .png .jpeg .jpg <Note the spaces>"));
  btnDefaultFilter = DotsButton(filterGroup, "btnDefaultFilter", QStringLiteral("Click to set to default"));
  connect(btnDefaultFilter, &QToolButton::clicked, this,
          &TfrmDLGNewFileProperties::btnDefaultFilterClick);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(BoldLabel(FVariant.CollectionScanFilterLabel, filterGroup, "lblScanFilter"));
  filterRow->addWidget(txtScanFilter, 1);
  filterRow->addWidget(btnDefaultFilter);
  filterLayout->addLayout(filterRow);
  scanningLayout->addWidget(filterGroup);
  scanningLayout->addStretch(1);
  // This tab must stay first, as tvSelectorClick returns to index 0.
  pcProjectOptions->addTab(scanning, QStringLiteral("Scanning/Adding Files"));

  auto* locations = new QWidget;
  locations->setObjectName("tsLocations");
  auto* locationsLayout = new QVBoxLayout(locations);
  deScanFromDir = new TPathEdit(TPathEdit::Kind::Folder, locations);
  deScanFromDir->setObjectName("deScanFromDir");
  btnDefaultScanDir =
      DotsButton(locations, "btnDefaultScanDir", QStringLiteral("Default to Filename Directory"));
  connect(btnDefaultScanDir, &QToolButton::clicked, this,
          &TfrmDLGNewFileProperties::btnDefaultScanDirClick);
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(BoldLabel(QStringLiteral("Scan From Directory : "), locations, "lblScanFromDir"));
  dirRow->addWidget(deScanFromDir, 1);
  dirRow->addWidget(btnDefaultScanDir);
  locationsLayout->addLayout(dirRow);
  locationsLayout->addStretch(1);
  pcProjectOptions->addTab(locations, QStringLiteral("File/Directory Locations"));
  return page;
}

// Rows go in before texts, because filling a combo box can change its current text: an empty one
// normally selects the first row it receives. Setting Category and SubCategory afterwards makes
// the record's values win, even when they are not among the rows.
void TfrmDLGNewFileProperties::SetValues(const TFileProperties& v) {
  SetRows(cboCategory, v.CategoryRows);
  SetRows(cboSubCategory, v.CategoryRows);
  SetRows(cboLicenseMRU, v.LicenseFiles);
  // Leaves no licence file selected, since the memo's text comes from v.License and not from a
  // file in the list.
  cboLicenseMRU->setCurrentIndex(-1);
  txtTitle->setText(v.Title);
  txtSubject->setText(v.Subject);
  cboCategory->setEditText(v.Category);
  cboSubCategory->setEditText(v.SubCategory);
  txtCopyright->setText(v.Copyright);
  chkNSFW->setChecked(v.NSFW);
  txtTags->setText(v.Tags);
  txtAuthor->setText(v.Author);
  txtEmail->setText(v.EMail);
  txtWebsite->setText(v.Website);
  SetMemoLines(memNotes, v.Notes);
  SetMemoLines(memLicense, v.License);
  chkAutoCaption->setChecked(v.AutoCaption);
  chkAutoTag->setChecked(v.AutoTag);
  chkAutoPublisher->setChecked(v.AutoPublisher);
  chkAutoFeatured->setChecked(v.AutoFeatured);
  chkScanProperties->setChecked(v.ScanProperties);
  txtScanFilter->setText(v.FileTypes);
  deScanFromDir->setText(v.DirScanFrom);
  // These three have no widget of their own; Values must return them or the caller would lose
  // them.
  FTagCloud = v.TagCloud;
  FGlobalTags = v.GlobalTags;
  FCollectionFileName = v.CollectionFileName;
}

// Mirrors SetValues field by field. A property added to one needs its line in the other too, or an
// edit of it is lost.
TFileProperties TfrmDLGNewFileProperties::Values() const {
  TFileProperties v;
  v.Title = txtTitle->text();
  v.Subject = txtSubject->text();
  v.Category = cboCategory->currentText();
  v.SubCategory = cboSubCategory->currentText();
  v.Copyright = txtCopyright->text();
  v.NSFW = chkNSFW->isChecked();
  v.Tags = txtTags->text();
  v.Author = txtAuthor->text();
  v.EMail = txtEmail->text();
  v.Website = txtWebsite->text();
  v.Notes = MemoLines(memNotes);
  v.License = MemoLines(memLicense);
  v.AutoCaption = chkAutoCaption->isChecked();
  v.AutoTag = chkAutoTag->isChecked();
  v.AutoPublisher = chkAutoPublisher->isChecked();
  v.AutoFeatured = chkAutoFeatured->isChecked();
  v.ScanProperties = chkScanProperties->isChecked();
  v.FileTypes = txtScanFilter->text();
  v.DirScanFrom = deScanFromDir->text();
  // Both category boxes were given the same rows, so the list is read back from the first one
  // alone.
  v.CategoryRows = Rows(cboCategory);
  v.LicenseFiles = Rows(cboLicenseMRU);
  v.TagCloud = FTagCloud;
  v.GlobalTags = FGlobalTags;
  v.CollectionFileName = FCollectionFileName;
  return v;
}

// Brings the project options back to the scanning tab on a click of any node, not just the node of
// that page.
void TfrmDLGNewFileProperties::tvSelectorClick() { pcProjectOptions->setCurrentIndex(0); }

void TfrmDLGNewFileProperties::txtTagsButtonClick() {
  // The picker works on a local copy, so the box keeps its text unless PickTags returns true.
  QString tags = txtTags->text();
  if (PickTags(this, FTagCloud, FGlobalTags, tags)) txtTags->setText(tags);
}

// Makes the file the current row, adding it at the end if it is not listed yet. The match is on
// the whole path and its case, so /docs/MIT.txt and /docs/mit.txt get a row each. Selecting the
// row here does not load the file.
void TfrmDLGNewFileProperties::AddLicenseFile(const QString& fileName) {
  int row = cboLicenseMRU->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (row < 0) {
    cboLicenseMRU->addItem(fileName);
    row = cboLicenseMRU->count() - 1;
  }
  cboLicenseMRU->setCurrentIndex(row);
}

void TfrmDLGNewFileProperties::btnLicenseOpenClick() {
  const QString file = files.Open();
  // Without a file name neither the memo nor the list is touched.
  if (file.isEmpty()) return;
  LoadMemo(memLicense, file);
  // Listed after the load, so a load that throws leaves the list as it was. The absolute path
  // gives a file one spelling: with /docs as the working folder, MIT.txt and /docs/MIT.txt share a
  // row.
  AddLicenseFile(QFileInfo(file).absoluteFilePath());
}

void TfrmDLGNewFileProperties::btnLicenseSaveAsClick() {
  const QString file = files.SaveAs();
  if (file.isEmpty()) return;
  SaveMemo(memLicense, file);
  // Follows the save for the same reason: a save that throws adds no row.
  AddLicenseFile(QFileInfo(file).absoluteFilePath());
}

void TfrmDLGNewFileProperties::cboLicenseMRUSelect() {
  const QString file = cboLicenseMRU->currentText();
  // A listed file may have been moved or deleted since; then the memo keeps its present text
  // instead of being replaced.
  if (!file.isEmpty() && QFileInfo(file).isFile()) LoadMemo(memLicense, file);
}

void TfrmDLGNewFileProperties::btnDefaultFilterClick() { txtScanFilter->setText(FVariant.FileTypes); }

void TfrmDLGNewFileProperties::btnDefaultScanDirClick() {
  // With no collection file name there is no folder to derive, so the box keeps what it has.
  if (FCollectionFileName.isEmpty()) return;
  // Takes the folder part of the name: /data/pics/a.db gives /data/pics, which then passes through
  // AppendBackslash.
  deScanFromDir->setText(AppendBackslash(QFileInfo(FCollectionFileName).absolutePath()));
}
