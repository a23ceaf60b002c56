#pragma once
// The start of a catalogue program once its window exists: the settings read, the window shown
// and, from the message loop, the file named on its command line handled.

#include <QStringList>

class TfrmMain;
struct Variant;

// What the first parameter of the command line asks for, by its extension (compared ignoring
// case, ASCII letters only).
enum class TStartMode { NoFile, Archive, Collection, ListFile, Unrecognized };
TStartMode StartModeOf(const Variant& variant, const QStringList& params);

// Why a file named on the command line cannot be used: it is missing, not a regular file or
// cannot be read. Empty when it can.
QString CommandLineFileProblem(const QString& fileName);

// Reads the settings, shows `frmMain` and queues its first-show handling of `params` (the
// program's arguments without its own name). With HOARDEX_QUIT_WHEN_IDLE set in the
// environment, once that handling is done and the events it left are handled, the window's
// caption is printed on a line of its own on standard output and the window closes as at Exit;
// meanwhile every box or dialog that comes up is printed ("box: <title>: <texts>") and closed
// with Cancel. Tests and benchmarks use it to run the real program, headless, to the point
// where a person could start to work.
void StartMainWindow(TfrmMain* frmMain, const QStringList& params);
