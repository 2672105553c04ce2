#include "platform/win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString fromWin1252(std::string_view text) {
  QStringDecoder decoder("windows-1252");
  return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toWin1252(const QString& text) {
  QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder(text);
  if (!encoder.hasError()) return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
  // Some character is missing from the code page: encode one character at
  // a time and write '?' for each missing one.
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QStringEncoder one("windows-1252", QStringConverter::Flag::Stateless);
    QByteArray b = one(QStringView(text).mid(i, n));
    if (one.hasError() || b.size() != 1)
      out.push_back('?');
    else
      out.push_back(b.at(0));
    i += n - 1;
  }
  return out;
}

}  // namespace platform
