// An entry row's file facts read again from its file: the property scan and the section rescan
// share it.
#include "catalogue/content/row_facts.h"

#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "collection/imageinfo.h"
#include "collection/variant.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

bool RefreshRowFacts(TWindowServices& window, TListItem& row) {
  const QString path = EntryFilePath(row);
  if (!IsExistingFile(path)) return false;
  FImageProperty facts;
  try {
    window.GetImageInfo(path, facts);
  } catch (const std::exception&) {
    return false;
  }
  // A file whose bytes could not be read leaves its row as it was. One that was read but whose
  // picture cannot be decoded takes its new size and MD5 and the -1 x -1 that adding gives it:
  // keeping the old facts would name a file that is no longer there.
  if (facts.FileSize < 0 || facts.MD5.isEmpty() || facts.MD5 == QLatin1String("Error!")) return false;
  row.SetSize(FormatThousands(facts.FileSize) + QStringLiteral(" bytes"));
  row.SetWidth(FormatThousands(facts.Width) + QStringLiteral("px"));
  row.SetHeight(FormatThousands(facts.Height) + QStringLiteral("px"));
  row.SetMD5(facts.MD5);
  return true;
}

bool RefreshRowFactsAsAdded(TWindowServices& window, TListItem& row) {
  if (window.Document().Properties().Options.ScanProperties) return RefreshRowFacts(window, row);
  QString md5;
  if (!window.ProgramVariant().DuplicateByName) {
    const QString path = EntryFilePath(row);
    try {
      md5 = MD5OfFile(path);
    } catch (const std::exception&) {
      return false;
    }
    if (md5.isEmpty()) return false;  // gone meanwhile
  }
  row.SetSize(QStringLiteral("0 bytes"));
  row.SetWidth(QStringLiteral("0px"));
  row.SetHeight(QStringLiteral("0px"));
  row.SetMD5(md5);
  return true;
}
