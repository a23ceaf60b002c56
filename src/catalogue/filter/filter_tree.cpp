// The filter tree: its fixed nodes, and the lists of sections, featured values, keywords,
// publishers and tags that a build puts under them.
#include "catalogue/filter/filter_tree.h"

#include <QAction>
#include <QIcon>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <optional>
#include <utility>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/document.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/windowservices.h"
#include "collection/entrykeys.h"
#include "collection/filtervalues.h"
#include "collection/entryrow.h"
#include "catalogue/section/section_util.h"
#include "shared/bigini.h"
#include "shared/textutils.h"
#include "widgets/entryicons.h"
#include "widgets/entrylist.h"
#include "widgets/styleicon.h"

namespace {

struct TFixedNode {
  const char* text;
  int image;
  int code;
  bool underRating;
};

// In tree order. Nodes are addressed by position elsewhere: 0 is "<All>", 2 is "<Filtered>".
constexpr TFixedNode kFixedNodes[] = {
    {"<All>", 0, kFilterAll, false},
    {"<Favorite Images>", 7, kFilterFavorites, false},
    {"<Filtered>", 10, kFilterFiltered, false},
    {"<Section>", 2, kFilterSections, false},
    {"Featured", kFilterImageFeatured, kFilterFeatured, false},
    {"Keywords", kFilterImageKeywords, kFilterKeywords, false},
    {"Publisher", kFilterImagePublisher, kFilterPublisher, false},
    {"Tags", kFilterImageTags, kFilterTags, false},
    {"Rating", 18, kFilterRating, false},
    {"Low", 19, kFilterRatingLow, true},
    {"Medium", 20, kFilterRatingMedium, true},
    {"High", 21, kFilterRatingHigh, true},
    {"Unrated", 23, kFilterRatingUnrated, true},
};

// The tree's pictures by image index, from the style's own set so they match the desktop theme;
// the favourite mark is the entry views' star.
QIcon FilterImage(int image) {
  static const std::pair<int, QStyle::StandardPixmap> kImages[] = {
      {0, QStyle::SP_FileDialogListView},           // <All>
      {2, QStyle::SP_DirIcon},                      // a section
      {10, QStyle::SP_FileDialogDetailedView},      // <Filtered>
      {kFilterImageTags, QStyle::SP_FileLinkIcon},  // tags
      {kFilterImageKeywords, QStyle::SP_FileDialogContentsView},
      {kFilterImageFeatured, QStyle::SP_FileDialogInfoView},
      {kFilterImagePublisher, QStyle::SP_DriveNetIcon},
      {18, QStyle::SP_ToolBarVerticalExtensionButton},  // Rating
      {19, QStyle::SP_ArrowDown},                       // Low
      {20, QStyle::SP_ArrowRight},                      // Medium
      {21, QStyle::SP_ArrowUp},                         // High
      {23, QStyle::SP_DialogNoButton},                  // Unrated
  };
  if (image == kEntryImageFavourite) return EntryIcon(kEntryImageFavourite, -1);
  // Asked for at every paint of a node, so each picture is fetched from the style once, and only
  // when first drawn: the tree is built with the window but shows behind its tab.
  // (Asking a picture whether it is empty would read it.)
  static std::optional<QIcon> icons[std::size(kImages)];
  for (std::size_t i = 0; i < std::size(kImages); ++i) {
    if (kImages[i].first != image) continue;
    if (!icons[i]) icons[i] = LazyStyleIcon(kImages[i].second);
    return *icons[i];
  }
  return QIcon();
}

// A filter-tree node shows the picture of its image index; nothing is stored for it, so the
// thousands of value nodes of a build cost no more than their text and index.
class TFilterNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  QVariant data(int column, int role) const override {
    if (role == Qt::DecorationRole && column == 0) {
      const QVariant image = QTreeWidgetItem::data(0, kNodeImageIndexRole);
      if (image.isValid()) return FilterImage(image.toInt());
    }
    return QTreeWidgetItem::data(column, role);
  }
};

// A section's node shows the picture its node in the section tree shows, favourite and missing
// marks included: a section without a stored picture there is a folder too.
class TFilterSectionNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  QVariant data(int column, int role) const override {
    if (role == Qt::DecorationRole && column == 0)
      return SectionIcon(QTreeWidgetItem::data(0, kNodeImageIndexRole).toInt(),
                         QTreeWidgetItem::data(0, kNodeStateIndexRole).toInt());
    return QTreeWidgetItem::data(column, role);
  }
};

QString ItemsCaption(const QString& name, int count) {
  return name + QStringLiteral(" (") + FormatThousands(count) + QStringLiteral(") items");
}

bool ChildTextsAre(const QTreeWidgetItem* root, const QStringList& texts) {
  if (root->childCount() != texts.size()) return false;
  for (int i = 0; i < texts.size(); ++i)
    if (root->child(i)->text(0) != texts[i]) return false;
  return true;
}

// One child per value, sorted, under a root that is then named after its count and collapsed.
// Most commands change none of the values a root lists: its nodes then stay as they are rather
// than thousands of them being deleted and made again.
void FillValueRoot(QTreeWidgetItem* root, const TFilterValueSet& values, int image, const QString& name) {
  if (!root) return;
  const QStringList sorted = values.Sorted();
  if (!ChildTextsAre(root, sorted)) {
    qDeleteAll(root->takeChildren());
    QList<QTreeWidgetItem*> children;
    children.reserve(sorted.size());
    for (const QString& value : sorted) children.append(NewFilterNode(value, image, kFilterValue));
    root->addChildren(children);
  }
  root->setText(0, ItemsCaption(name, values.Count()));
  root->setExpanded(false);
}

}  // namespace

QTreeWidgetItem* NewFilterNode(const QString& text, int image, int stateIndex) {
  auto* node = new TFilterNode(QStringList{text});
  SetNodeImageIndex(node, image);
  // A node without a stored state index reads as -1; thousands of value nodes need not store it.
  if (stateIndex != kFilterValue) SetNodeStateIndex(node, stateIndex);
  return node;
}

void AddFixedFilterNodes(QTreeWidget* tree) {
  QTreeWidgetItem* rating = nullptr;
  for (const TFixedNode& fixed : kFixedNodes) {
    QTreeWidgetItem* node = NewFilterNode(QString::fromLatin1(fixed.text), fixed.image, fixed.code);
    if (fixed.underRating)
      rating->addChild(node);
    else
      tree->addTopLevelItem(node);
    if (fixed.code == kFilterRating) rating = node;
  }
  rating->setExpanded(true);
}

QTreeWidgetItem* FindFilterNode(const QTreeWidget* tree, int code) {
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
    if (NodeStateIndex(*it) == code) return *it;
  return nullptr;
}

QTreeWidgetItem* FilterNodeAt(const QTreeWidget* tree, int position) {
  if (position < 0) return nullptr;
  QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree));
  for (; *it && position > 0; ++it) --position;
  return *it;
}

TRowBatch::TRowBatch(TListItems& items) : FItems(items) { FItems.BeginUpdate(); }
TRowBatch::~TRowBatch() { FItems.EndUpdate(); }

TFilterPane::TFilterPane(QTreeWidget* tree, QLabel* label, QLineEdit* findBox, TWindowServices& window)
    : tvFilter(tree), lblFilter(label), txtFind(findBox), FWindow(window) {
  SetupFilterTree();
  SetupFindBox();
}

TCatalogueDocument& TFilterPane::Document() const { return FWindow.Document(); }

QTreeWidgetItem* TFilterPane::FindFilterRoot(int code) const {
  // The list roots stand at the top: found there without walking their thousands of values.
  for (int i = 0; i < tvFilter->topLevelItemCount(); ++i)
    if (NodeStateIndex(tvFilter->topLevelItem(i)) == code) return tvFilter->topLevelItem(i);
  return FindFilterNode(tvFilter, code);
}

void TFilterPane::ClearFilter() {
  // Looked up before any child goes, so that a section node whose stored state index happens to
  // equal a list root's code can never stand in for that root.
  QTreeWidgetItem* roots[std::size(kFilterListRoots)];
  for (std::size_t i = 0; i < std::size(kFilterListRoots); ++i)
    roots[i] = FindFilterRoot(kFilterListRoots[i]);
  for (QTreeWidgetItem* root : roots)
    if (root) qDeleteAll(root->takeChildren());
}

// One pass over the rows: the two keys of each entry section are read together, publishers and
// tags come from the row itself.
TFilterValues& TFilterPane::GatherFilterValues(TFilterValues& values) {
  TCollectionScope file(FWindow);
  TCollectionIni& ini = file.File();
  static const TIniKeySet keys{"Featured", "Keywords"};
  const TListItems& rows = FWindow.AllView()->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem& row = rows[i];
    QByteArrayView stored[2];
    ini.ReadRawValues(EntrySectionName(row), keys, stored);
    values.AddEntry(IniText(stored[0]), IniText(stored[1]), row.Publisher(),
                    row.Tags());
  }
  return values;
}

void TFilterPane::BuildFilter(const TFilterValues* gathered) {
  if (Document().FileName().isEmpty()) return;
  // The sections' nodes carry the sections' state indexes, which may equal a list root's code:
  // they go before the other roots are looked up. The value roots are filled in place.
  if (QTreeWidgetItem* sections = FindFilterRoot(kFilterSections)) qDeleteAll(sections->takeChildren());
  {
    TBusyScope busy(FWindow);
    FWindow.SetStatus(QStringLiteral("Building Filter... (Please stand by for large files this can take a moment.)"));
    QTreeWidgetItem* sections = FindFilterRoot(kFilterSections);
    QTreeWidgetItem* featured = FindFilterRoot(kFilterFeatured);
    QTreeWidgetItem* keywords = FindFilterRoot(kFilterKeywords);
    QTreeWidgetItem* publishers = FindFilterRoot(kFilterPublisher);
    QTreeWidgetItem* tags = FindFilterRoot(kFilterTags);

    FillFilterSections(sections);
    // The tags root is open while its list is built and closed once the list is in; the message
    // loop does not run in between, so it is left closed throughout and its thousands of new
    // children never need laying out.

    std::optional<TFilterValues> own;
    if (!gathered) gathered = &GatherFilterValues(own.emplace());
    FillValueRoot(featured, gathered->Featured, kFilterImageFeatured, QStringLiteral("Featured"));
    FillValueRoot(keywords, gathered->Keywords, kFilterImageKeywords, QStringLiteral("Keywords"));
    FillValueRoot(publishers, gathered->Publishers, kFilterImagePublisher, QStringLiteral("Publishers"));
    FillValueRoot(tags, gathered->Tags, kFilterImageTags, QStringLiteral("Tags"));

    if (QTreeWidgetItem* rating = FindFilterRoot(kFilterRating)) rating->setExpanded(true);
  }
  FWindow.SetStatus(QStringLiteral("Filter Built! Use Filter Tab to Explore!"));
}

void TFilterPane::FillFilterSections(QTreeWidgetItem* sections) {
  if (!sections) return;
  QList<QTreeWidgetItem*> children;
  for (const TSectionInfo& section : Document().Sections()) {
    auto* child = new TFilterSectionNode(QStringList{section.Name});
    child->setData(0, kNodeImageIndexRole, section.ImageIndex);
    child->setData(0, kNodeSelectedIndexRole, section.ImageIndex);
    child->setData(0, kNodeStateIndexRole, section.StateIndex);
    children.append(child);
  }
  sections->addChildren(children);
  sections->setText(0, ItemsCaption(QStringLiteral("<Sections>"), int(children.size())));
  sections->setExpanded(true);
}

void TFilterPane::AutoRebuildFilterSections() {
  const QAction* autoFilter = FWindow.action(QStringLiteral("actSettingsToggleAutoFilter"));
  if (Document().FileName().isEmpty() || !autoFilter || !autoFilter->isChecked()) return;
  QTreeWidgetItem* sections = FindFilterRoot(kFilterSections);
  if (!sections) return;
  qDeleteAll(sections->takeChildren());
  FillFilterSections(sections);
}

void TFilterPane::AutoRebuildFilter() {
  const QAction* autoFilter = FWindow.action(QStringLiteral("actSettingsToggleAutoFilter"));
  if (autoFilter && autoFilter->isChecked()) BuildFilter();
}

void TFilterPane::SetupFilterTree() {
  AddFixedFilterNodes(tvFilter);
  QObject::connect(tvFilter, &QTreeWidget::itemClicked, tvFilter,
                   [this] { FWindow.RunControlCommand([this] { tvFilterClick(); }); });
}
