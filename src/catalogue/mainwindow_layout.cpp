// The controls of the catalogue window and how they are stacked. Object names are the names the
// other areas and the tests look controls up by.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"
#include "widgets/ribbon.h"

namespace {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QVBoxLayout* Column(QWidget* host) {
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// The loops set a maximum of the item count less one, which leaves an empty range (0 to 0)
// once they end, or for a single item; a bar with an empty range would draw as busy (a
// solid or moving bar) while the window is idle, so it draws as an empty bar instead.
class TProgressBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (minimum() != maximum()) {
      QProgressBar::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.maximum = option.minimum + 1;
    option.progress = option.minimum;
    painter.drawControl(QStyle::CE_ProgressBar, option);
  }
};

QProgressBar* ProgressBar(const char* name) {
  auto* bar = Named(new TProgressBar, name);
  bar->setTextVisible(false);
  bar->setMaximumHeight(12);
  bar->setValue(0);
  // Filling its own background makes the bar opaque, so that moving it repaints the bar alone
  // and not the panels behind it; a long command moves it each time the message loop runs.
  bar->setAutoFillBackground(true);
  return bar;
}

TEntryListView* EntryView(const char* name) {
  auto* view = Named(new TEntryListView, name);
  SetupEntryColumns(view);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return view;
}

// An editable drop-down of the quick editor, filled from a global list.
QComboBox* ListCombo(const char* name) {
  auto* combo = Named(new QComboBox, name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// Two sections of 150 pixels: the counts below the section tree and below the entry views.
THeaderControl* HeaderStrip(const char* name) {
  auto* header = Named(new THeaderControl, name);
  header->AddSection(QString(), 150);
  header->AddSection(QString(), 150);
  header->setFixedHeight(header->fontMetrics().height() + 8);
  return header;
}

}  // namespace

void TfrmMain::BuildControls() {
  auto* central = Named(new QWidget, "pnlMain");
  auto* mainColumn = Column(central);
  setCentralWidget(central);

  // The ribbon sits above everything; menus.cpp fills it.
  ribbon = Named(new TRibbon, "spkMain");
  mainColumn->addWidget(ribbon);

  spltProject = Named(new QSplitter(Qt::Horizontal), "spltProject");
  spltProject->setChildrenCollapsible(false);
  mainColumn->addWidget(spltProject, 1);

  // Project pane: the section tree and the filter tree.
  pnlProject = Named(new QWidget, "pnlProject");
  auto* projectColumn = Column(pnlProject);
  pcProject = Named(new QTabWidget, "pcProject");
  projectColumn->addWidget(pcProject);

  pnlSection = Named(new QWidget, "pnlSection");
  auto* sectionColumn = Column(pnlSection);
  tbSections = Named(new QToolBar, "tbSections");
  tbSections->setIconSize(QSize(16, 16));
  sectionColumn->addWidget(tbSections);
  tvSections = Named(new QTreeWidget, "tvSections");
  tvSections->setHeaderHidden(true);
  tvSections->setRootIsDecorated(false);
  tvSections->setSelectionMode(QAbstractItemView::SingleSelection);
  tvSections->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sectionColumn->addWidget(tvSections, 1);
  hdrCollection = HeaderStrip("hdrCollection");
  sectionColumn->addWidget(hdrCollection);
  pbarSec = ProgressBar("pbarSec");
  sectionColumn->addWidget(pbarSec);
  pcProject->addTab(pnlSection, QStringLiteral("&Collection"));

  auto* filterPage = Named(new QWidget, "pnlFilter");
  auto* filterColumn = Column(filterPage);
  tbFilterSearch = Named(new QToolBar, "tbFilterSearch");
  filterColumn->addWidget(tbFilterSearch);
  tvFilter = Named(new QTreeWidget, "tvFilter");
  tvFilter->setHeaderHidden(true);
  tvFilter->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvFilter->setSelectionMode(QAbstractItemView::SingleSelection);
  tvFilter->setEnabled(false);
  filterColumn->addWidget(tvFilter, 1);
  pcProject->addTab(filterPage, QStringLiteral("Search/Filter"));
  spltProject->addWidget(pnlProject);

  // Content area: the three entry views above the quick editor, then the find pane, the
  // content header and the content progress bar along the bottom.
  pnlContent = Named(new QWidget, "pnlContent");
  auto* contentColumn = Column(pnlContent);
  spltQEdit = Named(new QSplitter(Qt::Vertical), "spltQEdit");
  spltQEdit->setChildrenCollapsible(false);
  contentColumn->addWidget(spltQEdit, 1);

  auto* listHost = Named(new QWidget, "pnlList");
  auto* listColumn = Column(listHost);
  tbContents = Named(new QToolBar, "tbContents");
  tbContents->setIconSize(QSize(16, 16));
  listColumn->addWidget(tbContents);
  nbList = Named(new QStackedWidget, "nbList");
  listColumn->addWidget(nbList, 1);
  lvContents = EntryView("lvContents");
  lvContents->Items().SetEqualColorsUseDefaults(FVariant.EqualColorsUseDefaults);
  nbList->addWidget(lvContents);
  auto* filteredPage = Named(new QWidget, "pgFiltered");
  auto* filteredColumn = Column(filteredPage);
  lblFilter = Named(new QLabel, "lblFilter");
  lblFilter->setTextFormat(Qt::PlainText);  // it names sections, tags and searched texts as typed
  lblFilter->setContentsMargins(4, 2, 4, 2);
  filteredColumn->addWidget(lblFilter);
  lvFiltered = EntryView("lvFiltered");
  filteredColumn->addWidget(lvFiltered, 1);
  nbList->addWidget(filteredPage);
  lvAll = EntryView("lvAll");
  nbList->addWidget(lvAll);
  // The views share the document's rows, one row per entry; only the section view marks the
  // entries whose file is missing.
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) view->Items().SetStore(&Document().Entries());
  lvFiltered->Items().SetShowsStates(false);
  lvAll->Items().SetShowsStates(false);
  nbList->setCurrentIndex(0);
  spltQEdit->addWidget(listHost);

  // Quick editor: its pane places the drop-downs that the global lists fill on its pages.
  txtPublisher = ListCombo("txtPublisher");
  txtSubject = ListCombo("txtSubject");
  txtKeywords = ListCombo("txtKeywords");
  BuildQuickEditor();
  spltQEdit->addWidget(pnlQEdit);
  spltQEdit->setStretchFactor(0, 1);
  spltQEdit->setStretchFactor(1, 0);

  pnlFind = Named(new QWidget, "pnlFind");
  auto* findRow = new QHBoxLayout(pnlFind);
  findRow->setContentsMargins(4, 2, 4, 2);
  findRow->addWidget(new QLabel(QStringLiteral("Find : ")));
  txtFind = Named(new QLineEdit, "txtFind");
  findRow->addWidget(txtFind, 1);
  contentColumn->addWidget(pnlFind);
  hdrContent = HeaderStrip("hdrContent");
  contentColumn->addWidget(hdrContent);
  pbarCont = ProgressBar("pbarCont");
  contentColumn->addWidget(pbarCont);
  spltProject->addWidget(pnlContent);
  spltProject->setStretchFactor(0, 0);
  spltProject->setStretchFactor(1, 1);

  sbar = Named(new QStatusBar, "sbar");
  // The status text changes as often as the bars move: opaque for the same reason.
  sbar->setAutoFillBackground(true);
  setStatusBar(sbar);

  // Timers: their handlers belong to the busy and refresh area; auto save starts only once the
  // settings say so.
  tmrUpdate = Named(new QTimer(this), "tmrUpdate");
  tmrUpdate->setInterval(750);
  tmrUpdateHeader = Named(new QTimer(this), "tmrUpdateHeader");
  tmrUpdateHeader->setInterval(5000);
  tmrAutoSave = Named(new QTimer(this), "tmrAutoSave");
  tmrAutoSave->setInterval(300000);

  // Pane sizes follow the user's dragging, so the settings can store them at close.
  connect(spltProject, &QSplitter::splitterMoved, this, [this] {
    if (!pnlProject->isHidden()) FProjectPaneWidth = spltProject->sizes().value(0);
  });
  connect(spltQEdit, &QSplitter::splitterMoved, this, [this] {
    if (!pnlQEdit->isHidden()) FQEditHeight = spltQEdit->sizes().value(1);
  });
}
