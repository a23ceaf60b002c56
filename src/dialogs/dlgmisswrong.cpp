/*
 * Shows the results of a file check as a table and exports them as comma-separated text. The
 * creator fills the list view's own rows through Rows(), and the row delegate turns each row's
 * image index into a picture in the first column. The export reads those same rows, so it needs no
 * second copy of the report.
 */
#include "dialogs/dlgmisswrong.h"

#include "dialogs/listfiles.h"
#include "dialogs/listrows.h"
#include "dialogs/misswrongcsv.h"
#include "platform/errors.h"
#include "widgets/entrydelegate.h"
#include "widgets/entrylist.h"
#include "widgets/dialogkeys.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The first column shows the outcome of the row's check in place of the entry mark.
class TReportRowDelegate : public TEntryRowDelegate {
 public:
  using TEntryRowDelegate::TEntryRowDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base class fills the option first; the code below then replaces only the icon, so the
    // text and the rest of the base's settings stay.
    TEntryRowDelegate::initStyleOption(option, index);
    if (index.column() != 0) return;
    // Outcome 0 gets the critical picture, 3 a warning and 5 the tick; a value such as 6 or -1
    // keeps what the base class set. A row without a number for this role reads as 0.
    const int outcome = index.data(ImageIndexRole).toInt();
    QStyle::StandardPixmap picture;
    if (outcome == 0) picture = QStyle::SP_MessageBoxCritical;
    else if (outcome >= 1 && outcome <= 4) picture = QStyle::SP_MessageBoxWarning;
    else if (outcome == 5) picture = QStyle::SP_DialogApplyButton;
    else return;
    // The option may come without a widget, in which case the application's style supplies the
    // picture.
    const QWidget* view = option->widget;
    option->icon = (view ? view->style() : QApplication::style())->standardIcon(picture);
    // Item styles draw the icon only when this flag is set.
    option->features |= QStyleOptionViewItem::HasDecoration;
  }
};

}  // namespace

TfrmDLGMissWrong::TfrmDLGMissWrong(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGMissWrong");
  setWindowTitle(QStringLiteral("Missing / Wrong Report"));

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setIconSize(QSize(22, 22));
  btnSaveAsCSV = AddToolButton(ToolBar1, "btnSaveAsCSV",
                               ToolIcon(this, "document-save-as", QStyle::SP_DialogSaveButton),
                               [this] { btnSaveAsCSVClick(); });

  lvContents = new TEntryListView(this);
  lvContents->setObjectName("lvContents");
  // A view does not take ownership of its delegate, so the delegate gets the view as its parent
  // and is deleted with it.
  lvContents->setItemDelegate(new TReportRowDelegate(lvContents));
  lvContents->setIconSize(QSize(22, 22));
  const struct {
    const char* caption;
    int width;
    bool centred;
  } columns[] = {
      {"Filename", 250, false}, {"Path", 250, false},     {"Size (Bytes)", 100, true},
      {"Width", 100, true},     {"Height", 100, true},    {"MD5 Hash", 250, true},
      {"Section", 250, false},  {"Notes", 250, false},
  };
  for (const auto& c : columns)
    lvContents->AddColumn(QString::fromLatin1(c.caption), c.width, c.centred);

  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Close, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  ButtonPanel1->button(QDialogButtonBox::Close)->setObjectName("CloseButton");
  // The Close button has the reject role, so its click arrives as rejected().
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ToolBar1);
  layout->addWidget(lvContents, 1);
  layout->addWidget(ButtonPanel1);
  setFixedSize(804, 543);
  SetDialogKeys(this);
}

void TfrmDLGMissWrong::btnSaveAsCSVClick() {
  const TListItems& rows = lvContents->Items();
  if (rows.Count() == 0) return;
  if (!dlgCSV)
    dlgCSV = MakeFileDialog(this, "dlgCSV", QString(),
                            QStringLiteral("Comma Seperated Values (*.csv)"),
                            QFileDialog::AnyFile, QStringLiteral(".csv"));
  const QStringList files = ChooseFiles(dlgCSV);
  if (files.isEmpty()) return;
  QByteArray data;
  for (int i = 0; i < rows.Count(); ++i) {
    // The column captions are not written; the first line is already the first row.
    data += MissWrongCsvLine(rows[i]).toUtf8();
    data += "\r\n";
  }
  // QSaveFile writes to a temporary file and replaces the chosen one only in commit(), so a failed
  // export leaves an existing file intact.
  QSaveFile file(files.first());
  // The order counts: open, write everything, then commit. A short write is treated as a failure
  // and never reaches commit().
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
    throw EInOutError(
        QStringLiteral("Cannot write file \"%1\": %2").arg(files.first(), file.errorString()));
}

// This is a reference to the view's own rows, valid only as long as the dialog lives.
TListItems& TfrmDLGMissWrong::Rows() { return lvContents->Items(); }
