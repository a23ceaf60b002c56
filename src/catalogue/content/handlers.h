#pragma once
// The Content commands: adding files to the shown section, editing the selected entries, working
// on their files and exporting them.

class TCommandContext;

void actContentAddExecute(TCommandContext& context);
void actContentAddDirectoryExecute(TCommandContext& context);
void actContentImportFromQVListExecute(TCommandContext& context);
void actContentCheckExistsExecute(TCommandContext& context);
void actContentEditExecute(TCommandContext& context);
void actContentSetFieldsExecute(TCommandContext& context);
void actContentSetTagsExecute(TCommandContext& context);
void actContentSetStyleExecute(TCommandContext& context);
void actContentClearStyleExecute(TCommandContext& context);
void actContentFavExecute(TCommandContext& context);
void actContentScanPropertiesExecute(TCommandContext& context);
void actContentRenameToExecute(TCommandContext& context);
void actContentSetCaptionExecute(TCommandContext& context);
void actContentDeleteExecute(TCommandContext& context);
void actContentClearExecute(TCommandContext& context);
void actContentCopyFilenameExecute(TCommandContext& context);
void actContentCopyToExecute(TCommandContext& context);
void actContentMoveToExecute(TCommandContext& context);
void actContentZipToExecute(TCommandContext& context);
// The movie window's playlist export adds its own steps (TWindowServices::ExportSelectedAsList).
void actContentSaveAsQVListExecute(TCommandContext& context);
