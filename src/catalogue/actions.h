#pragma once
// The command catalogue of the catalogue window. Each action group (the word after "act")
// declares its commands once, in one table in its own folder: name, caption, hint, shortcut,
// handler, what the window must offer for the command to be on, and how the busy switch treats
// it. The actions, their binding, the enabling on the refresh tick and the busy switch are all
// derived from these rows; the menus and the ribbon only place the commands by name.

#include <QHash>
#include <QString>
#include <QStyle>

#include <cstddef>
#include <span>
#include <vector>

class QAction;
class QObject;
class TfrmMain;
struct Variant;

// What the window offers right now; the refresh tick turns a command on exactly when the window
// offers every condition of its row (a row without conditions is left as its binding made it).
enum TCondition : unsigned {
  kFile = 1 << 0,          // a collection file is open
  kSelected = 1 << 1,      // the current view has a selected item
  kSelCount = 1 << 2,      // the current view's selected count is not 0
  kSectionPage = 1 << 3,   // the list notebook shows the section view
  kTree = 1 << 4,          // the section tree has a node
  kTreeSelected = 1 << 5,  // a section node is selected
  kAllRows = 1 << 6,       // the all-entries view has a row
  kScratchPad = 1 << 7,    // the scratch pad holds a path
};

enum TCommandFlag : unsigned {
  kCheckable = 1 << 0,
  kHidden = 1 << 1,         // present but never shown in menus or the ribbon
  kKeptWhileBusy = 1 << 2,  // the busy switch leaves it as it is
  kOffUntilTick = 1 << 3,   // the busy switch turns it off in both states; the tick turns it on
  kOnWhileBusy = 1 << 4,    // on whenever it is bound, busy or not (Stop)
  kNotACommand = 1 << 5,    // runs even while a command runs: it only ends or marks one
  kNeverOn = 1 << 6,        // connected, but nothing turns it on
};

class TCommandContext;

// A command's handler: a function of its group's folder given the command's context, or, for the
// groups whose commands are still the window's own, a member of the window.
class TCommandHandler {
 public:
  using Function = void (*)(TCommandContext&);
  using Member = void (TfrmMain::*)();

  constexpr TCommandHandler() = default;
  constexpr TCommandHandler(std::nullptr_t) {}
  constexpr TCommandHandler(Function function) : FFunction(function) {}
  constexpr TCommandHandler(Member member) : FMember(member) {}

  explicit constexpr operator bool() const { return FFunction || FMember; }
  friend constexpr bool operator==(const TCommandHandler& handler, std::nullptr_t) {
    return !handler;
  }
  // Runs the handler on `form` (no guard, no busy switch: the binding adds those).
  void Run(TfrmMain& form) const;

 private:
  Function FFunction = nullptr;
  Member FMember = nullptr;
};

struct TCommandDef {
  const char* name;  // object name of the action, "actFileOpen"
  const char* caption;
  const char* hint = "";      // "" none
  const char* shortcut = "";  // QKeySequence text, "" none
  TCommandHandler handler = nullptr;  // none yet: the command stays disabled
  unsigned needs = 0;                 // TCondition bits
  unsigned flags = 0;                 // TCommandFlag bits
  QStyle::StandardPixmap icon = QStyle::SP_CustomBase;  // SP_CustomBase: no picture
  const QString Variant::*variantCaption = nullptr;     // a caption that differs by program
  const QString Variant::*variantHint = nullptr;        // a hint that differs by program
};

struct TCommandGroup {
  const char* prefix;    // every name of the group starts with it: "actFile"
  const char* category;  // "File"
  std::span<const TCommandDef> commands;
};

// The groups, each defined in its own folder.
const TCommandGroup& ApplicationCommands();
const TCommandGroup& ContentCommands();
const TCommandGroup& FavCommands();
const TCommandGroup& FileCommands();
const TCommandGroup& FilterCommands();
const TCommandGroup& HelpCommands();
const TCommandGroup& ReportsCommands();
const TCommandGroup& ScanCommands();
const TCommandGroup& ScratchPadCommands();
const TCommandGroup& SectionCommands();
const TCommandGroup& SelectCommands();
const TCommandGroup& SettingsCommands();
const TCommandGroup& StopCommands();
const TCommandGroup& ToolsCommands();
const TCommandGroup& ViewCommands();

// Every group, in catalogue order.
std::span<const TCommandGroup* const> CommandGroups();
// Every command of every group, in catalogue order.
const std::vector<const TCommandDef*>& CommandTable();

// Creates one QAction per row, owned by `owner`, named after the row and disabled: a command
// becomes enabled only when its handler is bound. The captions that differ between the
// programs come from the variant.
QHash<QString, QAction*> CreateActions(QObject* owner, const Variant& variant);
