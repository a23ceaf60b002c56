#pragma once
// The Settings commands that are a check mark of their own, and the backup folder.

class TCommandContext;

void actSettingsToggleProjectExecute(TCommandContext& context);
void actSettingsToggleQEditExecute(TCommandContext& context);
void actSettingsToggleQFindExecute(TCommandContext& context);
void actSettingsToggleRelativeExecute(TCommandContext& context);
void actSettingsTogglePreviewExecute(TCommandContext& context);
void actSettingsToggleAutoFilterExecute(TCommandContext& context);
void actSettingsBackUpDirExecute(TCommandContext& context);
