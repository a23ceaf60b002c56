#pragma once
// The open collection as a document: its file name, whether it holds changes its file does not
// hold yet, its properties, its sections in their order, its tag cloud and the parse of its file
// kept between commands. The
// window shows it; commands change it through the routines below, and every change that the
// file does not hold yet marks the document modified, so none can be forgotten at the save
// question. Views and headers listen to the signals rather than being told by each command.

#include <QObject>
#include <QString>
#include <QStringList>

#include "catalogue/properties.h"
#include "catalogue/sectioninfo.h"

class TCollectionFile;
class TEntryStore;

class TCatalogueDocument : public QObject {
  Q_OBJECT
 public:
  explicit TCatalogueDocument(QObject* parent = nullptr);
  ~TCatalogueDocument() override;

  // The collection file's absolute name; "" while no collection is open.
  const QString& FileName() const { return FFileName; }
  // A load, a save under another name or a new collection names the file; the file name alone
  // is no change to save.
  void SetFileName(const QString& fileName);

  // True while the collection holds a change its file does not hold yet.
  bool Modified() const { return FModified; }
  // The file holds the collection as shown: it was just loaded, saved, made new, or the user
  // gave the changes up.
  void MarkUnmodified();

  // The changes the commands make; each marks the document modified and says what changed.
  // An empty GUID: several entries of the section; an empty section too: of any section.
  void NoteEntryChanged(const QString& section = QString(), const QString& guid = QString());
  void NoteEntriesAdded(const QString& section, int count);
  void NoteEntriesRemoved(const QString& section);
  // A change meant for the file at once could not be written (a full disk, a file that may not
  // be written): the window shows it, the file does not hold it, so the save question and the
  // next save must still come.
  void NoteUnwrittenChanges() { MarkModified(); }
  // An entry whose keys were written into the file at once: the views follow, yet the file
  // holds the change, so it marks nothing.
  void NoteEntryWritten(const QString& section, const QString& guid);
  // Entries of `section` erased from the file at once (their rows are gone from the views): the
  // views and the quick editor follow, and the file holds the change, so it marks nothing.
  void NoteEntriesErased(const QString& section);

  const rProperties& Properties() const { return FProperties; }
  // The user's change to the properties: it reaches the file with the next save.
  void SetProperties(const rProperties& properties);
  // The properties read from the file, or a new collection's defaults: nothing to save.
  void LoadProperties(const rProperties& properties);
  // The scan options the scan commands flip, which go into the file with the next save (a
  // collection open is marked modified), and the folder they last scanned, which does not by
  // itself ask for a save.
  void SetScanOptions(const rProjectOptions& options);
  void SetScanFolder(const QString& folder);

  // The sections in their order; names compare ignoring case (ASCII), as in the file.
  const QList<TSectionInfo>& Sections() const { return FSections; }
  QStringList SectionNames() const;
  // The place of the section of this name; -1 when there is none.
  int SectionIndex(const QString& name) const;
  bool HasSection(const QString& name) const { return SectionIndex(name) >= 0; }
  // The section of this name; a plain one of that name when there is none.
  TSectionInfo SectionInfo(const QString& name) const;
  // The sections as read from the file, or none for a new collection: nothing to save.
  void LoadSections(const QList<TSectionInfo>& sections);
  // The changes the section commands make; each marks the document modified (the file names
  // the sections and keeps their marks only once the collection is saved) and says so.
  // A new section at the end, with the plain picture and no state mark.
  void AddSection(const QString& name);
  void RemoveSection(const QString& name);
  // One place up (step -1) or down (+1); false, and nothing changed, at either end.
  bool MoveSection(const QString& name, int step);
  // By name ignoring case; sections of equal names keep their order.
  void SortSections();
  void SetSectionImage(const QString& name, int imageIndex);
  // The rename command writes the new name, the list of sections included, into the file at
  // once: the file holds the change, so it marks nothing.
  void RenameSection(const QString& from, const QString& to);

  const QStringList& TagCloud() const { return FTagCloud; }
  // Every change of the tag cloud is written into the collection file at once by its caller
  // (or read from it): the file holds it, so it marks nothing.
  void SetTagCloud(const QStringList& tags);

  // The store the entry views take their rows from: each entry is held once, in one row every
  // view showing it shares (collection/entrystore.h).
  TEntryStore& Entries() { return *FEntries; }

  // The parse of the collection file kept between commands while the file on disk stays as it
  // was (catalogue/collectionfile.h); made on first use.
  TCollectionFile& HeldFile();
  // Null until a command first held the file.
  TCollectionFile* HeldFileIfAny() const { return FHeldFile; }

 signals:
  void EntryChanged(const QString& section, const QString& guid);
  void EntriesAdded(const QString& section, int count);
  void EntriesRemoved(const QString& section);
  void SectionsChanged();
  void PropertiesChanged();
  void ModifiedChanged(bool modified);

 private:
  void MarkModified();
  void SectionsEdited();

  QString FFileName;
  bool FModified = false;
  rProperties FProperties;
  QList<TSectionInfo> FSections;
  QStringList FTagCloud;
  TCollectionFile* FHeldFile = nullptr;  // a child: it goes with the document, never writing
  TEntryStore* FEntries;                 // a child
};
