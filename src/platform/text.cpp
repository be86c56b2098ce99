/*
 * Converts between QString and single-byte Windows-1252 text through the cp1252 tables: each byte
 * decodes to one UTF-16 unit, and each unit encodes back to one byte or throws.
 */
#include "platform/text.h"

#include <stdexcept>

#include "core/cp1252.h"

QString FromAnsi(const std::string& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char byte : text) result.append(QChar(static_cast<char16_t>(cp1252::Decode(byte))));
  return result;
}

bool IsAnsiChar(QChar ch) {
  return !ch.isSurrogate() && cp1252::CanEncode(ch.unicode());
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    // A surrogate half never encodes, so any character outside the BMP throws.
    const int byte = ch.isSurrogate() ? -1 : cp1252::Encode(ch.unicode());
    if (byte < 0)
      throw std::runtime_error("The character U+" +
                               QString::number(ch.unicode(), 16).toUpper().toStdString() +
                               " cannot be stored in a Windows-1252 file");
    result.push_back(static_cast<char>(byte));
  }
  return result;
}
