#pragma once
// What the two commands that create a collection share: the offer to save the open one with a
// way back, and the keys that mark a collection file as created here.

#include <QStringList>

class TfrmMain;
class TCollectionIni;

// Offers to save the open collection, then resets the working copy to an empty, unnamed one.
// False, with everything left as it was, when the user cancelled the offer.
bool ResetForNewCollection(TfrmMain& form);

// "Header" "CreatedDate", "CreatedBy", "CreatedOn", then, when given, the numbered list
// "Sections", then "Header" "UniqueCollectionID", in this order.
void WriteCreationKeys(TfrmMain& form, TCollectionIni& ini, const QStringList* sections = nullptr);
