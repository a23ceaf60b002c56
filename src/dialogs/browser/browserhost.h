#pragma once
// What the picture browser needs of the window that opens it. The catalogue window implements
// it; the browser never reaches that window any other way.

#include <QString>
#include <QStringList>

class IBrowserHost {
 public:
  virtual ~IBrowserHost() = default;

  // The scratch pad as the host holds it in memory.
  virtual QStringList ScratchPad() const = 0;
  // Re-read the scratch-pad file, add or remove one path, save it.
  virtual void ScratchPadAdd(const QString& fileName) = 0;
  virtual void ScratchPadRemove(const QString& fileName) = 0;
  // Whether the host can edit the scratch pad in its manager; the browser's Manager command
  // stays disabled otherwise.
  virtual bool HasScratchManager() const = 0;
  // Reloads the scratch pad from its file, edits it in the manager and saves it again.
  virtual void ScratchPadManager() = 0;
  // The title of the host's own messages ("Hoardex :: Pictavo").
  virtual QString MessageTitle() const = 0;
};
