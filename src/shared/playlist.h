#pragma once
// M3U playlists, the movie program's list files. The programs write them as plain list files
// (SaveListFile: one full path a line, CR LF, no header), which every player reads. Playlists
// written by other programs may carry the "#EXTM3U" header, "#EXTINF" lines, comments, web
// addresses and paths relative to the playlist: reading keeps only what names a local file.

#include <QString>
#include <QStringList>

#include "shared/listfile.h"

// True for a ".m3u" file name, in any letter case.
bool IsPlaylistFile(const QString& fileName);

// The file paths that a playlist's lines name, in order. Lines starting with "#" (the header,
// "#EXTINF" and other directives, comments) and blank lines are skipped, and so is a line
// that cannot be a file path (a web or stream address); a "file://" address gives its path. A
// relative path is taken from `folder`, the playlist's own folder.
QStringList PlaylistPaths(const QStringList& lines, const QString& folder);

// The items of a list file chosen by a list command: a playlist's file paths, or each line of
// any other list file as it stands. Appends to `list`; on failure `list` is left as it was.
[[nodiscard]] TListFileRead ReadPlaylistFile(const QString& fileName, QStringList& list);
