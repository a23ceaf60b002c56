#pragma once
// What the window offers the commands that are functions of their group's folder. A command
// sees the window only through this, so it needs neither the window's header nor its fields,
// and the window can change how it keeps a thing without touching the commands that use it.

#include <QString>
#include <QStringList>

class QAction;
class QFileDialog;
class QWidget;
class TEntryListView;
struct Variant;
struct rOptions;
class TCatalogueDocument;

// The panes a command shows or hides.
enum class TPane { Project, QEdit, Find };
// The global lists that have a manager of their own.
enum class TManagedList { Featured, Keywords, Publishers };

class TWindowServices {
 public:
  virtual ~TWindowServices() = default;

  // The parent of the boxes and dialogs a command shows.
  virtual QWidget* DialogParent() = 0;
  virtual const Variant& ProgramVariant() const = 0;
  virtual rOptions& Options() = 0;
  // The command with this action name ("actFileOpen"); nullptr when there is none.
  virtual QAction* action(const QString& name) const = 0;

  // The open collection the window shows.
  virtual TCatalogueDocument& Document() = 0;

  // The entry view the user works in: the section view, the filtered or the all-entries view.
  virtual TEntryListView* CurrentListView() const = 0;

  virtual bool PaneShown(TPane pane) const = 0;
  // Hiding a pane keeps its size for when it comes back.
  virtual void ShowPane(TPane pane, bool shown) = 0;
  // The window's folder chooser, which remembers where it was.
  virtual QFileDialog* FolderDialog() = 0;

  virtual QStringList& ManagedList(TManagedList which) = 0;
  // The quick editor's drop-downs shown again from the global lists.
  virtual void RefillListCombos() = 0;
  // Puts `fileName` first in a numbered path list of the settings file, drops the entries whose
  // file is gone and keeps at most 31.
  virtual void AddToPathList(const QString& listName, const QString& fileName) = 0;
};
