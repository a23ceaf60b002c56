#include "dialogs/browser/browserstate.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "collection/collectionchange.h"
#include "platform/errors.h"
#include "shared/bigini.h"

namespace {
const QString kTimer = QStringLiteral("Timer");
const QString kIndex = QStringLiteral("Index");
const QString kSectionIndex = QStringLiteral("SectionIndex");
}  // namespace

int ReadSlideShowInterval(const QString& collectionFile) {
  TBigIniFile ini(collectionFile);
  const int stored = ini.ReadInteger(kBrowserSection, kTimer, kTimerDefault);
  // A short interval is a slide show the user asked for: it runs as stored until the timer
  // dialog is used. Only a value no timer can run on is replaced.
  return stored <= 0 ? kTimerMin : std::min(stored, kTimerMax);
}

void WriteSlideShowInterval(const QString& collectionFile, int interval) {
  ChangeCollectionFile(collectionFile, [&](TBigIniFile& ini) { ini.WriteInteger(kBrowserSection, kTimer, interval); });
}

TSavedPosition ReadSavedPosition(const QString& collectionFile) {
  TBigIniFile ini(collectionFile);
  TSavedPosition saved;
  saved.SectionIndex = ini.ReadInteger(kBrowserSection, kSectionIndex, -1);
  saved.Index = ini.ReadInteger(kBrowserSection, kIndex, -1);
  return saved;
}

TBrowserPosition::TBrowserPosition(QString collectionFile, int intervalMs)
    : FCollectionFile(std::move(collectionFile)), FIntervalMs(intervalMs) {}

void TBrowserPosition::Note(int index, int sectionIndex) {
  if (FCollectionFile.isEmpty()) return;
  FPosition = {sectionIndex, index};
  FPending = true;
}

void TBrowserPosition::Tick() {
  if (FPending && (!FSinceWrite.isValid() || FSinceWrite.elapsed() >= FIntervalMs)) Write(nullptr);
}

void TBrowserPosition::Flush() {
  if (FPending) Write(nullptr);
}

void TBrowserPosition::Flush(TBigIniFile& collection) {
  if (FPending) Write(&collection);
}

void TBrowserPosition::Write(TBigIniFile* parsed) {
  // Cleared first: a file that cannot be written raises, and the next tick must not retry it
  // over and over.
  FPending = false;
  FSinceWrite.start();
  ++FWrites;
  const auto write = [this](TBigIniFile& ini) {
    ini.WriteInteger(kBrowserSection, kIndex, FPosition.Index);
    ini.WriteInteger(kBrowserSection, kSectionIndex, FPosition.SectionIndex);
    ini.UpdateFile();
  };
  try {
    if (parsed)
      write(*parsed);
    else
      ChangeCollectionFile(FCollectionFile, write);
  } catch (const EHoardexError&) {
    // Kept every few seconds while pictures are shown: a file that cannot take it (gone, no
    // longer a collection, a full disk) is reported once, not at every picture. Later pictures
    // still try, so a file put back gets the position again.
    if (FReported) return;
    FReported = true;
    throw;
  }
}
