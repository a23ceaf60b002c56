// New: the working copy reset to an empty, unnamed collection, and what the two commands that
// create a collection share.
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/file/new_collection.h"
#include "catalogue/options.h"
#include "collection/collectionkeys.h"
#include "collection/variant.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"

void actFileNewExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (!window.OfferToSaveChanges()) return;
  window.ClearShownCollection();

  const rOptions& settings = window.Options();
  const Variant& variant = window.ProgramVariant();
  rProperties p = document.Properties();
  p.Title.clear();
  p.Tags.clear();
  p.Category.clear();
  p.SubCategory.clear();
  p.Author = settings.Username;
  p.Subject = variant.NewSubject;
  p.EMail = settings.DefaultEMail;
  p.Website = settings.DefaultWebsite;
  p.NSFW = false;
  p.Copyright = variant.NewCopyright;
  rProjectOptions& options = p.Options;
  options.AutoCaption = settings.AutoCaption;
  options.AutoTag = settings.AutoTag;
  options.AutoFeatured = settings.AutoFeatured;
  options.AutoPublisher = settings.AutoPublisher;
  options.ScanProperties = settings.ScanProperties;
  options.DirScanFrom = window.LastImportFolder();
  options.FileTypes = variant.FileTypes;
  p.Notes.clear();
  p.License.clear();
  document.LoadProperties(p);

  document.SetFileName(QString());
  document.SetTagCloud({});
  window.LoadGlobalLists();
  // The old collection was saved or given up above; an empty one has nothing to save. Left set,
  // a later offer to save could write a half-loaded collection over its file.
  document.MarkUnmodified();
}

bool AskBeforeNewCollection(TCommandContext& context) {
  context.Window().ShowCollectionPage();
  return context.Window().OfferToSaveChanges();
}

void ResetForNewCollection(TCommandContext& context) {
  // Answered already: the reset must not ask a second time.
  context.Document().MarkUnmodified();
  actFileNewExecute(context);
}

QString NewCollectionFolder(TCommandContext& context) {
  const QString documents = AppendBackslash(context.Window().Options().DefaultDocDir);
  return QFileInfo(documents).isDir() ? documents : context.Window().LastCollectionFolder();
}

void WriteCreationKeys(TCommandContext& context, TCollectionIni& ini, const QStringList* sections) {
  const QString header = ckey::kHeader;
  ini.WriteString(header, ckey::kCreatedDate,
                  QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  ini.WriteString(header, ckey::kCreatedBy, context.Window().Options().Username);
  ini.WriteString(header, ckey::kCreatedOn, GetMachineName());
  if (sections) ini.WriteNumberedList(ckey::kSections, *sections);
  ini.WriteString(header, ckey::kUniqueCollectionID, CreateGUIDString());
}
