// The reports on the open collection: the two section charts, the missing-files report and the
// missing-or-wrong check.
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/filedialogs.h"
#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "collection/imageinfo.h"
#include "collection/messageloop.h"
#include "collection/missingreport.h"
#include "collection/textunits.h"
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

namespace {

// The common start of the charts and the missing-files report: the section list, with the
// sections' bar ready and the stop flag cleared.
QStringList StartReport(TfrmMain& form, TBigIniFile& ini) {
  form.pcProject->setCurrentIndex(0);
  form.FStopRequested = false;
  QStringList sections;
  ini.ReadNumberedList(QStringLiteral("Sections"), sections);
  form.pbarSec->setMaximum(std::max<qsizetype>(0, sections.size() - 1));
  return sections;
}

// Throttled like every long loop: a repaint per section would cost more than the sections' work.
void ShowSectionProgress(TfrmMain& form, qsizetype index) {
  if (MessageLoopDue()) {
    form.pbarSec->setValue(static_cast<int>(index));
    RunMessageLoop();
  }
}

void ResetBars(TfrmMain& form) {
  form.pbarSec->setValue(0);
  form.pbarCont->setValue(0);
}

// Each section's bar gets a colour of its own, drawn at random (each component 0 to 254).
QColor RandomBarColour() {
  QRandomGenerator& random = *QRandomGenerator::global();
  return QColor(random.bounded(255), random.bounded(255), random.bounded(255));
}

// One bar per section with `measure` giving its value and label, the total line from the sum.
// Stop leaves the sections done so far, while the total line still names every section.
void SectionChart(TfrmMain& form, const std::function<std::int64_t(TBigIniFile&, const QString&)>& measure,
                  const std::function<QString(const QString&, std::int64_t)>& label,
                  const std::function<QString(std::int64_t, qsizetype)>& total) {
  if (form.FFileName.isEmpty()) return;
  TBusyScope busy(form);
  TCollectionScope file(form);
  TBigIniFile& ini = file.File();
  const QStringList sections = StartReport(form, ini);
  TfrmDLGChartReport dialog(&form);
  if (sections.isEmpty()) {
    ShowWarning(form.variant().Title, QStringLiteral("Nothing to report on."));
    ResetBars(form);
    return;
  }
  std::int64_t sum = 0;
  for (qsizetype i = 0; i < sections.size(); ++i) {
    ShowSectionProgress(form, i);
    const std::int64_t value = measure(ini, sections[i]);
    sum += value;
    dialog.AddBar(static_cast<double>(value), label(sections[i], value), RandomBarColour());
    if (form.FStopRequested) break;
  }
  dialog.stTotal->setText(total(sum, sections.size()));
  ResetBars(form);
  dialog.exec();
}

// A stored size as bytes; one that is no decimal number counts as nothing.
std::int64_t StoredSize(TBigIniFile& ini, const QString& entrySection) {
  bool ok = false;
  const qint64 size = ini.ReadString(entrySection, QStringLiteral("Size"), QStringLiteral("0")).trimmed().toLongLong(&ok);
  return ok ? size : 0;
}

}  // namespace

void TfrmMain::actReportSectionCountExecute() {
  SectionChart(
      *this,
      [](TBigIniFile& ini, const QString& section) -> std::int64_t {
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

void TfrmMain::actReportSectionSizeBytesExecute() {
  // The bars count whole kilobytes of each section; the total is summed in bytes first.
  std::int64_t bytes = 0;
  SectionChart(
      *this,
      [this, &bytes](TBigIniFile& ini, const QString& section) -> std::int64_t {
        QStringList keys;
        ini.ReadNumberedList(section, keys);
        pbarCont->setMaximum(std::max<qsizetype>(0, keys.size() - 1));
        std::int64_t sum = 0;
        for (qsizetype j = 0; j < keys.size(); ++j) {
          if (StepMessageLoop()) pbarCont->setValue(static_cast<int>(j));
          sum += StoredSize(ini, section + QLatin1Char('_') + keys[j]);
        }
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

void TfrmMain::actReportsMissingReportExecute() {
  if (FFileName.isEmpty()) return;
  TBusyScope busy(*this);
  QStringList missing;
  {
    TCollectionScope file(*this);
    TBigIniFile& ini = file.File();
    const QStringList sections = StartReport(*this, ini);
    const QString folder = QFileInfo(FFileName).absolutePath();
    QDir::setCurrent(folder);
    // Relative entry paths are taken from the collection's folder, as QDir::absoluteFilePath does.
    const QString base = QDir(folder).absolutePath();
    const QString baseFolder = base.endsWith(u'/') ? base : base + u'/';
    static const TIniKeySet kKeys{"Filename", "Path", "Width", "Height", "MD5"};
    QByteArrayView values[5];
    TFileExistence existence;
    for (qsizetype i = 0; i < sections.size(); ++i) {
      const QString& section = sections[i];
      ShowSectionProgress(*this, i);
      QStringList keys;
      ini.ReadNumberedList(section, keys);
      pbarCont->setMaximum(std::max<qsizetype>(0, keys.size() - 1));
      for (qsizetype j = 0; j < keys.size(); ++j) {
        if (StepMessageLoop()) pbarCont->setValue(static_cast<int>(j));
        ini.ReadRawValues(section + QLatin1Char('_') + keys[j], kKeys, values);
        const QString name = IniText(values[0]);
        QString path = IniText(values[1]);
        if (!path.isEmpty()) path = AppendBackslash(path);
        const QString relative = path + name;
        const QString full = relative.isEmpty()           ? base
                             : relative.startsWith(u'/') ? relative
                                                         : baseFolder + relative;
        if (existence.IsFile(full)) continue;
        missing << MissingFileLine(section, name, IniText(values[2]), IniText(values[3]),
                                   values[4].isNull() ? QStringLiteral("Unknown") : IniText(values[4]));
      }
      if (FStopRequested) break;
    }
  }
  ResetBars(*this);
  if (missing.isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("No missing files to generate a report with!"));
    return;
  }
  if (!dlgSaveText) {
    dlgSaveText = new QFileDialog(this);
    dlgSaveText->setObjectName(QStringLiteral("dlgSaveText"));
    dlgSaveText->setOption(QFileDialog::DontUseNativeDialog);
    dlgSaveText->setFileMode(QFileDialog::AnyFile);
    dlgSaveText->setAcceptMode(QFileDialog::AcceptSave);
    dlgSaveText->setNameFilters({QStringLiteral("Report Types (*.txt *.html *.htm)"),
                                 QStringLiteral("Plain Text (*.txt)"), QStringLiteral("HTML Files (*.htm *.html)")});
    dlgSaveText->setDefaultSuffix(QStringLiteral("html"));
  }
  if (!RunFileDialog(dlgSaveText, QString())) return;
  const QString target = dlgSaveText->selectedFiles().first();
  const QString generated = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                            QLatin1Char(' ') +
                            QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
  const QByteArray bytes =
      MissingReportText(QFileInfo(FFileName).fileName(), generated, missing, IsHtmlReportName(target));
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    ShowWarning(FVariant.Title, QStringLiteral("Could not write \"%1\": %2").arg(target, out.errorString()));
    return;
  }
  if (QFileInfo::exists(target)) OpenWithDefaultProgram(target);
}

namespace {

enum TOutcome : int { kMissing = 0, kSizeWrong = 1, kWidthWrong = 2, kHeightWrong = 3, kMD5Wrong = 4, kRight = 5 };
enum TReportColumn : int { kPathCol = 0, kSizeCol, kWidthCol, kHeightCol, kMD5Col, kSectionCol, kNotesCol };

// Compares one entry row with its file; true when they agree.
bool CheckEntry(TfrmMain& form, const TListItem& entry, const QString& section, TListItem& report) {
  const QString folder = entry.Folder();
  report.SetFileName(entry.FileName());
  report.ImageIndex = kRight;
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
    actualMD5 = MD5OfFile(file);
  } catch (const EHoardexError&) {
    actualMD5 = QStringLiteral("UNKNOWN");
  }
  FImageProperty facts;
  form.GetImageInfo(file, facts, actualMD5 == QLatin1String("UNKNOWN") ? nullptr : &actualMD5);
  report.SubItems[kSizeCol] = QString::number(facts.FileSize);
  report.SubItems[kWidthCol] = QString::number(facts.Width);
  report.SubItems[kHeightCol] = QString::number(facts.Height);
  report.SubItems[kMD5Col] = facts.MD5;

  // Only the first difference counts.
  const struct {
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
  for (const auto& test : tests) {
    const QString stored = test.strip ? StripUnits(SubItem(entry, test.subItem)) : SubItem(entry, test.subItem);
    if (stored == test.actual) continue;
    report.ImageIndex = test.outcome;
    report.SubItems[test.column] = stored + QStringLiteral(" Actual ") + test.actual;
    report.SubItems[kNotesCol] += QString::fromLatin1(test.note);
    return false;
  }
  return true;
}

}  // namespace

void TfrmMain::actReportsMissingWrongExecute() {
  nbList->setCurrentIndex(0);
  if (FFileName.isEmpty()) return;
  if (tvSections->topLevelItemCount() == 0) {
    ShowWarning(FVariant.Title, QStringLiteral("The file is empty!"));
    return;
  }
  if (!FProperties.Options.ScanProperties)
    ShowWarning(FVariant.Title, QStringLiteral("Scanning of properties is turned off!\n\rThis report may not work "
                                               "without the relevant details and the results may be false."));
  if (Ask(FVariant.MissingWrongQuestion) == 7) return;

  pcProject->setCurrentIndex(0);
  nbList->setCurrentIndex(0);
  bool allRight = true;
  TBusyScope busy(*this);
  struct TLockPanes {
    QList<QWidget*> panes;
    explicit TLockPanes(QList<QWidget*> list) : panes(std::move(list)) {
      for (QWidget* pane : panes) pane->setEnabled(false);
    }
    ~TLockPanes() {
      for (QWidget* pane : panes) pane->setEnabled(true);
    }
  } lock({tvSections, pnlSection, pnlContent});
  TfrmDLGMissWrong dialog(this);
  TListItems& rows = dialog.lvContents->Items();
  FStopRequested = false;
  QList<QTreeWidgetItem*> nodes;
  for (QTreeWidgetItemIterator it(tvSections); *it; ++it) nodes << *it;
  pbarSec->setMaximum(std::max<qsizetype>(0, nodes.size() - 1));
  SetStatus(QStringLiteral("Collating report..."));
  rows.BeginUpdate();
  for (qsizetype i = 0; i < nodes.size() && !FStopRequested; ++i) {
    QTreeWidgetItem* node = nodes[i];
    const QString section = node->text(0);
    SetStatus(QStringLiteral("Collating report... [ %1 ]").arg(section));
    ShowSectionProgress(*this, i);
    tvSections->setCurrentItem(node);
    tvSectionsClick();
    const TListItems& entries = lvContents->Items();
    pbarCont->setMaximum(std::max(0, entries.Count() - 1));
    for (int j = 0; j < entries.Count() && !FStopRequested; ++j) {
      if (StepMessageLoop()) pbarCont->setValue(j);
      // A row whose check raises is left out; the others go on.
      TListItem report;
      try {
        if (!CheckEntry(*this, entries[j], section, report)) allRight = false;
      } catch (const std::exception&) {
        continue;
      }
      rows.Add() = std::move(report);
    }
  }
  rows.EndUpdate();
  ResetBars(*this);
  if (allRight)
    ShowPlainMessage(this, QStringLiteral("Report came back with all results okay!"));
  else
    dialog.exec();
}
