// The line reader of the library's small text files.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/files.h"
#include "core/result.h"

namespace qelm {

class FileParser {
 public:
  enum class IfMissing { Fail, Create };

  // kCannotOpen when the file cannot be read. An existing file is never truncated.
  static Outcome<FileParser> createFileParser(const std::string& path,
                                              IfMissing ifMissing = IfMissing::Fail);

  // Reads the next line that is no "#" comment, cut to size - 1 characters. False at an empty
  // line, at the end of the file and after a read error, which the tests below tell apart.
  bool readLine(std::string& line, size_t size);

  bool emptyLine() const { return emptyLine_; }
  bool checkEOF() const { return std::feof(file_.get()) != 0; }
  bool readError() const { return std::ferror(file_.get()) != 0; }

  // Whether the last line, or a comment before it, had size - 1 characters or more.
  bool overflow() const { return overflow_; }

  // The next line, comment or not, with each run of blanks reduced to one. kNoData at the end of
  // the file; kInvalidFile when it reaches size - 2 characters.
  Outcome<std::string> getLineWithoutSpace(size_t size);

  // The next line as exactly two words of at most `size` characters; codes as above.
  Outcome<std::array<std::string, 2>> getFields(size_t size);

  // Whether a text holds only letters, digits, "-", "/" and "_".
  static bool fieldNameCheck(std::string_view field);

 private:
  explicit FileParser(File file) : file_(std::move(file)) {}

  bool readPhysicalLine(std::string& line, size_t size);

  File file_;
  bool overflow_ = false;
  bool emptyLine_ = false;
};

}  // namespace qelm
