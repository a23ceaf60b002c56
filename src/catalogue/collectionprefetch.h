#pragma once
// The collection named on the command line, read while the program is still starting: a worker
// thread reads the file and checks that it reads as a collection while the application and the
// window are built, and the first load of that file parses that text instead of reading and
// checking the file again.
//
// Nothing changes for the user: the parse is handed over only when the file on disk is still
// the one that was read (device, inode, size, modification time), and a file that could not be
// read or checked is simply read again by the load, which reports it as always.

#include <QString>
#include <QStringList>

#include <memory>

class TCollectionIni;
struct Variant;

// Starts reading the file that `params` (the program's arguments without its own name) name
// when the first one is a collection of `variant`; does nothing otherwise. Call it once, early in
// main, before the current folder can change.
void PrefetchCommandLineCollection(const Variant& variant, const QStringList& params);

// A parse of the text of `fileName` (an absolute path) read ahead and found to read as a
// collection, waiting for the read to end; null when no read was started for that file, it failed or the
// file changed since. It is handed out once; asking for another file leaves it in place.
std::unique_ptr<TCollectionIni> TakePrefetchedCollection(const QString& fileName);

// Waits until a read that was started has ended (taking the parse waits by itself).
void WaitForPrefetchedCollection();

// Lets a parse go that nobody took (the start went another way), waiting for the worker.
void DropPrefetchedCollection();
