#include "shared/boxes/warningbox.h"

#include "shared/boxes/boxes.h"
#include "shared/boxes/boxtext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

TfrmDLGWarning::TfrmDLGWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGWarning");
  setFixedSize(kDesigned);
  UseWindowColour(this);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  pnlImage = new QWidget(Panel1);
  pnlImage->setObjectName("pnlImage");
  pnlImage->setFixedWidth(128);
  auto* imageBox = new QVBoxLayout(pnlImage);
  imgWarning = new QLabel(pnlImage);
  imgWarning->setObjectName("imgWarning");
  imgWarning->setAlignment(Qt::AlignCenter);
  imgWarning->setAttribute(Qt::WA_TranslucentBackground);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                            .pixmap(iconSize, iconSize));
  imageBox->addWidget(imgWarning);
  row->addWidget(pnlImage);

  Panel2 = new QWidget(Panel1);
  Panel2->setObjectName("Panel2");
  auto* textBox = new QVBoxLayout(Panel2);
  stTitle = new QLabel(QStringLiteral("Warning!"), Panel2);
  stTitle->setObjectName("stTitle");
  stTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont titleFont = stTitle->font();
  titleFont.setBold(true);
  titleFont.setPixelSize(21);
  stTitle->setFont(titleFont);
  QPalette titlePalette = stTitle->palette();
  titlePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  stTitle->setPalette(titlePalette);
  textBox->addWidget(stTitle);

  memWarning = new QPlainTextEdit(Panel2);
  memWarning->setObjectName("memWarning");
  memWarning->setFrameShape(QFrame::NoFrame);
  memWarning->setReadOnly(true);
  memWarning->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memWarning->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memWarning->setTabChangesFocus(true);
  textBox->addWidget(memWarning, 1);
  row->addWidget(Panel2, 1);

  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Close, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  CloseButton()->setObjectName("CloseButton");
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Panel1, 1);
  outer->addWidget(ButtonPanel1);

  setWindowTitle(QStringLiteral("Warning / Message"));
}

void TfrmDLGWarning::SetTitle(const QString& title) {
  setWindowTitle(title);
  stTitle->setText(title);
}

void TfrmDLGWarning::SetMessage(const QString& msg) {
  memWarning->clear();
  memWarning->setPlainText(NormaliseLineBreaks(msg));
}

// A modal window opened while the box is up (by a timer, or a loop that runs the message loop)
// takes all input, the box's own Close, keys and close icon included. Kept on top, the box would
// hide that window, and the user would see only a box that answers nothing. So the box leaves the
// top while it is blocked and takes it again when it is not. The window's own flags are changed,
// not the widget's: changing the widget's would hide the box, which ends its modal loop.
bool TfrmDLGWarning::event(QEvent* event) {
  const bool blocked = event->type() == QEvent::WindowBlocked;
  if ((blocked || event->type() == QEvent::WindowUnblocked) && windowHandle()) {
    QWindow* window = windowHandle();
    window->setFlag(Qt::WindowStaysOnTopHint, !blocked);
    if (blocked) {
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
      }
    } else {
      raise();
      activateWindow();
    }
  }
  return QDialog::event(event);
}

void TfrmDLGWarning::showEvent(QShowEvent* event) {
  setFixedSize(kDesigned);
  QDialog::showEvent(event);
  FitBoxToText(this, memWarning, memWarning->toPlainText(), kDesigned);
}

QPushButton* TfrmDLGWarning::CloseButton() const {
  return ButtonPanel1->button(QDialogButtonBox::Close);
}

void TfrmDLGWarning::FocusCloseButton() {
  CloseButton()->setDefault(true);
  CloseButton()->setFocus();
}

void ShowWarning(const QString& title, const QString& msg) {
  TfrmDLGWarning box;
  box.SetTitle(title);
  box.SetMessage(msg);
  box.FocusCloseButton();
  box.exec();
}
