#pragma once
// An entry row's file facts read again from its file: the property scan and the section rescan
// share it.

class TListItem;
class TWindowServices;

// Reads the file facts of the row's file again (through the window, which reads movie files its
// own way) into its size, width, height and MD5; false, and the row as it was, when the file is
// missing or could not be read.
bool RefreshRowFacts(TWindowServices& window, TListItem& row);
// The facts a file added now would get, as the section rescan reads them: all of them with the
// collection's property scanning on; with it off, no size or picture size ("0 bytes", "0px",
// "0px") and the MD5 only where the duplicate test compares digests (else an empty one), so
// that nothing else of the file is read. False, and the row as it was, when the file is missing
// or could not be read.
bool RefreshRowFactsAsAdded(TWindowServices& window, TListItem& row);
