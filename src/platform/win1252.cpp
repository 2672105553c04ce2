#include "platform/win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString fromWin1252(std::string_view text) {
  QStringDecoder decoder("windows-1252");
  return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toWin1252(const QString& text) {
  QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
  QByteArray bytes = encoder(text);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string utf8ToWin1252(std::string_view utf8) {
  return toWin1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string win1252ToUtf8(std::string_view text) {
  QByteArray bytes = fromWin1252(text).toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace platform
