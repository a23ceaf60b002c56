// One file becomes an entry row of the shown section, with its twins in the filtered and the
// all-entries views.
#include "catalogue/content/add_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTreeWidget>

#include <sys/stat.h>

#include <optional>

#include "catalogue/collectionfile.h"
#include "catalogue/content/adding_state.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/document.h"
#include "collection/autofields.h"
#include "collection/imageinfo.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

// The folder of a file as the duplicate test compares it: trimmed, with "/".
QString FileFolderKey(const QString& fileName) {
  return AppendBackslash(TrimControl(QFileInfo(fileName).path()));
}

const int kAddedEmptySubItems = 20;

// The facts of the file that the running loop computed ahead; null when none holds them.
const TFileFacts* FactsAheadOf(TWindowServices& window, const QString& fileName) {
  TFactsAhead* ahead = window.Adding().FactsAhead;
  return ahead ? ahead->Facts(fileName) : nullptr;
}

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

void NoteAddSkip(TWindowServices& window, TAddSkip why) {
  if (TAddSession* session = window.Adding().Session) session->NoteSkip(why);
}

QString AddedFilePath(const QString& name) {
  return name.isEmpty() || QDir::isAbsolutePath(name)
             ? name
             : QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

TDuplicateKey PictureRowKey(const TListItem& row) {
  return {row.SubItems.value(4), TAddSession::RowFolderKey(row.SubItems.value(0))};
}

bool SectionHoldsKey(TWindowServices& window, const TDuplicateKey& key) {
  if (TAddSession* session = window.Adding().Session) return session->HasDuplicate(key);
  const TListItems& items = window.SectionView()->Items();
  for (int i = 0; i < items.Count(); ++i)
    if (window.DuplicateKey(items[i]) == key) return true;
  return false;
}

bool IsDigestInSection(TWindowServices& window, const QString& fileName, const QString& md5) {
  return SectionHoldsKey(window, {md5, FileFolderKey(fileName)});
}

bool IsPictureInSection(TWindowServices& window, const QString& fileName) {
  if (const TFileFacts* ahead = FactsAheadOf(window, fileName); ahead && ahead->Addable) {
    if (ahead->Failure) std::rethrow_exception(ahead->Failure);
    return IsDigestInSection(window, fileName, ahead->MD5);
  }
  return IsDigestInSection(window, fileName, MD5OfFile(fileName));
}

QTreeWidgetItem* SectionToAddTo(TWindowServices& window) {
  return window.Document().FileName().isEmpty() ? nullptr : window.SelectedSectionNode();
}

void AddPictureFile(TWindowServices& window, const QString& name) {
  QTreeWidgetItem* node = SectionToAddTo(window);
  if (!node) return;
  // A relative line of a list file names a file in the current folder; the row holds its
  // absolute folder, which stays right when the current folder changes.
  const QString fileName = AddedFilePath(name);
  // The digest is most of the work for a file: the time the estimate rests on includes it, or
  // the wait for it when it is computed ahead.
  QElapsedTimer tick;
  tick.start();
  const TFileFacts* ahead = FactsAheadOf(window, fileName);
  if (!(ahead ? ahead->Addable : IsAddableFile(fileName))) return NoteAddSkip(window, AddableSkip(fileName));
  if (ahead && ahead->Failure) std::rethrow_exception(ahead->Failure);
  const QString md5 = ahead ? ahead->MD5 : MD5OfFile(fileName);
  if (IsDigestInSection(window, fileName, md5)) return NoteAddSkip(window, TAddSkip::AlreadyPresent);
  // Ahead, the worker made the same tests right after reading the digest (the in-use test
  // refuses a file that has gone or is no longer a regular file, as the addable test would).
  if (ahead ? ahead->Busy : !IsAddableFile(fileName) || FileInUse(fileName))
    return NoteAddSkip(window, TAddSkip::Unavailable);

  std::optional<FImageProperty> facts;
  if (window.Document().Properties().Options.ScanProperties) {
    if (ahead && ahead->HasProperties) {
      facts = ahead->Properties;
    } else {
      facts.emplace();
      try {
        window.GetImageInfo(fileName, *facts, &md5);
      } catch (const std::exception&) {
        // the record keeps what it got so far
      }
    }
  }
  AppendAddedRow(window, node, fileName, facts ? &*facts : nullptr, md5, tick);
}

void AppendAddedRow(TWindowServices& window, QTreeWidgetItem* node, const QString& fileName,
                    const FImageProperty* facts, const QString& md5, const QElapsedTimer& started) {
  TAddingState& adding = window.Adding();
  TCatalogueDocument& document = window.Document();
  adding.LastAddTime = 0;
  const QFileInfo info(fileName);
  const QString folder = AppendBackslash(info.path());

  TListItems& contents = window.SectionView()->Items();
  const int rowIndex = contents.Count();
  try {
    const QString section = node->text(0);
    const QString guid = CreateGUIDString();
    const QString entryKey = section + QLatin1Char('_') + guid;
    const rProjectOptions& options = document.Properties().Options;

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
    sub << (options.AutoTag
                ? AutoTags(fileName, window.ManagedList(TManagedList::Tags), document.TagCloud())
                : QString());
    sub << (options.AutoPublisher
                ? AutoPublisher(fileName, window.ManagedList(TManagedList::Publishers))
                : QString());
    const FavouriteMarking mark = MarkFavourite(info.fileName());
    sub << mark.Rating << mark.ForeColor << mark.BackColor << guid << section;
    for (int i = 0; i < kAddedEmptySubItems; ++i) sub << QString();

    if (options.AutoFeatured) {
      const QString featured = AutoFeatured(fileName, window.ManagedList(TManagedList::Featured));
      if (!featured.isEmpty()) {
        TCollectionScope file(window);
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
    if (adding.Session) adding.Session->RowAdded(row.Row());

    window.FilteredView()->Items().AppendShared(row);
    window.AllView()->Items().AppendShared(row);

    adding.LastAddTime = static_cast<std::int32_t>(started.elapsed());
  } catch (const std::exception&) {
    if (rowIndex < contents.Count()) contents.Delete(rowIndex);
  }
  // A loop that hands the rows to the views in batches shows the count with each batch.
  if (!adding.Session || !adding.Session->BatchesRows()) window.ShowItemCount();
}
