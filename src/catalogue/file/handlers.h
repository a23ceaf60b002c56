#pragma once
// The File commands, and the recent and favourite collections' menu items.

#include <QString>

class TCommandContext;

void actFileNewExecute(TCommandContext& context);
void actFileExternalNewExecute(TCommandContext& context);
void actFileNewWizardExecute(TCommandContext& context);
void actFileOpenExecute(TCommandContext& context);
void actFileSaveExecute(TCommandContext& context);
void actFileSaveAsExecute(TCommandContext& context);
void actFilePropertiesExecute(TCommandContext& context);
void actFileEditTagCloudExecute(TCommandContext& context);
void actFileExportToZIPExecute(TCommandContext& context);
void actFileExportArchiveExecute(TCommandContext& context);
void actFileExtractExecute(TCommandContext& context);

// A collection chosen in the recent list (opened only when its file is there) or among the
// favourites (a file that is gone opens nothing), after the offer to save the open one.
void OpenRecentCollection(TCommandContext& context, const QString& fileName);
void OpenFavouriteCollection(TCommandContext& context, const QString& fileName);
