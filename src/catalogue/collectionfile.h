#pragma once
// The collection file held for the running command. The first routine that asks for it parses
// it; every later routine of the same command gets the same parse, and the changes reach the
// disk once, when the command ends. In between it is written
// - before any modal window shows (a message, a question, a dialog, a file dialog), so that
//   nothing the user cannot see yet is only in memory while the program waits for them;
// - at most every 2 seconds while long work ticks it (Tick);
// - when a routine needs the file on disk as it stands in memory (the backup ZIP, a copy).
// A routine that runs outside any command (a test calls it directly) holds the file for that
// call. Code that reads or copies the collection file itself, without the holder, calls Flush
// first.
//
// Between commands the window keeps the parse, so that the next command (a row click) reads
// nothing again while the file on disk is the one parsed or last written by us. It lets the
// parse go when another collection is opened or none is open. A write that fails (a full disk,
// a file that may not be written) keeps the parse with its changes, so that the next write (the
// end of the next command, a save) makes them all; only a parse that is no longer whole (a read
// again failed half-way) or of a file the window no longer has open is let go then. Like any
// edit written at once, such changes are not undone by No to the save question: a write that
// can make them still does.
//
// The holder never keeps a stale parse: each time the file is asked for, the file on disk is
// compared with the one parsed or last written (device, inode, size, modification time). Inside
// the loop of a long command (TLongRun) it is compared at most as often as the message loop runs
// (about every 30 ms) and again after any event: nothing of ours replaces it in between, and
// another program's write is no likelier then than a moment later (every write compares again
// under the lock). When
// someone else replaced it meanwhile (a routine writing it directly, a Save As, another
// program), it is read again; changes held but not yet written are then made again on the new
// text, so a write never puts an older copy over changes that reached the disk meanwhile. The
// comparison, the read again and the write happen under the update lock that every program of
// the suite takes before it writes a collection, so no other write can fall in between.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "collection/flushclock.h"
#include "shared/bigini.h"

class TCatalogueDocument;
class TWindowServices;

// What tells one version of a file on disk from another without reading it: a write through a
// temporary file renamed over the old one gives a new inode, an edit in place a new time/size.
struct TFileStamp {
  bool Exists = false;
  unsigned long long Device = 0, Inode = 0;
  long long Size = 0, ModifiedNs = 0;
  static TFileStamp Of(const QString& path);
  static TFileStamp Of(const QByteArray& encodedPath);
  bool operator==(const TFileStamp&) const = default;
};

// The parsed collection file as the holder hands it out. It notes each change made since it
// was last written, so that the changes can be made again on a newer text of the file.
class TCollectionIni : public TBigIniFile {
 public:
  explicit TCollectionIni(const QString& fileName);
  // Holds `text`, the whole of `fileName` read elsewhere when the file had `stamp`.
  TCollectionIni(const QString& fileName, const QByteArray& text, const TFileStamp& stamp);
  // Lets go without writing: the holder writes before it lets go, and whatever it could not
  // write must not reach the disk behind its back.
  ~TCollectionIni() override;

  void WriteString(const QString& section, const QString& ident, const QString& value) override;
  void EraseSection(const QString& section) override;
  void DeleteKey(const QString& section, const QString& ident) override;
  // Noted as one change: the list's lines are not all written through WriteString. A list
  // written again exactly as this holder last wrote it, its section untouched since, is left
  // as it stands (the quick editor writes the tag cloud on every click).
  void WriteNumberedList(const QString& section, const QStringList& list);
  // Writes the changes (raises EInOutError when it cannot). A file replaced on disk since the
  // parse is read first and the changes made again on it.
  void UpdateFile() override;

  // True when the file on disk is no longer the one parsed or last written.
  bool Replaced() const { return TFileStamp::Of(FEncodedName) != FStamp; }
  // Reads the file again when it was replaced (or when an earlier attempt failed), keeping the
  // held changes. Raises EInOutError when the file cannot be read; nothing is written then.
  void Refresh();
  int Parses() const { return FParses; }
  // Writes the changes when there are any; either way what is held is then the file on disk,
  // and the notes of changes start afresh (a change that changed nothing is never made again
  // on a newer text).
  void Settle();
  // A file gone since it was read or written: the next UpdateFile puts what is held (the whole
  // file as it was, with the changes since) back in its place even when nothing changed.
  void PutBackIfGone();
  // A read again failed half-way: what is held is not the file and is never written.
  bool Broken() const { return FBroken; }
  // Writes what is held, changes and all, as `fileName` (under that file's lock); what is held
  // stays as it was, unwritten for its own file.
  void WriteAs(const QString& fileName) const;

  // Watches one section and the sections named after it ("S_Properties", "S_<GUID>"): Intact
  // stays true while none of them changed and the text was not read again since Watch. A change
  // to another section whose name begins with "S_" counts too; that only costs a write-back.
  void Watch(const QString& section);
  bool Intact(const QString& section) const;

 protected:
  // A text that does not read as a collection (another program put a picture or an archive in
  // the file's place) is refused: it is never parsed, so it is never written over.
  void CheckText(const QString& fileName, const QByteArray& text) override;

 private:
  struct TChange {
    enum Kind { kWrite, kErase, kDelete, kList } Kind;
    QString Section, Ident, Value;
    QStringList List;
  };
  void Reload();
  void Replay();
  void ReplayCreated(const std::vector<std::pair<QString, QStringList>>& created);
  // Forgets the lists written into `section` (any section when empty).
  void ForgetLists(const QString& section = QString());
  // Notes that `section` changed, for the watch.
  void Touch(const QString& section);
  // Whether `section` was made by this holder since the last write (it is then made again
  // whole, from what is held, on a newer text, rather than key by key).
  bool Created(const QString& section) const;
  void ForgetCreated(const QString& section);
  // The changes and made sections noted since the last write are on disk now.
  void ForgetChanges();

  std::vector<TChange> FChanges;
  TFileStamp FStamp;
  QByteArray FEncodedName;  // the file's name as the system takes it, asked for at every use
  bool FReplaying = false;  // making the noted changes again, or inside a noted list write
  bool FBroken = false;     // a read again failed: what is held is not the file
  bool FDiscarding = false;
  int FParses = 1;
  // Section names compared ignoring ASCII case, as the file compares them.
  struct TAsciiCaseHash {
    std::size_t operator()(const QString& name) const noexcept;
  };
  struct TAsciiCaseEqual {
    bool operator()(const QString& a, const QString& b) const noexcept;
  };
  // The sections made since the last write, and the last of them.
  std::unordered_set<QString, TAsciiCaseHash, TAsciiCaseEqual> FCreated;
  QString FLastCreated;
  QString FWatched;
  bool FWatchIntact = false;
  // The numbered lists this holder wrote, by section, while their sections stay untouched.
  std::unordered_map<QString, QStringList, TAsciiCaseHash, TAsciiCaseEqual> FWrittenLists;
  QString FNoListIn;  // the section last found to hold none of them
};

class TCollectionFile : public QObject {
 public:
  explicit TCollectionFile(const TCatalogueDocument& document, QObject* parent = nullptr);
  ~TCollectionFile() override;  // lets go without writing; Release writes first

  // The collection file the document names, parsed on first use, read again when
  // it was replaced on disk. A file name that changed meanwhile (Save As, a load) writes the
  // old file and opens the new one. A file that went after its parse was let go (Release,
  // Forget) is not parsed anew as an empty one: that raises EInOutError.
  TCollectionIni& File();
  // Writes the held changes now, if any.
  void Flush();
  // Writes the held changes when 2 seconds have passed since the last write; long loops call
  // it per item. Not while a save holds its writes back. A write that fails here leaves the
  // changes held for the write at the end, which reports it.
  void Tick();
  // Writes the held changes and lets the parse go. A write that fails raises its error and
  // leaves the parse as a failed write does (see the top of this file).
  void Release();
  // Holds `ini`, a parse made elsewhere, as if File() had just read it: what was held before is
  // written and let go first. File() still reads the file again when it was replaced since.
  void Adopt(std::unique_ptr<TCollectionIni> ini);
  // Lets the parse go without writing: after a write error that was reported already.
  void Forget();
  // The copy a Save As makes while the open file cannot take the changes held for it (a full
  // disk): writes the parse, changes and all, as `target` and lets it go. False, writing
  // nothing, when no changes are held or what is held is not whole.
  bool WriteHeldAs(const QString& target);
  // Ends a command's use of the holder: writes the held changes and keeps the parse for the
  // next command while the window still has that file open; a write that fails raises the
  // error and leaves the parse as a failed write does.
  void EndCommand();
  // How many times the file was parsed since the running command began (a new file name
  // counts); a command on the unchanged file kept from the one before parses nothing.
  int Parses() const { return FParses + (FIni ? FIni->Parses() : 0); }
  // Starts the count of Parses afresh.
  void BeginCommand();
  // True while a parse is held.
  bool Holds() const { return FIni != nullptr; }

  // Keeps Tick from writing for its lifetime: a save writes the file exactly once.
  class THoldTicks {
   public:
    explicit THoldTicks(TCollectionFile& holder) : FHolder(holder) { ++FHolder.FTickHolds; }
    ~THoldTicks() { --FHolder.FTickHolds; }
    THoldTicks(const THoldTicks&) = delete;
    THoldTicks& operator=(const THoldTicks&) = delete;

   private:
    TCollectionFile& FHolder;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // After a failed write: a whole parse of the file the window has open is kept, with its
  // changes, for the next write to make them; any other is let go.
  void KeepForRetry();
  const TCatalogueDocument& FDocument;
  std::unique_ptr<TCollectionIni> FIni;
  TFlushClock FClock;
  bool FCompared = false;  // compared with the disk inside a long run, no event delivered since
  QElapsedTimer FComparedClock;
  int FTickHolds = 0;
  int FParses = 0;  // of files let go already, less those parsed before the command began
  // The file whose parse was let go last, while the document still names it. The
  // sections not shown live only in that file: once it is gone, a new parse holds nothing of
  // them, and writing that parse would leave a collection without them where it was.
  QString FLetGo;
  QString FHeldName;  // the file FIni was made for (a read that failed leaves it without one)
};

// What a routine or a command holds while it works on the collection file: the holder of the
// running command, or, when none runs, the window's holder taken up for this scope. The scope
// that took it up writes when it ends and keeps the parse for the next one (EndCommand); an
// error while writing is raised from there and marks the collection modified (unless the scope
// ends because of another error, which then goes on alone: the parse is written and let go,
// or, when that write fails too, kept as a failed write keeps it).
class TCollectionScope {
 public:
  explicit TCollectionScope(TWindowServices& window);
  ~TCollectionScope() noexcept(false);
  TCollectionScope(const TCollectionScope&) = delete;
  TCollectionScope& operator=(const TCollectionScope&) = delete;

  TCollectionIni& File() { return FHolder->File(); }
  TCollectionFile& Holder() { return *FHolder; }
  // True for the scope that opened the holder (no command was running).
  bool OwnsHolder() const { return FOwn; }

 private:
  TWindowServices& FWindow;
  bool FOwn = false;
  TCollectionFile* FHolder = nullptr;
  int FExceptions = 0;
};
