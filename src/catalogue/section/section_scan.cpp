// Looking for new files in the associated folders of every section.
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/commandcontext.h"
#include "catalogue/longrun.h"
#include "catalogue/section/handlers.h"
#include "collection/variant.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

void actSectionScanExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (context.Document().FileName().isEmpty()) return;
  const QStringList sections = context.Document().SectionNames();
  const int count = int(sections.size());
  if (count == 0) {
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("Collection is empty!"));
    return;
  }
  window.ShowSectionView();
  window.ShowCollectionPage();
  TBusyScope busy(window);
  const bool recurse = Ask(QStringLiteral("Recusively Search Associated Directories?")) == 6;
  window.ClickSelectedSection();
  std::int32_t added = 0, skipped = 0, noFolder = 0;
  TAddTimeRing ring;
  TLongRun run(context, TLongRun::kBothBars | TLongRun::kKeepStop);
  run.SetCount(count, TLongRun::kSectionBar);
  window.FilteredView()->Items().Clear();
  TCollectionScope file(window);
  // The folders as the file held them when the scan began.
  QStringList folders;
  for (int j = 0; j < count; ++j)
    folders << file.File().ReadString(sections[j] + ckey::kPropertiesEnding, ckey::kAssociatedDir, QString());
  run.ClearStop();
  window.Adding().UnstorableFound = 0;
  // Most files are there already: only their digests are computed ahead.
  QStringList scanned;
  for (const QString& folder : folders) scanned << (folder.isEmpty() ? folder : AppendBackslash(folder));
  const auto ahead = std::make_unique<TFoldersFactsAhead>(window, scanned, recurse, false);
  QTreeWidget* tree = window.SectionTree();
  for (int j = 0; j < count && j < tree->topLevelItemCount(); ++j) {
    run.Show(j, TLongRun::kSectionBar);
    run.RunLoop();
    ahead->Reach(j);
    tree->setCurrentItem(tree->topLevelItem(j));
    window.ClickSelectedSection();
    if (folders[j].isEmpty()) {
      ++noFolder;
    } else {
      QStringList files;
      FindFolderFiles(window, scanned[j], files, recurse);
      ring.Clear();
      run.SetCount(files.size());
      run.RunLoop();
      if (run.Stopped()) break;
      const auto session = std::make_unique<TAddSession>(window);
      // A folder whose files changed since they were listed ahead gets workers of its own.
      const auto own = FactsAheadFor(window, files, false);
      for (int k = 0; k < files.size(); ++k) {
        run.Pace();
        if (run.Stopped()) break;
        const QString& name = files[k];
        if (window.IsFileInSection(name)) {
          ++skipped;
        } else {
          try {
            window.AddFile(name);
          } catch (const std::exception&) {
            // A file that cannot be read is passed over like a missing one.
          }
          ring.Record(window.Adding().LastAddTime);
          run.Status(AddedStatusText(name, window.Adding().LastAddTime, ring.Estimate(), k, files.size(),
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
  if (QTreeWidgetItem* shown = window.SectionViewNode()) window.SaveSectionEntries(shown->text(0));
  run.Status((run.Stopped() ? QStringLiteral("User cancelled Scan! Added [")
                            : QStringLiteral("Finished Scan Added [")) +
             FormatThousands(added) + QStringLiteral("] - Skipped [") + FormatThousands(skipped) +
             QStringLiteral("] - No Assocated Directory For Sections [") +
             FormatThousands(noFolder) + QLatin1Char(']'));
  ReportUnstorableFound(window);
  if (noFolder > 0)
    ShowWarning(window.ProgramVariant().Title,
                QStringLiteral("Some sections don't have directories associated, if you wish you "
                               "can set this in section properties."));
  if (window.FilteredView()->Items().Count() > 0) window.ShowRecentlyAdded();
  run.Reset();
  run.RunLoop();
}
