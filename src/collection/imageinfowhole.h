#pragma once
// Whether a picture file holds its whole picture, judged from its bytes without decoding: the
// size in an image header says nothing about the data behind it, and a decoder that fills a
// cut picture with grey would call it whole.

#include <QByteArray>
#include <QIODevice>

enum class PictureEnd {
  Whole,   // the picture's data ends inside the file (bytes may follow it)
  Cut,     // the file ends before the picture does
  Unsure,  // the bytes do not tell; only decoding the picture can
};

// `file` is the open picture file, `format` the image reader's name for it ("jpeg", "png", ...).
// Reads what it needs and leaves the file at the position it found it, so that a reader that
// has taken the header can go on decoding.
PictureEnd CheckPictureEnd(QIODevice& file, const QByteArray& format);
