// Looking for new files in the associated folders of every section.
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

void TfrmMain::actSectionScanExecute() {
  if (Document().FileName().isEmpty()) return;
  const int count = tvSections->topLevelItemCount();
  if (count == 0) {
    ShowWarning(FVariant.Title, QStringLiteral("Collection is empty!"));
    return;
  }
  nbList->setCurrentIndex(0);
  pcProject->setCurrentIndex(0);
  TBusyScope busy(*this);
  const bool recurse = Ask(QStringLiteral("Recusively Search Associated Directories?")) == 6;
  tvSectionsClick();
  std::int32_t added = 0, skipped = 0, noFolder = 0;
  TAddTimeRing ring;
  TLongRun run(*this, TLongRun::kBothBars | TLongRun::kKeepStop);
  run.SetCount(count, TLongRun::kSectionBar);
  lvFiltered->Items().Clear();
  TCollectionScope file(*this);
  // The folders as the file held them when the scan began.
  QStringList folders;
  for (int j = 0; j < count; ++j)
    folders << file.File().ReadString(tvSections->topLevelItem(j)->text(0) + ckey::kPropertiesEnding,
                                      ckey::kAssociatedDir, QString());
  run.ClearStop();
  FUnstorableFound = 0;
  // Most files are there already: only their digests are computed ahead.
  QStringList scanned;
  for (const QString& folder : folders) scanned << (folder.isEmpty() ? folder : AppendBackslash(folder));
  TFoldersFactsAhead ahead(*this, scanned, recurse, false);
  for (int j = 0; j < count && j < tvSections->topLevelItemCount(); ++j) {
    run.Show(j, TLongRun::kSectionBar);
    run.RunLoop();
    ahead.Reach(j);
    tvSections->setCurrentItem(tvSections->topLevelItem(j));
    tvSectionsClick();
    if (folders[j].isEmpty()) {
      ++noFolder;
    } else {
      QStringList files;
      FindFolderFiles(scanned[j], files, recurse);
      ring.Clear();
      run.SetCount(files.size());
      run.RunLoop();
      if (run.Stopped()) break;
      TAddSession session(*this);
      // A folder whose files changed since they were listed ahead gets workers of its own.
      const auto own = FactsAheadFor(*this, files, false);
      for (int k = 0; k < files.size(); ++k) {
        run.Pace();
        if (run.Stopped()) break;
        const QString& name = files[k];
        if (IsFileInSection(name)) {
          ++skipped;
        } else {
          try {
            AddFile(name);
          } catch (const std::exception&) {
            // A file that cannot be read is passed over like a missing one.
          }
          ring.Record(FLastAddTime);
          run.Status(AddedStatusText(name, FLastAddTime, ring.Estimate(), k, files.size(),
                                     QStringLiteral(") Item [")));
          run.Show(k);
          ++added;
        }
        run.Pace();
        run.Tick();
        if (run.Stopped()) break;
      }
    }
    run.RunLoop();
    if (run.Stopped()) break;
  }
  // The last section's new rows go to the file with the others, not only when another section
  // is shown later.
  if (FCurrentSection) SaveSectionEntries(FCurrentSection->text(0));
  run.Status((run.Stopped() ? QStringLiteral("User cancelled Scan! Added [")
                            : QStringLiteral("Finished Scan Added [")) +
             FormatThousands(added) + QStringLiteral("] - Skipped [") + FormatThousands(skipped) +
             QStringLiteral("] - No Assocated Directory For Sections [") +
             FormatThousands(noFolder) + QLatin1Char(']'));
  ReportUnstorableFound();
  if (noFolder > 0)
    ShowWarning(FVariant.Title,
                QStringLiteral("Some sections don't have directories associated, if you wish you "
                               "can set this in section properties."));
  if (lvFiltered->Items().Count() > 0) ShowRecentlyAdded();
  run.Reset();
  run.RunLoop();
}
