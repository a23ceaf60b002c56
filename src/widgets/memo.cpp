/*
 * Drops null or format-less data before the stock insertion runs.
 */
#include "widgets/memo.h"

#include <QMimeData>

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!source || source->formats().isEmpty()) return;
  QPlainTextEdit::insertFromMimeData(source);
}
