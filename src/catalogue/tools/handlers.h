/*
 * Handlers the Tools command table points to; each reaches the window through its context.
 */
#pragma once
// The Tools commands.

class TCommandContext;

void actToolsFeaturedManagerExecute(TCommandContext& context);
void actToolsKeywordsManagerExecute(TCommandContext& context);
void actToolsPublisherManagerExecute(TCommandContext& context);
void actToolsViewBlackBoxExecute(TCommandContext& context);
