#include "support/answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

TBenchAnswers::TBenchAnswers(const QString& file) : FFile(file) {
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
  connect(&FTimer, &QTimer::timeout, this, &TBenchAnswers::Answer);
  FTimer.start(1);
}

TBenchAnswers::~TBenchAnswers() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void TBenchAnswers::Answer() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible() || dialog == FAnswering) return;
  ++FAnswered;
  FAnswering = dialog;
  // Answered from the event loop, not from inside this timer's call: an answer that opens
  // another dialog (a question before replacing a file) must leave the timer free to answer it.
  QTimer::singleShot(0, dialog, [this, dialog] { Reply(dialog); });
}

void TBenchAnswers::Reply(QDialog* dialog) {
  if (FReply && FReply(dialog)) {
  } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    files->setDirectory(QFileInfo(FFile).absolutePath());
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(QFileInfo(FFile).fileName());
    static_cast<QDialog*>(files)->accept();  // checks the choice as OK does
  } else if (auto* yes = dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))) {
    yes->click();
  } else {
    dialog->accept();
  }
  FAnswering = nullptr;
}
