/*
 * Wraps a style icon in an engine that holds just the picture's identifier until something paints,
 * measures or tests it. Each such call goes through Icon(), which fetches the real icon once and
 * keeps it for later calls.
 */
#include "widgets/styleicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

class TStyleIconEngine : public QIconEngine {
 public:
  explicit TStyleIconEngine(QStyle::StandardPixmap which) : FWhich(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("TStyleIconEngine"); }
  // The copy takes along an icon already fetched; one cloned earlier fetches its own.
  QIconEngine* clone() const override { return new TStyleIconEngine(*this); }

 private:
  // A flag rather than a null check marks the fetch as done, so a picture the style does not have
  // is not asked for again.
  const QIcon& Icon() {
    if (!FRead) {
      FIcon = QApplication::style()->standardIcon(FWhich);
      FRead = true;
    }
    return FIcon;
  }

  QStyle::StandardPixmap FWhich;
  QIcon FIcon;
  bool FRead = false;
};

}  // namespace

QIcon LazyStyleIcon(QStyle::StandardPixmap which) { return QIcon(new TStyleIconEngine(which)); }
