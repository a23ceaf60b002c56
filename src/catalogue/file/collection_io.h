#pragma once
// The open collection's file as a whole: the save question, saving it with its collection keys,
// the section list and the counts above the section tree, and the window showing no collection.

#include <QString>

class TWindowServices;

// A save the user chose writes the shown section back and shows it again; an automatic one
// (Keep) writes it back and leaves the views, the quick editor and the focus as they are.
enum class TSaveView { Reload, Keep };

// False when the user cancelled: whatever was about to replace or close the collection stops.
bool CheckModifiedSave(TWindowServices& window);
// Loads `fileName` in place of the open collection, whose changes CheckModifiedSave has just
// seen saved or given up: the load does not ask a second time.
void LoadReplacing(TWindowServices& window, const QString& fileName);
void ClearShownCollection(TWindowServices& window);
// Opens `fileName` as the collection: a file that does not read as one is refused before
// anything is closed, and the open collection's changes are offered for saving first.
void LoadCollection(TWindowServices& window, const QString& fileName);

void SaveCollection(TWindowServices& window, const QString& fileName, TSaveView view = TSaveView::Reload);
// The collection-level keys: the section list and the sections' images, the tag cloud, the
// properties and the collection's settings.
void WriteCollectionKeys(TWindowServices& window);
void SaveSectionList(TWindowServices& window);
void UpdateCollectionHeader(TWindowServices& window);
