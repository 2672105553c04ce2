/*
 * Converts the settings record to and from its 203 bytes and keeps it in step with the live
 * globals showHints, language and languageFileName. Reading fills configRecord and then the
 * globals; when no record can be had, the flow reverses and the current hints and language go into
 * configRecord. Writing compares showHints with configRecord.hints to decide whether the file has
 * to change, so it relies on an earlier read.
 */
#include "core/configurazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "platform/win1252.h"

#include "core/sharedstate.h"

TConfigRecord configRecord;

void resetConfigRecord() {
  configRecord = TConfigRecord{};
}

namespace {
const SharedStateReset configReset(resetConfigRecord);
}  // namespace

ConfigBytes encodeConfigRecord(const TConfigRecord& record) {
  // The braces zero the array, so the bytes after a short name are written as 0.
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
  // The cast comes first because plain char may be signed, and a length of 200 would turn
  // negative. A byte of 250 gives min(250, 200) = 200, which keeps substr within offsets 3 to 202.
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
  // The record holds the name in Windows-1252; the program opens it by the
  // file system's name.
  languageFileName = platform::win1252ToUtf8(record->fileName);
  language = record->language;
  return true;
}

std::optional<std::string> configRecordName(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const std::string win1252 = platform::toWin1252(name);
  // The round trip finds characters lost or replaced on the way: if the text that comes back
  // differs, the name could not open the same file later.
  if (platform::fromWin1252(win1252) != name) return std::nullopt;
  return win1252;
}

std::string configTemporaryName(const std::string& path) {
  return path + ".tmp";
}

namespace {

// What a save that was killed may have left beside the file: the
// temporary file of this program, and those named as earlier versions
// named them (the file's name, a point and six letters or digits).
void removeStaleTemporaryFiles(const std::string& path) {
  const QFileInfo target(QString::fromStdString(path));
  QDir folder = target.absoluteDir();
  QStringList stale = folder.entryList(
      {target.fileName() + QStringLiteral(".tmp"), target.fileName() + QStringLiteral(".??????")},
      QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : stale) {
    // The six question marks match any characters, so the suffix is checked too: "aB3xY9" and
    // "tmp" pass and are removed, while "a-b_cd" stays.
    const QString suffix = name.mid(target.fileName().size() + 1);
    bool plain = true;
    for (QChar c : suffix) plain = plain && c.isLetterOrNumber() && c.unicode() < 128;
    if (plain) folder.remove(name);
  }
}

// Writes the record into a temporary file beside the target and renames it
// over the target, so that a failure never leaves a damaged record.
bool replaceFile(const std::string& path, const ConfigBytes& bytes) {
  removeStaleTemporaryFiles(path);
  const QString temporary = QString::fromStdString(configTemporaryName(path));
  bool ok = false;
  {
    QFile file(temporary);
    ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ==
             static_cast<qint64>(bytes.size()) &&
         file.flush();
    // Closing can itself fail, so the error is asked for only after it.
    if (file.isOpen()) file.close();
    ok = ok && file.error() == QFileDevice::NoError;
  }
  // std::rename is used because QFile::rename refuses a target that exists. The block above has
  // closed the file by now.
  ok = ok && std::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(QString::fromStdString(path)).constData()) == 0;
  if (!ok) QFile::remove(temporary);
  return ok;
}

}  // namespace

ConfigWriteOutcome writeConfiguration(bool saveLanguage, const std::string& path) {
  ConfigWriteOutcome outcome;
  if (!saveLanguage && configRecord.hints == showHints) return outcome;
  configRecord.hints = showHints;
  if (saveLanguage) {
    // A built-in language stores an empty name, which passes both checks below. If a loaded
    // language's name fails one, the hints are still written.
    const std::optional<std::string> name =
        language == 3 ? configRecordName(languageFileName) : std::string();
    if (!name) {
      outcome.nameUnstorable = true;
    } else if (name->size() > configNameCapacity) {
      outcome.nameTooLong = true;
    } else {
      configRecord.fileName = *name;
      configRecord.language = language;
    }
  }
  if (replaceFile(path, encodeConfigRecord(configRecord)))
    outcome.written = true;
  else
    outcome.failed = true;
  return outcome;
}
