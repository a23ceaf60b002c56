#pragma once
// What the programs ask of the system: wallpaper, shell folders, drives, user and machine.

#include <QString>
#include <QStringList>

// False when the desktop refused the picture; `failure` then says why.
bool SetDesktopWallpaper(const QString& fileName, int style, QString* failure = nullptr);
QString GetShellFolder(const QString& name);  // with trailing "/"; home folder when unknown
QString GetTempFolder();
QString GetLoginName();
QString GetMachineName();
void ListDrives(QStringList& list);
