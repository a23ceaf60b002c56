// Sections made from folders and from list files: one folder, every folder of a tree, every
// top-level folder with all below it, and one list file.
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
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
#include "catalogue/mainwindow.h"
#include "catalogue/section/sectionrows.h"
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

// A section made by a scan that got no file is taken out again: its node, and what the shown
// section's write-back or the folder's record put into the file.
void DropNewSection(TfrmMain& form, QTreeWidgetItem* node) {
  TCollectionScope file(form);
  const QString section = node->text(0);
  file.File().EraseSection(section + ckey::kPropertiesEnding);
  file.File().EraseSection(section);
  if (form.FCurrentSection == node) {
    form.FCurrentSection = nullptr;
    form.lvContents->Items().Clear();
  }
  if (form.FLoadedSection == node) form.FLoadedSection = nullptr;
  delete node;
}

void WriteAssociatedDir(TfrmMain& form, const QString& section, const QString& folder) {
  TCollectionScope file(form);
  file.File().WriteString(section + ckey::kPropertiesEnding, ckey::kAssociatedDir,
                          AppendBackslash(folder));
}

QString ChosenFolder(QFileDialog* dialog) { return AppendBackslash(dialog->selectedFiles().first()); }

}  // namespace

bool TfrmMain::AddDirectoryAsSection(const QString& folder) {
  QString name = LastPathComponent(folder);
  TLongRun run(*this);
  if (name.isEmpty()) return false;
  name = TidySectionName(name.remove(QLatin1Char('\\')));
  const bool existed = SectionExists(name);
  if (!existed) {
    if (const QString problem = SectionNameProblem(name); !problem.isEmpty()) {
      ShowWarning(FVariant.Title, problem);
      return false;
    }
  }
  QTreeWidgetItem* node = existed ? FindSectionNode(name) : AppendSectionNode(name);
  QStringList files;
  FindFolderFiles(folder, files, false);
  if (!files.isEmpty()) {
    tvSections->setCurrentItem(node);
    tvSectionsClick();
    WriteAssociatedDir(*this, name, folder);
    FLastAddTime = 0;
    RunAddLoop(files, QStringLiteral(") Item ["), false);
  }
  bool result = true;
  if (!files.isEmpty()) {
    // The rows just added are shown as the file will hold them: the section is written, not
    // read back in.
    WriteShownSection();
    UpdateCollectionHeader();
  } else if (existed) {
    tvSectionsClick();
  } else {
    DropNewSection(*this, node);
    result = false;
    if (tvSections->topLevelItemCount() > 0) {
      tvSections->setCurrentItem(tvSections->topLevelItem(0));
      tvSectionsClick();
    }
  }
  return result;
}

void TfrmMain::actSectionAddDirAsSectionExecute() {
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename to do this!"));
    return;
  }
  dlgDir->setWindowTitle(QStringLiteral("Add Directory As Section..."));
  pcProject->setCurrentIndex(0);
  nbList->setCurrentIndex(0);
  lvFiltered->Items().Clear();
  if (RunFileDialog(dlgDir, AppendBackslash(Document().Properties().Options.DirScanFrom))) {
    const QString folder = ChosenFolder(dlgDir);
    Document().SetScanFolder(folder);
    FLastImportDir = folder;
    TBusyScope busy(*this);
    FUnstorableFound = 0;
    AddDirectoryAsSection(folder);
    SaveSectionList();
    ReportUnstorableFound();
  }
  if (lvFiltered->Items().Count() > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}

void TfrmMain::actSectionAddRootExecute() {
  if (Document().FileName().isEmpty()) return;
  dlgDir->setWindowTitle(QStringLiteral("Select Root Directory to Start Search"));
  TLongRun run(*this, TLongRun::kBothBars);
  int added = 0, failed = 0;
  if (RunFileDialog(dlgDir, AppendBackslash(Document().Properties().Options.DirScanFrom))) {
    const QString root = ChosenFolder(dlgDir);
    Document().SetScanFolder(root);
    FLastImportDir = root;
    pcProject->setCurrentIndex(0);
    nbList->setCurrentIndex(0);
    lvFiltered->Items().Clear();
    TBusyScope busy(*this);
    const bool recurse =
        Ask(QStringLiteral("Recursively search directory tree?  No will only search the first "
                           "level of directories.")) == 6;
    FUnstorableFound = 0;
    QStringList folders;
    ListSubFolders(root, folders, recurse);
    SortIgnoringCase(folders);
    run.SetCount(folders.size(), TLongRun::kSectionBar);
    TFoldersFactsAhead ahead(*this, folders, false, Document().Properties().Options.ScanProperties);
    for (int i = 0; i < folders.size(); ++i) {
      run.Show(i, TLongRun::kSectionBar);
      run.RunLoop();
      ahead.Reach(i);
      if (AddDirectoryAsSection(folders[i]))
        ++added;
      else
        ++failed;
      run.Status(QStringLiteral("Directory Done [") + FormatThousands(i) + QStringLiteral(" of ") +
                 FormatThousands(folders.size()) + QLatin1Char(']'));
      UpdateCollectionHeader();
      run.RunLoop();
      run.Show(0);
      SaveSectionList();
      if (run.Stopped()) break;
    }
  }
  {
    TCommandContext context(*this);
    actFileSaveExecute(context);
  }
  ReportUnstorableFound();
  run.Status(QStringLiteral("Finished Tree Import: Added [") + FormatThousands(added) +
             QStringLiteral("] Failed To Add [") + FormatThousands(failed) + QLatin1Char(']'));
  run.Reset();
  if (lvFiltered->Items().Count() > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}

void TfrmMain::actSectionAddRootRecurseExecute() {
  if (Document().FileName().isEmpty()) return;
  dlgDir->setWindowTitle(QStringLiteral("Select Root Directory to Start Search"));
  TLongRun run(*this, TLongRun::kBothBars);
  if (RunFileDialog(dlgDir, AppendBackslash(Document().Properties().Options.DirScanFrom))) {
    const QString root = ChosenFolder(dlgDir);
    Document().SetScanFolder(root);
    FLastImportDir = root;
    TBusyScope busy(*this);
    pcProject->setCurrentIndex(0);
    nbList->setCurrentIndex(0);
    lvFiltered->Items().Clear();
    FUnstorableFound = 0;
    QStringList folders;
    ListSubFolders(root, folders, false);
    SortIgnoringCase(folders);
    const int count = static_cast<int>(folders.size());
    run.SetCount(count, TLongRun::kSectionBar);
    for (int i = 0; i < count && !run.Stopped(); ++i) {
      const QString& folder = folders[i];
      run.Show(i, TLongRun::kSectionBar);
      run.RunLoop();
      const QString name = TidySectionName(LastPathComponent(folder));
      const bool existed = SectionExists(name);
      if (!existed) {
        if (const QString problem = SectionNameProblem(name); !problem.isEmpty()) {
          ShowWarning(FVariant.Title, problem);
          continue;
        }
      }
      QTreeWidgetItem* node = existed ? FindSectionNode(name) : AppendSectionNode(name);
      try {
        tvSections->setCurrentItem(node);
        tvSectionsClick();
        run.RunLoop();
        WriteAssociatedDir(*this, name, folder);
        QStringList files;
        FindFolderFiles(folder, files, true);
        SortIgnoringCase(files);
        if (!files.isEmpty()) {
          const int n = static_cast<int>(files.size());
          run.SetCount(n);
          TAddSession session(*this);
          const auto ahead = FactsAheadFor(*this, files, Document().Properties().Options.ScanProperties);
          TAddTimeRing ring;
          FLastAddTime = 0;
          for (int k = 0; k < n; ++k) {
            run.Show(k);
            try {
              AddFile(files[k]);
            } catch (const std::exception&) {
              // One file that cannot be read must not end the folder.
            }
            ring.Record(FLastAddTime);
            const QFileInfo info(files[k]);
            run.Status(QStringLiteral("Added: ") + info.fileName() + QStringLiteral(" from [") +
                       LastPathComponent(AppendBackslash(info.path())) + QStringLiteral("] - In (") +
                       FormatHMSms(static_cast<std::uint32_t>(qMax(0, FLastAddTime))) +
                       QStringLiteral(") - Calculated Time (") +
                       RemainingTimeText(n - 1 - k, ring.Estimate()) + QStringLiteral(") Item [") +
                       FormatThousands(k + 1) + QLatin1Char('/') + FormatThousands(n) +
                       QStringLiteral("] Section [") + FormatThousands(i + 1) + QLatin1Char('/') +
                       FormatThousands(count) + QLatin1Char(']'));
            run.Pace();
            if (run.Stopped()) break;
          }
        } else if (!existed) {
          DropNewSection(*this, node);
          tvSections->setCurrentItem(nullptr);
        }
      } catch (const std::exception&) {
        // This folder is given up; a section it created goes with it, the others follow.
        if (!existed && FindSectionNode(name) == node) DropNewSection(*this, node);
      }
      run.RunLoop();
      run.Show(0);
      SaveSectionList();
      UpdateCollectionHeader();
      run.RunLoop();
    }
  }
  {
    TCommandContext context(*this);
    actFileSaveExecute(context);
  }
  ReportUnstorableFound();
  run.Status(QStringLiteral("Finished Recursive Tree Import"));
  run.Reset();
  if (lvFiltered->Items().Count() > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}

void TfrmMain::actSectionAddFromQVListExecute() {
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  tvSectionsClick();
  if (RunFileDialog(dlgImportQVList, AppendBackslash(FLastImportDir))) {
    TLongRun run(*this, TLongRun::kEntries | TLongRun::kBusy);
    pcProject->setCurrentIndex(0);
    nbList->setCurrentIndex(0);
    lvFiltered->Items().Clear();
    const QFileInfo listFile(dlgImportQVList->selectedFiles().first());
    FLastImportDir = AppendBackslash(listFile.path());
    const QString name = listFile.completeBaseName().trimmed();
    QStringList lines;
    if (SectionExists(name)) {
      ShowWarning(FVariant.Title, QStringLiteral("Can't have two same section names!"));
    } else if (const QString problem = name.isEmpty() ? QStringLiteral("Must have a name for section!")
                                                      : SectionNameProblem(name);
               !problem.isEmpty()) {
      ShowWarning(FVariant.Title, problem);
    } else if (const TListFileRead read = ReadPlaylistFile(listFile.filePath(), lines); !read.Ok()) {
      ShowWarning(FVariant.Title, read.Message);
    } else {
      tvSections->setCurrentItem(AppendSectionNode(name));
      tvSectionsClick();
      FLastAddTime = 0;
      RunAddLoop(lines, QStringLiteral(")) Item ["), false);
    }
    Document().NoteSectionsChanged();
  }
  if (lvFiltered->Items().Count() > 0) ShowRecentlyAdded();
  AutoRebuildFilter();
}
