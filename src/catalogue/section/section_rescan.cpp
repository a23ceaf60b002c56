// Rescanning a section: every entry is added again from its file, with fresh facts and
// automatic values, and the old entries are erased.
#include <QProgressBar>
#include <QTreeWidget>

#include <vector>

#include "catalogue/collectionfile.h"
#include "catalogue/content/addloop.h"
#include "catalogue/mainwindow.h"
#include "collection/messageloop.h"
#include "collection/timetext.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

int TfrmMain::FindInAllViewByFile(const QString& fileName, const QString& folder,
                                  const QString& guid) {
  // File names and folders compare exactly, as paths do here; the GUID ignoring case.
  const TListItems& rows = lvAll->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem& row = rows[i];
    if (row.Caption == fileName && SubItem(row, entryrow::kFolder) == folder &&
        SameTextAscii(SubItem(row, entryrow::kGUID), guid))
      return i;
  }
  return -1;
}

namespace {

void Say(TfrmMain& form, const QString& text) {
  form.SetStatus(text);
  RunMessageLoop();
}

}  // namespace

void TfrmMain::actSectionRescanExecute() {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node || FFileName.isEmpty()) return;
  if (Ask(QStringLiteral("Are you sure, this will replace several properties depending on "
                         "settings?")) == 7)
    return;
  if (FCurrentSection != node) tvSectionsClick();
  const QString section = node->text(0);
  TCollectionScope file(*this);

  Say(*this, QStringLiteral("Making file list from existing content"));
  TListItems& rows = lvContents->Items();
  std::vector<TListItem> old;
  old.reserve(rows.Count());
  QStringList paths;
  for (int i = 0; i < rows.Count(); ++i) {
    old.push_back(rows[i]);
    paths << AppendBackslash(SubItem(rows[i], entryrow::kFolder)) + rows[i].Caption;
  }

  FCurrentItemIndex = -1;
  ClearQuickEditor();
  Say(*this, QStringLiteral("Clearing current content, to be rescanned!"));
  for (const TListItem& row : old) {
    const QString guid = SubItem(row, entryrow::kGUID);
    const int all = FindInAllViewByFile(row.Caption, SubItem(row, entryrow::kFolder), guid);
    if (all >= 0) lvAll->Items().Delete(all);
    for (int i; (i = FindEntryRow(lvFiltered, section, guid)) >= 0;) lvFiltered->Items().Delete(i);
  }
  rows.Clear();

  const int count = static_cast<int>(paths.size());
  pbarCont->setMaximum(qMax(0, count - 1));
  FStopRequested = false;
  Say(*this, QStringLiteral("Rescanning and refreshing content!"));
  TAddSession session(*this);
  TAddTimeRing ring;
  int done = 0;  // entries handed to AddFile
  for (int k = 0; k < count; ++k) {
    pbarCont->setValue(k);
    StepMessageLoop();
    if (FStopRequested) break;
    try {
      AddFile(paths[k]);
    } catch (const std::exception&) {
      // A file that cannot be read drops out like a missing one.
    }
    done = k + 1;
    ring.Record(FLastAddTime);
    if (FStopRequested) break;
    const QString text = AddedStatusText(paths[k], FLastAddTime, ring.Estimate(), k, count,
                                         QStringLiteral(") Item ["));
    SetStatus(QStringLiteral("Rescanned : ") + text.mid(QStringLiteral("Added: ").size()));
    file.Holder().Tick();
  }

  TCollectionIni& ini = file.File();
  for (int i = 0; i < done; ++i)
    ini.EraseSection(section + QLatin1Char('_') + SubItem(old[i], entryrow::kGUID));
  // Stopped: the entries not reached yet stay as they were.
  for (std::size_t i = done; i < old.size(); ++i) {
    rows.Add() = old[i];
    lvAll->Items().Add() = old[i];
  }
  SaveSectionEntries(section);
  FModified = true;
  pbarCont->setValue(0);
}
