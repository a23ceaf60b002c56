#pragma once
// The catalogue window tests' fixture with the window each program really makes: TfrmMain for
// the image program, TfrmMovie for the movie program.

#include <memory>

#include "catalogue/window_fixture.h"
#include "movie/moviewindow.h"

namespace movietest {

inline std::unique_ptr<TfrmMain> MakeProgramWindow(const Variant& variant) {
  if (&variant == &kMovieVariant) return std::make_unique<TfrmMovie>();
  return std::make_unique<TfrmMain>(variant);
}

class MovieWindow : public windowtest::WindowTest {
 protected:
  const Variant& TheVariant() const override { return kMovieVariant; }
  std::unique_ptr<TfrmMain> MakeForm() const override { return MakeProgramWindow(kMovieVariant); }
};

class BothWindows : public windowtest::EachVariant<> {
 protected:
  std::unique_ptr<TfrmMain> MakeForm() const override { return MakeProgramWindow(V()); }
};

}  // namespace movietest
