#pragma once
// One file becomes an entry row of the shown section, with its twins in the filtered and the
// all-entries views. The picture window's way is here: the digest and the picture facts, taken
// from the facts ahead while a loop computes them. The movie window adds its files its own way
// (src/movie/) on the same pieces: the duplicate test by key, the skip notes and the new row.

#include <QString>

#include "catalogue/content/add_loop.h"
#include "catalogue/windowservices.h"

class QElapsedTimer;
class QTreeWidgetItem;
class TListItem;
struct FImageProperty;

// The section a file is added to: the selected one of an open collection; null when there is
// none, and nothing is added.
QTreeWidgetItem* SectionToAddTo(TWindowServices& window);
// Adds one picture file to the shown section, or does nothing.
void AddPictureFile(TWindowServices& window, const QString& name);
// True when the shown section already holds this file: the same digest in the same folder
// (computed here, unless the facts ahead hold it).
bool IsPictureInSection(TWindowServices& window, const QString& fileName);
// The picture test with the digest the caller has already computed.
bool IsDigestInSection(TWindowServices& window, const QString& fileName, const QString& md5);
// The picture window's duplicate key of a row: its digest and its folder.
TDuplicateKey PictureRowKey(const TListItem& row);
// True when a row of the section view has the key (TWindowServices::DuplicateKey); asks the
// adding command's set when one runs.
bool SectionHoldsKey(TWindowServices& window, const TDuplicateKey& key);
// Tells the running adding command why a file was left out.
void NoteAddSkip(TWindowServices& window, TAddSkip why);
// The new entry row of `fileName` in the section view and its twins; `facts` is null when
// property scanning is off, `md5` goes into the row, `started` timed the whole add.
void AppendAddedRow(TWindowServices& window, QTreeWidgetItem* node, const QString& fileName,
                    const FImageProperty* facts, const QString& md5, const QElapsedTimer& started);
