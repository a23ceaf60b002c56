#include "catalogue/collectionfile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QWidget>

#include <sys/stat.h>

#include <exception>
#include <optional>

#include "catalogue/longrun.h"
#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "collection/collectionchange.h"
#include "platform/errors.h"
#include "platform/updatelock.h"
#include "shared/textutils.h"

TFileStamp TFileStamp::Of(const QString& path) { return Of(QFile::encodeName(path)); }

TFileStamp TFileStamp::Of(const QByteArray& encodedPath) {
  TFileStamp stamp;
  struct stat info {};
  if (encodedPath.isEmpty() || ::stat(encodedPath.constData(), &info) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = static_cast<unsigned long long>(info.st_dev);
  stamp.Inode = static_cast<unsigned long long>(info.st_ino);
  stamp.Size = static_cast<long long>(info.st_size);
  stamp.ModifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return stamp;
}

// --- TCollectionIni ---

TCollectionIni::TCollectionIni(const QString& fileName)
    : TBigIniFile(QString()), FEncodedName(QFile::encodeName(fileName)) {
  // Taken before the read: a file replaced in between is then only read once more.
  FStamp = TFileStamp::Of(FEncodedName);
  SetFileName(fileName);
}

TCollectionIni::TCollectionIni(const QString& fileName, const QByteArray& text, const TFileStamp& stamp)
    : TBigIniFile(fileName, text), FStamp(stamp), FEncodedName(QFile::encodeName(fileName)) {}

TCollectionIni::~TCollectionIni() {
  FDiscarding = true;
  try {
    SetFileName(QString());  // clears the held text and its changed mark without writing
  } catch (...) {
  }
}

std::size_t TCollectionIni::TAsciiCaseHash::operator()(const QString& name) const noexcept {
  std::size_t hash = 14695981039346656037ull;
  for (const QChar c : name) {
    char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') u -= 32;
    hash = (hash ^ u) * 1099511628211ull;
  }
  return hash;
}

bool TCollectionIni::TAsciiCaseEqual::operator()(const QString& a, const QString& b) const noexcept {
  return SameTextAscii(a, b);
}

void TCollectionIni::ForgetLists(const QString& section) {
  if (section.isEmpty()) return FWrittenLists.clear();
  // An entry's keys are written one after another with one text for its section name; held
  // here, that text's storage cannot be reused for another name.
  if (section.constData() == FNoListIn.constData() && section.size() == FNoListIn.size()) return;
  FWrittenLists.erase(section);
  FNoListIn = section;
}

void TCollectionIni::CheckText(const QString& fileName, const QByteArray& text) {
  RefuseNonCollectionText(fileName, text);
}

void TCollectionIni::Watch(const QString& section) {
  FWatched = section;
  FWatchIntact = !section.isEmpty();
}

bool TCollectionIni::Intact(const QString& section) const { return FWatchIntact && FWatched == section; }

void TCollectionIni::Touch(const QString& section) {
  if (!FWatchIntact || !section.startsWith(FWatched, Qt::CaseInsensitive)) return;
  if (section.size() == FWatched.size() || section[FWatched.size()] == QLatin1Char('_')) FWatchIntact = false;
}

void TCollectionIni::WriteString(const QString& section, const QString& ident, const QString& value) {
  if (!FWrittenLists.empty() && !FReplaying) ForgetLists(section);
  // An empty key erases the section or writes the file: both come back through the overrides.
  if (FReplaying || ident.isEmpty()) return TBigIniFile::WriteString(section, ident, value);
  // Only a real change is noted, so that making the changes again on a newer text never puts
  // back a value this command did not change.
  bool created = false;
  if (WriteValue(section, ident, value, &created)) {
    // A section made here (a new entry's) is noted once; its keys are taken from what is held.
    if (created) {
      FCreated.insert(section);
      FLastCreated = section;
    } else if (!Created(section)) {
      FChanges.push_back({TChange::kWrite, section, ident, value, {}});
    }
    Touch(section);
  }
}

bool TCollectionIni::Created(const QString& section) const {
  if (FCreated.empty()) return false;
  // The keys of one entry are written one after another: the last section made is the usual hit.
  return FLastCreated == section || FCreated.contains(section);
}

void TCollectionIni::ForgetCreated(const QString& section) {
  if (FCreated.erase(section) > 0 && SameTextAscii(FLastCreated, section)) FLastCreated.clear();
}

void TCollectionIni::EraseSection(const QString& section) {
  ForgetLists(section);
  Touch(section);
  ForgetCreated(section);
  if (!FReplaying) FChanges.push_back({TChange::kErase, section, {}, {}, {}});
  TBigIniFile::EraseSection(section);
}

void TCollectionIni::DeleteKey(const QString& section, const QString& ident) {
  ForgetLists(section);
  Touch(section);
  if (!FReplaying) FChanges.push_back({TChange::kDelete, section, ident, {}, {}});
  TBigIniFile::DeleteKey(section, ident);
}

void TCollectionIni::WriteNumberedList(const QString& section, const QStringList& list) {
  if (FReplaying) return TBigIniFile::WriteNumberedList(section, list);
  if (const auto written = FWrittenLists.find(section); written != FWrittenLists.end() && written->second == list)
    return;
  ForgetLists(section);
  Touch(section);
  {
    FReplaying = true;
    auto done = qScopeGuard([this] { FReplaying = false; });
    TBigIniFile::WriteNumberedList(section, list);
    FChanges.push_back({TChange::kList, section, {}, {}, list});
  }
  FWrittenLists.insert_or_assign(section, list);
  FNoListIn.clear();
}

void TCollectionIni::UpdateFile() {
  if (FDiscarding || !Modified()) return;
  // Another program of the suite may write the file at any moment: while the lock is held none
  // can, so what is read again here is what the write goes on top of, and the stamp taken after
  // it is that of our own write.
  std::optional<platform::TUpdateLock> lock;
  if (!FileName().isEmpty()) {
    lock.emplace(FileName());
    if (FBroken || Replaced()) Reload();
  }
  TBigIniFile::UpdateFile();
  FStamp = TFileStamp::Of(FEncodedName);
  ForgetChanges();
}

void TCollectionIni::WriteAs(const QString& fileName) const {
  platform::TUpdateLock lock(fileName);
  WriteTextTo(fileName);
}

void TCollectionIni::ForgetChanges() {
  FChanges.clear();
  FCreated.clear();
  FLastCreated.clear();
}

void TCollectionIni::Settle() {
  if (Modified()) UpdateFile();
  ForgetChanges();
}

void TCollectionIni::PutBackIfGone() {
  if (!FBroken && !FileName().isEmpty() && !TFileStamp::Of(FEncodedName).Exists) MarkModified();
}

void TCollectionIni::Refresh() {
  if (!FBroken && !Replaced()) return;
  if (Modified()) return Reload();
  const QString name = FileName();
  FStamp = TFileStamp::Of(FEncodedName);
  // Deleted meanwhile: what is held is the whole file as last read or written, and the next
  // change puts it back whole, as a held change does (Reload), rather than making a file of that
  // change alone.
  if (!FStamp.Exists && !FBroken) return;
  ++FParses;
  ForgetLists();
  FWatchIntact = false;
  SetFileName(name);  // nothing is held: a plain read; a failure leaves the object without a file
}

void TCollectionIni::Reload() {
  const QString name = FileName();
  const TFileStamp now = TFileStamp::Of(FEncodedName);
  // A file deleted meanwhile is written anew from the whole held text, as any holder of a copy
  // would; only a text that is no longer whole must not be written in its place.
  if (!now.Exists && !FBroken) {
    FStamp = now;
    return;
  }
  if (!now.Exists)
    throw EInOutError(QStringLiteral("Cannot read \"%1\" again: the file is gone.").arg(name));
  // Most reasons a read fails show before the held text is let go.
  QFile probe(name);
  if (!probe.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot read \"%1\" again: %2").arg(name, probe.errorString()));
  probe.close();
  // The sections made here, as they stand, are made again after the noted changes.
  std::vector<std::pair<QString, QStringList>> created;
  for (const QString& section : FCreated) {
    QStringList lines;
    ReadSectionValues(section, lines);
    created.emplace_back(section, lines);
  }
  FBroken = true;
  FWatchIntact = false;
  ForgetLists();
  ClearSections();
  LoadFile(name);  // an error leaves it broken: nothing is written until a read succeeds
  ++FParses;
  FStamp = now;
  Replay();
  ReplayCreated(created);
  FBroken = false;
}

void TCollectionIni::ReplayCreated(const std::vector<std::pair<QString, QStringList>>& created) {
  FReplaying = true;
  auto done = qScopeGuard([this] { FReplaying = false; });
  for (const auto& [section, lines] : created) {
    for (const QString& line : lines) {
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      if (eq > 0) TBigIniFile::WriteString(section, line.left(eq), line.mid(eq + 1));
    }
  }
}

void TCollectionIni::Replay() {
  FReplaying = true;
  auto done = qScopeGuard([this] { FReplaying = false; });
  for (const TChange& change : FChanges) {
    switch (change.Kind) {
      case TChange::kWrite:
        TBigIniFile::WriteString(change.Section, change.Ident, change.Value);
        break;
      case TChange::kErase:
        TBigIniFile::EraseSection(change.Section);
        break;
      case TChange::kDelete:
        TBigIniFile::DeleteKey(change.Section, change.Ident);
        break;
      case TChange::kList:
        TBigIniFile::WriteNumberedList(change.Section, change.List);
        break;
    }
  }
}

// --- TCollectionFile ---

TCollectionFile::TCollectionFile(const TCatalogueDocument& document, QObject* parent)
    : QObject(parent), FDocument(document) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TCollectionFile::~TCollectionFile() = default;

namespace {

// Inside a long run, as often as the message loop runs.
constexpr qint64 kCompareEveryMs = 30;

}  // namespace

TCollectionIni& TCollectionFile::File() {
  const QString& name = FDocument.FileName();
  if (FIni && FIni->FileName() != name) Release();
  if (!FIni) {
    if (!FLetGo.isEmpty() && name == FLetGo && !QFileInfo::exists(name))
      throw EInOutError(QStringLiteral("\"%1\" is no longer there; it was not made again.").arg(name));
    FIni = std::make_unique<TCollectionIni>(name);
    FHeldName = name;
    FLetGo.clear();
    FClock = TFlushClock();
  } else if (!FCompared || !TLongRun::Running() || FIni->Broken() || FComparedClock.hasExpired(kCompareEveryMs)) {
    FIni->Refresh();
  } else {
    return *FIni;
  }
  // Events clear the mark: without an application to deliver them, every call compares.
  FCompared = TLongRun::Running() && QCoreApplication::instance();
  if (FCompared) FComparedClock.start();
  return *FIni;
}

void TCollectionFile::Flush() {
  if (!FIni || !FIni->Modified()) return;
  FIni->UpdateFile();
  FClock = TFlushClock();
}

void TCollectionFile::Tick() {
  if (!FIni || FTickHolds > 0) return;
  try {
    FClock.Tick(*FIni);
  } catch (const EHoardexError&) {
    // Held still; the loop must not go on reading a text that is no longer the file.
    if (FIni->Broken()) throw;
  }
}

void TCollectionFile::Release() {
  if (!FIni) return;
  try {
    FIni->UpdateFile();
  } catch (...) {
    KeepForRetry();
    throw;
  }
  FParses += FIni->Parses();
  FLetGo = FHeldName;
  FIni.reset();
}

void TCollectionFile::KeepForRetry() {
  // Let go, the changes would be lost while the window went on showing them, and a later save
  // would write the rest of the collection without them. A text read again only in part is not
  // the file; and a parse of a file the window closed must not reach that file behind the
  // user's back.
  if (FIni && (FIni->Broken() || FIni->FileName() != FDocument.FileName())) Forget();
}

bool TCollectionFile::WriteHeldAs(const QString& target) {
  if (!FIni || !FIni->Modified() || FIni->Broken()) return false;
  FIni->WriteAs(target);
  Forget();
  return true;
}

void TCollectionFile::Adopt(std::unique_ptr<TCollectionIni> ini) {
  Release();
  FIni = std::move(ini);
  if (FIni) FHeldName = FIni->FileName();
  FClock = TFlushClock();
}

void TCollectionFile::Forget() {
  if (FIni) {
    FParses += FIni->Parses();
    FLetGo = FHeldName;
  }
  FIni.reset();
}

void TCollectionFile::BeginCommand() {
  // Another collection (or none) is open now: the file let go is no concern of it.
  if (FDocument.FileName() != FLetGo) FLetGo.clear();
  FParses = FIni ? -FIni->Parses() : 0;
  FClock = TFlushClock();
}

void TCollectionFile::EndCommand() {
  if (!FIni) return;
  try {
    FIni->Settle();
  } catch (...) {
    KeepForRetry();
    throw;
  }
  FClock = TFlushClock();
  // Kept only for the file the window still has open.
  if (FIni->FileName() != FDocument.FileName()) Forget();
}

bool TCollectionFile::eventFilter(QObject* watched, QEvent* event) {
  // Whatever an event sets off may have replaced the file.
  FCompared = false;
  // Show reaches a window before it appears and before a modal one starts its own loop.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    const auto* window = static_cast<const QWidget*>(watched);
    if (window->isWindow() && window->isModal()) {
      try {
        Flush();
      } catch (const std::exception&) {
        // Still held; the write at the end of the command tries again and reports.
      }
    }
  }
  return false;
}

// --- TCollectionScope ---

TCollectionScope::TCollectionScope(TWindowServices& window)
    : FWindow(window), FExceptions(std::uncaught_exceptions()) {
  if (TCollectionFile* running = window.CommandFile()) {
    FHolder = running;
    return;
  }
  // The document's: it goes with the document, never writing then (every scope has written
  // what it changed when it ended).
  FHolder = &window.Document().HeldFile();
  FOwn = true;
  FHolder->BeginCommand();
  window.SetCommandFile(FHolder);
}

TCollectionScope::~TCollectionScope() noexcept(false) {
  if (!FOwn) return;
  auto leave = qScopeGuard([this] { FWindow.SetCommandFile(nullptr); });
  if (std::uncaught_exceptions() > FExceptions) {
    // Ended by an error: what was changed is written, and the parse is not trusted further.
    // A write that fails too keeps what it could not write for the next one, as at the end of
    // a command; the error that ended the scope is the one reported.
    try {
      FHolder->Release();
    } catch (const std::exception& e) {
      FWindow.Document().NoteUnwrittenChanges();
      qWarning("%s", e.what());
    }
    return;
  }
  try {
    FHolder->EndCommand();
  } catch (...) {
    FWindow.Document().NoteUnwrittenChanges();
    throw;
  }
}
