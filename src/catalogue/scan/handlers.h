#pragma once
// The Scan commands: the open collection's scan options, each a check mark of its own.

class TCommandContext;

void actScanAutoCaptionExecute(TCommandContext& context);
void actScanAutoFeaturedExecute(TCommandContext& context);
void actScanAutoTagExecute(TCommandContext& context);
void actScanPropertiesExecute(TCommandContext& context);
