// The Refresh command: the filter tree built again from the open collection.
#include "catalogue/commandcontext.h"
#include "catalogue/filter/handlers.h"

void actFilterRefreshExecute(TCommandContext& context) { context.Window().RebuildFilter(); }
