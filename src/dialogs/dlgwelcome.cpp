/*
 * Offers a list of recent files and two icons for a new file, and records which of them the user
 * turned to last. An event filter on both lists turns mouse and key events into the click
 * handlers, which set FChoice and refresh the OK button. A double click sets the choice and
 * accepts at once if something is selected. Both lists can hold a selection at the same time, so
 * the creator needs Choice() to know which selection to read.
 */
#include "dialogs/dlgwelcome.h"

#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "widgets/dialogkeys.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A size of 0 keeps the label's inherited font size, as Label3 uses it; Qt accepts only positive
// point sizes.
QLabel* NavyLabel(const QString& text, double pointSize, QWidget* parent, const char* name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  if (pointSize > 0) font.setPointSizeF(pointSize);
  label->setFont(font);
  // The screen paints in the text-area colour (Base), and on it a label draws its text in the
  // Text role, not WindowText: both carry the navy.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  palette.setColor(QPalette::Text, QColor(0, 0, 128));
  label->setPalette(palette);
  return label;
}

// Keys that can move or set the selection. Others, such as Tab, are left out so that merely
// passing through a list with the keyboard does not change FChoice.
bool PicksARow(int key) {
  switch (key) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Space: case Qt::Key_Select:
      return true;
    default:
      return false;
  }
}

// The icon's sub-item: the kind of new file it stands for.
constexpr int kKindRole = Qt::UserRole;

// The icon filling the view's icon size, centred: a style that has a picture only in a smaller
// size would draw it smaller than its neighbour, and the item's caption higher.
QIcon IconAtSize(const QIcon& icon, QSize size, qreal pixelRatio) {
  // QIcon may return a smaller picture than asked for, so it is scaled up to the canvas. At 32 by
  // 32 and a ratio of 1.5 the canvas is 48 by 48 device pixels; a picture fitted to 48 by 24 gets
  // the offsets 0 and 12.
  const QPixmap best = icon.pixmap(size, pixelRatio);
  const QSize device = size * pixelRatio;
  QPixmap canvas(device);
  canvas.fill(Qt::transparent);
  if (!best.isNull()) {
    const QPixmap fitted = best.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawPixmap((device.width() - fitted.width()) / 2,
                       (device.height() - fitted.height()) / 2, fitted);
  }
  // Set only after painting, because the offsets above count device pixels; a ratio set earlier
  // would make the painter scale them. From here on the 48-pixel canvas of the example counts as
  // 32 wide.
  canvas.setDevicePixelRatio(pixelRatio);
  return QIcon(canvas);
}

}  // namespace

TfrmDLGWelcomeScreen::TfrmDLGWelcomeScreen(const Variant& variant, const QStringList& recentFiles,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGWelcomeScreen");
  setWindowTitle(variant.WelcomeCaption);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);

  Label1 = NavyLabel(variant.WelcomeHeading, 21, this, "Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label2 = NavyLabel(QStringLiteral("Load a Recent File"), 16, this, "Label2");
  lbRecent = new QListWidget(this);
  lbRecent->setObjectName("lbRecent");
  lbRecent->addItems(recentFiles);
  Label3 = NavyLabel(QStringLiteral("Create A New File"), 0, this, "Label3");

  lvNewFile = new QListWidget(this);
  lvNewFile->setObjectName("lvNewFile");
  lvNewFile->setViewMode(QListView::IconMode);
  lvNewFile->setIconSize(QSize(32, 32));
  lvNewFile->setMovement(QListView::Static);
  lvNewFile->setSpacing(6);  // the two captions apart
  lvNewFile->setFixedHeight(80);
  const struct {
    const char* caption;
    QStyle::StandardPixmap icon;
    // SelectedNewFileKind() returns this string to the creator, so it is part of the dialog's
    // interface, while the caption is only shown.
    const char* kind;
  } icons[] = {{"New Blank", QStyle::SP_FileIcon, "blank"},
               {"New With Wizard", QStyle::SP_FileDialogStart, "wizard"}};
  for (const auto& icon : icons) {
    auto* item = new QListWidgetItem(
        IconAtSize(style()->standardIcon(icon.icon), lvNewFile->iconSize(), devicePixelRatioF()),
        QString::fromLatin1(icon.caption), lvNewFile);
    item->setData(kKindRole, QString::fromLatin1(icon.kind));
  }

  chkShowOnStartUp = new QCheckBox(QStringLiteral("Show On Start-Up"), this);
  chkShowOnStartUp->setObjectName("chkShowOnStartUp");
  chkShowOnStartUp->setChecked(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(lbRecent, 1);
  layout->addWidget(Label3);
  layout->addWidget(lvNewFile);
  layout->addWidget(chkShowOnStartUp);
  auto* buttons = new QWidget(this);
  buttons->setObjectName("ButtonPanel1");
  auto* buttonRow = new QVBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  AddOkCancel(this, buttonRow, btnOK, btnCancel);
  layout->addWidget(buttons);
  resize(472, 419);

  // Mouse events arrive at a list's viewport but key events at the list itself, so both are
  // watched. The filter dereferences both lists, so it is installed only once both exist.
  for (QListWidget* list : {lbRecent, lvNewFile}) {
    list->viewport()->installEventFilter(this);
    list->installEventFilter(this);
  }
  // `clicked` reports the user's clicks but not setChecked(), so setting the box from code leaves
  // FChoice alone.
  connect(chkShowOnStartUp, &QCheckBox::clicked, this, [this] { chkShowOnStartUpClick(); });

  tmrUpdate = new QTimer(this);
  tmrUpdate->setObjectName("tmrUpdate");
  tmrUpdate->setInterval(150);
  connect(tmrUpdate, &QTimer::timeout, this, [this] { tmrUpdateTimer(); });
  tmrUpdate->start();
  // Run once by hand so that OK is disabled from the start instead of after the first 150 ms. It
  // needs btnOK, which AddOkCancel has set by now.
  tmrUpdateTimer();
  SetDialogKeys(this);
}

// Only observes: the event is passed on to QDialog's filter, and the lists still do their own
// selecting.
bool TfrmDLGWelcomeScreen::eventFilter(QObject* watched, QEvent* event) {
  // Picking a row with the keys is a click on the list as much as one with the mouse, so the
  // screen can be answered from the keyboard alone; the list has moved when the key comes up.
  if ((watched == lbRecent || watched == lvNewFile) && event->type() == QEvent::KeyRelease &&
      PicksARow(static_cast<QKeyEvent*>(event)->key())) {
    watched == lbRecent ? lbRecentClick() : lvNewFileClick();
    return QDialog::eventFilter(watched, event);
  }
  const bool recent = watched == lbRecent->viewport();
  const bool icons = watched == lvNewFile->viewport();
  if ((recent || icons) && event->type() == QEvent::MouseButtonDblClick) {
    // The list handles the double click first, so the row under the pointer is selected.
    QTimer::singleShot(0, this, [this, recent] { recent ? lbRecentDblClick() : lvNewFileDblClick(); });
  } else if ((recent || icons) && event->type() == QEvent::MouseButtonRelease) {
    // A double click arrives as press, release, double click, release, so this click handler runs
    // around the double click too; it sets the same FChoice, so the repeat does no harm.
    recent ? lbRecentClick() : lvNewFileClick();
  }
  return QDialog::eventFilter(watched, event);
}

QString TfrmDLGWelcomeScreen::SelectedRecentFile() const {
  // A QListWidget allows one selected row by default, so the first item is the whole selection.
  const QList<QListWidgetItem*> rows = lbRecent->selectedItems();
  return rows.isEmpty() ? QString() : rows.first()->text();
}

QString TfrmDLGWelcomeScreen::SelectedNewFileKind() const {
  const QList<QListWidgetItem*> rows = lvNewFile->selectedItems();
  return rows.isEmpty() ? QString() : rows.first()->data(kKindRole).toString();
}

bool TfrmDLGWelcomeScreen::ShowOnStartUp() const { return chkShowOnStartUp->isChecked(); }

void TfrmDLGWelcomeScreen::lbRecentClick() {
  FChoice = RecentFile;
  tmrUpdateTimer();
}

void TfrmDLGWelcomeScreen::lbRecentDblClick() {
  // Set before accept(), so that Choice() is right when exec() returns. With no row selected, a
  // double click on the empty area leaves the screen open.
  FChoice = RecentFile;
  if (!SelectedRecentFile().isEmpty()) accept();
}

void TfrmDLGWelcomeScreen::lvNewFileClick() {
  FChoice = NewFile;
  tmrUpdateTimer();
}

void TfrmDLGWelcomeScreen::lvNewFileDblClick() {
  FChoice = NewFile;
  if (!SelectedNewFileKind().isEmpty()) accept();
}

// A click on the check box withdraws the choice: OK goes grey although a row may still be
// selected, until one of the lists is clicked or keyed again.
void TfrmDLGWelcomeScreen::chkShowOnStartUpClick() {
  FChoice = NoChoice;
  tmrUpdateTimer();
}

// OK needs both a choice and a selection. A click on the empty area of lbRecent sets FChoice to
// RecentFile, but with nothing selected in either list OK stays disabled. The timer repeats the
// test, so selection changes that come through no handler are noticed as well.
void TfrmDLGWelcomeScreen::tmrUpdateTimer() {
  const bool selected = !SelectedRecentFile().isEmpty() || !SelectedNewFileKind().isEmpty();
  btnOK->setEnabled(FChoice != NoChoice && selected);
}
