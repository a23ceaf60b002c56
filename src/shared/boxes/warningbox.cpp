#include "shared/boxes/warningbox.h"

#include "shared/boxes/boxes.h"
#include "shared/boxes/boxtext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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

void TfrmDLGWarning::showEvent(QShowEvent* event) {
  setFixedSize(kDesigned);
  QDialog::showEvent(event);
  FitBoxToText(this, memWarning, memWarning->toPlainText(), kDesigned);
}

QPushButton* TfrmDLGWarning::CloseButton() const {
  return ButtonPanel1->button(QDialogButtonBox::Close);
}

void ShowWarning(const QString& title, const QString& msg) {
  TfrmDLGWarning box;
  box.SetTitle(title);
  box.SetMessage(msg);
  box.CloseButton()->setDefault(true);
  box.CloseButton()->setFocus();
  box.exec();
}
