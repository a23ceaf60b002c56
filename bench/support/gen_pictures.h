#pragma once
// Picture files for the benchmarks that add, scan or pack pictures, and the md5sum baseline
// they are timed against. Every file has its own digest: the copies of one encoded picture
// differ behind the picture's end marker, where readers do not look.

#include <QString>
#include <QStringList>

// `count` pictures of 3000x2000 pixels, about 1 MB each, into `folder` (which must exist):
// the first half JPEG, the rest PNG, named pic00000.jpg, pic00001.jpg, ... Their paths are
// appended to `files`. False when a file cannot be written.
bool GenerateBigPictures(const QString& folder, int count, QStringList& files);

// `count` small PNG pictures (48x48, a few KB each) into `folder` (which must exist), numbered
// from `first` so that several folders can hold files of different digests. Their paths are
// appended to `files`.
bool GenerateSmallPictures(const QString& folder, int count, QStringList& files, int first = 0);

// The sum of the files' sizes in bytes.
qint64 TotalBytes(const QStringList& files);

// Reads every file once, so that timed runs start with the files in the page cache.
void WarmCache(const QStringList& files);

// md5sum over the files, its output discarded: the baseline for commands that read and hash
// every file they add.
void RunMd5sum(const QStringList& files);
