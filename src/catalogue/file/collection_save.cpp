// Saving the working copy: the BlackBox copy, the shown section, the collection-level keys, the
// backup ZIP; and the section list and the counts above the section tree.
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/file/backup.h"
#include "collection/listcollector.h"
#include "collection/sectionnames.h"
#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"
#include "collection/messageloop.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/headercontrol.h"
#include "collection/collectionkeys.h"

void TfrmMain::SaveCollection(const QString& name, TSaveView view) {
  // Held as an absolute path: the routines below change the current folder.
  const QString fileName = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
  // One parse and one replace of the file: the quick-editor edit, the shown section and the
  // collection keys are all held until the keys are in, so that a save cut short leaves the
  // file as it was before the save rather than half of it.
  TCollectionScope file(*this);
  TCollectionFile::THoldTicks wholeSave(file.Holder());
  // The BlackBox copy is the file as this save finds it on disk, taken before anything of the
  // save can reach it.
  const QString blackBoxProblem =
      QFileInfo(fileName).isFile() ? CopyToBlackBox(FOptions, fileName) : QString();
  // The shown section is written back (with a pending quick-editor edit) into the file Document().FileName()
  // names at this moment, and shown again as a section click does; a save in the background
  // leaves it and the quick editor as they are.
  if (view == TSaveView::Keep)
    WriteShownSection();
  else if (!Document().FileName().isEmpty() && SelectedSectionNode())
    tvSectionsClick();

  Document().SetFileName(fileName);
  AddToRecentFiles(fileName);
  tmrUpdate->stop();
  // Inside another command's busy stretch the timer stays off until that one ends.
  auto restartTimer = qScopeGuard([this] {
    if (FBusyDepth == 0) tmrUpdate->start();
  });
  {
    // A save in the background leaves the window usable: the busy state would disable the
    // controls, and with them the one the user is typing into.
    std::optional<TBusyScope> busy;
    if (view == TSaveView::Reload) busy.emplace(*this);
    FOptions.LastFile = fileName;
    FOptions.DefaultDocDir = CollectionFolder();

    WriteCollectionKeys();
    file.Holder().Flush();  // the save's one write

    TListCollector globalTags(FGlobalTags);
    for (const QString& tag : Document().TagCloud()) globalTags.Add(AsciiUpper(tag));

    ZipBackup(*this, fileName);
    SetStatus(QStringLiteral("[") + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat) +
               QStringLiteral("] - [") + QFileInfo(fileName).fileName() + QStringLiteral("] Saved!"));
    SaveGlobalLists();
  }
  Document().MarkUnmodified();
  if (!blackBoxProblem.isEmpty()) ShowWarning(FVariant.Title, blackBoxProblem);
}

void TfrmMain::WriteCollectionKeys() {
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  for (const TSectionInfo& section : Document().Sections()) {
    StepMessageLoop();
    const QString props = section.Name + ckey::kPropertiesEnding;
    ini.WriteInteger(props, ckey::kImageIndex, section.ImageIndex);
    ini.WriteInteger(props, ckey::kStateIndex, section.StateIndex);
  }
  ini.WriteNumberedList(ckey::kSections, Document().SectionNames());
  ini.WriteNumberedList(ckey::kTagCloud, Document().TagCloud());

  const QString props = ckey::kProperties;
  const struct {
    const char* key;
    const QString& value;
  } texts[] = {{"Title", Document().Properties().Title},       {"Author", Document().Properties().Author},
               {"Subject", Document().Properties().Subject},   {"Copyright", Document().Properties().Copyright},
               {"Tags", Document().Properties().Tags},         {"Category", Document().Properties().Category},
               {"SubCategory", Document().Properties().SubCategory}, {"EMail", Document().Properties().EMail},
               {"Website", Document().Properties().Website}};
  for (const auto& text : texts) ini.WriteString(props, QLatin1String(text.key), text.value);
  ini.WriteBool(props, ckey::kNSFW, Document().Properties().NSFW);

  const QString optionsSection = ckey::kPropertiesOptions;
  const rProjectOptions& options = Document().Properties().Options;
  const struct {
    const char* key;
    bool value;
  } flags[] = {{"AutoCaption", options.AutoCaption},
               {"AutoTag", options.AutoTag},
               {"AutoFeatured", options.AutoFeatured},
               {"ScanProperties", options.ScanProperties},
               {"AutoPublisher", options.AutoPublisher}};
  for (const auto& flag : flags) ini.WriteBool(optionsSection, QLatin1String(flag.key), flag.value);
  if (TrimControl(options.DirScanFrom).isEmpty()) Document().SetScanFolder(CollectionFolder());
  ini.WriteString(optionsSection, ckey::kDirScanFrom, AppendBackslash(options.DirScanFrom));

  ini.WriteNumberedList(ckey::kPropertiesNotes, Document().Properties().Notes);
  ini.WriteNumberedList(ckey::kPropertiesLicense, Document().Properties().License);

  const QString settings = ckey::kSettings;
  // The section pane is a page of the project pane, whose width is a setting of the program:
  // the collection's own width is kept as it was stored (260 when it has none), so that a save
  // with nothing changed leaves the file as it was.
  const QString sectionWidth = ini.ReadString(settings, ckey::kSectionWidth, QString());
  ini.WriteString(settings, ckey::kSectionWidth,
                  sectionWidth.isEmpty() ? QStringLiteral("260") : sectionWidth);
  ini.WriteString(settings, ckey::kLastFind, txtFind->text());
  if (QTreeWidgetItem* node = SelectedSectionNode())
    ini.WriteInteger(settings, ckey::kLastSection, tvSections->indexOfTopLevelItem(node));
}

void TfrmMain::SaveSectionList() {
  if (Document().FileName().isEmpty()) return;
  TCollectionScope file(*this);
  file.File().WriteNumberedList(ckey::kSections, Document().SectionNames());
}

void TfrmMain::UpdateCollectionHeader() {
  if (Document().FileName().isEmpty()) return;
  const QList<TSectionInfo>& sections = Document().Sections();
  hdrCollection->SetSectionText(0, SectionsHeaderText(int(sections.size())));
  try {
    TCollectionScope file(*this);
    TCollectionIni& ini = file.File();
    // The shown section's rows reach its list when the section is written back; until then the
    // rows just added are already the collection's, and a total without them reads as wrong.
    // The tree shows the sections in the document's order.
    const int shown = FCurrentSection ? tvSections->indexOfTopLevelItem(FCurrentSection) : -1;
    std::int64_t total = 0;
    for (int i = 0; i < sections.size(); ++i) {
      const QString& name = sections[i].Name;
      // A section named like the collection's own data holds no entries of its own.
      if (IsReservedSectionName(name)) continue;
      total += i == shown ? lvContents->Items().Count() : ini.ReadInteger(name, QStringLiteral("Count"), 0);
    }
    hdrCollection->SetSectionText(1, FormatThousands(total) + FVariant.CollectionTotalSuffix);
  } catch (const std::exception&) {
    // The counts are a courtesy; the entry total keeps its last text.
  }
}
