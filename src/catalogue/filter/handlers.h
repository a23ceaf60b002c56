#pragma once
// The Filter commands. The filter tree's clicks and the find box are the filter pane's own
// control handlers (filter_pane.h).

class TCommandContext;

void actFilterRefreshExecute(TCommandContext& context);
