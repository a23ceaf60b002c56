// Packing a collection into an archive or its files into a ZIP, and unpacking an archive.
//
// The files are zipped straight from where they are, under member names that cannot leave the
// folder the archive is unpacked into; the archive is written beside its target and takes its
// place only when complete.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/file/handlers.h"
#include "catalogue/longrun.h"
#include "catalogue/options.h"
#include "collection/archiveformat.h"
#include "collection/entryrow.h"
#include "collection/variant.h"
#include "dialogs/dlgextract.h"
#include "dialogs/listrows.h"
#include "dialogs/pathedit.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/ziputils.h"
#include "collection/collectionkeys.h"

namespace {

const QString kNoFile = QStringLiteral("Must be working with an active filename!");
const QString kLineBreak = QStringLiteral("\n\r");

// The exports' save dialog, made when first needed and kept by the window from then on, so that
// it remembers its folder.
QFileDialog* ArchiveDialog(TWindowServices& window) {
  QWidget* owner = window.DialogParent();
  const QString name = QStringLiteral("dlgArchive");
  if (auto* made = owner->findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly)) return made;
  auto* dialog = new QFileDialog(owner, QStringLiteral("Export to Archive..."));
  dialog->setObjectName(name);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  return dialog;
}

// Asks for the export's target in dlgArchive, proposing the collection's name with `ext`.
QString ChooseExportTarget(TCommandContext& context, const QString& filter, const QString& ext) {
  QFileDialog* dialog = ArchiveDialog(context.Window());
  dialog->setNameFilter(filter);
  dialog->setDefaultSuffix(ext.mid(1));
  const QString folder = AppendBackslash(context.Window().Options().DefaultDocDir);
  const QString proposed = QFileInfo(context.Document().FileName()).completeBaseName() + ext;
  if (!RunFileDialog(dialog, folder, QString(), proposed))
    return QString();
  return dialog->selectedFiles().first();
}

// One entry of the collection as the exports see it.
struct TEntryFile {
  QString Section, Key;
  QString File;  // where the file is, resolved against the collection's folder
  QString Name;  // its name without folder; "" when the entry names no file
};

// Walks every entry of every section in list order with progress on both bars; ends after a
// section once Stop was pressed. True when it was stopped.
bool WalkEntries(TCommandContext& context, TBigIniFile& ini,
                 const std::function<void(const TEntryFile&)>& visit) {
  QStringList sections;
  ini.ReadNumberedList(ckey::kSections, sections);
  const QString folder = QFileInfo(context.Document().FileName()).absolutePath();
  TLongRun run(context, TLongRun::kBothBars);
  run.SetCount(sections.size(), TLongRun::kSectionBar);
  run.Status(QStringLiteral("Copying to temporary directory..."));
  for (qsizetype i = 0; i < sections.size(); ++i) {
    const QString& section = sections[i];
    run.Show(i, TLongRun::kSectionBar);
    run.RunLoop();
    QStringList keys;
    ini.ReadNumberedList(section, keys);
    run.SetCount(keys.size());
    for (qsizetype j = 0; j < keys.size(); ++j) {
      TEntryFile entry{section, keys[j], {}, {}};
      const QString entrySection = section + QLatin1Char('_') + keys[j];
      const QString fileName = ini.ReadString(entrySection, ckey::kFilename, QString());
      entry.File = EntryFileLocation(ini.ReadString(entrySection, ckey::kPath, QString()),
                                     fileName, folder);
      if (!fileName.isEmpty()) entry.Name = QFileInfo(entry.File).fileName();
      if (run.Due()) {
        run.Show(j);
        run.Status(QStringLiteral("Copying from... %1 File [%2] ...").arg(section, entry.File));
        run.RunLoop();
      }
      visit(entry);
    }
    if (run.Stopped()) return true;
  }
  return false;
}

// A file the exports can store: a regular file that can be read now.
bool Storable(const QString& file) { return IsExistingFile(file) && !FileInUse(file); }

// Writes the archive with its progress on the entries' bar. Stop while it is written abandons it
// unless Stop already ended the walk, which asked for what was gathered so far.
bool WriteArchive(TCommandContext& context, const QString& target, const QList<TZipMember>& members,
                  const QString& status, bool stoppedBefore) {
  TLongRun run(context, TLongRun::kBothBars | TLongRun::kKeepStop);
  run.Reset();
  run.Say(status);
  run.SetMaximum(1000);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestoreCursor {
    ~TRestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  return ZipMembers(target, members, [&run, stoppedBefore](double share) {
    run.Pace(static_cast<qsizetype>(share * 1000));
    return stoppedBefore || !run.Stopped();
  });
}

// Both exports read the collection as its file holds it: the user saves first, or nothing is
// exported.
bool ReadyToExport(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (!window.OfferToSaveChanges()) return false;
  window.ShowCollectionPage();
  if (context.Document().FileName().isEmpty()) {
    ShowWarning(window.ProgramVariant().Title, kNoFile);
    return false;
  }
  return true;
}

}  // namespace

void actFileExportToZIPExecute(TCommandContext& context) {
  if (!ReadyToExport(context)) return;
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  const QString target =
      ChooseExportTarget(context, QStringLiteral("ZIP Archives (*.zip)"), QStringLiteral(".zip"));
  if (target.isEmpty()) return;
  TLongRun run(context, TLongRun::kBusy | TLongRun::kKeepStop);
  bool written = false;
  try {
    TCollectionScope file(window);
    TArchiveNames names;
    QList<TZipMember> members;
    const bool stopped = WalkEntries(context, file.File(), [&](const TEntryFile& entry) {
      if (!Storable(entry.File)) return;
      members << TZipMember{entry.File, names.FileMember(names.SectionFolder(entry.Section), entry.Name)};
    });
    written =
        WriteArchive(context, target, members, QStringLiteral("Creating The Actual Zip file..."), stopped);
  } catch (const std::exception& e) {
    ShowWarning(variant.Title, QStringLiteral("There was a problem creating the ZIP file") +
                                   QLatin1Char('\n') + ErrorMessage(e));
  }
  if (written && QFileInfo::exists(target)) {
    run.Say(QStringLiteral("Created ZIP File (%1)").arg(target));
    ShowPlainMessage(window.DialogParent(), target + kLineBreak + QStringLiteral("File Created!"));
  } else {
    ShowWarning(variant.Title, QStringLiteral("Unable to generate the ZIP file!"));
  }
}

void actFileExportArchiveExecute(TCommandContext& context) {
  if (!ReadyToExport(context)) return;
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  const QString target = ChooseExportTarget(context, variant.ArchiveFilter, variant.ArchiveExt);
  if (target.isEmpty()) return;
  const bool withFiles =
      Ask(variant.ArchiveQuestionFirstLine + kLineBreak + variant.ArchiveQuestionSecondLine) == 6;
  TLongRun run(context, TLongRun::kBusy | TLongRun::kKeepStop);

  // The copy is taken from the disk: what the running command holds goes there first.
  TCollectionScope file(window);
  file.Holder().Flush();
  QTemporaryDir temp;
  const QString copyName = ArchiveCopyName(target, variant.ArchiveCopyExt);
  const QString copyFile = temp.path() + QLatin1Char('/') + copyName;
  if (!temp.isValid() || !CopyFileKeepingTime(context.Document().FileName(), copyFile, true).isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("Failed to copy to temporary output!"));
    return;
  }

  bool written = false;
  try {
    TBigIniFile copy(copyFile);
    ReduceCollectionCopy(copy);
    run.Say(QStringLiteral("Copying files to temporary directory for archive file..."));
    TArchiveNames names({copyName});
    QList<TZipMember> members;
    const bool stopped = WalkEntries(context, file.File(), [&](const TEntryFile& entry) {
      const QString entrySection = entry.Section + QLatin1Char('_') + entry.Key;
      const QString folder = names.SectionFolder(entry.Section);
      if (!withFiles) {
        // Nothing is stored, so nothing can clash: each entry keeps its own file name.
        PointEntryAtMember(copy, entrySection,
                           folder + QLatin1Char('/') + (entry.Name.isEmpty() ? QString() : SafeMemberName(entry.Name)));
        return;
      }
      if (!Storable(entry.File)) return;  // the entry keeps its own place
      const QString member = names.FileMember(folder, entry.Name);
      members << TZipMember{entry.File, member};
      PointEntryAtMember(copy, entrySection, member);
    });
    copy.UpdateFile();
    members << TZipMember{copyFile, copyName};
    written = WriteArchive(context, target, members, QStringLiteral("Creating archive file..."), stopped);
    run.Say(QStringLiteral("Removing temporary files..."));
  } catch (const std::exception& e) {
    ShowWarning(variant.Title, ErrorMessage(e));
    return;
  }
  if (written && QFileInfo::exists(target)) {
    run.Say(QStringLiteral("Created Archive File (%1)").arg(target));
    ShowPlainMessage(window.DialogParent(), target + kLineBreak + QStringLiteral("File Created!"));
  } else {
    ShowWarning(variant.Title, QStringLiteral("Unable to generate the archive file!"));
  }
}

namespace {

// True when the archive would put a collection file over one of the same name in `folder` and
// the user does not want it replaced.
bool RefuseReplacingCollection(const QString& archive, const QString& folder, const Variant& variant) {
  for (const QString& name : ZipMemberNames(archive)) {
    if (name.contains(QLatin1Char('/')) || !name.endsWith(variant.CollectionExt, Qt::CaseInsensitive))
      continue;
    const QString existing = AppendBackslash(folder) + name;
    if (QFileInfo::exists(existing) &&
        Ask(QStringLiteral("The collection \"%1\" already exists. Replace it with the one in the archive?")
                .arg(existing)) != 6)
      return true;
  }
  return false;
}

}  // namespace

void actFileExtractExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  window.ShowCollectionPage();
  TBusyScope busy(window);
  struct TClearArchive {
    QString& archive;
    ~TClearArchive() { archive.clear(); }
  } clear{window.ArchiveFromCommandLine()};

  TfrmDLGExtract dialog(variant, window.DialogParent());
  const QString& proposed = window.ArchiveFromCommandLine();
  if (!proposed.isEmpty() && IsExistingFile(proposed)) {
    const QFileInfo archive(proposed);
    dialog.SetPaths(proposed, AppendBackslash(archive.absolutePath()) + archive.completeBaseName() +
                                  QLatin1Char('/'));
  }
  // A box left empty or naming nothing usable is warned about, and the dialog comes back with
  // what was typed, to be put right or cancelled.
  QString archive, output;
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return;
    archive = dialog.Archive();
    output = dialog.Output().trimmed();
    if (archive.isEmpty() || !IsExistingFile(archive)) {
      ShowWarning(variant.Title, QStringLiteral("Must include an archive file to extract!"));
    } else if (output.isEmpty() || !QDir().mkpath(output)) {
      ShowWarning(variant.Title, QStringLiteral("That directory doesn't exist!"));
    } else {
      break;
    }
  }
  try {
    if (RefuseReplacingCollection(archive, output, variant)) return;
    UnzipToFolder(archive, output);
  } catch (const EHoardexError& e) {
    ShowWarning(variant.Title, QStringLiteral("Could not extract \"%1\": %2").arg(archive, e.message()));
    return;
  }
  ShowPlainMessage(window.DialogParent(), archive + kLineBreak + QStringLiteral("Extracted to : ") + output);
}
