/*
 * Builds the settings dialog and carries the settings between its controls and an rOptions.
 * SetValues fills the controls before the dialog runs, and GetValues reads them after OK, so
 * Cancel needs no undoing. A tree row and its page share one index. Collection files picked from
 * the recent menu or the file dialog pass the NSFW question, and the section selector lists the
 * sections of the file now named in the box. The recent list is the exception to the wait for OK:
 * opening its menu tidies it and writes it back to the settings file.
 */
#include "muravo/dlgoptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "muravo/dlgsection.h"
#include "muravo/options.h"
#include "muravo/styles.h"
#include "muravo/warning.h"
#include "collection/collectionkeys.h"

namespace muravo {

namespace {

const QString kRecentList = QStringLiteral("PictavoMRU");
constexpr int kRecentKept = 30;

// Names a widget and returns it with its own type, so that it can be made, named and stored in one
// expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The box is made without a parent; the layout Row puts it in gives it one.
QCheckBox* Check(const char* name, const char* text, bool on) {
  auto* box = Named(new QCheckBox(QString::fromLatin1(text)), name);
  box->setChecked(on);
  return box;
}

QToolButton* Flat(const char* name, const char* hint) {
  auto* button = Named(new QToolButton, name);
  button->setText(QStringLiteral("..."));
  button->setAutoRaise(true);
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

// Makes a page whose first line is its heading. The vertical layout set here is the one Row later
// appends to through page->layout(), so a page made another way needs such a layout too.
QWidget* Page(const char* name, const char* title) {
  auto* page = Named(new QWidget, name);
  auto* layout = new QVBoxLayout(page);
  auto* heading = new QLabel(QString::fromLatin1(title));
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 3);
  heading->setFont(font);
  layout->addWidget(heading);
  return page;
}

}  // namespace

// Gives the controls starting values first and connects the signals afterwards, so those values
// run no handler. SetValues later calls the enabling handlers itself.
TfrmDLGOptions::TfrmDLGOptions(const QString& settingsFile, QWidget* parent)
    : QDialog(parent), FSettingsFile(settingsFile) {
  setObjectName("frmDLGOptions");
  setWindowTitle(QStringLiteral("Muravo - Settings"));
  resize(622, 342);

  tvSettings = Named(new QTreeWidget(this), "tvSettings");
  tvSettings->setHeaderHidden(true);
  tvSettings->setRootIsDecorated(false);
  tvSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvSettings->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvSettings->setFixedWidth(160);
  // These nodes must keep the order in which the pages are added below, since tvSettingsClick uses
  // the row's index as the page's index.
  for (const char* node : {"General", "Collection File"})
    tvSettings->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(node)}));

  nbSettings = Named(new QStackedWidget(this), "nbSettings");
  pgGeneral = Page("pgGeneral", "General Settings");
  pgCollectionFile = Page("pgCollectionFile", "Hoardex File Settings");
  nbSettings->addWidget(pgGeneral);
  nbSettings->addWidget(pgCollectionFile);
  // The blank pages take indexes 2 to 4 and have no tree row, so tvSettingsClick does not reach
  // them.
  for (int i = 0; i < 3; ++i) nbSettings->addWidget(new QWidget);

  chkEnable = Check("chkEnable", "Enable the wallpaper switcher?", true);
  seInterval = Named(new QSpinBox, "seInterval");
  // The spin box clamps what SetValues gives it: an interval outside this range comes back from
  // GetValues as the nearest limit.
  seInterval->setRange(0, kMaxIntervalMinutes);
  seInterval->setValue(5);
  chkNotifiers = Check("chkNotifiers", "Show Tray Notifications ? ", true);
  chkClearOnClose = Check("chkClearOnClose", "Clear wallpaper on application close ? ", true);
  cboForceMode = Named(new QComboBox, "cboForceMode");
  // An item's position is the stored ForceType, so the order of these captions is part of the
  // settings' meaning.
  cboForceMode->addItems(WallpaperModeCaptions());
  chkReloadOnOpen = Check("chkReloadOnOpen", "Reload the last wallpaper on run?", true);
  chkEnableReinforce = Check("chkEnableReinforce", "Check if wallpaper is set externally?", true);
  cboDiffMode = Named(new QComboBox, "cboDiffMode");
  // The position is stored as DiffMode: 0 ignores, 1 asks, 2 changes back. Reordering the items
  // would change what saved settings mean.
  cboDiffMode->addItems({"Ignore", "Ask to Switch Back?", "Just Change Back!"});
  cboDiffMode->setCurrentIndex(2);

  Row(pgGeneral, "Enable Switcher : ", chkEnable);
  Row(pgGeneral, "Switcher Interval : ", seInterval, new QLabel(QStringLiteral(" : Mins ")));
  Row(pgGeneral, "Show Notifiers : ", chkNotifiers);
  Row(pgGeneral, "Clear On Close : ", chkClearOnClose);
  Row(pgGeneral, "Force Wallpaper Mode : ", cboForceMode);
  Row(pgGeneral, "Reload Last On Open : ", chkReloadOnOpen);
  Row(pgGeneral, "Reinforce Our Wallpaper : ", chkEnableReinforce);
  Row(pgGeneral, "Reinforce Mode : ", cboDiffMode);

  feCollectionFile = Named(new QLineEdit, "feCollectionFile");
  btnBrowseCollection = Flat("btnBrowseCollection", "Browse for a collection file");
  btnBrowseCollection->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  btnCollectionMRU = Flat("btnCollectionMRU", "Click to show MRU of Collection Files");
  popCollectionMRU = Named(new QMenu(this), "popCollectionMRU");
  auto* fileBox = new QWidget;
  auto* fileRow = new QHBoxLayout(fileBox);
  fileRow->setContentsMargins(0, 0, 0, 0);
  fileRow->addWidget(feCollectionFile, 1);
  fileRow->addWidget(btnBrowseCollection);
  Row(pgCollectionFile, "Collection File : ", fileBox, btnCollectionMRU);

  chkRandomSection = Check("chkRandomSection", "Random Section ? ", true);
  // The whole row is kept, not just the box, because chkBookMarkModeClick greys out the caption
  // along with it.
  Panel4 = Row(pgCollectionFile, "Section Mode : ", chkRandomSection);
  Panel4->setObjectName("Panel4");
  txtSectionName = Named(new QLineEdit, "txtSectionName");
  txtSectionName->setEnabled(false);
  btnSelectSection =
      Flat("btnSelectSection", "Click this button to select section name from given filename.");
  Row(pgCollectionFile, "Section Name : ", txtSectionName, btnSelectSection);
  chkRandomImage = Check("chkRandomImage", "Random Images ? ", false);
  Row(pgCollectionFile, "Image Mode : ", chkRandomImage);
  chkBookMarkMode = Check("chkBookMarkMode", "Only Select from Bookmarks", false);
  Row(pgCollectionFile, "Bookmark Only Mode : ", chkBookMarkMode);
  // The stretch follows the last row and pushes the rows to the top; a row added after this would
  // land below the gap.
  for (QWidget* page : {pgGeneral, pgCollectionFile})
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);

  ButtonPanel1 = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
                       "ButtonPanel1");
  connect(ButtonPanel1, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* body = new QHBoxLayout;
  body->addWidget(tvSettings);
  body->addWidget(nbSettings, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(body, 1);
  outer->addWidget(ButtonPanel1);

  connect(tvSettings, &QTreeWidget::itemSelectionChanged, this, &TfrmDLGOptions::tvSettingsClick);
  connect(btnCollectionMRU, &QToolButton::clicked, this, &TfrmDLGOptions::btnCollectionMRUClick);
  connect(popCollectionMRU, &QMenu::aboutToShow, this, &TfrmDLGOptions::popCollectionMRUPopup);
  connect(btnBrowseCollection, &QToolButton::clicked, this, &TfrmDLGOptions::BrowseCollection);
  connect(btnSelectSection, &QToolButton::clicked, this, &TfrmDLGOptions::btnSelectSectionClick);
  connect(chkRandomSection, &QCheckBox::toggled, this, &TfrmDLGOptions::chkRandomSectionClick);
  connect(chkBookMarkMode, &QCheckBox::toggled, this, &TfrmDLGOptions::chkBookMarkModeClick);
  connect(chkEnableReinforce, &QCheckBox::toggled, this,
          &TfrmDLGOptions::chkEnableReinforceClick);

  // The captions share one width, so that the controls line up: 176 pixels, or the widest
  // caption where the font makes one longer.
  int captionWidth = 176;
  for (QLabel* caption : FCaptions) captionWidth = std::max(captionWidth, caption->sizeHint().width());
  for (QLabel* caption : FCaptions) caption->setFixedWidth(captionWidth);

  tvSettings->setCurrentItem(tvSettings->topLevelItem(0));
  nbSettings->setCurrentIndex(0);
}

// Appends one line to `page`: a bold caption on the right edge of its column, the control taking
// the spare width, then `extra` if there is one. The caption also goes into FCaptions, so rows
// must be added before the constructor evens out the caption widths.
QWidget* TfrmDLGOptions::Row(QWidget* page, const QString& label, QWidget* control,
                             QWidget* extra) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(label, row);
  FCaptions << caption;
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  caption->setBuddy(control);
  layout->addWidget(caption);
  layout->addWidget(control, 1);
  if (extra) layout->addWidget(extra);
  page->layout()->addWidget(row);
  return row;
}

void TfrmDLGOptions::tvSettingsClick() {
  QTreeWidgetItem* node = tvSettings->currentItem();
  // Rows are top-level items, so the index is that of the page.
  if (node) nbSettings->setCurrentIndex(tvSettings->indexOfTopLevelItem(node));
}

// The menu raises aboutToShow before it appears, so popCollectionMRUPopup has filled it by then.
void TfrmDLGOptions::btnCollectionMRUClick() { popCollectionMRU->popup(QCursor::pos()); }

// Rebuilds the menu at each opening: reads the recent list, drops the paths that are no longer
// files, shortens it, writes it back and adds one item per path left.
void TfrmDLGOptions::popCollectionMRUPopup() {
  popCollectionMRU->clear();
  QStringList recent;
  try {
    TBigIniFile ini(FSettingsFile);
    ini.ReadNumberedList(kRecentList, recent);
    // Goes from the end, so that a removal does not shift the entries still to be checked.
    for (int i = static_cast<int>(recent.size()) - 1; i >= 0; --i)
      if (!QFileInfo(recent[i]).isFile()) recent.removeAt(i);
    // The cut comes one entry late: 31 paths stay as they are, while 32 are cut to the first 30.
    if (recent.size() > kRecentKept + 1) recent = recent.mid(0, kRecentKept);
    ini.WriteNumberedList(kRecentList, recent);
    ini.UpdateFile();
  } catch (const EHoardexError& e) {
    // A settings file that cannot be read or written leaves the menu empty and says why.
    muravo::ShowWarning(QStringLiteral("Muravo"), e.message());
    return;
  }
  for (const QString& path : recent) {
    // The item shows the file name alone, so files of the same name in different folders look
    // alike until the tip shows the path.
    QAction* item = popCollectionMRU->addAction(QFileInfo(path).fileName());
    item->setToolTip(path);
    item->setStatusTip(path);
    // The path is captured by value because `recent` is gone by the time the item is clicked.
    connect(item, &QAction::triggered, this, [this, path] { mnuCollectionItemClick(path); });
  }
}

// A path that is no file is accepted without a question, as there is no flag to read. A collection
// without the flag counts as not flagged. For a flagged one the answer 7, No, refuses it and any
// other answer accepts it.
bool TfrmDLGOptions::AcceptCollection(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) return true;
  bool nsfw = false;
  {
    TBigIniFile ini(fileName);
    nsfw = ini.ReadBool(ckey::kProperties, ckey::kNSFW, false);
  }
  return !nsfw || Ask(QStringLiteral("This file is flagged NSFW, is it okay to use?")) != 7;
}

// The path is already in the box while the question is open. A refusal empties the box; it does
// not bring back the path that was there before.
void TfrmDLGOptions::mnuCollectionItemClick(const QString& path) {
  feCollectionFile->setText(path);
  if (!AcceptCollection(path)) feCollectionFile->clear();
}

void TfrmDLGOptions::feCollectionFileAcceptFileName(QString& fileName) {
  if (!AcceptCollection(fileName)) fileName.clear();
}

// Starts in the folder of the file now in the box. Cancel leaves the box as it was, but declining
// an NSFW file empties it, because feCollectionFileAcceptFileName turns the choice into "".
void TfrmDLGOptions::BrowseCollection() {
  QFileDialog dialog(this, QString(), QFileInfo(feCollectionFile->text()).absolutePath(),
                     QStringLiteral("Hoardex Collection File (*.Pictavo)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString chosen = dialog.selectedFiles().first();
  feCollectionFileAcceptFileName(chosen);
  feCollectionFile->setText(chosen);
}

// Reads the file named in the box, not the one in the saved settings, so a collection just chosen
// can offer its sections before OK is pressed.
void TfrmDLGOptions::btnSelectSectionClick() {
  const QString file = feCollectionFile->text();
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    muravo::ShowWarning(QStringLiteral("Muravo"), QStringLiteral("No Collection File Set!"));
    return;
  }
  QStringList sections;
  {
    TBigIniFile ini(file);
    ini.ReadNumberedList(ckey::kSections, sections);
  }
  TfrmDLGSection selector(this);
  selector.SetSections(sections);
  if (selector.exec() != QDialog::Accepted) return;
  // OK with no row selected gives "", which empties the section name.
  txtSectionName->setText(selector.SelectedSection());
}

// A section name is of use only when sections are not random, so its box and button follow the
// opposite of the tick. The bookmark handler runs as well because Panel4 depends on both boxes.
void TfrmDLGOptions::chkRandomSectionClick() {
  const bool fixed = !chkRandomSection->isChecked();
  txtSectionName->setEnabled(fixed);
  btnSelectSection->setEnabled(fixed);
  chkBookMarkModeClick();
}

// The section mode row greys out in one case only: bookmarks ticked and random sections not
// ticked. Clearing the bookmark box enables it again.
void TfrmDLGOptions::chkBookMarkModeClick() {
  Panel4->setEnabled(!chkBookMarkMode->isChecked() || chkRandomSection->isChecked());
}

// The mode is greyed out but not reset, so GetValues still hands it back while the check is off.
void TfrmDLGOptions::chkEnableReinforceClick() {
  cboDiffMode->setEnabled(chkEnableReinforce->isChecked());
}

void TfrmDLGOptions::SetValues(const rOptions& options, const QString& lastSection) {
  chkEnable->setChecked(options.Enabled);
  chkNotifiers->setChecked(options.Notifiers);
  seInterval->setValue(options.Interval);
  chkClearOnClose->setChecked(options.ClearOnClose);
  chkReloadOnOpen->setChecked(options.ReloadOnOpen);
  chkRandomImage->setChecked(options.RandomImage);
  chkRandomSection->setChecked(options.RandomSection);
  feCollectionFile->setText(options.CollectionFile);
  txtSectionName->setText(lastSection);
  chkBookMarkMode->setChecked(options.BookmarkMode);
  // A stored mode the list does not hold shows no item, and OK keeps it: taking the nearest
  // item instead would change what the program does with a setting the user never touched.
  cboForceMode->setCurrentIndex(options.ForceType);
  // Called directly because setChecked raises toggled only on a change: the random box starts
  // ticked, so a stored true would run no handler and leave the controls unadjusted.
  chkRandomSectionClick();
  chkEnableReinforce->setChecked(options.Reinforce);
  cboDiffMode->setCurrentIndex(options.DiffMode);
  chkEnableReinforceClick();
}

// `options` should come in holding the stored settings, since a mode without a selected item is
// left as it is there.
void TfrmDLGOptions::GetValues(rOptions& options, QString& lastSection) const {
  options.Enabled = chkEnable->isChecked();
  options.Notifiers = chkNotifiers->isChecked();
  options.ClearOnClose = chkClearOnClose->isChecked();
  options.Interval = seInterval->value();
  options.ReloadOnOpen = chkReloadOnOpen->isChecked();
  options.Reinforce = chkEnableReinforce->isChecked();
  // The index is -1 when the stored mode matched no item; writing it would replace the stored
  // number.
  if (cboDiffMode->currentIndex() >= 0) options.DiffMode = cboDiffMode->currentIndex();
  options.RandomImage = chkRandomImage->isChecked();
  options.RandomSection = chkRandomSection->isChecked();
  options.CollectionFile = feCollectionFile->text();
  options.BookmarkMode = chkBookMarkMode->isChecked();
  lastSection = txtSectionName->text();
  if (cboForceMode->currentIndex() >= 0) options.ForceType = cboForceMode->currentIndex();
}

}  // namespace muravo
