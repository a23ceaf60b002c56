#include "muravo/warning.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace muravo {

TfrmDLGWarning::TfrmDLGWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName("frmDLGWarning");
  setWindowTitle(QStringLiteral("Warning / Message"));
  resize(kDesignSize);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);

  pnlImage = new QWidget(this);
  pnlImage->setObjectName("pnlImage");
  pnlImage->setFixedWidth(128);
  auto* imageBox = new QVBoxLayout(pnlImage);
  imgWarning = new QLabel(pnlImage);
  imgWarning->setObjectName("imgWarning");
  imgWarning->setAlignment(Qt::AlignCenter);
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  imgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
  imageBox->addWidget(imgWarning);

  stTitle = new QLabel(QStringLiteral("Warning!"), this);
  stTitle->setObjectName("stTitle");
  stTitle->setAlignment(Qt::AlignHCenter);
  stTitle->setTextFormat(Qt::PlainText);
  QFont titleFont = stTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSize(21);
  stTitle->setFont(titleFont);
  // On the box's Base background a label would draw in the Text colour; the title keeps its own.
  stTitle->setForegroundRole(QPalette::WindowText);
  QPalette red = stTitle->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  stTitle->setPalette(red);

  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  // File names are shown as they are, never read as markup.
  lblMessage->setTextFormat(Qt::PlainText);
  QFont messageFont = lblMessage->font();
  messageFont.setItalic(true);
  messageFont.setPointSize(16);
  lblMessage->setFont(messageFont);

  // A message longer than the screen can hold scrolls rather than being cut.
  scrMessage = new QScrollArea(this);
  scrMessage->setObjectName("scrMessage");
  scrMessage->setFrameShape(QFrame::NoFrame);
  scrMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrMessage->setWidgetResizable(true);
  scrMessage->setWidget(lblMessage);
  scrMessage->viewport()->setAutoFillBackground(false);

  auto* text = new QVBoxLayout;
  text->addWidget(stTitle);
  text->addWidget(scrMessage, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(pnlImage);
  row->addLayout(text, 1);

  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Close, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  ButtonPanel1->button(QDialogButtonBox::Close)->setObjectName("CloseButton");
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(row, 1);
  outer->addWidget(ButtonPanel1);
}

void TfrmDLGWarning::SetTitle(const QString& title) {
  setWindowTitle(title);
  stTitle->setText(title);
}

void TfrmDLGWarning::SetMessage(const QString& message) {
  lblMessage->setText(QString(message).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
}

void TfrmDLGWarning::FocusCloseButton() {
  ButtonPanel1->button(QDialogButtonBox::Close)->setFocus();
}

void TfrmDLGWarning::FitToText() {
  // The design size, taller for a longer message, and wider as well when the text would
  // otherwise fill more than half the screen's height; past the screen's height it scrolls.
  const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int maxWidth = std::max(kDesignSize.width(), screenArea.width() * 3 / 4);
  const int maxHeight = std::max(kDesignSize.height(), screenArea.height() * 9 / 10);
  auto heightFor = [this](int width) {
    resize(width, kDesignSize.height());
    layout()->activate();
    // The scroll area's own size: its viewport follows only once the box is shown.
    return kDesignSize.height() +
           std::max(0, lblMessage->heightForWidth(scrMessage->width()) - scrMessage->height());
  };
  int width = std::max(kDesignSize.width(), minimumSizeHint().width());
  int height = heightFor(width);
  while (height > maxHeight / 2 && width < maxWidth) {
    width = std::min(maxWidth, width + 80);
    height = heightFor(width);
  }
  resize(width, std::min(height, maxHeight));
}

void ShowWarning(const QString& title, const QString& message) {
  TfrmDLGWarning box;
  box.SetTitle(title);
  box.SetMessage(message);
  box.FitToText();
  box.FocusCloseButton();
  box.exec();
}

}  // namespace muravo
