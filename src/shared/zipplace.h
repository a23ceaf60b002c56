#pragma once
// Moving unpacked files into the target folder as one step: every place is checked before
// anything moves, each file it replaces is set aside rather than deleted, and a move that fails
// half-way puts back what was there.

#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <vector>

class TPlacement {
 public:
  // `root`: the target folder, ending in "/". The files set aside are kept in a hidden folder
  // inside it, so that setting aside and putting back are renames on one disk.
  explicit TPlacement(const QString& root);
  // Puts back what was there when Commit did not run.
  ~TPlacement();
  TPlacement(const TPlacement&) = delete;
  TPlacement& operator=(const TPlacement&) = delete;

  // Nothing stands in the way of `target` (below root; `folder`: a folder goes there, else a
  // file): no link on its way, no file where a folder is needed, no folder where the file
  // goes. Raises EInOutError naming `member` otherwise. True when something is there already.
  // Folders it found are not looked at again until ForgetFolders.
  bool Check(const QString& member, const QString& target, bool folder);
  // Makes the next checks look at every folder again, as the disk may have changed meanwhile.
  void ForgetFolders() { FKnownFolders.clear(); }
  // Creates `folder` and its missing parents, remembering the ones it made.
  void MakeFolder(const QString& member, const QString& folder);
  // Moves `from` to `target`, setting aside a file that is there.
  void PlaceFile(const QString& member, const QString& from, const QString& target);
  // Keeps everything placed; the files set aside go.
  void Commit();

 private:
  void Undo() noexcept;

  struct TStep {
    QString Target;
    QString Aside;  // where the file it replaced waits; empty when there was none
    bool Folder = false;
  };
  QString FRoot;
  QTemporaryDir FAside;
  QSet<QString> FKnownFolders;  // real folders, no links
  std::vector<TStep> FSteps;
  int FAsideCount = 0;
  bool FCommitted = false;
};
