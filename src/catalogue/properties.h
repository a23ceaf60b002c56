#pragma once
// The open collection's properties and scan options, as its "Properties" sections hold them.

#include <QString>
#include <QStringList>

// The open collection's scan options.
struct rProjectOptions {
  bool AutoCaption = true;
  bool AutoTag = true;
  bool AutoFeatured = true;
  bool AutoPublisher = true;
  bool ScanProperties = true;
  QString DirScanFrom;
  QString FileTypes;
};

// The open collection's properties.
struct rProperties {
  QString Title;
  QString Author;
  QString Subject;
  QString Category;
  QString SubCategory;
  QString Website;
  QString EMail;
  QString Copyright;
  QString Tags;
  QStringList Notes;
  QStringList License;
  bool NSFW = false;
  rProjectOptions Options;
};
