/*
 * Reads a movie file's digest and size for the catalogue window, and hands its duplicate test,
 * adding and list export to the movie helpers. Without a known digest, GetImageInfo passes the
 * file to GetMovieInfo, which hashes it in a long run that can show progress and be stopped. Rows
 * and file paths both become movie keys, so the duplicate test compares like with like.
 */
#include "movie/moviewindow.h"

#include <QFileInfo>

#include "catalogue/content/add_file.h"
#include "catalogue/longrun.h"
#include "collection/entryrow.h"
#include "movie/movieadding.h"
#include "movie/moviefacts.h"
#include "shared/fileutils.h"
#include "shared/textutils.h"

namespace {

// Files smaller than this are hashed in a few blocks: no progress is worth showing.
constexpr std::int64_t kShowProgressFrom = 64LL << 20;

}  // namespace

TfrmMovie::TfrmMovie(QWidget* parent) : TfrmMain(kMovieVariant, parent) {}

void TfrmMovie::GetMovieInfo(const QString& fileName, FImageProperty& prop) {
  const QString shown = QFileInfo(fileName).fileName();
  const QString before = StatusText();
  bool shownProgress = false;
  // A step of the adding loop: its Stop ends the hashing too.
  TLongRun run(*this, TLongRun::kKeepStop);
  const bool finished = GetMovieFacts(fileName, prop, [&](std::int64_t done, std::int64_t total) {
    // A false return ends the hashing, so Stop is asked for on both ways out.
    if (total < kShowProgressFrom || !run.Due()) return !run.Stopped();
    shownProgress = true;
    // `total` is at least 64 MiB here, so it is no zero divisor; 48 MiB of 96 MiB shows 50%.
    run.Say(QStringLiteral("Reading ") + shown + QStringLiteral(" ... ") +
            FormatThousands(done * 100 / total) + QStringLiteral("%"));
    return !run.Stopped();
  });
  if (shownProgress) SetStatus(before);
  if (!finished) prop.MD5.clear();
}

void TfrmMovie::GetImageInfo(const QString& fileName, FImageProperty& prop,
                             const QString* knownMD5) {
  // Only a null pointer means "not known": an empty digest is taken over as it is, without
  // hashing.
  if (!knownMD5) return GetMovieInfo(fileName, prop);
  prop.FileName = fileName;
  prop.MD5 = *knownMD5;
  prop.FileSize = FileSizeOf(fileName);
  prop.Width = 0;
  prop.Height = 0;
}

TDuplicateKey TfrmMovie::DuplicateKey(const TListItem& row) const {
  return MovieRowKey(row.FileName(), row.Folder());
}

bool TfrmMovie::IsFileInSection(const QString& fileName) {
  return SectionHoldsKey(*this, MovieFileKey(fileName));
}

void TfrmMovie::AddFile(const QString& fileName) { AddMovieFile(*this, fileName); }

void TfrmMovie::ExportSelectedAsList() { ExportPlaylist(*this); }
