#pragma once
// Who and where the program runs: user, machine and the temporary folder, as the system gives
// them ("" when the system cannot tell).

#include <QByteArray>

namespace platform {

QByteArray LoginName();    // the effective user's account name
QByteArray MachineName();  // the host name
QByteArray TempFolder();   // without a trailing "/"

}  // namespace platform
