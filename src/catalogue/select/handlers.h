/*
 * Declares handlers that act on the current list view, reached through the context.
 */
#pragma once
// The Select commands.

class TCommandContext;

void actSelectAllExecute(TCommandContext& context);
void actSelectNoneExecute(TCommandContext& context);
void actSelectInvertExecute(TCommandContext& context);
