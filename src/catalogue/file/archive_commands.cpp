// Packing a collection into an archive or its files into a ZIP, and unpacking an archive.
//
// The files are zipped straight from where they are, under member names that cannot leave the
// folder the archive is unpacked into; the archive is written beside its target and takes its
// place only when complete.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "collection/archiveformat.h"
#include "collection/entryrow.h"
#include "collection/messageloop.h"
#include "dialogs/dlgextract.h"
#include "dialogs/listrows.h"
#include "dialogs/pathedit.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/ziputils.h"

namespace {

const QString kNoFile = QStringLiteral("Must be working with an active filename!");
const QString kLineBreak = QStringLiteral("\n\r");

// Asks for the export's target in dlgArchive, proposing the collection's name with `ext`.
QString ChooseExportTarget(TfrmMain& form, const QString& filter, const QString& ext) {
  if (!form.dlgArchive) {
    form.dlgArchive = new QFileDialog(&form, QStringLiteral("Export to Archive..."));
    form.dlgArchive->setObjectName(QStringLiteral("dlgArchive"));
    form.dlgArchive->setOption(QFileDialog::DontUseNativeDialog);
    form.dlgArchive->setFileMode(QFileDialog::AnyFile);
    form.dlgArchive->setAcceptMode(QFileDialog::AcceptSave);
  }
  QFileDialog* dialog = form.dlgArchive;
  dialog->setNameFilter(filter);
  dialog->setDefaultSuffix(ext.mid(1));
  const QString folder = AppendBackslash(form.FOptions.DefaultDocDir);
  if (!RunFileDialog(dialog, folder, QString(), QFileInfo(form.Document().FileName()).completeBaseName() + ext))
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
bool WalkEntries(TfrmMain& form, TBigIniFile& ini, const std::function<void(const TEntryFile&)>& visit) {
  QStringList sections;
  ini.ReadNumberedList(QStringLiteral("Sections"), sections);
  const QString folder = QFileInfo(form.Document().FileName()).absolutePath();
  form.pbarSec->setMaximum(std::max<qsizetype>(0, sections.size() - 1));
  form.SetStatus(QStringLiteral("Copying to temporary directory..."));
  form.FStopRequested = false;
  for (qsizetype i = 0; i < sections.size(); ++i) {
    const QString& section = sections[i];
    form.pbarSec->setValue(static_cast<int>(i));
    RunMessageLoop();
    QStringList keys;
    ini.ReadNumberedList(section, keys);
    form.pbarCont->setMaximum(std::max<qsizetype>(0, keys.size() - 1));
    for (qsizetype j = 0; j < keys.size(); ++j) {
      TEntryFile entry{section, keys[j], {}, {}};
      const QString entrySection = section + QLatin1Char('_') + keys[j];
      const QString fileName = ini.ReadString(entrySection, QStringLiteral("Filename"), QString());
      entry.File = EntryFileLocation(ini.ReadString(entrySection, QStringLiteral("Path"), QString()),
                                     fileName, folder);
      if (!fileName.isEmpty()) entry.Name = QFileInfo(entry.File).fileName();
      if (MessageLoopDue()) {
        form.pbarCont->setValue(static_cast<int>(j));
        form.SetStatus(QStringLiteral("Copying from... %1 File [%2] ...").arg(section, entry.File));
        RunMessageLoop();
      }
      visit(entry);
    }
    if (form.FStopRequested) return true;
  }
  return false;
}

// A file the exports can store: a regular file that can be read now.
bool Storable(const QString& file) { return IsExistingFile(file) && !FileInUse(file); }

// Writes the archive with its progress on the entries' bar. Stop while it is written abandons it
// unless Stop already ended the walk, which asked for what was gathered so far.
bool WriteArchive(TfrmMain& form, const QString& target, const QList<TZipMember>& members,
                  const QString& status, bool stoppedBefore) {
  form.pbarSec->setValue(0);
  form.pbarCont->setValue(0);
  form.SetStatus(status);
  RunMessageLoop();
  form.pbarCont->setMaximum(1000);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestoreCursor {
    ~TRestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  const bool written = ZipMembers(target, members, [&form, stoppedBefore](double share) {
    if (MessageLoopDue()) {
      form.pbarCont->setValue(static_cast<int>(share * 1000));
      RunMessageLoop();
    }
    return stoppedBefore || !form.FStopRequested;
  });
  form.pbarCont->setValue(0);
  return written;
}

}  // namespace

void TfrmMain::actFileExportToZIPExecute() {
  if (!CheckModifiedSave()) return;
  pcProject->setCurrentIndex(0);
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, kNoFile);
    return;
  }
  const QString target =
      ChooseExportTarget(*this, QStringLiteral("ZIP Archives (*.zip)"), QStringLiteral(".zip"));
  if (target.isEmpty()) return;
  TBusyScope busy(*this);
  bool written = false;
  try {
    TCollectionScope file(*this);
    TArchiveNames names;
    QList<TZipMember> members;
    const bool stopped = WalkEntries(*this, file.File(), [&](const TEntryFile& entry) {
      if (!Storable(entry.File)) return;
      members << TZipMember{entry.File, names.FileMember(names.SectionFolder(entry.Section), entry.Name)};
    });
    written = WriteArchive(*this, target, members, QStringLiteral("Creating The Actual Zip file..."), stopped);
  } catch (const std::exception& e) {
    ShowWarning(FVariant.Title, QStringLiteral("There was a problem creating the ZIP file") +
                                    QLatin1Char('\n') + ErrorMessage(e));
  }
  if (written && QFileInfo::exists(target)) {
    SetStatus(QStringLiteral("Created ZIP File (%1)").arg(target));
    RunMessageLoop();
    ShowPlainMessage(this, target + kLineBreak + QStringLiteral("File Created!"));
  } else {
    ShowWarning(FVariant.Title, QStringLiteral("Unable to generate the ZIP file!"));
  }
}

void TfrmMain::actFileExportArchiveExecute() {
  if (!CheckModifiedSave()) return;
  pcProject->setCurrentIndex(0);
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, kNoFile);
    return;
  }
  const QString target = ChooseExportTarget(*this, FVariant.ArchiveFilter, FVariant.ArchiveExt);
  if (target.isEmpty()) return;
  const bool withFiles =
      Ask(FVariant.ArchiveQuestionFirstLine + kLineBreak + FVariant.ArchiveQuestionSecondLine) == 6;
  TBusyScope busy(*this);

  // The copy is taken from the disk: what the running command holds goes there first.
  TCollectionScope file(*this);
  file.Holder().Flush();
  QTemporaryDir temp;
  const QString copyName = ArchiveCopyName(target, FVariant.ArchiveCopyExt);
  const QString copyFile = temp.path() + QLatin1Char('/') + copyName;
  if (!temp.isValid() || !CopyFileKeepingTime(Document().FileName(), copyFile).isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Failed to copy to temporary output!"));
    return;
  }

  bool written = false;
  try {
    TBigIniFile copy(copyFile);
    ReduceCollectionCopy(copy);
    SetStatus(QStringLiteral("Copying files to temporary directory for archive file..."));
    RunMessageLoop();
    TArchiveNames names({copyName});
    QList<TZipMember> members;
    const bool stopped = WalkEntries(*this, file.File(), [&](const TEntryFile& entry) {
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
    written = WriteArchive(*this, target, members, QStringLiteral("Creating archive file..."), stopped);
    SetStatus(QStringLiteral("Removing temporary files..."));
    RunMessageLoop();
  } catch (const std::exception& e) {
    ShowWarning(FVariant.Title, ErrorMessage(e));
    return;
  }
  if (written && QFileInfo::exists(target)) {
    SetStatus(QStringLiteral("Created Archive File (%1)").arg(target));
    RunMessageLoop();
    ShowPlainMessage(this, target + kLineBreak + QStringLiteral("File Created!"));
  } else {
    ShowWarning(FVariant.Title, QStringLiteral("Unable to generate the archive file!"));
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

void TfrmMain::actFileExtractExecute() {
  pcProject->setCurrentIndex(0);
  TBusyScope busy(*this);
  struct TClearArchive {
    QString& archive;
    ~TClearArchive() { archive.clear(); }
  } clear{FCommandLineArchive};

  TfrmDLGExtract dialog(FVariant, this);
  if (!FCommandLineArchive.isEmpty() && IsExistingFile(FCommandLineArchive)) {
    const QFileInfo archive(FCommandLineArchive);
    dialog.feInput->setText(FCommandLineArchive);
    dialog.deOutput->setText(AppendBackslash(archive.absolutePath()) + archive.completeBaseName() +
                             QLatin1Char('/'));
  }
  // A box left empty or naming nothing usable is warned about, and the dialog comes back with
  // what was typed, to be put right or cancelled.
  QString archive, output;
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return;
    archive = dialog.feInput->text();
    output = dialog.deOutput->text().trimmed();
    if (archive.isEmpty() || !IsExistingFile(archive)) {
      ShowWarning(FVariant.Title, QStringLiteral("Must include an archive file to extract!"));
    } else if (output.isEmpty() || !QDir().mkpath(output)) {
      ShowWarning(FVariant.Title, QStringLiteral("That directory doesn't exist!"));
    } else {
      break;
    }
  }
  try {
    if (RefuseReplacingCollection(archive, output, FVariant)) return;
    UnzipToFolder(archive, output);
  } catch (const EHoardexError& e) {
    ShowWarning(FVariant.Title, QStringLiteral("Could not extract \"%1\": %2").arg(archive, e.message()));
    return;
  }
  ShowPlainMessage(this, archive + kLineBreak + QStringLiteral("Extracted to : ") + output);
}
