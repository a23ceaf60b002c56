/*
 * Builds a dialog of four stacked pages and gathers what the user enters there into a
 * TWizardValues. The constructor makes the pages, then the button row, then a timer that keeps the
 * progress bar and the Back and Next buttons in step with the current page. Back and Next just
 * move the page index, while the widgets themselves hold the input until Values reads them. Finish
 * passes the file name through the check set by SetFileNameCheck and either accepts the dialog or
 * returns to the first page.
 */
#include "dialogs/wiznew.h"

#include "collection/variant.h"
#include "dialogs/dlgtags.h"
#include "dialogs/formrows.h"
#include "dialogs/listrows.h"
#include "dialogs/pathedit.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/guard.h"
#include "widgets/tagedit.h"
#include "widgets/dialogkeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kNavy(0, 0, 128);

// Changes the text colour in a copy of the label's own palette, leaving its other colours as they
// were.
QLabel* NavyLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kNavy);
  label->setPalette(palette);
  return label;
}

}  // namespace

// The variant is kept by reference and read again by later clicks, so it must outlive the dialog.
// The pages come first because the code after them uses nbWiz's page count and, through
// tmrUpdateTimer, feFilename.
TfrmWizNew::TfrmWizNew(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FVariant(variant) {
  setObjectName("frmWizNew");
  setWindowTitle(variant.WizardCaption);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  nbWiz = new QStackedWidget(this);
  nbWiz->setObjectName("nbWiz");
  // The order of these four calls is the page order: each appends its page to nbWiz, giving the
  // indexes 0 to 3 that Back, Next and the progress bar count by.
  MakeIntroPage();
  MakePropertiesPage();
  MakeSectionsPage();
  MakeCompletedPage();

  auto* panel = new QWidget(this);
  panel->setObjectName("pnlButtons");
  pbar = new QProgressBar(panel);
  pbar->setObjectName("pbar");
  pbar->setFixedWidth(200);
  pbar->setTextVisible(false);
  btnBack = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"), panel);
  btnBack->setObjectName("btnBack");
  btnNext = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Next"), panel);
  btnNext->setObjectName("btnNext");
  btnNext->setLayoutDirection(Qt::RightToLeft);  // its glyph on its right
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), panel);
  BitBtn1->setObjectName("BitBtn1");
  // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus.
  // Turning that off leaves Enter to the button explicitly made default.
  for (QPushButton* button : {btnBack, btnNext, BitBtn1}) button->setAutoDefault(false);
  auto* row = new QHBoxLayout(panel);
  row->addWidget(pbar);
  row->addStretch(1);
  row->addWidget(btnBack);
  row->addWidget(btnNext);
  row->addWidget(BitBtn1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nbWiz, 1);
  layout->addWidget(panel);

  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  // Enter goes on to the next page, and on the last one finishes.
  connect(nbWiz, &QStackedWidget::currentChanged, this,
          [this](int page) { btnNext->setDefault(page < nbWiz->count() - 1); });
  // The first page became current while the pages were being added, before the connection above
  // existed, so its default button is set by hand.
  btnNext->setDefault(nbWiz->currentIndex() < nbWiz->count() - 1);

  tmrUpdate = new QTimer(this);
  tmrUpdate->setObjectName("tmrUpdate");
  // The button states are polled, not driven by edits: after a file name is typed, Next becomes
  // available at the next tick, within about half a second.
  tmrUpdate->setInterval(500);
  connect(tmrUpdate, &QTimer::timeout, this, [this] { tmrUpdateTimer(); });
  tmrUpdate->start();
  // Run once now so that the dialog opens with the right states, Next disabled for an empty file
  // name, instead of waiting for the first tick. It needs pbar, btnNext, btnBack and feFilename to
  // exist.
  tmrUpdateTimer();
  FixDialogSize(this, 631, 310);
  SetDialogKeys(this);
}

// Makes the part the pages share, a large heading over a wrapped explanation, and appends the page
// to nbWiz. The callers cast the page's layout back to QVBoxLayout to add their own controls
// below, so the layout made here must stay of that type.
QWidget* TfrmWizNew::MakePage(const char* name, const QString& title, const QString& explanation) {
  auto* page = new QWidget(nbWiz);
  page->setObjectName(QString::fromLatin1(name));
  QLabel* heading = NavyLabel(title, page);
  heading->setAlignment(Qt::AlignCenter);
  QFont big = heading->font();
  big.setPointSize(21);
  heading->setFont(big);
  QLabel* text = NavyLabel(explanation, page);
  text->setWordWrap(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(heading);
  layout->addWidget(text);
  nbWiz->addWidget(page);
  return page;
}

void TfrmWizNew::MakeIntroPage() {
  const QString blankLine = QStringLiteral("\n\n");
  pgIntro = MakePage(
      "pgIntro", QStringLiteral("Welcome :: New File Wizard"),
      QStringLiteral("This wizard will guide you through creating a new collection file.") + blankLine +
          QStringLiteral("Use the \"Back\" and \"Next\" buttons to navigate through the pages, and "
                         "\"Cancel\" to quit without creating  file.") +
          blankLine +
          QStringLiteral("The progress bar at the bottom left shows your progress through the wizard.") +
          blankLine +
          QStringLiteral("First, set the Collection filename in the box below.  The button allows you "
                         "to use a dialog to pick the filename."));
  // The dialog filter and default extension come from the variant, so the same page serves
  // different kinds of collection file.
  feFilename = new TPathEdit(TPathEdit::Kind::SaveFile, pgIntro);
  feFilename->setObjectName("feFilename");
  feFilename->SetDialogTitle(QStringLiteral("Create New Collection File"));
  feFilename->SetFilter(FVariant.WizardFilter);
  feFilename->SetDefaultExt(FVariant.WizardDefaultExt);
  feFilename->setToolTip(QStringLiteral("Enter a filename here, or use the button for dialog selector"));
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Collection Filename : "), feFilename);
  static_cast<QVBoxLayout*>(pgIntro->layout())->addLayout(rows);
  // Takes up the spare height, keeping the file name row directly under the explanation.
  static_cast<QVBoxLayout*>(pgIntro->layout())->addStretch(1);
}

void TfrmWizNew::MakePropertiesPage() {
  pgProperties = MakePage(
      "pgProperties", QStringLiteral("Properties :: New File Wizard"),
      QStringLiteral("Please set some file properties here, these will be used by the central nexus "
                     "file for sorting and are great for reference, especially while sharing your "
                     "collections."));
  // Each row holds a reference to a member pointer, so assigning `b.box` in the loop sets
  // txtTitle, txtAuthor and the others. A box added here also needs a row in the form below and a
  // line in Values.
  const struct {
    QLineEdit*& box;
    const char* name;
    const char* text;
    const char* hint;
  } boxes[] = {
      {txtTitle, "txtTitle", "", "Enter a title for your collection"},
      {txtAuthor, "txtAuthor", "", "The author of the collection"},
      {txtSubject, "txtSubject", "", "The Collection subject"},
      {txtCopyright, "txtCopyright", "Copyright © 2023, <Your name here>", ""},
      {txtEmail, "txtEmail", "", "Enter your email here"},
      {txtWebsite, "txtWebsite", "http://", "Enter your website address here"},
  };
  for (const auto& b : boxes) {
    b.box = TextBox(pgProperties, b.name, QString::fromUtf8(b.text));
    b.box->setToolTip(QString::fromUtf8(b.hint));
  }
  // The list is a set of suggestions: the box is editable, and Values takes its current text,
  // whether picked or typed. It starts on "General".
  cboCategory = EditableBox(pgProperties, "cboCategory",
                            {"General", "People", "Places", "Glyphs", "Development", "Icons", "Other"});
  cboCategory->setCurrentIndex(0);
  txtTags = new TTagEdit(pgProperties);
  txtTags->setObjectName("txtTags");
  txtTags->setToolTip(QStringLiteral("Enter Comma Seperated Tags, or use button for editor"));
  txtTags->Button()->setToolTip(QStringLiteral("Click to use tag editor"));
  // The guard shows an error from the tag picker under the dialog's title instead of letting it
  // escape the event loop.
  connect(txtTags, &TTagEdit::ButtonClick, this,
          [this] { RunGuarded(FVariant.DialogTitle, [this] { txtTagsButtonClick(); }); });

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Title : "), txtTitle);
  AddRow(rows, QStringLiteral("Author : "), txtAuthor);
  AddRow(rows, QStringLiteral("Subject : "), txtSubject);
  AddRow(rows, QStringLiteral("Category : "), cboCategory);
  AddRow(rows, QStringLiteral("Copyright : "), txtCopyright);
  AddRow(rows, QStringLiteral("E-Mail : "), txtEmail);
  AddRow(rows, QStringLiteral("Website : "), txtWebsite);
  AddRow(rows, QStringLiteral("Tags : "), txtTags);
  static_cast<QVBoxLayout*>(pgProperties->layout())->addLayout(rows);
}

void TfrmWizNew::MakeSectionsPage() {
  pgSections = MakePage(
      "pgSections", QStringLiteral("Sections :: New File Wizard"),
      QStringLiteral("You can add some sections to your collection here, they will be created for "
                     "you, but will remain blank until you add to their content."));
  tbWiz = new QToolBar(pgSections);
  tbWiz->setObjectName("tbWiz");
  tbWiz->setIconSize(QSize(22, 22));
  btnAdd = AddToolButton(tbWiz, "btnAdd", ToolIcon(this, "list-add", QStyle::SP_FileDialogNewFolder),
                         [this] { btnAddClick(); });
  btnEdit = AddToolButton(tbWiz, "btnEdit", ToolIcon(this, "document-edit", QStyle::SP_FileDialogDetailedView),
                          [this] { btnEditClick(); });
  tbWiz->addSeparator();
  btnDelete = AddToolButton(tbWiz, "btnDelete", ToolIcon(this, "list-remove", QStyle::SP_DialogDiscardButton),
                            [this] { btnDeleteClick(); });
  tbWiz->addSeparator();
  btnSort = AddToolButton(tbWiz, "btnSort", ToolIcon(this, "view-sort-ascending", QStyle::SP_FileDialogListView),
                          [this] { btnSortClick(); });
  lbSections = new QListWidget(pgSections);
  lbSections->setObjectName("lbSections");
  // Several rows can be selected at once for Delete, while Edit works on the one row SelectedRow
  // gives.
  lbSections->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbSections->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* layout = static_cast<QVBoxLayout*>(pgSections->layout());
  layout->addWidget(tbWiz);
  layout->addWidget(lbSections, 1);
}

void TfrmWizNew::MakeCompletedPage() {
  pgCompleted = MakePage(
      "pgCompleted", QStringLiteral("Completed :: New File Wizard"),
      QStringLiteral("You're all done, just click the \"Finish\" button to generate your collection file!"));
  BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("&Finish"),
                            pgCompleted);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setDefault(true);
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  auto* layout = static_cast<QVBoxLayout*>(pgCompleted->layout());
  // Equal stretches above and below centre the Finish button in the space left under the text.
  layout->addStretch(1);
  layout->addWidget(BitBtn4);
  layout->addStretch(1);
}

void TfrmWizNew::SetAuthorDetails(const QString& author, const QString& email, const QString& website) {
  txtAuthor->setText(author);
  txtEmail->setText(email);
  txtWebsite->setText(website);
}

// The lists are just stored here. They are read each time the tag picker opens, so a later call
// affects the next opening.
void TfrmWizNew::SetKnownTags(const QStringList& tagCloud, const QStringList& globalTags) {
  FTagCloud = tagCloud;
  FGlobalTags = globalTags;
}

// Reads the widgets directly, so it can be called while the wizard is open, as BitBtn4Click does,
// and after it has closed, as long as the dialog object exists. The file name is trimmed; the
// other texts are taken as they stand.
TWizardValues TfrmWizNew::Values() const {
  TWizardValues v;
  v.FileName = feFilename->text().trimmed();
  v.Title = txtTitle->text();
  v.Author = txtAuthor->text();
  v.Subject = txtSubject->text();
  v.Category = cboCategory->currentText();
  v.Copyright = txtCopyright->text();
  v.EMail = txtEmail->text();
  v.Website = txtWebsite->text();
  v.Tags = txtTags->text();
  v.Sections = RowTexts(lbSections);
  return v;
}

// Runs on each timer tick and once from the constructor. With four pages `last` is 3, so page
// index 1 shows the bar at one third and index 3 shows it full.
void TfrmWizNew::tmrUpdateTimer() {
  const int page = nbWiz->currentIndex();
  const int last = nbWiz->count() - 1;
  pbar->setMaximum(last);
  pbar->setValue(page);
  // Next is off on the last page, and on the first while the file name is blank; spaces alone
  // count as blank. The middle pages have no required fields.
  btnNext->setEnabled(page < last && (page > 0 || !feFilename->text().trimmed().isEmpty()));
  btnBack->setEnabled(page > 0);
}

// Tests the range itself because the button's enabled state can lag behind the page until the next
// tick. On index 3 of four pages, 3 < 3 fails and nothing happens.
void TfrmWizNew::btnNextClick() {
  if (nbWiz->currentIndex() < nbWiz->count() - 1) nbWiz->setCurrentIndex(nbWiz->currentIndex() + 1);
}

// Has its own lower bound for the same reason: a quick second click from page 1 finds index 0 and
// stays there.
void TfrmWizNew::btnBackClick() {
  if (nbWiz->currentIndex() > 0) nbWiz->setCurrentIndex(nbWiz->currentIndex() - 1);
}

// Cancel and an empty entry both come back as an empty string, which the callers take as nothing
// to do.
QString TfrmWizNew::AskSectionName(const QString& preset) {
  bool ok = false;
  const QString name = QInputDialog::getText(this, FVariant.DialogTitle, QStringLiteral("Enter a name for your section:"),
                                             QLineEdit::Normal, preset, &ok);
  return ok ? name : QString();
}

void TfrmWizNew::btnAddClick() {
  const QString name = AskSectionName(QString());
  if (name.isEmpty()) return;
  // Names are compared without regard to case: with "Icons" in the list, "icons" is refused and
  // the list is left unchanged.
  if (HoldsText(lbSections, name, TRowMatch::IgnoreCase)) {
    ShowWarning(FVariant.DialogTitle, QStringLiteral("Cannot have two sections with the same name!"));
    return;
  }
  AppendRow(lbSections, name);
}

void TfrmWizNew::btnEditClick() {
  // Sorting is turned off first so that the row keeps its place when its text changes; otherwise a
  // sorted list could move it. It stays off afterwards, until Sort is clicked again.
  lbSections->setSortingEnabled(false);
  const int row = SelectedRow(lbSections);
  if (row < 0) return;
  const QString name = AskSectionName(lbSections->item(row)->text());
  if (!name.isEmpty()) lbSections->item(row)->setText(name);
}

void TfrmWizNew::btnDeleteClick() {
  if (Ask(QStringLiteral("Are you sure?")) == TfrmAsk::AskNo) return;
  DeleteSelectedRows(lbSections);
}

void TfrmWizNew::btnSortClick() {
  // An answer other than AskYes leaves the order as it is.
  if (Ask(QStringLiteral("Are you sure?")) != TfrmAsk::AskYes) return;
  // Stays on after this click, so the list goes on keeping itself in order until btnEditClick
  // switches it off.
  lbSections->setSortingEnabled(true);
  lbSections->sortItems();
}

// Works on a copy of the text, so the box changes only when PickTags returns true. The tags then
// pass through AsciiUpper, including those typed by hand before the picker was opened.
void TfrmWizNew::txtTagsButtonClick() {
  QString tags = txtTags->text();
  if (PickTags(this, FTagCloud, FGlobalTags, tags)) txtTags->setText(AsciiUpper(tags));
}

void TfrmWizNew::SetStartFolder(const QString& folder) { feFilename->SetStartFolder(folder); }

void TfrmWizNew::SetFileNameCheck(std::function<QString(const QString&)> check) { FFileNameCheck = std::move(check); }

void TfrmWizNew::BitBtn4Click() {
  // Without a check set, `problem` is empty and the name is accepted. The check gets the trimmed
  // name from Values, the same text the caller reads afterwards.
  const QString problem = FFileNameCheck ? FFileNameCheck(Values().FileName) : QString();
  if (problem.isEmpty()) {
    accept();
    return;
  }
  ShowWarning(FVariant.Title, problem);
  // The page is changed before the focus is set, so that feFilename is on the visible page when it
  // receives it. The change also makes Next the default button again.
  nbWiz->setCurrentWidget(pgIntro);
  feFilename->setFocus();
}
