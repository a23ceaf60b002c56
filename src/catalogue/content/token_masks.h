#pragma once
// Token masks: a text with tokens such as "#FILEBODY#" or "#COUNT100#" that the rename and
// set-caption commands expand once per entry row. The expansion is a pure function of the mask,
// the row and the few facts of the moment (the row's position, the shown section, the clock).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include "collection/entryrow.h"

struct TMaskContext {
  int Position = 1;    // the row's index in its list plus 1, selected or not
  QString Section;     // the shown section's name; "Unknown" when none is shown
  QString Time;        // MaskTimeText of the moment
  QString Date;        // MaskDateText of the moment
};

// The tokens in the order they are replaced; each step works on the result of the one before,
// so a value brought in by an earlier token is itself subject to the later ones.
const QStringList& MaskTokens();

// The mask with every token replaced (tokens match ignoring case).
QString ExpandTokenMask(const QString& mask, const TListItem& row, const TMaskContext& context);

// One mask expanded for many rows, as ExpandTokenMask does: what depends on the mask alone (its
// folded text, the first token it holds) is worked out once, not once per row.
class TTokenMask {
 public:
  explicit TTokenMask(const QString& mask);
  QString Expand(const TListItem& row, const TMaskContext& context) const;

 private:
  QString FMask;
  QString FFolded;
  int FFirstToken = 0;     // the first token the mask holds; the token count when none
  qsizetype FFirstAt = -1;  // where it is first found
};

// The clock texts of "#TIME#" and "#DATE#": the system's long time format with ":" turned into
// "-", and its short date format without "/" and "\".
QString MaskTimeText(const QTime& time);
QString MaskDateText(const QDate& date);

// A file name's extension with its dot ("" when none) and the name without it.
QString MaskFileExt(const QString& fileName);
QString MaskFileBody(const QString& fileName);
