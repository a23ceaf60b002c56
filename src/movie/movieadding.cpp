/*
 * Puts a movie file through a series of refusals before appending its row, and exports the
 * selected rows while keeping the window's last import folder current.
 */
#include "movie/movieadding.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

#include "catalogue/content/add_file.h"
#include "catalogue/content/list_export.h"
#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "collection/imageinfo.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"

void AddMovieFile(TWindowServices& window, const QString& name) {
  QTreeWidgetItem* node = SectionToAddTo(window);
  if (!node) return;
  const QString fileName = AddedFilePath(name);
  // Started before the checks, so the time handed to AppendAddedRow covers them and the scan.
  QElapsedTimer tick;
  tick.start();
  if (window.IsFileInSection(fileName)) return NoteAddSkip(window, TAddSkip::AlreadyPresent);
  if (!IsAddableFile(fileName)) return NoteAddSkip(window, AddableSkip(fileName));
  if (FileInUse(fileName)) return NoteAddSkip(window, TAddSkip::Unavailable);

  // Stays empty with scanning off; the row is then added with a null facts pointer and an empty
  // MD5.
  std::optional<FImageProperty> facts;
  QString md5;
  if (window.Document().Properties().Options.ScanProperties) {
    facts.emplace();
    window.GetImageInfo(fileName, *facts);
    // Stopped half-way through the file: it is not added.
    if (facts->MD5.isEmpty() && window.StopRequested()) return;
    md5 = facts->MD5;
  }
  AppendAddedRow(window, node, fileName, facts ? &*facts : nullptr, md5, tick);
}

void ExportPlaylist(TWindowServices& window) {
  // A reference, so the assignment below updates the window's own value. When nothing was written,
  // the folder stays as it was.
  QString& folder = window.LastImportFolder();
  const QString written = ExportSelectedList(window, AppendBackslash(folder));
  if (written.isEmpty()) return;
  folder = AppendBackslash(QFileInfo(written).path());
  if (QFileInfo::exists(written) && Ask(QStringLiteral("Launch File?")) == 6)
    window.OpenWithDefaultProgram(written);
}
