// Sections made from folders and from list files: one folder, every folder of a tree, every
// top-level folder with all below it, and one list file.
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidget>

#include <algorithm>

#include "shared/playlist.h"
#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/file/handlers.h"
#include "catalogue/longrun.h"
#include "catalogue/section/folder_scans.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/tidy.h"
#include "collection/variant.h"
#include "collection/timetext.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

void SortIgnoringCase(QStringList& list) {
  std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
}

// A section made by a scan that got no file is taken out again: the section, and what the
// shown section's write-back or the folder's record put into the file.
void DropNewSection(TWindowServices& window, const QString& section) {
  TCollectionScope file(window);
  file.File().EraseSection(section + ckey::kPropertiesEnding);
  file.File().EraseSection(section);
  window.Document().RemoveSection(section);
}

void WriteAssociatedDir(TWindowServices& window, const QString& section, const QString& folder) {
  TCollectionScope file(window);
  file.File().WriteString(section + ckey::kPropertiesEnding, ckey::kAssociatedDir,
                          AppendBackslash(folder));
}

// The window's folder dialog under `title`, opening where the last scan started. The folder
// chosen becomes the scan folder and the last import folder; "" when the user cancelled.
QString ChooseScanFolder(TCommandContext& context, const QString& title) {
  TWindowServices& window = context.Window();
  QFileDialog* dialog = window.FolderDialog();
  dialog->setWindowTitle(title);
  if (!RunFileDialog(dialog, AppendBackslash(context.Document().Properties().Options.DirScanFrom)))
    return QString();
  const QString folder = AppendBackslash(dialog->selectedFiles().first());
  context.Document().SetScanFolder(folder);
  window.LastImportFolder() = folder;
  return folder;
}

// The collection page and the section view in front, the filtered view emptied for the entries
// the scan adds.
void ShowScanTarget(TWindowServices& window) {
  window.ShowCollectionPage();
  window.ShowSectionView();
  window.FilteredView()->Items().Clear();
}

// The node of the section `name` names: the one there is (`existed`) or a new one at the end of
// the tree; nullptr, once the user was told why, when no section can be named so.
QTreeWidgetItem* SectionNodeFor(TWindowServices& window, const QString& name, bool& existed) {
  existed = window.SectionExists(name);
  if (existed) return window.FindSectionNode(name);
  if (const QString problem = window.SectionNameProblem(name); !problem.isEmpty()) {
    ShowWarning(window.ProgramVariant().Title, problem);
    return nullptr;
  }
  window.Document().AddSection(name);
  return window.FindSectionNode(name);
}

// What every scan ends with: the entries it added shown in the filtered view, when it added
// any, and the filter built again.
void ShowScanResult(TWindowServices& window) {
  if (window.FilteredView()->Items().Count() > 0) window.ShowRecentlyAdded();
  window.AutoRebuildFilter();
}

// The end of a tree import: the collection saved, the names it could not hold reported, the
// outcome in the status bar.
void FinishTreeImport(TCommandContext& context, TLongRun& run, const QString& outcome) {
  actFileSaveExecute(context);
  ReportUnstorableFound(context.Window());
  run.Status(outcome);
  run.Reset();
  ShowScanResult(context.Window());
}

}  // namespace

bool AddDirectoryAsSection(TCommandContext& context, const QString& folder) {
  TWindowServices& window = context.Window();
  QString name = LastPathComponent(folder);
  TLongRun run(context);
  if (name.isEmpty()) return false;
  name = TidySectionName(window.Options(), name.remove(QLatin1Char('\\')));
  bool existed = false;
  QTreeWidgetItem* node = SectionNodeFor(window, name, existed);
  if (!node) return false;
  QTreeWidget* tree = window.SectionTree();
  QStringList files;
  FindFolderFiles(window, folder, files, false);
  if (!files.isEmpty()) {
    tree->setCurrentItem(node);
    window.ClickSelectedSection();
    WriteAssociatedDir(window, name, folder);
    window.Adding().LastAddTime = 0;
    RunAddLoop(window, files, QStringLiteral(") Item ["), false);
  }
  bool result = true;
  if (!files.isEmpty()) {
    // The rows just added are shown as the file will hold them: the section is written, not
    // read back in.
    window.WriteShownSection();
    window.UpdateCollectionHeader();
  } else if (existed) {
    window.ClickSelectedSection();
  } else {
    DropNewSection(window, name);
    result = false;
    if (tree->topLevelItemCount() > 0) {
      tree->setCurrentItem(tree->topLevelItem(0));
      window.ClickSelectedSection();
    }
  }
  return result;
}

void actSectionAddDirAsSectionExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (document.FileName().isEmpty()) {
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("Must have an active filename to do this!"));
    return;
  }
  ShowScanTarget(window);
  if (const QString folder = ChooseScanFolder(context, QStringLiteral("Add Directory As Section..."));
      !folder.isEmpty()) {
    TBusyScope busy(window);
    window.Adding().UnstorableFound = 0;
    AddDirectoryAsSection(context, folder);
    window.SaveSectionList();
    ReportUnstorableFound(window);
  }
  ShowScanResult(window);
}

void actSectionAddRootExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (document.FileName().isEmpty()) return;
  TLongRun run(context, TLongRun::kBothBars);
  int added = 0, failed = 0;
  if (const QString root = ChooseScanFolder(context, QStringLiteral("Select Root Directory to Start Search"));
      !root.isEmpty()) {
    ShowScanTarget(window);
    TBusyScope busy(window);
    const bool recurse =
        Ask(QStringLiteral("Recursively search directory tree?  No will only search the first "
                           "level of directories.")) == 6;
    window.Adding().UnstorableFound = 0;
    QStringList folders;
    ListSubFolders(root, folders, recurse);
    SortIgnoringCase(folders);
    run.SetCount(folders.size(), TLongRun::kSectionBar);
    const auto ahead = std::make_unique<TFoldersFactsAhead>(window, folders, false, document.Properties().Options.ScanProperties);
    for (int i = 0; i < folders.size(); ++i) {
      run.Show(i, TLongRun::kSectionBar);
      run.RunLoop();
      ahead->Reach(i);
      if (AddDirectoryAsSection(context, folders[i]))
        ++added;
      else
        ++failed;
      run.Status(QStringLiteral("Directory Done [") + FormatThousands(i) + QStringLiteral(" of ") +
                 FormatThousands(folders.size()) + QLatin1Char(']'));
      window.UpdateCollectionHeader();
      run.RunLoop();
      run.Show(0);
      window.SaveSectionList();
      if (run.Stopped()) break;
    }
  }
  FinishTreeImport(context, run,
                   QStringLiteral("Finished Tree Import: Added [") + FormatThousands(added) +
                       QStringLiteral("] Failed To Add [") + FormatThousands(failed) + QLatin1Char(']'));
}

void actSectionAddRootRecurseExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (document.FileName().isEmpty()) return;
  TLongRun run(context, TLongRun::kBothBars);
  if (const QString root = ChooseScanFolder(context, QStringLiteral("Select Root Directory to Start Search"));
      !root.isEmpty()) {
    TBusyScope busy(window);
    ShowScanTarget(window);
    window.Adding().UnstorableFound = 0;
    QStringList folders;
    ListSubFolders(root, folders, false);
    SortIgnoringCase(folders);
    const int count = static_cast<int>(folders.size());
    run.SetCount(count, TLongRun::kSectionBar);
    QTreeWidget* tree = window.SectionTree();
    for (int i = 0; i < count && !run.Stopped(); ++i) {
      const QString& folder = folders[i];
      run.Show(i, TLongRun::kSectionBar);
      run.RunLoop();
      const QString name = TidySectionName(window.Options(), LastPathComponent(folder));
      bool existed = false;
      QTreeWidgetItem* node = SectionNodeFor(window, name, existed);
      if (!node) continue;
      try {
        tree->setCurrentItem(node);
        window.ClickSelectedSection();
        run.RunLoop();
        WriteAssociatedDir(window, name, folder);
        QStringList files;
        FindFolderFiles(window, folder, files, true);
        SortIgnoringCase(files);
        if (!files.isEmpty()) {
          const int n = static_cast<int>(files.size());
          run.SetCount(n);
          const auto session = std::make_unique<TAddSession>(window);
          const auto ahead = FactsAheadFor(window, files, document.Properties().Options.ScanProperties);
          TAddTimeRing ring;
          window.Adding().LastAddTime = 0;
          for (int k = 0; k < n; ++k) {
            run.Show(k);
            try {
              window.AddFile(files[k]);
            } catch (const std::exception&) {
              // One file that cannot be read must not end the folder.
            }
            const std::int32_t lastAddTime = window.Adding().LastAddTime;
            ring.Record(lastAddTime);
            const QFileInfo info(files[k]);
            run.Status(QStringLiteral("Added: ") + info.fileName() + QStringLiteral(" from [") +
                       LastPathComponent(AppendBackslash(info.path())) + QStringLiteral("] - In (") +
                       FormatHMSms(static_cast<std::uint32_t>(qMax(0, lastAddTime))) +
                       QStringLiteral(") - Calculated Time (") +
                       RemainingTimeText(n - 1 - k, ring.Estimate()) + QStringLiteral(") Item [") +
                       FormatThousands(k + 1) + QLatin1Char('/') + FormatThousands(n) +
                       QStringLiteral("] Section [") + FormatThousands(i + 1) + QLatin1Char('/') +
                       FormatThousands(count) + QLatin1Char(']'));
            run.Pace();
            if (run.Stopped()) break;
          }
        } else if (!existed) {
          DropNewSection(window, name);
          tree->setCurrentItem(nullptr);
        }
      } catch (const std::exception&) {
        // This folder is given up; a section it created goes with it, the others follow.
        if (!existed && window.SectionExists(name)) DropNewSection(window, name);
      }
      run.RunLoop();
      run.Show(0);
      window.SaveSectionList();
      window.UpdateCollectionHeader();
      run.RunLoop();
    }
  }
  FinishTreeImport(context, run, QStringLiteral("Finished Recursive Tree Import"));
}

void actSectionAddFromQVListExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const QString& title = window.ProgramVariant().Title;
  if (context.Document().FileName().isEmpty()) {
    ShowWarning(title, QStringLiteral("Must have an active filename!"));
    return;
  }
  window.ClickSelectedSection();
  QFileDialog* dialog = window.ImportListDialog();
  if (RunFileDialog(dialog, AppendBackslash(window.LastImportFolder()))) {
    TLongRun run(context, TLongRun::kEntries | TLongRun::kBusy);
    window.ShowCollectionPage();
    window.ShowSectionView();
    window.FilteredView()->Items().Clear();
    const QFileInfo listFile(dialog->selectedFiles().first());
    window.LastImportFolder() = AppendBackslash(listFile.path());
    const QString name = listFile.completeBaseName().trimmed();
    QStringList lines;
    if (window.SectionExists(name)) {
      ShowWarning(title, QStringLiteral("Can't have two same section names!"));
    } else if (const QString problem = name.isEmpty() ? QStringLiteral("Must have a name for section!")
                                                      : window.SectionNameProblem(name);
               !problem.isEmpty()) {
      ShowWarning(title, problem);
    } else if (const TListFileRead read = ReadPlaylistFile(listFile.filePath(), lines); !read.Ok()) {
      ShowWarning(title, read.Message);
    } else {
      context.Document().AddSection(name);
      window.SectionTree()->setCurrentItem(window.FindSectionNode(name));
      window.ClickSelectedSection();
      window.Adding().LastAddTime = 0;
      RunAddLoop(window, lines, QStringLiteral(")) Item ["), false);
    }
  }
  ShowScanResult(window);
}
