// Test entry: one offscreen QApplication per test program, and a fresh HOME and XDG tree for
// every test so that nothing a test writes can reach the real settings of the person running it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

class FreshHomeListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    home_ = std::make_unique<QTemporaryDir>();
    const QString root = home_->path();
    const struct { const char* var; const char* sub; } dirs[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
    };
    for (const auto& d : dirs) {
      const QString path = root + d.sub;
      QDir().mkpath(path);
      setenv(d.var, QFile::encodeName(path).constData(), 1);
    }
    // Documents and pictures must exist as real folders under the fresh home.
    QDir().mkpath(root + "/Documents");
    QDir().mkpath(root + "/Pictures");
  }
  void OnTestEnd(const ::testing::TestInfo&) override { home_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("HOARDEX_WALLPAPER_BACKEND", "none", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHomeListener);
  return RUN_ALL_TESTS();
}
