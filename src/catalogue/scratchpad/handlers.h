/*
 * Declares the scratch pad handlers the command table points to. Those that change the pad read it
 * from disk first, so a failed read ends them with nothing saved.
 */
#pragma once
// The ScratchPad commands.

class TCommandContext;

void actScratchPadAddToExecute(TCommandContext& context);
void actScratchPadRemoveExecute(TCommandContext& context);
void actScratchPadClearExecute(TCommandContext& context);
void actScratchPadAssignToContentExecute(TCommandContext& context);
void actScratchPadLoadIntoExecute(TCommandContext& context);
void actScratchPadSaveToExecute(TCommandContext& context);
void actScratchPadZipFilesExecute(TCommandContext& context);
void actScratchPadCopyToExecute(TCommandContext& context);
void actScratchPadManagerExecute(TCommandContext& context);
