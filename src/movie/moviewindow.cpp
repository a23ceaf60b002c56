#include "movie/moviewindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTreeWidget>

#include <optional>

#include "catalogue/content/add_loop.h"
#include "catalogue/longrun.h"
#include "collection/entryrow.h"
#include "movie/moviefacts.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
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
    if (total < kShowProgressFrom || !run.Due()) return !run.Stopped();
    shownProgress = true;
    run.Say(QStringLiteral("Reading ") + shown + QStringLiteral(" ... ") +
            FormatThousands(done * 100 / total) + QStringLiteral("%"));
    return !run.Stopped();
  });
  if (shownProgress) SetStatus(before);
  if (!finished) prop.MD5.clear();
}

void TfrmMovie::GetImageInfo(const QString& fileName, FImageProperty& prop,
                             const QString* knownMD5) {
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
  return SectionHoldsKey(MovieFileKey(fileName));
}

void TfrmMovie::AddFile(const QString& name) {
  if (Document().FileName().isEmpty()) return;
  QTreeWidgetItem* node = SelectedSectionNode();
  if (!node) return;
  const QString fileName = AddedFilePath(name);
  QElapsedTimer tick;
  tick.start();
  if (IsFileInSection(fileName)) return NoteAddSkip(TAddSkip::AlreadyPresent);
  if (!IsAddableFile(fileName)) return NoteAddSkip(AddableSkip(fileName));
  if (FileInUse(fileName)) return NoteAddSkip(TAddSkip::Unavailable);

  std::optional<FImageProperty> facts;
  QString md5;
  if (Document().Properties().Options.ScanProperties) {
    facts.emplace();
    GetMovieInfo(fileName, *facts);
    // Stopped half-way through the file: it is not added.
    if (facts->MD5.isEmpty() && FStopRequested) return;
    md5 = facts->MD5;
  }
  AppendAddedRow(node, fileName, facts ? &*facts : nullptr, md5, tick);
}

void TfrmMovie::ExportSelectedAsList() {
  const QString written = ExportSelectedList(AppendBackslash(FLastImportDir));
  if (written.isEmpty()) return;
  FLastImportDir = AppendBackslash(QFileInfo(written).path());
  if (QFileInfo::exists(written) && Ask(QStringLiteral("Launch File?")) == 6)
    OpenWithDefaultProgram(written);
}
