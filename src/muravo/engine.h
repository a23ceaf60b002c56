#pragma once
// The change engine: picks the next picture of a collection (from its bookmarks or its
// sections, at random or in order), makes it the desktop wallpaper, and notices a wallpaper
// that another program has set. It has no widgets; what it shows goes through its host.

#include <QImage>
#include <QRandomGenerator>
#include <QString>

#include "muravo/options.h"

class TBigIniFile;

namespace muravo {

enum class TTrayPicture { Standard, Changing, Paused };

// What the engine asks of the window around it.
class TEngineHost {
 public:
  virtual ~TEngineHost() = default;
  // A warning under the title "Muravo".
  virtual void Warn(const QString& message) = 0;
  // 6 for Yes.
  virtual int AskUser(const QString& question) = 0;
  virtual void Balloon(const QString& title, const QString& text) = 0;
  virtual void ShowTrayPicture(TTrayPicture picture) = 0;
};

// The current desktop wallpaper file and its style code (6 when the desktop does not tell).
void GetDesktopWallpaper(QString& fileName, int& style);

class TChangeEngine {
 public:
  explicit TChangeEngine(TEngineHost& host);

  rOptions FOptions;

  // Where the walk stands; the last three are kept in the settings.
  QString FLastSection;
  QString FLastImage;
  int FLastIndex = -1;
  // The picture this program last made the wallpaper (the source file, before conversion);
  // set only once the desktop shows it.
  QString FCurrentWallpaper;
  // The file the desktop was given for it: the converted copy, or the source itself.
  QString FAppliedWallpaper;
  QString FCurrentCollection;
  QString FLastExternalWallpaper;
  // The desktop wallpaper as it stood at the last close, for the next start.
  QString FSavedWallpaper;
  int FSavedStyle = 6;

  // One change of the wallpaper. Does nothing while a change or a check runs. Asked for by the
  // user (`sayWhy`), a change that cannot start says why: no collection set, or its file gone.
  void ChangeNow(bool sayWhy = false);
  // Makes `fileName` the wallpaper; `entrySection` names the collection entry it came from
  // ("" for none), whose own style comes first. `collection`, when given, is the collection
  // file already parsed, read for that style instead of parsing the file again. True when the
  // desktop shows it.
  bool ApplyWallpaper(const QString& fileName, const QString& entrySection,
                      TBigIniFile* collection = nullptr);
  // Shows no picture; false (after a warning) when the desktop cannot.
  bool ClearWallpaper();
  // Puts our wallpaper back, or adopts the other one, when another program has changed it.
  void CheckWallpaper();
  // A balloon when balloons are on.
  void ShowNotification(const QString& title, const QString& text);
  // Loads any picture the program reads; false (after a warning) when it cannot.
  bool LoadPictureToBitmap(const QString& fileName, QImage& bitmap);
  // Forgets where the walk stands, so that the next pick starts afresh.
  void ResetWalk();
  // Writes LastImage, LastSection and LastIDX to the settings file at once.
  void SaveWalk();

  // True while a change, an application or a check runs; the timers skip then.
  bool Busy() const { return FBusy > 0; }
  // The tray picture when no change runs.
  TTrayPicture IdlePicture() const;

  // Seeded once at start; tests seed it themselves.
  QRandomGenerator FRandom;

  // How many fresh picks a change tries when each one repeats the last picture.
  static constexpr int kMaxPicks = 16;

 private:
  struct TPick {
    QString Path;          // full path, "" when the entry names none
    QString EntrySection;  // "" for a bookmark
    int Index = -1;
    bool FromBookmarks = false;
  };
  enum class TOutcome { Done, PickAgain, SectionMode };
  // A picture that cannot be shown is passed over by the next change; a desktop that failed
  // is tried again.
  enum class TApplied { Shown, PictureFailed, DesktopFailed };

  TOutcome ChangeOnce();
  TApplied Apply(const QString& fileName, const QString& entrySection, TBigIniFile* collection);
  // `count` gets the number of bookmarks.
  bool PickBookmark(TBigIniFile& ini, const QString& folder, TPick& pick, int& count);
  bool PickFromSections(TBigIniFile& ini, const QString& folder, TPick& pick);
  int Random(int count);
  QString ConvertPicture(const QString& fileName);
  int ChooseStyle(const QString& target, const QString& entrySection, TBigIniFile* collection);

  TEngineHost& FHost;
  int FBusy = 0;
  // The converted copy the desktop shows now; removed when another picture replaces it.
  QString FConvertedFile;

  friend class TBusy;
};

// Holds the engine busy for one change, application or check, however it ends.
class TBusy {
 public:
  explicit TBusy(TChangeEngine& engine) : FEngine(engine) { ++FEngine.FBusy; }
  ~TBusy() { --FEngine.FBusy; }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

 private:
  TChangeEngine& FEngine;
};

}  // namespace muravo
