#pragma once
// Tests set the open collection's state up directly, as a load would have left it: none of it
// counts as a change to save.

#include <functional>

#include "catalogue/mainwindow.h"

inline void SetUpProperties(TfrmMain& form, const std::function<void(rProperties&)>& change) {
  rProperties properties = form.Document().Properties();
  change(properties);
  form.Document().LoadProperties(properties);
}
