#pragma once
// The View commands.

class TCommandContext;

void actViewBrowserExecute(TCommandContext& context);
