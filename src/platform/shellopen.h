#pragma once
// Hands documents, folders, web and mail addresses to the desktop's default programs.
// Each refuses (false, nothing opened) what is not of its kind.

#include <QString>

namespace platform {

bool ShellOpenFile(const QString& path);      // an existing local file or folder
bool ShellOpenWeb(const QString& address);    // an http or https address with a host
bool ShellOpenMail(const QString& address);   // a "mailto:" address

}  // namespace platform
