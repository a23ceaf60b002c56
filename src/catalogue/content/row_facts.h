#pragma once
// An entry row's file facts read again from its file: the property scan and the section rescan
// share it.

class TListItem;
class TWindowServices;

// Reads the file facts of the row's file again (through the window, which reads movie files its
// own way) into its size, width, height and MD5; false, and the row as it was, when the file is
// missing or could not be read.
bool RefreshRowFacts(TWindowServices& window, TListItem& row);
