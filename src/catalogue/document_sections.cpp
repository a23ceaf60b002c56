// The document's sections in their order: every change of the list goes through here.
#include <algorithm>

#include "catalogue/document.h"
#include "shared/textutils.h"

QStringList TCatalogueDocument::SectionNames() const {
  QStringList names;
  names.reserve(FSections.size());
  for (const TSectionInfo& section : FSections) names << section.Name;
  return names;
}

// The first match wins, so among sections of equal names the later ones cannot be reached by name.
int TCatalogueDocument::SectionIndex(const QString& name) const {
  for (int i = 0; i < FSections.size(); ++i)
    if (SameTextAscii(FSections[i].Name, name)) return i;
  return -1;
}

// Returns a copy: a change made to it does not reach the document.
TSectionInfo TCatalogueDocument::SectionInfo(const QString& name) const {
  const int index = SectionIndex(name);
  return index >= 0 ? FSections[index] : TSectionInfo{name};
}

void TCatalogueDocument::LoadSections(const QList<TSectionInfo>& sections) {
  FSections = sections;
  emit SectionsChanged();
}

// The mark comes before the signal, so a listener asking Modified() already gets the new answer.
void TCatalogueDocument::SectionsEdited() {
  MarkModified();
  emit SectionsChanged();
}

void TCatalogueDocument::AddSection(const QString& name) {
  FSections.append(TSectionInfo{name});
  SectionsEdited();
}

void TCatalogueDocument::RemoveSection(const QString& name) {
  const int index = SectionIndex(name);
  if (index < 0) return;
  FSections.removeAt(index);
  SectionsEdited();
}

bool TCatalogueDocument::MoveSection(const QString& name, int step) {
  const int from = SectionIndex(name);
  const int to = from + step;
  // An unknown name gives from = -1, and a step of +1 then makes `to` 0, a valid place; only the
  // test of `from` stops that move.
  if (from < 0 || to < 0 || to >= FSections.size()) return false;
  FSections.move(from, to);
  SectionsEdited();
  return true;
}

void TCatalogueDocument::SortSections() {
  // This comparison folds case beyond ASCII, unlike SectionIndex: "Ä" and "ä" rank as equal here,
  // yet a lookup keeps them apart.
  std::stable_sort(FSections.begin(), FSections.end(), [](const TSectionInfo& a, const TSectionInfo& b) {
    return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
  });
  // Marks the document modified even when the order was already right.
  SectionsEdited();
}

void TCatalogueDocument::SetSectionImage(const QString& name, int imageIndex) {
  const int index = SectionIndex(name);
  if (index < 0) return;
  FSections[index].ImageIndex = imageIndex;
  SectionsEdited();
}

void TCatalogueDocument::RenameSection(const QString& from, const QString& to) {
  const int index = SectionIndex(from);
  if (index < 0) return;
  FSections[index].Name = to;
  emit SectionsChanged();
}
