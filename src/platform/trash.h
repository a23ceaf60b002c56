#pragma once
// Deleting: to the freedesktop trash, and whole folders without asking.

#include <QString>

namespace platform {

// Moves a file or folder to the trash; false when that fails. Never deletes outright.
bool MoveToTrash(const QString& path);

// Whether removing this folder is refused: an empty path, "/", the home folder and any folder
// that holds the home folder (one trailing "/" is dropped first).
bool FolderRemovalRefused(const QString& folder);

// Removes a folder with all its content, ignoring failures. One trailing "/" is dropped first.
// Refuses an empty path, "/", the home folder and any folder that holds the home folder.
// Returns whether anything was attempted (false for a refusal).
bool RemoveFolderTree(const QString& folder);

}  // namespace platform
