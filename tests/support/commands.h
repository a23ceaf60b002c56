#pragma once
// Runs a command of the catalogue window the way its action does (as a command, refused while
// another runs), without needing the refresh tick to have turned the action on first.

#include <gtest/gtest.h>

#include <QString>

#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"

namespace testsupport {

inline void RunNamedCommand(TfrmMain& form, const char* name) {
  for (const TCommandDef* def : CommandTable()) {
    if (QString::fromLatin1(def->name) != QLatin1String(name)) continue;
    ASSERT_TRUE(def->handler) << name << " has no handler";
    const TCommandHandler handler = def->handler;
    EXPECT_TRUE(form.RunCommand([&] { handler.Run(form); })) << name << " was refused";
    return;
  }
  ADD_FAILURE() << "no command " << name;
}

}  // namespace testsupport
