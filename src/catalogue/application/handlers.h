#pragma once
// The Application commands: the settings dialog, the global tag list and leaving the program.

class TCommandContext;

void actApplicationSettingsExecute(TCommandContext& context);
void actApplicationTagsExecute(TCommandContext& context);
void actApplicationExitExecute(TCommandContext& context);
