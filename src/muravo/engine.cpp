#include "muravo/engine.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "collection/bookmarks.h"
#include "collection/collectionfilecheck.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "muravo/settings.h"
#include "collection/collectionkeys.h"

namespace muravo {

namespace {

const QString kSections = ckey::kSections;

int IndexOfText(const QStringList& list, const QString& text) {
  for (int i = 0; i < list.size(); ++i)
    if (SameTextAscii(list[i], text)) return i;
  return -1;
}

// The section after `name` in `sections`, the first after the last (and the first when `name`
// is not there).
QString FollowingSection(const QStringList& sections, const QString& name) {
  const int at = IndexOfText(sections, name);
  return sections[(at + 1) % sections.size()];
}

// An entry's stored folder and name as a full path; "" stays "".
QString EntryPath(const QString& path, const QString& fileName, const QString& folder) {
  const QString stored = AppendBackslash(path) + fileName;
  if (stored.isEmpty()) return stored;
  return QDir::cleanPath(QDir(folder).absoluteFilePath(stored));
}

QString NotACollection(const QString& path) {
  if (QFileInfo(path).isDir()) return QStringLiteral("\"%1\" is a folder, not a collection file.").arg(path);
  const QString problem = CollectionFileProblem(path);
  return problem.isEmpty() ? QStringLiteral("\"%1\" is not a collection file.").arg(path) : problem;
}

QString AbsolutePath(const QString& path) {
  if (path.isEmpty()) return path;
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

TChangeEngine::TChangeEngine(TEngineHost& host) : FRandom(QRandomGenerator::securelySeeded()), FHost(host) {}

int TChangeEngine::Random(int count) { return count <= 0 ? 0 : static_cast<int>(FRandom.bounded(count)); }

TTrayPicture TChangeEngine::IdlePicture() const {
  return FOptions.Enabled ? TTrayPicture::Standard : TTrayPicture::Paused;
}

void TChangeEngine::ShowNotification(const QString& title, const QString& text) {
  if (FOptions.Notifiers) FHost.Balloon(title, text);
}

void TChangeEngine::ResetWalk() {
  FLastImage.clear();
  FLastSection.clear();
  FLastIndex = -1;
}

void TChangeEngine::SaveWalk() {
  TBigIniFile ini(FOptions.SettingsFile);
  WriteMuravoSettings(ini, *this, WalkKeys());
  ini.UpdateFile();
}

void TChangeEngine::ChangeNow(bool sayWhy) {
  // A change started while another one shows a warning would walk over its state.
  if (Busy()) return;
  TBusy busy(*this);
  const QString collection = AbsolutePath(FOptions.CollectionFile);
  const bool started = !collection.isEmpty() && QFileInfo(collection).isFile();
  if (!started && sayWhy) {
    if (collection.isEmpty())
      FHost.Warn(QStringLiteral("No Collection File Set!"));
    else if (!QFileInfo::exists(collection))
      FHost.Warn(collection + QStringLiteral(" - That file doesn't exist!"));
    else
      FHost.Warn(NotACollection(collection));
  }
  int picks = 0;
  try {
    for (;;) {
      const TOutcome outcome = ChangeOnce();
      if (outcome == TOutcome::Done) break;
      // Every pick repeating the last picture: keep the wallpaper rather than loop forever.
      if (outcome == TOutcome::PickAgain && ++picks >= kMaxPicks) break;
    }
  } catch (const EHoardexError& e) {
    FHost.Warn(e.message());
  }
  if (started) FHost.ShowTrayPicture(IdlePicture());
}

TChangeEngine::TOutcome TChangeEngine::ChangeOnce() {
  const QString collection = AbsolutePath(FOptions.CollectionFile);
  if (collection.isEmpty() || !QFileInfo(collection).isFile()) return TOutcome::Done;
  FCurrentCollection = collection;
  FHost.ShowTrayPicture(TTrayPicture::Changing);
  const QString folder = QFileInfo(collection).absolutePath();

  TBigIniFile ini(collection);
  const QString lastSection = FLastSection;
  const int lastIndex = FLastIndex;
  TPick pick;
  if (FOptions.BookmarkMode) {
    int bookmarks = 0;
    if (!PickBookmark(ini, folder, pick, bookmarks)) {
      // Too few bookmarks to vary: the sections take over, and the settings keep that.
      FOptions.BookmarkMode = false;
      FOptions.RandomSection = true;
      FHost.Warn(QStringLiteral("Only Select from Bookmarks needs at least 3 bookmarks, and this "
                                "collection has %1: pictures now come from random sections.")
                     .arg(bookmarks));
      return TOutcome::SectionMode;
    }
  } else if (!PickFromSections(ini, folder, pick)) {
    return TOutcome::Done;
  }

  FLastIndex = pick.Index;
  if (pick.Path == FLastImage) return pick.Path.isEmpty() ? TOutcome::Done : TOutcome::PickAgain;

  if (QFileInfo(pick.Path).isFile()) {
    // The file was parsed once for the pick; the entry's style is read from that parse.
    const TApplied applied = Apply(pick.Path, pick.EntrySection, &ini);
    if (applied == TApplied::DesktopFailed) {
      // Nothing changed on screen: the walk stays where it was, so the next change tries again.
      FLastSection = lastSection;
      FLastIndex = lastIndex;
      return TOutcome::Done;
    }
    if (applied == TApplied::Shown) {
      ShowNotification(QStringLiteral("Muravo"),
                       pick.Path + QStringLiteral("\n\r") +
                           (pick.FromBookmarks ? QStringLiteral("Set as wallpaper (From Bookmarks).")
                                               : QStringLiteral("Set as wallpaper.")));
    }
  } else if (!pick.FromBookmarks) {
    FHost.Warn(pick.Path + QStringLiteral(" - That file doesn't exist!"));
  }
  // A missing picture still counts as shown, so that the next change moves on.
  FLastImage = pick.Path;
  SaveWalk();
  return TOutcome::Done;
}

bool TChangeEngine::PickBookmark(TBigIniFile& ini, const QString& folder, TPick& pick,
                                 int& count) {
  const QStringList items = ReadBookmarks(ini);
  count = static_cast<int>(items.size());
  if (items.size() < 3) return false;
  pick.Index = Random(static_cast<int>(items.size()));
  pick.Path = ResolveBookmark(items[pick.Index], folder);
  pick.FromBookmarks = true;
  FLastSection.clear();
  return true;
}

bool TChangeEngine::PickFromSections(TBigIniFile& ini, const QString& folder, TPick& pick) {
  QStringList sections;
  ini.ReadNumberedList(kSections, sections);
  if (sections.isEmpty()) {
    // A file that is no collection at all has no sections either; say what is wrong with it.
    const QString problem = CollectionFileProblem(ini.FileName());
    FHost.Warn(problem.isEmpty() ? QStringLiteral("Section List Is Empty!") : problem);
    return false;
  }
  const int count = static_cast<int>(sections.size());
  // A section other than `avoid`, when there is another.
  auto randomSection = [&](const QString& avoid) {
    const QString drawn = sections[Random(count)];
    if (drawn == avoid && count >= 2) return FollowingSection(sections, avoid);
    return drawn;
  };

  const bool firstRun = FLastSection.isEmpty();
  QString section;
  if (FOptions.RandomSection) {
    section = randomSection(FLastSection);
    FLastIndex = -1;
  } else if (firstRun || IndexOfText(sections, FLastSection) < 0) {
    // A fixed section the collection no longer holds starts the walk again at the first.
    section = sections.first();
    if (!firstRun) FLastIndex = -1;
  } else {
    section = FLastSection;
  }

  QStringList entries;
  ini.ReadNumberedList(section, entries);
  int index = 0;
  if (FOptions.RandomImage) {
    if (!entries.isEmpty()) {
      index = Random(static_cast<int>(entries.size()));
      if (index == FLastIndex) index = Random(static_cast<int>(entries.size()));
    }
  } else {
    // The saved index is text in the settings file: one below the start begins the section,
    // and one at the largest number is past its end like any other.
    const qsizetype next = std::max<qsizetype>(qsizetype(FLastIndex) + 1, 0);
    if (next < entries.size()) {
      index = static_cast<int>(next);
    } else {
      if (!firstRun) {
        section = FOptions.RandomSection ? randomSection(section)
                                         : FollowingSection(sections, section);
        entries.clear();
        ini.ReadNumberedList(section, entries);
      }
      index = 0;
    }
  }

  // A section without entries hands over to the sections after it; random sections pass over
  // the section shown last as well, unless no other has pictures.
  const bool avoidLast = FOptions.RandomSection && !firstRun && count >= 2;
  QStringList lastEntries;
  for (int skipped = 0; skipped < count && (entries.isEmpty() || (avoidLast && section == FLastSection));
       ++skipped) {
    if (!entries.isEmpty()) lastEntries = std::exchange(entries, {});
    section = FollowingSection(sections, section);
    ini.ReadNumberedList(section, entries);
    index = 0;
  }
  if (entries.isEmpty() && !lastEntries.isEmpty()) {
    section = FLastSection;
    entries = lastEntries;
  }
  if (entries.isEmpty()) {
    FHost.Warn(QStringLiteral("Section List Is Empty!"));
    return false;
  }

  pick.EntrySection = section + QLatin1Char('_') + entries[index];
  pick.Path = EntryPath(ini.ReadString(pick.EntrySection, ckey::kPath, QString()),
                        ini.ReadString(pick.EntrySection, ckey::kFilename, QString()),
                        folder);
  pick.Index = index;
  FLastSection = section;
  return true;
}

}  // namespace muravo
