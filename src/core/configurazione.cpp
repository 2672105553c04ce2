#include "core/configurazione.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <algorithm>

#include "core/sharedstate.h"

TConfigRecord configRecord;

void resetConfigRecord() {
  configRecord = TConfigRecord{};
}

namespace {
const SharedStateReset configReset(resetConfigRecord);
}  // namespace

ConfigBytes encodeConfigRecord(const TConfigRecord& record) {
  ConfigBytes bytes{};
  bytes[0] = record.hints ? 1 : 0;
  bytes[1] = record.language;
  const std::size_t length = std::min(record.fileName.size(), configNameCapacity);
  bytes[2] = static_cast<unsigned char>(length);
  std::copy_n(record.fileName.begin(), length, bytes.begin() + 3);
  return bytes;
}

std::optional<TConfigRecord> decodeConfigRecord(std::string_view bytes) {
  if (bytes.size() < configRecordSize) return std::nullopt;
  TConfigRecord record;
  record.hints = bytes[0] != 0;
  record.language = static_cast<Byte>(bytes[1]);
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(bytes[2]), configNameCapacity);
  record.fileName = std::string(bytes.substr(3, length));
  return record;
}

bool readConfiguration(const std::string& path) {
  std::optional<TConfigRecord> record;
  QFile file(QString::fromStdString(path));
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray data = file.read(configRecordSize);
    record = decodeConfigRecord(std::string_view(data.constData(), data.size()));
  }
  if (!record) {
    configRecord.hints = showHints;
    configRecord.language = language;
    return false;
  }
  configRecord = *record;
  showHints = record->hints;
  languageFileName = record->fileName;
  language = record->language;
  return true;
}

ConfigWriteOutcome writeConfiguration(bool saveLanguage, const std::string& path) {
  ConfigWriteOutcome outcome;
  if (!saveLanguage && configRecord.hints == showHints) return outcome;
  configRecord.hints = showHints;
  if (saveLanguage) {
    const std::string name = language == 3 ? languageFileName : std::string();
    if (name.size() > configNameCapacity) {
      outcome.nameTooLong = true;
    } else {
      configRecord.fileName = name;
      configRecord.language = language;
    }
  }
  const ConfigBytes bytes = encodeConfigRecord(configRecord);
  QSaveFile file(QString::fromStdString(path));
  if (file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ==
          static_cast<qint64>(bytes.size()) &&
      file.commit()) {
    outcome.written = true;
  } else {
    outcome.failed = true;
  }
  return outcome;
}
