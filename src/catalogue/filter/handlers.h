#pragma once
// The Filter commands. The filter tree's clicks and the find box are the window's own control
// handlers (filter_click.cpp, find.cpp).

class TCommandContext;

void actFilterRefreshExecute(TCommandContext& context);
