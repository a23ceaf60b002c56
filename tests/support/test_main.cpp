// Test entry: one offscreen QApplication per test program, and a fresh HOME, XDG tree and
// temporary folder for every test, so that nothing a test writes can reach the real settings of
// the person running it, and no program a test starts can hand over to a running copy of it
// (the single-instance channel lives in the temporary folder).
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
    home_ = std::make_unique<QTemporaryDir>(tempRoot_ + "/hoardex-test-XXXXXX");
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
    QDir().mkpath(root + "/tmp");
    setenv("TMPDIR", QFile::encodeName(root + "/tmp").constData(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    setenv("TMPDIR", QFile::encodeName(tempRoot_).constData(), 1);
    home_.reset();
  }

 private:
  const QString tempRoot_ = QDir::tempPath();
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
