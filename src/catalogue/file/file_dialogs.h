#pragma once
// The file dialogs of the main window. They are Qt's own dialogs rather than the desktop's, so
// they behave alike everywhere and tests can answer them.

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;
struct Variant;

// One of the window's file dialogs, made when it is first used and kept from then on, so that
// it remembers its folder and view. Building Qt's file dialogs takes longer than building the
// rest of the window, and most sessions never show most of them.
class TLazyFileDialog {
 public:
  TLazyFileDialog() = default;
  TLazyFileDialog(const TLazyFileDialog&) = delete;
  TLazyFileDialog& operator=(const TLazyFileDialog&) = delete;

  // How the dialog is made; set once, before first use.
  void SetMaker(std::function<QFileDialog*()> make) { FMake = std::move(make); }
  bool HasMaker() const { return static_cast<bool>(FMake); }
  // The dialog, made now when it does not exist yet.
  QFileDialog* Get() {
    if (!FDialog && FMake) FDialog = FMake();
    return FDialog;
  }
  operator QFileDialog*() { return Get(); }
  QFileDialog* operator->() { return Get(); }
  // The dialog when it was made already, else null.
  QFileDialog* Made() const { return FDialog; }

 private:
  std::function<QFileDialog*()> FMake;
  QFileDialog* FDialog = nullptr;
};

// Opens `dialog` in `folder`, or in `fallback` when `folder` is empty or no folder (and in the
// dialog's last folder when neither is one); that folder also becomes the current folder. The
// name field starts with `proposedName` (a name without folder that the command proposes), or
// empty, whatever was chosen the last time. True when the dialog was accepted with a choice.
bool RunFileDialog(QFileDialog* dialog, const QString& folder, const QString& fallback = QString(),
                   const QString& proposedName = QString());

// The window's five file dialogs: adding files, choosing a folder, importing a list, opening and
// saving a collection.
enum class TFileDialogKind { Add, Folder, ImportList, Open, Save };
// How one of them is made, owned by `owner`, with the program's file filters.
std::function<QFileDialog*()> FileDialogMaker(QWidget* owner, const Variant& variant, TFileDialogKind kind);
