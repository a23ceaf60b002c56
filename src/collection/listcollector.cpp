#include "collection/listcollector.h"

#include "shared/textutils.h"

TListCollector::TListCollector(QStringList& list) : FList(list) {
  for (const QString& item : list)
    if (!item.isEmpty()) FHeld.Add(item);
}

void TListCollector::Add(QStringView value, bool upper) {
  // The set compares ignoring a-z case, so it holds the value whether or not it is upper-cased.
  if (value.isEmpty() || !FHeld.Add(value)) return;
  FList.append(upper ? AsciiUpper(value.toString()) : value.toString());
}

void TListCollector::AddPieces(const QString& text, bool upper) {
  if (text.isEmpty() || text == FLastPieces) return;
  FLastPieces = text;
  ForEachTrimmedPiece(text, [&](QStringView piece) { Add(piece, upper); });
}
