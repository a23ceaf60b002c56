/*
 * Holds a catalogue's file name, properties, tag cloud and modified flag, and reports changes
 * through signals. Most changes come in two forms: one marks the document modified and then
 * signals, the other sends the same signal and leaves the flag alone.
 */
#include "catalogue/document.h"

#include "catalogue/collectionfile.h"
#include "collection/entrystore.h"

TCatalogueDocument::TCatalogueDocument(QObject* parent) : QObject(parent), FEntries(new TEntryStore(this)) {}

TCatalogueDocument::~TCatalogueDocument() = default;

void TCatalogueDocument::SetFileName(const QString& fileName) { FFileName = fileName; }

// Only the step from unmodified to modified signals: a thousand changes in a row emit
// ModifiedChanged(true) once.
void TCatalogueDocument::MarkModified() {
  if (FModified) return;
  FModified = true;
  emit ModifiedChanged(true);
}

void TCatalogueDocument::MarkUnmodified() {
  if (!FModified) return;
  FModified = false;
  emit ModifiedChanged(false);
}

// The flag is set first, so a directly connected slot of EntryChanged already finds the document
// modified.
void TCatalogueDocument::NoteEntryChanged(const QString& section, const QString& guid) {
  MarkModified();
  emit EntryChanged(section, guid);
}

void TCatalogueDocument::NoteEntriesAdded(const QString& section, int count) {
  MarkModified();
  emit EntriesAdded(section, count);
}

void TCatalogueDocument::NoteEntriesRemoved(const QString& section) {
  MarkModified();
  emit EntriesRemoved(section);
}

// PropagateRow calls this for each row, after SaveEntry.
void TCatalogueDocument::NoteEntryWritten(const QString& section, const QString& guid) {
  emit EntryChanged(section, guid);
}

void TCatalogueDocument::NoteEntriesErased(const QString& section) { emit EntriesRemoved(section); }

void TCatalogueDocument::SetProperties(const rProperties& properties) {
  FProperties = properties;
  MarkModified();
  emit PropertiesChanged();
}

void TCatalogueDocument::LoadProperties(const rProperties& properties) {
  FProperties = properties;
  emit PropertiesChanged();
}

// Replaces all options, the scan folder included, without emitting PropertiesChanged.
void TCatalogueDocument::SetScanOptions(const rProjectOptions& options) {
  FProperties.Options = options;
  // Held here until the next save: unmarked, closing would drop the change without asking.
  if (!FFileName.isEmpty()) MarkModified();
}

// Neither marks the document nor signals.
void TCatalogueDocument::SetScanFolder(const QString& folder) {
  FProperties.Options.DirScanFrom = folder;
}

void TCatalogueDocument::SetTagCloud(const QStringList& tags) { FTagCloud = tags; }

// Created on the first call; later calls return the same object while it exists.
TCollectionFile& TCatalogueDocument::HeldFile() {
  if (!FHeldFile) FHeldFile = new TCollectionFile(*this, this);
  return *FHeldFile;
}
