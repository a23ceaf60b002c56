#pragma once
// How the movie window adds its files and exports its lists, on the catalogue's adding pieces.

#include <QString>

class TWindowServices;

// Adds one movie file to the shown section, or does nothing: no collection or section, a
// duplicate, a missing, locked or nameless file. The file is read only with property scanning
// on, once, for its MD5 (through the window's GetImageInfo, which reads it as a movie file).
void AddMovieFile(TWindowServices& window, const QString& name);
// The selected rows' paths as a playlist: the dialog opens in the last import folder, which then
// follows the playlist written, and the playlist may be opened in its player.
void ExportPlaylist(TWindowServices& window);
