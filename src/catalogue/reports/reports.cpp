// The reports on the open collection: the two section charts, the missing-files report and the
// missing-or-wrong check.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/longrun.h"
#include "catalogue/reports/handlers.h"
#include "collection/entryrow.h"
#include "collection/imageinfo.h"
#include "collection/missingreport.h"
#include "collection/textunits.h"
#include "collection/variant.h"
#include "dialogs/dlgchartreport.h"
#include "dialogs/dlgmisswrong.h"
#include "dialogs/listrows.h"
#include "platform/errors.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

// The common start of the charts and the missing-files report: the section list, with the
// sections' bar ready (the run has cleared the stop flag).
QStringList StartReport(TWindowServices& window, TLongRun& run, TBigIniFile& ini) {
  // Works on the open `ini` only, so the caller must already hold the collection file. The section
  // bar's range comes from the list just read, which is why the bar is set after the read.
  window.ShowCollectionPage();
  QStringList sections;
  ini.ReadNumberedList(ckey::kSections, sections);
  run.SetCount(sections.size(), TLongRun::kSectionBar);
  return sections;
}

// Each section's bar gets a colour of its own, drawn at random (each component 0 to 254).
QColor RandomBarColour() {
  QRandomGenerator& random = *QRandomGenerator::global();
  return QColor(random.bounded(255), random.bounded(255), random.bounded(255));
}

// One bar per section with `measure` giving its value and label, the total line from the sum.
// Stop leaves the sections done so far, while the total line still names every section.
void SectionChart(TCommandContext& context,
                  const std::function<std::int64_t(TBigIniFile&, const QString&, TLongRun&)>& measure,
                  const std::function<QString(const QString&, std::int64_t)>& label,
                  const std::function<QString(std::int64_t, qsizetype)>& total) {
  // Holds the loop, the bars and the dialog that both charts share; the three callbacks supply
  // what differs. For each section `measure` runs first and its result goes to `label`; `total`
  // runs once, after the last section.
  TWindowServices& window = context.Window();
  if (context.Document().FileName().isEmpty()) return;
  // Locals are destroyed in reverse order, so on each way out, the early return for an empty list
  // included, the run ends first, then the hold on the collection file, then the busy state.
  TBusyScope busy(window);
  TCollectionScope file(window);
  TBigIniFile& ini = file.File();
  TLongRun run(context, TLongRun::kBothBars);
  const QStringList sections = StartReport(window, run, ini);
  TfrmDLGChartReport dialog(window.DialogParent());
  if (sections.isEmpty()) {
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("Nothing to report on."));
    return;
  }
  std::int64_t sum = 0;
  for (qsizetype i = 0; i < sections.size(); ++i) {
    run.Pace(i, TLongRun::kSectionBar);
    // A whole section is measured before the stop flag is tested below, so a section under way
    // when Stop comes still gets its bar and its share of the sum.
    const std::int64_t value = measure(ini, sections[i], run);
    sum += value;
    dialog.AddBar(static_cast<double>(value), label(sections[i], value), RandomBarColour());
    if (run.Stopped()) break;
  }
  // `sum` adds up the values `measure` returned, in that callback's own unit. A chart whose bars
  // are rounded has to keep a finer total itself, as the size chart does.
  dialog.SetTotal(total(sum, sections.size()));
  run.Reset();
  dialog.exec();
}

// A stored size as bytes; one that is no decimal number counts as nothing.
std::int64_t StoredSize(TBigIniFile& ini, const QString& entrySection) {
  // An entry without the key reads as "0". Spaces around the number are dropped, so " 2048 " gives
  // 2048, while "2 KB" fails the conversion and gives 0 rather than 2.
  bool ok = false;
  const qint64 size = ini.ReadString(entrySection, ckey::kSize, QStringLiteral("0")).trimmed().toLongLong(&ok);
  return ok ? size : 0;
}

}  // namespace

// The length of a section's numbered list is its item count, so the entries' own sections are not
// opened.
void actReportSectionCountExecute(TCommandContext& context) {
  SectionChart(
      context,
      [](TBigIniFile& ini, const QString& section, TLongRun&) -> std::int64_t {
        QStringList keys;
        ini.ReadNumberedList(section, keys);
        return keys.size();
      },
      [](const QString& section, std::int64_t count) {
        return section + QLatin1Char(' ') + FormatThousands(count) + QStringLiteral(" items");
      },
      [](std::int64_t total, qsizetype sections) {
        return QStringLiteral("Total Items In Collection: %1 in %2 sections.").arg(FormatThousands(total)).arg(sections);
      });
}

// `bytes` is captured by reference by both the measuring and the total callback. That works
// because SectionChart calls them before it returns, with the total last.
void actReportSectionSizeBytesExecute(TCommandContext& context) {
  // The bars count whole kilobytes of each section; the total is summed in bytes first.
  std::int64_t bytes = 0;
  SectionChart(
      context,
      [&bytes](TBigIniFile& ini, const QString& section, TLongRun& run) -> std::int64_t {
        QStringList keys;
        ini.ReadNumberedList(section, keys);
        // The entry bar starts over with each section, while SectionChart moves the section bar.
        run.SetCount(keys.size());
        std::int64_t sum = 0;
        for (qsizetype j = 0; j < keys.size(); ++j) {
          run.Pace(j);
          // An entry lives in a section of its own, named from the list's section, "_" and the
          // key.
          sum += StoredSize(ini, section + QLatin1Char('_') + keys[j]);
        }
        // Adding the bytes before dividing keeps the remainders. Two sections of 1,500 and 1,700
        // bytes give bars of 1 and 1, which would add up to 2, but the total is 3,200 / 1000 = 3
        // KB. This is why the total callback ignores the sum it is passed.
        bytes += sum;
        return sum / 1000;
      },
      [](const QString& section, std::int64_t kilobytes) {
        return section + QLatin1Char(' ') + FormatThousands(kilobytes) + QStringLiteral("kb");
      },
      [&bytes](std::int64_t, qsizetype sections) {
        return QStringLiteral("Total Bytes In Collection: %1 KB in %2 sections.")
            .arg(FormatThousands(bytes / 1000))
            .arg(sections);
      });
}

// Works from the collection file rather than from the rows on screen: it gathers one line for each
// entry whose file is not found, then asks for a target, writes the report there and opens it.
void actReportsMissingReportExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const TCatalogueDocument& document = context.Document();
  if (document.FileName().isEmpty()) return;
  TBusyScope busy(window);
  QStringList missing;
  TLongRun run(context, TLongRun::kBothBars);
  {
    // The enclosing block ends the hold on the collection file before the messages, the save
    // dialog and the writing. `run` is declared outside it because it is still needed for the
    // reset afterwards.
    TCollectionScope file(window);
    TBigIniFile& ini = file.File();
    const QStringList sections = StartReport(window, run, ini);
    const QString folder = QFileInfo(document.FileName()).absolutePath();
    QDir::setCurrent(folder);
    // Relative entry paths are taken from the collection's folder, as QDir::absoluteFilePath does.
    const QString base = QDir(folder).absolutePath();
    // A root folder already ends in "/", so adding another would give "//name".
    const QString baseFolder = base.endsWith(u'/') ? base : base + u'/';
    // The order of the keys fixes the indexes used below: 0 is the file name, 1 the path, 2 the
    // width, 3 the height and 4 the MD5. A key added here needs a larger `values` array too.
    static const TIniKeySet kKeys{"Filename", "Path", "Width", "Height", "MD5"};
    // The views own no text and the array is reused for each entry, so the values are turned into
    // strings before the next read.
    QByteArrayView values[5];
    TFileExistence existence;
    for (qsizetype i = 0; i < sections.size(); ++i) {
      const QString& section = sections[i];
      run.Pace(i, TLongRun::kSectionBar);
      QStringList keys;
      ini.ReadNumberedList(section, keys);
      run.SetCount(keys.size());
      for (qsizetype j = 0; j < keys.size(); ++j) {
        run.Pace(j);
        ini.ReadRawValues(section + QLatin1Char('_') + keys[j], kKeys, values);
        const QString name = IniText(values[0]);
        QString path = IniText(values[1]);
        // An empty path stays empty, so that the name alone is looked up in the collection's
        // folder instead of at the root.
        if (!path.isEmpty()) path = AppendBackslash(path);
        const QString relative = path + name;
        // With the collection in "/home/cat", path "img/" and name "a.png" give
        // "/home/cat/img/a.png", while path "/pics/" gives "/pics/a.png" unchanged. An entry with
        // neither path nor name becomes the folder itself.
        const QString full = relative.isEmpty()           ? base
                             : relative.startsWith(u'/') ? relative
                                                         : baseFolder + relative;
        if (existence.IsFile(full)) continue;
        // The MD5 is tested for null, not for empty: only a null value is reported as "Unknown",
        // and an empty one stays empty.
        missing << MissingFileLine(section, name, IniText(values[2]), IniText(values[3]),
                                   values[4].isNull() ? QStringLiteral("Unknown") : IniText(values[4]));
      }
      if (run.Stopped()) break;
    }
  }
  run.Reset();
  if (missing.isEmpty()) {
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("No missing files to generate a report with!"));
    return;
  }
  QFileDialog* saveText = window.TextSaveDialog();
  // Cancelling the dialog ends the command with nothing written.
  if (!RunFileDialog(saveText, QString())) return;
  const QString target = saveText->selectedFiles().first();
  const QString generated = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                            QLatin1Char(' ') +
                            QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
  // The name chosen in the dialog decides between an HTML and a text report.
  const QByteArray bytes =
      MissingReportText(QFileInfo(document.FileName()).fileName(), generated, missing, IsHtmlReportName(target));
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
  // open, a short write or a failed commit leaves an earlier report as it was.
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    ShowWarning(window.ProgramVariant().Title, QStringLiteral("Could not write \"%1\": %2").arg(target, out.errorString()));
    return;
  }
  if (QFileInfo::exists(target)) window.OpenWithDefaultProgram(target);
}

namespace {

// The outcome is stored as the row's ImageIndex, so renumbering these changes the image a row
// shows.
enum TOutcome : int { kMissing = 0, kSizeWrong = 1, kWidthWrong = 2, kHeightWrong = 3, kMD5Wrong = 4, kRight = 5 };
// These index the report row's SubItems, 0 to 6. A new column also needs the list of seven in
// CheckEntry made longer.
enum TReportColumn : int { kPathCol = 0, kSizeCol, kWidthCol, kHeightCol, kMD5Col, kSectionCol, kNotesCol };

// Compares one entry row with its file; true when they agree.
bool CheckEntry(TWindowServices& window, const TListItem& entry, const QString& section, TListItem& report) {
  // The row is first filled in as if the entry were right; the missing-file branch or the first
  // failing test then overwrites the image, the column concerned and the notes.
  const QString folder = entry.Folder();
  report.SetFileName(entry.FileName());
  report.ImageIndex = kRight;
  // All seven columns exist from the start, so any of them can be assigned by index and those left
  // alone show as blank.
  report.SubItems = QStringList(7, QString());
  report.SubItems[kPathCol] = AppendBackslash(folder);
  const QString file = EntryFilePath(entry);
  report.SubItems[kSectionCol] = section;
  if (!IsExistingFile(file)) {
    report.SetFileName(report.FileName() + QStringLiteral(" - Missing"));
    report.ImageIndex = kMissing;
    report.SubItems[kPathCol] = QStringLiteral("Missing FIle");
    for (int column : {kSizeCol, kWidthCol, kHeightCol, kMD5Col}) report.SubItems[column] = QStringLiteral("Missing File");
    report.SubItems[kNotesCol] = QStringLiteral("File Missing");
    return false;
  }
  const std::int64_t actualSize = FileSizeOf(file);
  QString actualMD5;
  try {
    // A file that exists but can't be hashed is still checked. "UNKNOWN" then stands as its actual
    // MD5, and GetImageInfo gets a null pointer instead of a hash.
    actualMD5 = MD5OfFile(file);
  } catch (const EHoardexError&) {
    actualMD5 = QStringLiteral("UNKNOWN");
  }
  FImageProperty facts;
  window.GetImageInfo(file, facts, actualMD5 == QLatin1String("UNKNOWN") ? nullptr : &actualMD5);
  report.SubItems[kSizeCol] = QString::number(facts.FileSize);
  report.SubItems[kWidthCol] = QString::number(facts.Width);
  report.SubItems[kHeightCol] = QString::number(facts.Height);
  report.SubItems[kMD5Col] = facts.MD5;

  // Only the first difference counts.
  const struct {
    // `column` is a place in the report row and `subItem` one in the entry row; the two lists are
    // laid out separately, so the numbers are not interchangeable.
    TOutcome outcome;
    int column, subItem;
    QString actual;
    const char* note;
    bool strip;
  } tests[] = {
      {kSizeWrong, kSizeCol, entryrow::kSize, QString::number(actualSize), " - Size Wrong", true},
      {kWidthWrong, kWidthCol, entryrow::kWidth, QString::number(facts.Width), " - Width Wrong", true},
      {kHeightWrong, kHeightCol, entryrow::kHeight, QString::number(facts.Height), " - Height Wrong", true},
      {kMD5Wrong, kMD5Col, entryrow::kMD5, actualMD5, " - MD5 Wrong", false},
  };
  // The order decides what is reported: a file that differs in both size and MD5 is listed as a
  // wrong size only.
  for (const auto& test : tests) {
    // Values are compared as text once units are stripped, so a stored "0640" does not equal an
    // actual "640". The MD5 is compared exactly as stored, letter case included.
    const QString stored = test.strip ? StripUnits(SubItem(entry, test.subItem)) : SubItem(entry, test.subItem);
    if (stored == test.actual) continue;
    report.ImageIndex = test.outcome;
    // A stored width of 640 for a file 800 wide shows as "640 Actual 800", with " - Width Wrong"
    // in the notes.
    report.SubItems[test.column] = stored + QStringLiteral(" Actual ") + test.actual;
    report.SubItems[kNotesCol] += QString::fromLatin1(test.note);
    return false;
  }
  return true;
}

}  // namespace

// Unlike the missing-files report, this one shows each section in the window in turn and checks
// the rows the view then holds.
void actReportsMissingWrongExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  window.ShowSectionView();
  if (context.Document().FileName().isEmpty()) return;
  if (context.Document().Sections().isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("The file is empty!"));
    return;
  }
  // This only warns; the check can still be run.
  if (!context.Document().Properties().Options.ScanProperties)
    ShowWarning(variant.Title, QStringLiteral("Scanning of properties is turned off!\n\rThis report may not work "
                                              "without the relevant details and the results may be false."));
  // 7 is the answer No; any other answer goes on.
  if (Ask(variant.MissingWrongQuestion) == 7) return;

  window.ShowCollectionPage();
  window.ShowSectionView();
  bool allRight = true;
  TBusyScope busy(window);
  // The destructor enables the panes again on every way out, an exception included. They are off
  // during the run because the loop reads the live rows of the section view, which must stay on
  // the section being checked.
  struct TLockPanes {
    TWindowServices& window;
    explicit TLockPanes(TWindowServices& w) : window(w) { window.EnableSectionPanes(false); }
    ~TLockPanes() { window.EnableSectionPanes(true); }
  } lock(window);
  TfrmDLGMissWrong dialog(window.DialogParent());
  TListItems& rows = dialog.Rows();
  TLongRun run(context, TLongRun::kBothBars);
  const QStringList sections = context.Document().SectionNames();
  run.SetCount(sections.size(), TLongRun::kSectionBar);
  run.Status(QStringLiteral("Collating report..."));
  rows.BeginUpdate();
  for (qsizetype i = 0; i < sections.size() && !run.Stopped(); ++i) {
    const QString& section = sections[i];
    run.Status(QStringLiteral("Collating report... [ %1 ]").arg(section));
    run.Pace(i, TLongRun::kSectionBar);
    // The section has to be shown before its rows are read, since `entries` refers to the view's
    // own list and not to a copy.
    window.ShowSection(window.FindSectionNode(section));
    const TListItems& entries = window.SectionView()->Items();
    run.SetCount(entries.Count());
    // Stop is tested before each entry here, so a section can be left half checked.
    for (int j = 0; j < entries.Count() && !run.Stopped(); ++j) {
      run.Pace(j);
      // A row whose check raises is left out; the others go on.
      TListItem report;
      try {
        if (!CheckEntry(window, entries[j], section, report)) allRight = false;
      } catch (const std::exception&) {
        continue;
      }
      // Rows that agree are added as well, with the kRight image, so the dialog lists more than
      // the faults.
      rows.Add() = std::move(report);
    }
  }
  rows.EndUpdate();
  // A check stopped before its end shows the rows it collected: "all okay" would vouch for the
  // entries it never looked at.
  const bool stopped = run.Stopped();
  // The stop state was copied just above, so the choice below does not depend on what Reset leaves
  // behind.
  run.Reset();
  if (allRight && !stopped)
    ShowPlainMessage(window.DialogParent(), QStringLiteral("Report came back with all results okay!"));
  else
    dialog.exec();
}
