// The collection properties command: the dialog filled from the open collection's properties
// and scan options, read back on OK with the category and licence lists of the settings file.
#include <QAction>
#include <QFileInfo>
#include <QSet>

#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/options.h"
#include "collection/categorymru.h"
#include "collection/variant.h"
#include "dialogs/dlgfileproperties.h"
#include "shared/bigini.h"
#include "shared/boxes/boxes.h"
#include "shared/pathutils.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"

namespace {

// The scan filter as typed, made into the " .ext .ext " form the file search reads.
QString NormalisedFileTypes(const QString& typed, const QString& defaults) {
  // Blank input falls back to `defaults`, returned as they are without the steps below.
  if (typed.trimmed().isEmpty()) return defaults;
  QString text = typed;
  // The outer spaces make the first and last extension delimited like the others. "*.jpg; *.png"
  // becomes " *.jpg; *.png ", then " .jpg; .png " without the stars, then " .jpg  .png " once the
  // semicolon is a space, and " .jpg .png " at the end. Doubled spaces are replaced last because
  // the semicolon step can create them.
  if (!text.startsWith(QLatin1Char(' '))) text.prepend(QLatin1Char(' '));
  if (!text.endsWith(QLatin1Char(' '))) text.append(QLatin1Char(' '));
  text.remove(QLatin1Char('*'));
  text.replace(QLatin1Char(';'), QLatin1Char(' '));
  return ReplaceTextAll(text, QStringLiteral("  "), QStringLiteral(" "));
}

// The licence files that still exist, trimmed, each once.
QStringList ExistingLicenseFiles(const QStringList& rows) {
  QStringList list;
  QSet<QString> seen;
  for (const QString& row : rows) {
    const QString path = row.trimmed();
    // Paths compare exactly after trimming, so spellings that differ in case both stay. A folder
    // is dropped like a missing file, and the first occurrence keeps its place in the order.
    if (path.isEmpty() || seen.contains(path) || !QFileInfo(path).isFile()) continue;
    seen.insert(path);
    list << path;
  }
  return list;
}

}  // namespace

// Works on two copies: `p` holds the document's properties, `v` the values the dialog shows. What
// the dialog does not carry survives in `p` and goes back unchanged with SetProperties.
void actFilePropertiesExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const Variant& variant = window.ProgramVariant();
  if (document.FileName().isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("Must have an active filename!"));
    return;
  }
  TFileProperties v;
  {
    // Scoped so that this settings object is gone before the dialog runs; the lists are written
    // through a new one after OK.
    TBigIniFile settings(window.Options().SettingsFile);
    settings.ReadNumberedList(QStringLiteral("CategoryMRU"), v.CategoryRows);
    settings.ReadNumberedList(QStringLiteral("LicenseMRU"), v.LicenseFiles);
  }
  rProperties p = document.Properties();
  // A reference into `p`, not a copy: what is assigned to `o` after the dialog reaches the
  // document through SetProperties(p).
  rProjectOptions& o = p.Options;
  // The fallback title goes into `v` only, so cancelling does not give the collection a title. A
  // file "trip.2019.abc" proposes "trip.2019", as only the last suffix is cut.
  v.Title = p.Title.isEmpty() ? QFileInfo(document.FileName()).completeBaseName() : p.Title;
  if (p.Author.isEmpty()) p.Author = GetLoginName();
  v.Author = p.Author;
  v.Subject = p.Subject;
  v.Category = p.Category;
  v.SubCategory = p.SubCategory;
  if (p.Copyright.isEmpty()) p.Copyright = variant.PropertiesDefaultCopyright;
  v.Copyright = p.Copyright;
  v.EMail = p.EMail;
  v.Website = p.Website;
  v.Tags = p.Tags;
  v.NSFW = p.NSFW;
  v.Notes = p.Notes;
  v.License = p.License;
  v.ScanProperties = o.ScanProperties;
  v.AutoFeatured = o.AutoFeatured;
  v.AutoTag = o.AutoTag;
  v.AutoCaption = o.AutoCaption;
  v.AutoPublisher = o.AutoPublisher;
  v.FileTypes = o.FileTypes;
  v.DirScanFrom = AppendBackslash(o.DirScanFrom);
  // Defaults filled in above are kept as if read, whatever the dialog ends with.
  document.LoadProperties(p);
  v.TagCloud = document.TagCloud();
  v.GlobalTags = window.ManagedList(TManagedList::Tags);
  v.CollectionFileName = document.FileName();

  TfrmDLGNewFileProperties dialog(variant, window.DialogParent());
  dialog.SetValues(v);
  // Cancel leaves the scan actions and both lists in the settings file untouched.
  if (dialog.exec() != QDialog::Accepted) return;
  // Replaces `v` as a whole, so the category rows and licence files written below are the ones the
  // dialog returns.
  v = dialog.Values();
  p.Title = v.Title;
  p.Author = v.Author;
  p.Subject = v.Subject;
  p.Category = v.Category;
  p.SubCategory = v.SubCategory;
  p.Copyright = v.Copyright;
  p.EMail = v.EMail;
  p.Website = v.Website;
  p.Tags = v.Tags;
  p.NSFW = v.NSFW;
  p.Notes = v.Notes;
  p.License = v.License;
  o.ScanProperties = v.ScanProperties;
  o.AutoFeatured = v.AutoFeatured;
  o.AutoTag = v.AutoTag;
  o.AutoCaption = v.AutoCaption;
  o.AutoPublisher = v.AutoPublisher;
  o.DirScanFrom = AppendBackslash(v.DirScanFrom.trimmed());
  // Clearing the field restores the program's default file types rather than storing an empty
  // filter.
  o.FileTypes = NormalisedFileTypes(v.FileTypes, variant.FileTypes);
  document.SetProperties(p);
  const struct {
    const char* name;
    bool checked;
  } checks[] = {{"actScanAutoTag", o.AutoTag},
                {"actScanAutoFeatured", o.AutoFeatured},
                {"actScanAutoCaption", o.AutoCaption}};
  // Brings the window's checkable scan actions in line with the options just stored; an action the
  // window does not have is skipped.
  for (const auto& check : checks)
    if (QAction* act = window.action(QLatin1String(check.name))) act->setChecked(check.checked);

  TBigIniFile settings(window.Options().SettingsFile);
  // The chosen category and subcategory are merged into the rows, while licence files that have
  // since disappeared are dropped on writing.
  settings.WriteNumberedList(QStringLiteral("CategoryMRU"),
                             MergeCategoryMRU(v.CategoryRows, v.Category, v.SubCategory));
  settings.WriteNumberedList(QStringLiteral("LicenseMRU"), ExistingLicenseFiles(v.LicenseFiles));
  settings.UpdateFile();
}
