// One file becomes an entry row of the shown section, with its twins in the filtered and the
// all-entries views.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTreeWidget>

#include <sys/stat.h>

#include <optional>

#include "catalogue/collectionfile.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "collection/autofields.h"
#include "collection/imageinfo.h"
#include "catalogue/mainwindow.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"
#include "collection/collectionkeys.h"

namespace {

// The folder of a file as the duplicate test compares it: trimmed, with "/".
QString FileFolderKey(const QString& fileName) {
  return AppendBackslash(TrimControl(QFileInfo(fileName).path()));
}

const int kAddedEmptySubItems = 20;

}  // namespace

bool IsAddableFile(const QString& fileName) {
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('\r')) ||
      fileName.contains(QLatin1Char('\n')))
    return false;
  struct stat st;
  return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

TAddSkip AddableSkip(const QString& fileName) {
  return fileName.contains(QLatin1Char('\r')) || fileName.contains(QLatin1Char('\n'))
             ? TAddSkip::Unstorable
             : TAddSkip::Unavailable;
}

void TfrmMain::NoteAddSkip(TAddSkip why) {
  if (FAdding.Session) FAdding.Session->NoteSkip(why);
}

QString AddedFilePath(const QString& name) {
  return name.isEmpty() || QDir::isAbsolutePath(name)
             ? name
             : QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

void TfrmMain::GetImageInfo(const QString& fileName, FImageProperty& prop, const QString* knownMD5) {
  ::GetImageInfo(fileName, prop, knownMD5);
}

TDuplicateKey TfrmMain::DuplicateKey(const TListItem& row) const {
  return {row.SubItems.value(4), TAddSession::RowFolderKey(row.SubItems.value(0))};
}

bool TfrmMain::SectionHoldsKey(const TDuplicateKey& key) {
  if (FAdding.Session) return FAdding.Session->HasDuplicate(key);
  const TListItems& items = lvContents->Items();
  for (int i = 0; i < items.Count(); ++i)
    if (DuplicateKey(items[i]) == key) return true;
  return false;
}

bool TfrmMain::IsDigestInSection(const QString& fileName, const QString& md5) {
  return SectionHoldsKey({md5, FileFolderKey(fileName)});
}

bool TfrmMain::IsFileInSection(const QString& fileName) {
  if (const TFileFacts* ahead = FAdding.FactsAhead ? FAdding.FactsAhead->Facts(fileName) : nullptr; ahead && ahead->Addable) {
    if (ahead->Failure) std::rethrow_exception(ahead->Failure);
    return IsDigestInSection(fileName, ahead->MD5);
  }
  return IsDigestInSection(fileName, MD5OfFile(fileName));
}

void TfrmMain::AddToFilteredView(const TEntryRef& row) { lvFiltered->Items().AppendShared(row); }

void TfrmMain::AddFile(const QString& name) {
  if (Document().FileName().isEmpty()) return;
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node) return;
  // A relative line of a list file names a file in the current folder; the row holds its
  // absolute folder, which stays right when the current folder changes.
  const QString fileName = AddedFilePath(name);
  // The digest is most of the work for a file: the time the estimate rests on includes it, or
  // the wait for it when it is computed ahead.
  QElapsedTimer tick;
  tick.start();
  const TFileFacts* ahead = FAdding.FactsAhead ? FAdding.FactsAhead->Facts(fileName) : nullptr;
  if (!(ahead ? ahead->Addable : IsAddableFile(fileName))) return NoteAddSkip(AddableSkip(fileName));
  if (ahead && ahead->Failure) std::rethrow_exception(ahead->Failure);
  const QString md5 = ahead ? ahead->MD5 : MD5OfFile(fileName);
  if (IsDigestInSection(fileName, md5)) return NoteAddSkip(TAddSkip::AlreadyPresent);
  // Ahead, the worker made the same tests right after reading the digest (the in-use test
  // refuses a file that has gone or is no longer a regular file, as the addable test would).
  if (ahead ? ahead->Busy : !IsAddableFile(fileName) || FileInUse(fileName))
    return NoteAddSkip(TAddSkip::Unavailable);

  std::optional<FImageProperty> facts;
  if (Document().Properties().Options.ScanProperties) {
    if (ahead && ahead->HasProperties) {
      facts = ahead->Properties;
    } else {
      facts.emplace();
      try {
        GetImageInfo(fileName, *facts, &md5);
      } catch (const std::exception&) {
        // the record keeps what it got so far
      }
    }
  }
  AppendAddedRow(node, fileName, facts ? &*facts : nullptr, md5, tick);
}

void TfrmMain::AppendAddedRow(QTreeWidgetItem* node, const QString& fileName,
                              const FImageProperty* facts, const QString& md5,
                              const QElapsedTimer& started) {
  FAdding.LastAddTime = 0;
  const QFileInfo info(fileName);
  const QString folder = AppendBackslash(info.path());

  TListItems& contents = lvContents->Items();
  const int rowIndex = contents.Count();
  try {
    const QString section = node->text(0);
    const QString guid = CreateGUIDString();
    const QString entryKey = section + QLatin1Char('_') + guid;
    const rProjectOptions& options = Document().Properties().Options;

    QStringList sub;
    sub.reserve(14 + kAddedEmptySubItems);
    sub << folder;
    if (facts) {
      sub << FormatThousands(facts->FileSize) + QStringLiteral(" bytes")
          << FormatThousands(facts->Width) + QStringLiteral("px")
          << FormatThousands(facts->Height) + QStringLiteral("px");
    } else {
      sub << QStringLiteral("0 bytes") << QStringLiteral("0px") << QStringLiteral("0px");
    }
    sub << md5;
    sub << (options.AutoCaption ? AutoCaption(section, fileName) : QString());
    sub << QString();
    sub << (options.AutoTag ? AutoTags(fileName, FGlobalTags, Document().TagCloud()) : QString());
    sub << (options.AutoPublisher ? AutoPublisher(fileName, FPublishersList) : QString());
    const FavouriteMarking mark = MarkFavourite(info.fileName());
    sub << mark.Rating << mark.ForeColor << mark.BackColor << guid << section;
    for (int i = 0; i < kAddedEmptySubItems; ++i) sub << QString();

    if (options.AutoFeatured) {
      const QString featured = AutoFeatured(fileName, FFeaturedList);
      if (!featured.isEmpty()) {
        TCollectionScope file(*this);
        file.File().WriteString(entryKey, ckey::kFeatured, featured);
        file.Holder().Tick();
      }
    }

    // One row, filled before any view learns of it, shown by the section view and its twins.
    TListItem filled;
    filled.SetFileName(info.fileName());
    filled.SubItems = std::move(sub);
    filled.ImageIndex = mark.ImageIndex;
    filled.StateIndex = -1;
    contents.Append(std::move(filled));
    const TEntryRef row = contents.Ref(rowIndex);
    if (FAdding.Session) FAdding.Session->RowAdded(row.Row());

    AddToFilteredView(row);
    lvAll->Items().AppendShared(row);

    FAdding.LastAddTime = static_cast<std::int32_t>(started.elapsed());
  } catch (const std::exception&) {
    if (rowIndex < contents.Count()) contents.Delete(rowIndex);
  }
  // A loop that hands the rows to the views in batches shows the count with each batch.
  if (!FAdding.Session || !FAdding.Session->BatchesRows()) ShowItemCount();
}

void TfrmMain::ShowItemCount() {
  hdrContent->SetSectionText(
      0, QStringLiteral("Items: ") + FormatThousands(CurrentListView()->Items().Count()));
}
