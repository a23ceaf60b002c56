#pragma once
// The error kinds that routines raise to their callers, as exceptions. They sit at the bottom
// of the layers, beside the platform calls that raise them first.

#include <new>
#include <stdexcept>
#include <string>

#include <QString>

class EHoardexError : public std::runtime_error {
 public:
  explicit EHoardexError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

// A file could not be opened, read or written.
class EInOutError : public EHoardexError {
 public:
  using EHoardexError::EHoardexError;
};

// A text could not be converted (a colour name that is neither an identifier nor a number).
class EConvertError : public EHoardexError {
 public:
  using EHoardexError::EHoardexError;
};

// What to show a person for an error that reached them: our own errors say it in their
// message; the library's texts ("std::bad_alloc") would tell them nothing.
inline QString ErrorMessage(const std::exception& error) {
  if (const auto* own = dynamic_cast<const EHoardexError*>(&error)) return own->message();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("Out of memory.");
  return QStringLiteral("Internal error: ") + QString::fromLocal8Bit(error.what());
}
