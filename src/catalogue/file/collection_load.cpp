// Opening a collection file into the working copy: section tree, all-entries view, properties.
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <new>
#include <optional>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/backup.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/file/handlers.h"
#include "catalogue/collectionprefetch.h"
#include "catalogue/longrun.h"
#include "collection/collectionfilecheck.h"
#include "collection/entrykeys.h"
#include "collection/listcollector.h"
#include "catalogue/mainwindow.h"
#include "collection/messageloop.h"
#include "platform/errors.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

const QString kNsfwQuestion =
    QStringLiteral("This file is flagged \"Not Safe For Work\"! Is it still okay to continue to load?");

QString FolderOf(const QString& fileName) { return AppendBackslash(QFileInfo(fileName).path()); }

}  // namespace

void TfrmMain::LoadCollection(const QString& name) {
  // Held as an absolute path: the routines below change the current folder.
  const QString fileName = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
  tmrUpdate->stop();
  // Inside another command's busy stretch the timer stays off until that one ends.
  auto restartTimer = qScopeGuard([this] {
    if (FBusyDepth == 0) tmrUpdate->start();
  });
  // One parse serves the whole load, including showing the last section and building the
  // filter; the question below finds what the load wrote already on disk.
  TCollectionScope file(*this);
  std::optional<TBusyScope> busy;
  // Each reset below empties the window as New does.
  TCommandContext context(*this);
  int unread = 0;  // listed entries without their entry section
  std::optional<TCollectionLoadState> shared;

  if (QFileInfo(fileName).isFile()) {
    // Read ahead while the program started, the file was found to read as a collection then,
    // and it has not changed since.
    std::unique_ptr<TCollectionIni> ahead = TakePrefetchedCollection(fileName);
    // A file that does not read as a collection is refused before anything is closed or
    // written: the open collection stays open and the file stays exactly as it was.
    const QString problem = ahead ? QString() : CollectionFileProblem(fileName);
    if (!problem.isEmpty()) {
      ShowWarning(FVariant.Title, problem);
      return;
    }
    // The offer to save the open collection comes first, while it is still whole: a save
    // then writes what is open (its tag cloud too) and names its own file as the last file;
    // Cancel leaves it open.
    if (!CheckModifiedSave()) return;
    Document().MarkUnmodified();  // answered: the reset below must not ask again
    busy.emplace(*this);
    pcProject->setCurrentIndex(0);
    Document().SetTagCloud({});
    actFileNewExecute(context);
    FOptions.DefaultDocDir = FolderOf(fileName);
    FOptions.LastFile = fileName;
    Document().SetFileName(fileName);
    lvAll->Items().Clear();
    lvFiltered->Items().Clear();

    try {
      int lastSection = -1;
      // A load reads the file afresh, even one held unchanged.
      if (ahead)
        file.Holder().Adopt(std::move(ahead));
      else
        file.Holder().Release();
      TCollectionIni* ini = &file.File();
      if (ini->ReadString(ckey::kHeader, ckey::kUniqueCollectionID, QString()).isEmpty())
        ini->WriteString(ckey::kHeader, ckey::kUniqueCollectionID, CreateGUIDString());

      SetStatus(QStringLiteral("Loading Sections..."));
      QStringList names;
      ini->ReadNumberedList(ckey::kSections, names);
      QStringList tagCloud;
      ini->ReadNumberedList(ckey::kTagCloud, tagCloud);
      Document().SetTagCloud(tagCloud);
      TLongRun run(*this, TLongRun::kSections | TLongRun::kKeepStop);
      run.SetCount(names.size(), TLongRun::kSectionBar);
      lvAll->Items().Clear();
      FSectionRows.UnreadSections.clear();
      shared.emplace(::GlobalListCollectors(*this));
      {
        QList<TSectionInfo> sections;
        sections.reserve(names.size());
        for (const QString& section : names) {
          const QString props = section + ckey::kPropertiesEnding;
          sections.append(TSectionInfo{section, ini->ReadInteger(props, ckey::kImageIndex, 1),
                                       ini->ReadInteger(props, ckey::kStateIndex, -1)});
        }
        Document().LoadSections(sections);
      }
      // The all-entries view learns of the rows once, when every section is in: laying out its
      // growing list each time the message loop runs would cost more than the rows themselves.
      lvAll->Items().BeginUpdate();
      auto allShown = qScopeGuard([this] { lvAll->Items().EndUpdate(); });
      TRepaintPace shown;
      for (int i = 0; i < names.size(); ++i) {
        const QString& section = names[i];
        if (shown.Due()) {
          run.Status(QStringLiteral("Loading Section [") + section + QStringLiteral("]..."));
          run.Show(i, TLongRun::kSectionBar);
        }
        run.Pace();
        unread += LoadSectionEntries(section, 2, &*shared);
      }
      allShown.dismiss();
      lvAll->Items().EndUpdate();
      shared->CollectIntoGlobalLists();
      run.Reset();
      run.Say(QStringLiteral("Loading Properties..."));

      ReadCollectionKeys();
      txtFind->setText(ini->ReadString(ckey::kSettings, ckey::kLastFind, QString()));
      // Anything below -1 means "no section" just as -1 does; it must not pick a node.
      lastSection = qMax(-1, ini->ReadInteger(ckey::kSettings, ckey::kLastSection, -1));
      FCurrentSection = nullptr;

      const bool declined = Document().Properties().NSFW && Ask(kNsfwQuestion) != 6;
      if (declined) {
        lvAll->Items().Clear();
        actFileNewExecute(context);
      } else {
        if (!Document().Properties().NSFW) SetStatus(QStringLiteral("Loading Last Edited Section..."));
        const int count = tvSections->topLevelItemCount();
        if (count > 0 && lastSection != -1) {
          tvSections->setCurrentItem(tvSections->topLevelItem(lastSection < count ? lastSection : 0));
          LoadSelectedSection();
        }
        Document().MarkUnmodified();
        AddToRecentFiles(fileName);
        SetStatus(fileName + QStringLiteral(" - Loaded"));
        ZipBackup(*this, fileName);
      }
    } catch (...) {
      // What was read so far is not the collection: nothing of it is written, and no
      // collection stays open that a save could write over the file.
      file.Holder().Forget();
      Document().SetFileName(QString());
      FOptions.LastFile.clear();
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
    if (Document().FileName().isEmpty()) FOptions.LastFile.clear();  // declined: no collection is open
  }

  const rProjectOptions& options = Document().Properties().Options;
  const struct {
    const char* name;
    bool checked;
  } checks[] = {{"actScanAutoTag", options.AutoTag},
                {"actScanAutoFeatured", options.AutoFeatured},
                {"actScanAutoCaption", options.AutoCaption}};
  for (const auto& check : checks) {
    if (QAction* act = action(QLatin1String(check.name))) act->setChecked(check.checked);
  }
  SetStatus(QStringLiteral("[") + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat) +
             QStringLiteral("] - [") + QFileInfo(fileName).fileName() + QStringLiteral("] Loaded!"));
  busy.reset();
  if (FBusyDepth == 0) {
    tmrUpdate->start();
    tmrUpdateTimer();  // the caption and commands follow the new collection at once
  }
  SetStatus(QStringLiteral("Building Filter..."));
  // lvAll holds exactly the rows gathered from, unless the load was declined and emptied it.
  FFilterPane->BuildFilter(shared && !Document().FileName().isEmpty() ? &shared->Filter : nullptr);
  // Said once, for the whole file: a file cut short lists entries whose sections are gone.
  if (unread > 0 && !Document().FileName().isEmpty())
    ShowWarning(FVariant.Title, QStringLiteral("The collection file \"%1\" looks damaged: %2 of the entries it "
                                               "lists could not be read. The sections that list them are left "
                                               "as they are in the file until you change them.")
                                    .arg(fileName, FormatThousands(unread)));
}

void TfrmMain::ReadCollectionKeys() {
  TCollectionScope file(*this);
  TCollectionIni& ini = file.File();
  rProperties p = Document().Properties();
  const QString props = ckey::kProperties;
  auto text = [&](const char* key, const QString& def = QString()) {
    return ini.ReadString(props, QLatin1String(key), def);
  };
  p.Title = text("Title");
  p.Author = text("Author", FOptions.Username);
  p.Subject = text("Subject");
  p.Category = text("Category");
  p.SubCategory = text("SubCategory");
  p.Website = text("Website", FOptions.DefaultWebsite);
  p.EMail = text("EMail", FOptions.DefaultEMail);
  p.Copyright = text("Copyright");
  p.Tags = text("Tags");
  p.NSFW = ini.ReadBool(props, ckey::kNSFW, false);

  const QString optionsSection = ckey::kPropertiesOptions;
  rProjectOptions& options = p.Options;
  auto flag = [&](const char* key, bool def) { return ini.ReadBool(optionsSection, QLatin1String(key), def); };
  options.AutoCaption = flag("AutoCaption", FOptions.AutoCaption);
  options.AutoTag = flag("AutoTag", FOptions.AutoTag);
  options.AutoFeatured = flag("AutoFeatured", FOptions.AutoFeatured);
  options.ScanProperties = flag("ScanProperties", FOptions.ScanProperties);
  options.AutoPublisher = flag("AutoPublisher", FOptions.AutoPublisher);
  options.DirScanFrom = ini.ReadString(optionsSection, ckey::kDirScanFrom, CollectionFolder());

  p.Notes.clear();
  ini.ReadNumberedList(ckey::kPropertiesNotes, p.Notes);
  p.License.clear();
  ini.ReadNumberedList(ckey::kPropertiesLicense, p.License);
  Document().LoadProperties(p);
}
