#pragma once
// The full-screen view: one picture on a black, borderless, stay-on-top screen-filling window;
// a double click on the picture closes it.

#include <QDialog>
#include <QImage>

class TFitImage;

class TfrmFullScreen : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmFullScreen(QWidget* parent = nullptr);

  // Creates the view with a copy of `picture`, shows it modally and frees it once closed.
  static void Execute(const QImage& picture, QWidget* parent = nullptr);

 private:
  TFitImage* imgPicture = nullptr;
  void imgPictureDblClick();
};
