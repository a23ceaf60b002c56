/*
 * Picks a reply from the kind of window it is handed, and diverts file URLs to an empty slot for
 * as long as a guard object lives.
 */
#include "support/agree.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

testsupport::Answer AgreeWith(const QString& file) {
  return [file](QWidget* w) {
    // Tested first because a QFileDialog is also a QDialog and would otherwise be accepted without
    // `file`.
    if (qobject_cast<QFileDialog*>(w))
      testsupport::Choose(file)(w);
    else if (w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")))
      testsupport::Yes()(w);
    else if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->accept();
    else
      w->close();
  };
}

TDocumentsGoNowhere::TDocumentsGoNowhere() {
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

TDocumentsGoNowhere::~TDocumentsGoNowhere() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
