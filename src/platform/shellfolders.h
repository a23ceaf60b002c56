#pragma once
// The per-user folders that programs elsewhere find under the Explorer "Shell Folders" names.

#include <QString>

namespace platform {

// The folder for a "Shell Folders" value name ("AppData", "Personal", "My Pictures", ...),
// compared ignoring case, without a trailing "/"; "" for a name this system has no folder for.
QString ShellFolderPath(const QString& name);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config; without a trailing "/".
QString ConfigFolder();

}  // namespace platform
