// Saving the working copy: the BlackBox copy, the shown section, the collection-level keys, the
// backup ZIP; and the section list and the counts above the section tree.
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTime>
#include <QTreeWidget>

#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/document.h"
#include "catalogue/file/backup.h"
#include "catalogue/file/collection_io.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "collection/listcollector.h"
#include "collection/sectionnames.h"
#include "widgets/entrylist.h"
#include "collection/messageloop.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/headercontrol.h"
#include "collection/collectionkeys.h"
#include "collection/variant.h"

void SaveCollection(TWindowServices& window, const QString& name, TSaveView view) {
  TCatalogueDocument& document = window.Document();
  rOptions& options = window.Options();
  // Held as an absolute path: the routines below change the current folder.
  const QString fileName = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
  // One parse and one replace of the file: the quick-editor edit, the shown section and the
  // collection keys are all held until the keys are in, so that a save cut short leaves the
  // file as it was before the save rather than half of it.
  TCollectionScope file(window);
  TCollectionFile::THoldTicks wholeSave(file.Holder());
  // The BlackBox copy is the file as this save finds it on disk, taken before anything of the
  // save can reach it.
  const QString blackBoxProblem =
      QFileInfo(fileName).isFile() ? CopyToBlackBox(options, fileName) : QString();
  // The shown section is written back (with a pending quick-editor edit) into the file the
  // document names at this moment, and shown again as a section click does; a save in the background
  // leaves it and the quick editor as they are.
  if (view == TSaveView::Keep)
    window.WriteShownSection();
  else if (!document.FileName().isEmpty() && window.SelectedSectionNode())
    window.ClickSelectedSection();

  document.SetFileName(fileName);
  window.AddToRecentFiles(fileName);
  window.StopRefreshTimer();
  // Inside another command's busy stretch the timer stays off until that one ends.
  auto restartTimer = qScopeGuard([&window] { window.RestartRefreshTimerIfIdle(); });
  QString backupProblem;
  {
    // A save in the background leaves the window usable: the busy state would disable the
    // controls, and with them the one the user is typing into.
    std::optional<TBusyScope> busy;
    if (view == TSaveView::Reload) busy.emplace(window);
    options.LastFile = fileName;
    options.DefaultDocDir = window.CollectionFolder();

    WriteCollectionKeys(window);
    // Moved away or deleted since it was read: the collection is saved where it was opened,
    // also when nothing changed since (the holder never parses such a file anew as empty).
    file.File().PutBackIfGone();
    file.Holder().Flush();  // the save's one write

    TListCollector globalTags(window.ManagedList(TManagedList::Tags));
    for (const QString& tag : document.TagCloud()) globalTags.Add(AsciiUpper(tag));

    backupProblem = ZipBackupProblem(window, fileName);
    window.SetStatus(QStringLiteral("[") + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat) +
               QStringLiteral("] - [") + QFileInfo(fileName).fileName() + QStringLiteral("] Saved!"));
    window.SaveGlobalLists();
  }
  document.MarkUnmodified();
  if (!blackBoxProblem.isEmpty()) ShowWarning(window.ProgramVariant().Title, blackBoxProblem);
  if (!backupProblem.isEmpty())
    ShowWarning(window.ProgramVariant().Title,
                QStringLiteral("The collection was saved, but its backup could not be written: ") + backupProblem);
}

void WriteCollectionKeys(TWindowServices& window) {
  TCatalogueDocument& document = window.Document();
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  for (const TSectionInfo& section : document.Sections()) {
    StepMessageLoop();
    const QString props = section.Name + ckey::kPropertiesEnding;
    ini.WriteInteger(props, ckey::kImageIndex, section.ImageIndex);
    ini.WriteInteger(props, ckey::kStateIndex, section.StateIndex);
  }
  ini.WriteNumberedList(ckey::kSections, document.SectionNames());
  ini.WriteNumberedList(ckey::kTagCloud, document.TagCloud());

  const QString props = ckey::kProperties;
  const struct {
    const char* key;
    const QString& value;
  } texts[] = {{"Title", document.Properties().Title},       {"Author", document.Properties().Author},
               {"Subject", document.Properties().Subject},   {"Copyright", document.Properties().Copyright},
               {"Tags", document.Properties().Tags},         {"Category", document.Properties().Category},
               {"SubCategory", document.Properties().SubCategory}, {"EMail", document.Properties().EMail},
               {"Website", document.Properties().Website}};
  for (const auto& text : texts) ini.WriteString(props, QLatin1String(text.key), text.value);
  ini.WriteBool(props, ckey::kNSFW, document.Properties().NSFW);

  const QString optionsSection = ckey::kPropertiesOptions;
  const rProjectOptions& options = document.Properties().Options;
  const struct {
    const char* key;
    bool value;
  } flags[] = {{"AutoCaption", options.AutoCaption},
               {"AutoTag", options.AutoTag},
               {"AutoFeatured", options.AutoFeatured},
               {"ScanProperties", options.ScanProperties},
               {"AutoPublisher", options.AutoPublisher}};
  for (const auto& flag : flags) ini.WriteBool(optionsSection, QLatin1String(flag.key), flag.value);
  if (TrimControl(options.DirScanFrom).isEmpty()) document.SetScanFolder(window.CollectionFolder());
  ini.WriteString(optionsSection, ckey::kDirScanFrom, AppendBackslash(options.DirScanFrom));

  ini.WriteNumberedList(ckey::kPropertiesNotes, document.Properties().Notes);
  ini.WriteNumberedList(ckey::kPropertiesLicense, document.Properties().License);

  const QString settings = ckey::kSettings;
  // The section pane is a page of the project pane, whose width is a setting of the program:
  // the collection's own width is kept as it was stored (260 when it has none), so that a save
  // with nothing changed leaves the file as it was.
  const QString sectionWidth = ini.ReadString(settings, ckey::kSectionWidth, QString());
  ini.WriteString(settings, ckey::kSectionWidth,
                  sectionWidth.isEmpty() ? QStringLiteral("260") : sectionWidth);
  ini.WriteString(settings, ckey::kLastFind, window.FindText());
  if (QTreeWidgetItem* node = window.SelectedSectionNode())
    ini.WriteInteger(settings, ckey::kLastSection, window.SectionTree()->indexOfTopLevelItem(node));
}

void SaveSectionList(TWindowServices& window) {
  const TCatalogueDocument& document = window.Document();
  if (document.FileName().isEmpty()) return;
  TCollectionScope file(window);
  file.File().WriteNumberedList(ckey::kSections, document.SectionNames());
}

void UpdateCollectionHeader(TWindowServices& window) {
  const TCatalogueDocument& document = window.Document();
  if (document.FileName().isEmpty()) return;
  const QList<TSectionInfo>& sections = document.Sections();
  window.ShowSectionCount();
  try {
    TCollectionScope file(window);
    TCollectionIni& ini = file.File();
    // The shown section's rows reach its list when the section is written back; until then the
    // rows just added are already the collection's, and a total without them reads as wrong.
    // The tree shows the sections in the document's order.
    QTreeWidgetItem* shownNode = window.SectionViewNode();
    const int shown = shownNode ? window.SectionTree()->indexOfTopLevelItem(shownNode) : -1;
    std::int64_t total = 0;
    for (int i = 0; i < sections.size(); ++i) {
      const QString& name = sections[i].Name;
      // A section named like the collection's own data holds no entries of its own.
      if (IsReservedSectionName(name)) continue;
      total += i == shown ? window.SectionView()->Items().Count() : ini.ReadInteger(name, QStringLiteral("Count"), 0);
    }
    window.CollectionHeader()->SetSectionText(
        1, FormatThousands(total) + window.ProgramVariant().CollectionTotalSuffix);
  } catch (const std::exception&) {
    // The counts are a courtesy; the entry total keeps its last text.
  }
}
