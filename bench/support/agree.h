#pragma once
// What a benchmark answers when it has no answer of its own for a window a command opens.

#include <QObject>
#include <QString>
#include <QUrl>

#include "support/modal.h"

// A file dialog chooses `file` (a save dialog takes it as the new name), the question box
// answers Yes, any other dialog (a chart, a message box) is accepted at once.
testsupport::Answer AgreeWith(const QString& file);

// While it lives, documents a command hands to the desktop (a report it shows) go nowhere.
class TDocumentsGoNowhere : public QObject {
  Q_OBJECT
 public:
  TDocumentsGoNowhere();
  ~TDocumentsGoNowhere() override;

 public slots:
  void open(const QUrl&) {}
};
