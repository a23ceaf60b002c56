/*
 * Lets the user type or pick a file mask, with the tokens it may hold listed above the box. One
 * dialog is kept per owner: KeptFor finds or makes it, Prepare must run before each showing to
 * clear what the last one left, and Mask reads the result. showEvent then puts the cursor in the
 * mask box. The tokens are only shown here; nothing in this code expands or checks them.
 */
#include "dialogs/dlgrename.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/formrows.h"
#include "widgets/dialogkeys.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QStringList& TfrmDLGRename::MojoTagHelp() {
  static const QStringList lines = {
      "#FILENAME# - includes extension, but no path",
      "#FILEEXT# - The file extension",
      "#EXT# - Another form of the above that's not so confusing",
      "#FILEBODY# - just the filename body, no path or extension",
      "#WIDTH# - Width of Image",
      "#HEIGHT# - Height of Image",
      "#MD5# - The MD5 hash of image",
      "#SIZE# - FIle Size in Bytes",
      "#SIZEKB# - File Size in KB",
      "#SIZEMB# - File Size in MB",
      "#SECTION# - Current section of the collection",
      "#COUNT# - Current Count Raw",
      "#COUNTZERO# - Current Count with a leading zero",
      "#COUNT100# - Current Count with leading 00 if below 100",
      "#TIME# - Time - Current",
      "#DATE# - Date - Current",
      "#DATETIME# - Date/Time Current",
      "#TAGS# - Current Files Tags",
      "#CAPTION# - Current Files Caption",
  };
  return lines;
}

namespace {
const QString kTitle = QStringLiteral("Rename Selected (Set Up File Mask)");
}  // namespace

TfrmDLGRename::TfrmDLGRename(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGRename");
  setWindowTitle(kTitle);

  lblMojoTags = BoldLabel(QStringLiteral("Available Mask MojoTags : -"), this, "lblMojoTags");
  memMojoTags = new QPlainTextEdit(this);
  memMojoTags->setObjectName("memMojoTags");
  memMojoTags->setReadOnly(true);
  memMojoTags->setLineWrapMode(QPlainTextEdit::NoWrap);
  memMojoTags->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memMojoTags->setPlainText(MojoTagHelp().join(QLatin1Char('\n')));

  lblMask = BoldLabel(QStringLiteral("File Mask : "), this, "lblMask");
  txtMask = new QComboBox(this);
  txtMask->setObjectName("txtMask");
  txtMask->setEditable(true);
  // The history is kept by the creator: Enter must not add the typed mask as a row of its own.
  txtMask->setInsertPolicy(QComboBox::NoInsert);
  // An editable combo box has a completer and a plain one has none, so setEditable(true) must come
  // before these two calls.
  txtMask->completer()->setCompletionMode(QCompleter::InlineCompletion);
  txtMask->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  txtMask->setToolTip(QStringLiteral(
      "Build the file mask here using the top of the dialog as a reference for the MojoTags"));
  lblMask->setBuddy(txtMask);

  auto* maskRow = new QHBoxLayout;
  maskRow->addWidget(lblMask);
  maskRow->addWidget(txtMask, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMojoTags);
  layout->addWidget(memMojoTags, 1);
  layout->addLayout(maskRow);
  AddOkCancel(this, layout, btnOK, btnCancel);
  FixDialogSize(this, 645, 233);
  SetDialogKeys(this);
}

// The empty name matches any name, so the type alone decides among the owner's direct children. A
// new dialog becomes such a child: the next call finds it, and Qt deletes it with its owner. The
// owner must not be null.
TfrmDLGRename& TfrmDLGRename::KeptFor(QWidget* owner) {
  Q_ASSERT(owner);
  auto* kept = owner->findChild<TfrmDLGRename*>(QString(), Qt::FindDirectChildrenOnly);
  return kept ? *kept : *new TfrmDLGRename(owner);
}

void TfrmDLGRename::Prepare(const QStringList& history, const QString& caption) {
  setWindowTitle(caption.isEmpty() ? kTitle : caption);
  txtMask->clear();
  txtMask->addItems(history);
  // Must follow addItems: filling an empty combo box makes its first row current, which would put
  // the first mask of the history in the box.
  txtMask->setEditText(QString());
  memMojoTags->moveCursor(QTextCursor::Start);
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  // Qt leaves a moved window where it was; with the mark cleared, QDialog places it again on the
  // next show.
  setAttribute(Qt::WA_Moved, false);
}

// The dialog is opened to type a mask: the help above it is only read.
void TfrmDLGRename::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtMask->setFocus(Qt::OtherFocusReason);
}

QString TfrmDLGRename::Mask() const { return txtMask->currentText(); }
