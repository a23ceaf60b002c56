// New With Wizard: the wizard gathers the file name, the properties and the first sections; the
// collection is created from them, saved, and its properties dialog follows.
#include <QDialog>
#include <QFileInfo>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/handlers.h"
#include "catalogue/file/new_collection.h"
#include "catalogue/longrun.h"
#include "catalogue/options.h"
#include "collection/collectionpath.h"
#include "collection/variant.h"
#include "dialogs/pathedit.h"
#include "dialogs/wiznew.h"
#include "shared/boxes/boxes.h"

namespace {

// Why the new collection cannot be written to `fileName`; empty when it can. A file that is
// there already is never built over: the new sections would replace the entry lists of
// sections of the same name, and its other sections would stay mixed into the new collection.
QString NewFileProblem(const QString& fileName) {
  const QFileInfo info(fileName);
  if (info.exists())
    return QStringLiteral("The file \"%1\" already exists. Choose another name for the new collection.")
        .arg(fileName);
  if (!QFileInfo(info.absolutePath()).isDir())
    return QStringLiteral("The folder \"%1\" does not exist.").arg(info.absolutePath());
  return QString();
}

}  // namespace

void actFileNewWizardExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const Variant& variant = window.ProgramVariant();
  const rOptions& settings = window.Options();
  if (!AskBeforeNewCollection(context)) return;
  TBusyScope busy(window);
  TWizardValues values;
  const QString folder = NewCollectionFolder(context);
  {
    TfrmWizNew wizard(variant, window.DialogParent());
    wizard.SetAuthorDetails(settings.Username, settings.DefaultEMail, settings.DefaultWebsite);
    // The new collection has no tag cloud yet.
    wizard.SetKnownTags(QStringList(), window.ManagedList(TManagedList::Tags));
    wizard.SetStartFolder(folder);
    wizard.SetFileNameCheck([&](const QString& typed) {
      const QString path = NewCollectionPath(typed, folder, variant.CollectionDefaultExt);
      return path.isEmpty() ? QString() : NewFileProblem(path);
    });
    // Cancel leaves the open collection as it is: nothing is reset before Finish.
    if (wizard.exec() != QDialog::Accepted) return;
    values = wizard.Values();
  }
  const QString fileName = NewCollectionPath(values.FileName, folder, variant.CollectionDefaultExt);
  if (fileName.isEmpty()) return;
  // The wizard checked the name; the file may have come meanwhile.
  if (const QString problem = NewFileProblem(fileName); !problem.isEmpty()) {
    ShowWarning(variant.Title, problem);
    return;
  }
  ResetForNewCollection(context);

  // Each name once, and none that cannot be a section: such a name is left out and named.
  QStringList sections, refused;
  {
    QStringList seen;
    for (const QString& name : values.Sections) {
      const bool repeated = seen.contains(name, Qt::CaseInsensitive);
      seen << name;
      if (repeated || !window.SectionNameProblem(name).isEmpty() || window.SectionExists(name))
        refused << name;
      else
        sections << name;
    }
  }

  document.SetFileName(fileName);
  {
    TCollectionScope file(window);
    WriteCreationKeys(context, file.File(), &sections);
  }
  rProperties p = document.Properties();
  p.Title = values.Title;
  p.Author = values.Author;
  p.EMail = values.EMail;
  p.Subject = values.Subject;
  p.Category = values.Category;
  p.Website = values.Website;
  p.Tags = values.Tags;
  p.Copyright = values.Copyright;
  document.SetProperties(p);

  {
    TLongRun run(context, TLongRun::kSections | TLongRun::kKeepStop);
    run.SetCount(sections.size(), TLongRun::kSectionBar);
    for (int i = 0; i < sections.size(); ++i) {
      document.AddSection(sections[i]);
      window.ShowSection(window.FindSectionNode(sections[i]));
      run.Show(i, TLongRun::kSectionBar);
      run.Pace();
    }
  }
  actFileSaveExecute(context);
  document.MarkUnmodified();
  window.SetStatus(QStringLiteral("New Wizard Collection Creation Completed For [") +
                   QFileInfo(document.FileName()).fileName() + QLatin1Char(']'));
  if (!refused.isEmpty())
    ShowWarning(variant.Title, QStringLiteral("These sections were left out, as a section cannot have "
                                              "their names:\n") +
                                   refused.join(QLatin1Char('\n')));
  actFilePropertiesExecute(context);
}
