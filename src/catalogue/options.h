/*
 * Holds settings as a plain value with no methods. The strings start empty, the switches start
 * true and AutoSaveInterval starts at 5, until something assigns other values. The scratch pad
 * code reads ScratchPadFile from it at each load and save.
 */
#pragma once

#include <QString>

// The catalogue programs' settings and the paths derived from them.
struct rOptions {
  QString SettingsFile;
  QString SettingsFolder;
  QString ScratchPadFile;
  QString BlackBoxFolder;
  QString BackupDir;
  QString LastFile;
  bool SaveRelative = true;
  QString Username;
  QString DefaultEMail;
  QString DefaultWebsite;
  QString GlobalTagsFile;
  QString FeaturedFile;
  QString KeywordsFile;
  QString PublishersFile;
  bool AutoCaption = true;
  bool AutoTag = true;
  bool AutoFeatured = true;
  bool AutoPublisher = true;
  bool ScanProperties = true;
  bool LoadPreview = true;
  bool EnableAutoSave = true;
  int AutoSaveInterval = 5;
  bool EnableSectionTidy = true;
  QString DefaultDocDir;
};
