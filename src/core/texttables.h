// The multilingual text tables: rows of four cells (Italian, English,
// French, the loaded language), each cell a Windows-1252 text of at most
// the table's capacity. The text shown is table[row][language].
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TTextTable {
 public:
  struct BuiltIn {
    const char* italian;  // UTF-8 in the source, stored as Windows-1252
    const char* english;
    const char* french;
  };

  TTextTable(int capacity, std::initializer_list<BuiltIn> rows);
  TTextTable(int capacity, int rowCount);  // all cells empty

  int capacity() const { return capacity_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }

  // The cell of the current language (Windows-1252). A row or column
  // outside the table reads as an empty text.
  const std::string& operator[](int row) const;
  const std::string& cell(int row, int column) const;

  // Column 3: filled from a language file, cut to the capacity. A row
  // outside the table is ignored.
  void setLoaded(int row, std::string_view win1252Text);
  // Any column, cut to the capacity (the loaded language's name fills all
  // four cells of its row). A cell outside the table is ignored.
  void setCell(int row, int column, std::string_view win1252Text);
  void clearLoaded();

 private:
  int capacity_;
  std::vector<std::array<std::string, 4>> rows_;
};

// A hint "short|long": the tool tip is the part before the first bar, the
// long hint the part after it (empty when the bar ends the text). A hint
// without a bar is both its own tool tip and its own long hint.
std::string shortHint(std::string_view hint);
std::string longHint(std::string_view hint);

extern TTextTable hintTexts;     // 191 rows of 80 characters
extern TTextTable captionTexts;  // 145 rows of 60 characters
extern TTextTable examples3DCartesian;
extern TTextTable examples3DSpherical;
extern TTextTable examples3DCylindrical;
extern TTextTable examplesPolar;
extern TTextTable examplesSurface;
extern TTextTable examplesParametric;
