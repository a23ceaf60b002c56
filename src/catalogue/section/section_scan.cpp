// Looking for new files in the associated folders of every section.
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/addloop.h"
#include "catalogue/content/factsahead.h"
#include "catalogue/mainwindow.h"
#include "collection/messageloop.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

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
  pbarSec->setMaximum(count - 1);
  lvFiltered->Items().Clear();
  TCollectionScope file(*this);
  // The folders as the file held them when the scan began.
  QStringList folders;
  for (int j = 0; j < count; ++j)
    folders << file.File().ReadString(tvSections->topLevelItem(j)->text(0) + QStringLiteral("_Properties"),
                                      QStringLiteral("AssociatedDir"), QString());
  FStopRequested = false;
  FUnstorableFound = 0;
  // Most files are there already: only their digests are computed ahead.
  QStringList scanned;
  for (const QString& folder : folders) scanned << (folder.isEmpty() ? folder : AppendBackslash(folder));
  TFoldersFactsAhead ahead(*this, scanned, recurse, false);
  for (int j = 0; j < count && j < tvSections->topLevelItemCount(); ++j) {
    pbarSec->setValue(j);
    RunMessageLoop();
    ahead.Reach(j);
    tvSections->setCurrentItem(tvSections->topLevelItem(j));
    tvSectionsClick();
    if (folders[j].isEmpty()) {
      ++noFolder;
    } else {
      QStringList files;
      FindFolderFiles(scanned[j], files, recurse);
      ring.Clear();
      pbarCont->setMaximum(qMax(0, int(files.size()) - 1));
      RunMessageLoop();
      if (FStopRequested) break;
      TAddSession session(*this);
      // A folder whose files changed since they were listed ahead gets workers of its own.
      const auto own = FactsAheadFor(*this, files, false);
      for (int k = 0; k < files.size(); ++k) {
        StepMessageLoop();
        if (FStopRequested) break;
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
          SetStatus(AddedStatusText(name, FLastAddTime, ring.Estimate(), k, files.size(),
                                    QStringLiteral(") Item [")));
          pbarCont->setValue(k);
          ++added;
        }
        StepMessageLoop();
        file.Holder().Tick();
        if (FStopRequested) break;
      }
    }
    RunMessageLoop();
    if (FStopRequested) break;
  }
  // The last section's new rows go to the file with the others, not only when another section
  // is shown later.
  if (FCurrentSection) SaveSectionEntries(FCurrentSection->text(0));
  SetStatus((FStopRequested ? QStringLiteral("User cancelled Scan! Added [")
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
  pbarSec->setValue(0);
  pbarCont->setValue(0);
  RunMessageLoop();
}
