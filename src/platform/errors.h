#pragma once
// The error kinds that routines raise to their callers, as exceptions. They sit at the bottom
// of the layers, beside the platform calls that raise them first.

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
