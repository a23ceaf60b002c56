/*
 * Builds the warning box in code and shows it. The constructor lays out picture, title, message
 * and Close button with default texts; ShowWarning then fills in the caller's texts through the
 * public members and blocks until the box is closed.
 */
#include "wallpaper/warning.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace muravo {

TfrmDLGWarning::TfrmDLGWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmDLGWarning");
  setWindowTitle(QStringLiteral("Warning / Message"));
  setFixedSize(438, 169);
  setBackgroundRole(QPalette::Base);
  // Without this the Base background role set above would not be painted.
  setAutoFillBackground(true);

  pnlImage = new QWidget(this);
  pnlImage->setObjectName("pnlImage");
  pnlImage->setFixedWidth(128);
  auto* imageBox = new QVBoxLayout(pnlImage);
  imgWarning = new QLabel(pnlImage);
  imgWarning->setObjectName("imgWarning");
  imgWarning->setAlignment(Qt::AlignCenter);
  // The picture's size comes from the current style, so it matches the style's own message boxes.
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
  // Changes a copy of the label's palette, so that only the title turns red.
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

  auto* text = new QVBoxLayout;
  text->addWidget(stTitle);
  // The stretch gives the message all the height the title leaves.
  text->addWidget(lblMessage, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(pnlImage);
  row->addLayout(text, 1);

  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Close, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  // The Close button has the reject role, so pressing it arrives as rejected and ends exec.
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(row, 1);
  outer->addWidget(ButtonPanel1);
}

void ShowWarning(const QString& title, const QString& message) {
  // The box has no parent and lives on the stack; its child widgets are destroyed with it on
  // return.
  TfrmDLGWarning box;
  box.setWindowTitle(title);
  box.stTitle->setText(title);
  // Works on a copy, since replace changes the string in place. "a\n\rb" becomes "a\nb", one line
  // break.
  box.lblMessage->setText(QString(message).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
  box.ButtonPanel1->button(QDialogButtonBox::Close)->setFocus();
  box.exec();
}

}  // namespace muravo
