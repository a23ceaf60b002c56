// The Fav commands of the catalogue window: the one place each is declared.
#include "catalogue/actions.h"
#include "catalogue/fav/handlers.h"

// Built at the first call and static, so the returned reference stays valid. Add and Delete carry
// kFile because they act on the open collection's file name; Manager edits the stored list and
// sets no needs.
const TCommandGroup& FavCommands() {
  static const TCommandDef kCommands[] = {
      {.name = "actFavAdd",
       .caption = "Add",
       .shortcut = "Ctrl+F",
       .handler = &actFavAddExecute,
       .needs = kFile},
      {.name = "actFavDelete",
       .caption = "Delete",
       .shortcut = "Ctrl+Alt+F",
       .handler = &actFavDeleteExecute,
       .needs = kFile},
      {.name = "actFavManager",
       .caption = "Manager",
       .shortcut = "Ctrl+Shift+F",
       .handler = &actFavManagerExecute,
       .icon = QStyle::SP_DirHomeIcon},
  };
  static const TCommandGroup kGroup{"actFav", "Fav", kCommands};
  return kGroup;
}
