// Helpers of the language and configuration tests: a scratch working
// directory and small language files written into it.
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calcolatrice.h"
#include "core/configurazione.h"
#include "core/lingue.h"
#include "core/vgenerale.h"
#include "platform/win1252.h"

namespace langtest {

// Line i reads "NNNtext i" (its number in three digits, then its text);
// line 82 passes the check.
inline std::vector<std::string> validLines(const std::string& tag = "L") {
  std::vector<std::string> lines;
  for (int i = 0; i < languageFileLineCount; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", i);
    lines.push_back(std::string(number) + tag + std::to_string(i));
  }
  lines[languageCheckLine] = "    m";
  return lines;
}

inline QByteArray joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  QByteArray data;
  for (const std::string& line : lines) {
    data += QByteArray::fromStdString(line);
    data += end;
  }
  return data;
}

// The file's name as the program spells it (Windows-1252) is converted to
// the name on disk the same way the program opens it.
inline void writeFile(const std::string& win1252Name, const QByteArray& data) {
  QFile file(platform::fromWin1252(win1252Name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

inline void writeLanguageFile(const std::string& win1252Name,
                              const std::vector<std::string>& lines) {
  writeFile(win1252Name, joinLines(lines));
}

inline QByteArray readFile(const std::string& name) {
  QFile file(QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline bool fileExists(const std::string& name) {
  return QFile::exists(QString::fromStdString(name));
}

// Runs each test in an empty working directory with the start values of
// the shared state and a fixed system locale.
class ScratchDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
    setLocale(1033);
  }
  void TearDown() override {
    QDir::setCurrent(previous_);
    setSystemLocaleSource({});
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
  }
  static void setLocale(int id) {
    setSystemLocaleSource([id] { return id; });
  }

  QTemporaryDir dir_;
  QString previous_;
};

}  // namespace langtest
