#pragma once
// What the commands that create a collection share: the offer to save the open one with a
// way back, and the keys that mark a collection file as created here.

#include <QString>
#include <QStringList>

class TCommandContext;
class TCollectionIni;

// Offers to save the open collection before a new one is made. False when the user cancelled:
// everything stays as it was.
bool AskBeforeNewCollection(TCommandContext& context);
// Resets the working copy to an empty, unnamed collection without asking again: only once the
// user has named the new collection, so that cancelling on the way leaves the open one open.
void ResetForNewCollection(TCommandContext& context);
// The folder a new collection's name is asked in, and where a bare name lands: the document
// folder, else the open or last collection's folder.
QString NewCollectionFolder(TCommandContext& context);

// "Header" "CreatedDate", "CreatedBy", "CreatedOn", then, when given, the numbered list
// "Sections", then "Header" "UniqueCollectionID", in this order.
void WriteCreationKeys(TCommandContext& context, TCollectionIni& ini,
                       const QStringList* sections = nullptr);
