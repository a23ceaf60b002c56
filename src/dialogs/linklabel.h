#pragma once
// A label that opens a web or mail address: the address is its hint, the pointer over it is a
// hand, and hovering sets its font bold and italic. Only http/https and mailto: addresses open.

#include <QLabel>

class TLinkLabel : public QLabel {
  Q_OBJECT
 public:
  TLinkLabel(const QString& text, const QString& target, QWidget* parent,
             const char* objectName = nullptr);
  // Opens `target` with the desktop's handler: mailto: as mail, anything else only as a web
  // address; false when refused or nothing opened.
  static bool OpenTarget(const QString& target);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
