// Opening a collection file into the working copy: section tree, all-entries view, properties.
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QTreeWidget>

#include <new>
#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/backup.h"
#include "catalogue/file/collection_io.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/file/handlers.h"
#include "catalogue/collectionprefetch.h"
#include "catalogue/longrun.h"
#include "catalogue/section/section_io.h"
#include "collection/collectionfilecheck.h"
#include "collection/entrykeys.h"
#include "collection/listcollector.h"
#include "catalogue/options.h"
#include "catalogue/windowservices.h"
#include "collection/messageloop.h"
#include "platform/errors.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"
#include "collection/variant.h"

namespace {

const QString kNsfwQuestion =
    QStringLiteral("This file is flagged \"Not Safe For Work\"! Is it still okay to continue to load?");

QString FolderOf(const QString& fileName) { return AppendBackslash(QFileInfo(fileName).path()); }

void ReadCollectionKeys(TWindowServices& window);

}  // namespace

void LoadCollection(TWindowServices& window, const QString& name) {
  TCatalogueDocument& document = window.Document();
  rOptions& settings = window.Options();
  const QString& title = window.ProgramVariant().Title;
  TEntryListView* allView = window.AllView();
  // Held as an absolute path: the routines below change the current folder.
  const QString fileName = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
  window.StopRefreshTimer();
  // Inside another command's busy stretch the timer stays off until that one ends.
  auto restartTimer = qScopeGuard([&window] { window.RestartRefreshTimerIfIdle(); });
  // One parse serves the whole load, including showing the last section and building the
  // filter; the question below finds what the load wrote already on disk.
  TCollectionScope file(window);
  std::optional<TBusyScope> busy;
  // Each reset below empties the window as New does.
  TCommandContext context(window);
  int unread = 0;  // listed entries without their entry section
  QString backupProblem;
  std::optional<TCollectionLoadState> shared;

  if (QFileInfo(fileName).isFile()) {
    // Read ahead while the program started, the file was found to read as a collection then,
    // and it has not changed since.
    std::unique_ptr<TCollectionIni> ahead = TakePrefetchedCollection(fileName);
    // A file that does not read as a collection is refused before anything is closed or
    // written: the open collection stays open and the file stays exactly as it was.
    const QString problem = ahead ? QString() : CollectionFileProblem(fileName);
    if (!problem.isEmpty()) {
      ShowWarning(title, problem);
      return;
    }
    // The offer to save the open collection comes first, while it is still whole: a save
    // then writes what is open (its tag cloud too) and names its own file as the last file;
    // Cancel leaves it open.
    if (!CheckModifiedSave(window)) return;
    document.MarkUnmodified();  // answered: the reset below must not ask again
    busy.emplace(window);
    window.ShowCollectionPage();
    document.SetTagCloud({});
    actFileNewExecute(context);
    settings.DefaultDocDir = FolderOf(fileName);
    settings.LastFile = fileName;
    document.SetFileName(fileName);
    allView->Items().Clear();
    window.FilteredView()->Items().Clear();

    try {
      int lastSection = -1;
      // A load reads the file afresh, even one held unchanged. What the collection let go could
      // not write (a full disk) was offered to the save above: that it stays unwritten is said,
      // and the load goes on.
      try {
        file.Holder().Release();
      } catch (const EHoardexError& e) {
        file.Holder().Forget();
        ShowWarning(title, e.message());
      }
      if (ahead) file.Holder().Adopt(std::move(ahead));
      TCollectionIni* ini = &file.File();
      if (ini->ReadString(ckey::kHeader, ckey::kUniqueCollectionID, QString()).isEmpty())
        ini->WriteString(ckey::kHeader, ckey::kUniqueCollectionID, CreateGUIDString());

      window.SetStatus(QStringLiteral("Loading Sections..."));
      QStringList names;
      ini->ReadNumberedList(ckey::kSections, names);
      {
        // A section is one whatever the case its name is listed in: listed again, it became a
        // second node of the same entries, and deleting that seeming copy deleted them.
        QSet<QString> listed;
        names.removeIf([&listed](const QString& name) {
          const qsizetype before = listed.size();
          listed.insert(AsciiUpper(name));
          return listed.size() == before;
        });
      }
      QStringList tagCloud;
      ini->ReadNumberedList(ckey::kTagCloud, tagCloud);
      document.SetTagCloud(tagCloud);
      TLongRun run(window, TLongRun::kSections | TLongRun::kKeepStop);
      run.SetCount(names.size(), TLongRun::kSectionBar);
      allView->Items().Clear();
      window.ForgetLoadedSections();
      shared.emplace(GlobalListCollectors(window));
      {
        QList<TSectionInfo> sections;
        sections.reserve(names.size());
        for (const QString& section : names) {
          const QString props = section + ckey::kPropertiesEnding;
          sections.append(TSectionInfo{section, ini->ReadInteger(props, ckey::kImageIndex, 1),
                                       ini->ReadInteger(props, ckey::kStateIndex, -1)});
        }
        document.LoadSections(sections);
      }
      // The all-entries view learns of the rows once, when every section is in: laying out its
      // growing list each time the message loop runs would cost more than the rows themselves.
      allView->Items().BeginUpdate();
      auto allShown = qScopeGuard([allView] { allView->Items().EndUpdate(); });
      TRepaintPace shown;
      for (int i = 0; i < names.size(); ++i) {
        const QString& section = names[i];
        if (shown.Due()) {
          run.Status(QStringLiteral("Loading Section [") + section + QStringLiteral("]..."));
          run.Show(i, TLongRun::kSectionBar);
        }
        run.Pace();
        unread += window.LoadSectionEntries(section, 2, &*shared);
      }
      allShown.dismiss();
      allView->Items().EndUpdate();
      shared->CollectIntoGlobalLists();
      run.Reset();
      run.Say(QStringLiteral("Loading Properties..."));

      ReadCollectionKeys(window);
      window.SetFindText(ini->ReadString(ckey::kSettings, ckey::kLastFind, QString()));
      // Anything below -1 means "no section" just as -1 does; it must not pick a node.
      lastSection = qMax(-1, ini->ReadInteger(ckey::kSettings, ckey::kLastSection, -1));
      window.SetSectionViewNode(nullptr);

      const bool declined = document.Properties().NSFW && Ask(kNsfwQuestion) != 6;
      if (declined) {
        allView->Items().Clear();
        actFileNewExecute(context);
      } else {
        if (!document.Properties().NSFW) window.SetStatus(QStringLiteral("Loading Last Edited Section..."));
        QTreeWidget* tree = window.SectionTree();
        const int count = tree->topLevelItemCount();
        if (count > 0 && lastSection != -1) {
          tree->setCurrentItem(tree->topLevelItem(lastSection < count ? lastSection : 0));
          window.LoadSelectedSection();
        }
        document.MarkUnmodified();
        window.AddToRecentFiles(fileName);
        window.SetStatus(fileName + QStringLiteral(" - Loaded"));
        backupProblem = ZipBackupProblem(window, fileName);
      }
    } catch (...) {
      // What was read so far is not the collection: nothing of it is written, and no
      // collection stays open that a save could write over the file.
      file.Holder().Forget();
      document.SetFileName(QString());
      settings.LastFile.clear();
      shared.reset();
      busy.reset();
      actFileNewExecute(context);
      try {
        throw;
      } catch (const std::bad_alloc&) {
        // The library's name for it tells a person nothing: say which file is too large.
        throw EInOutError(QStringLiteral("Could not read \"%1\": out of memory.").arg(fileName));
      }
    }
    if (document.FileName().isEmpty()) settings.LastFile.clear();  // declined: no collection is open
  }

  const rProjectOptions& options = document.Properties().Options;
  const struct {
    const char* name;
    bool checked;
  } checks[] = {{"actScanAutoTag", options.AutoTag},
                {"actScanAutoFeatured", options.AutoFeatured},
                {"actScanAutoCaption", options.AutoCaption}};
  for (const auto& check : checks) {
    if (QAction* act = window.action(QLatin1String(check.name))) act->setChecked(check.checked);
  }
  window.SetStatus(QStringLiteral("[") + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat) +
             QStringLiteral("] - [") + QFileInfo(fileName).fileName() + QStringLiteral("] Loaded!"));
  busy.reset();
  // The caption and commands follow the new collection at once.
  if (window.RestartRefreshTimerIfIdle()) window.RefreshWindowState();
  window.SetStatus(QStringLiteral("Building Filter..."));
  // The all-entries view holds exactly the rows gathered from, unless the load was declined and emptied it.
  window.FilterPane().BuildFilter(shared && !document.FileName().isEmpty() ? &shared->Filter : nullptr);
  // Said once, for the whole file: a file cut short lists entries whose sections are gone.
  if (unread > 0 && !document.FileName().isEmpty())
    ShowWarning(title, QStringLiteral("The collection file \"%1\" looks damaged: %2 of the entries it "
                                      "lists could not be read. The sections that list them are left "
                                      "as they are in the file until you change them.")
                           .arg(fileName, FormatThousands(unread)));
  if (!backupProblem.isEmpty())
    ShowWarning(title, QStringLiteral("The collection was opened, but its backup could not be written: ") +
                           backupProblem);
}

namespace {

void ReadCollectionKeys(TWindowServices& window) {
  const rOptions& settings = window.Options();
  TCatalogueDocument& document = window.Document();
  TCollectionScope file(window);
  TCollectionIni& ini = file.File();
  rProperties p = document.Properties();
  const QString props = ckey::kProperties;
  auto text = [&](const char* key, const QString& def = QString()) {
    return ini.ReadString(props, QLatin1String(key), def);
  };
  p.Title = text("Title");
  p.Author = text("Author", settings.Username);
  p.Subject = text("Subject");
  p.Category = text("Category");
  p.SubCategory = text("SubCategory");
  p.Website = text("Website", settings.DefaultWebsite);
  p.EMail = text("EMail", settings.DefaultEMail);
  p.Copyright = text("Copyright");
  p.Tags = text("Tags");
  p.NSFW = ini.ReadBool(props, ckey::kNSFW, false);

  const QString optionsSection = ckey::kPropertiesOptions;
  rProjectOptions& options = p.Options;
  auto flag = [&](const char* key, bool def) { return ini.ReadBool(optionsSection, QLatin1String(key), def); };
  options.AutoCaption = flag("AutoCaption", settings.AutoCaption);
  options.AutoTag = flag("AutoTag", settings.AutoTag);
  options.AutoFeatured = flag("AutoFeatured", settings.AutoFeatured);
  options.ScanProperties = flag("ScanProperties", settings.ScanProperties);
  options.AutoPublisher = flag("AutoPublisher", settings.AutoPublisher);
  options.DirScanFrom = ini.ReadString(optionsSection, ckey::kDirScanFrom, window.CollectionFolder());

  p.Notes.clear();
  ini.ReadNumberedList(ckey::kPropertiesNotes, p.Notes);
  p.License.clear();
  ini.ReadNumberedList(ckey::kPropertiesLicense, p.License);
  document.LoadProperties(p);
}

}  // namespace
