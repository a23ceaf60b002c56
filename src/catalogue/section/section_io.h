#pragma once
// Loading a section's entries into a view, and writing the section view or one row back, over
// the window's services. What is kept of the section view between a load and the next write
// is the TSectionRows the window owns.

#include <QSet>
#include <QString>

class TListItem;
class TWindowServices;
struct TCollectionLoadState;
struct TGlobalListCollectors;

struct TSectionRows {
  // The section view's rows as last written back (their revision), by section name and the way
  // they were written: while neither the rows, nor that section's text in the file, nor the way
  // of writing changed since, writing the section back would write what the file holds.
  QString RowsInFileSection;
  QString RowsInFileWay;
  quint64 RowsInFileRevision = 0;
  // Sections (in capitals) whose list names entries that could not be read, as in a file cut
  // short: written back from the view they would lose those keys for good, so they are written
  // only once the user changed their rows (shown since the revision noted here).
  QSet<QString> UnreadSections;
  quint64 UnreadShownRevision = 0;
};

// The folder of the collection file `fileName`, with "/"; the current folder when it has none.
QString CollectionFolderOf(const QString& fileName);
// The collectors that gather the global lists (tags, featured, keywords, publishers).
TGlobalListCollectors GlobalListCollectors(TWindowServices& window);
// Mode 1 the section view, 2 the all-entries view. `shared`: what a command that loads every
// section gathers across them; nullptr: the section collects into the global lists on its own.
// Returns how many listed entries could not be read (their entry section is missing).
int LoadSectionEntries(TWindowServices& window, const QString& section, int mode,
                       TCollectionLoadState* shared = nullptr);
// The section view written back as `section`, then the global lists, the bar put back.
void SaveSectionEntries(TWindowServices& window, const QString& section);
// SaveSectionEntries without the global lists and the progress bar's reset.
void WriteSectionEntries(TWindowServices& window, const QString& section);
// Whether the section view holds `section`'s rows exactly as the file does: written back or read
// in since, with neither the rows nor that section's text changed, nor the way rows are written.
bool RowsInFile(TWindowServices& window, const QString& section);
// Notes that the section view's rows are now in the file as they stand (RowsInFile).
void NoteRowsInFile(TWindowServices& window, const QString& section);
// One row's keys written into its entry section of `section`.
void SaveEntry(TWindowServices& window, const QString& section, TListItem& row);
