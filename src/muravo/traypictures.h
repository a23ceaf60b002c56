#pragma once
// The tray icon's three pictures: a small screen whose colour and mark tell the state, drawn
// for each size notification areas use so that the states differ at all of them.

#include <QIcon>

#include "muravo/engine.h"

namespace muravo {

inline constexpr int kTrayPictureSizes[] = {16, 22, 24, 32, 48};

QIcon TrayPicture(TTrayPicture state);

}  // namespace muravo
