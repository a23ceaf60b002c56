#pragma once
// The Help commands.

class TCommandContext;

void actHelpContentsExecute(TCommandContext& context);
void actHelpAboutExecute(TCommandContext& context);
