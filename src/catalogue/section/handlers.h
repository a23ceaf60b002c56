/*
 * Entry points of the section tree's commands; each is handed only the command context and returns
 * nothing to its caller.
 */
#pragma once
// The Section commands.

class TCommandContext;

void actSectionAddExecute(TCommandContext& context);
void actSectionDeleteExecute(TCommandContext& context);
void actSectionEditExecute(TCommandContext& context);
void actSectionMoveUpExecute(TCommandContext& context);
void actSectionMoveDownExecute(TCommandContext& context);
void actSectionPropertiesExecute(TCommandContext& context);
void actSectionRenameExecute(TCommandContext& context);
void actSectionSortExecute(TCommandContext& context);
void actSectionAddDirAsSectionExecute(TCommandContext& context);
void actSectionAddRootExecute(TCommandContext& context);
// Puts all files below a top-level folder into that folder's one section, whereas
// actSectionAddRootExecute fills a section per folder with only the files directly in it.
void actSectionAddRootRecurseExecute(TCommandContext& context);
void actSectionAddFromQVListExecute(TCommandContext& context);
void actSectionRescanExecute(TCommandContext& context);
void actSectionScanExecute(TCommandContext& context);
// The favourite mark of the selected section (actSectionToggleFav).
void btnFavSectionToggleClick(TCommandContext& context);
