// Cuts a text file into tokens at a set of delimiters.
#pragma once

#include <string>
#include <string_view>

#include "core/files.h"
#include "core/result.h"

namespace qelm {

// It scans bytes: the files are ASCII or EUC-JP, where no half of a character equals a delimiter.
//
// Delimiters before a token are skipped, so a token is empty only when its line ends behind one.
// A token that begins with a double quote runs to the closing quote, which must end the line.
// It may hold neither a backslash nor an apostrophe.
class TokenCutter {
 public:
  Result fileOpen(const std::string& path);  // kCannotOpen
  void fileClose() { file_.reset(); }

  void delimiterSet(std::string_view delimiters) { delimiters_ = delimiters; }

  void allowApostrophes() { apostrophes_ = true; }

  // Demands that the next token is a quoted one.
  void doubleQuotationStringStart() { quoteStart_ = true; }

  // kInvalidFile at the end of the file and for a malformed quoted text; kFileIoError.
  Result nextToken();

  const std::string& getToken() const { return token_; }
  char getCutDelimiter() const { return cutDelimiter_; }  // 0 when the line ended without one

  // Whether reading has met the end of the file, or an error.
  bool isExhausted() const { return !file_ || std::feof(file_.get()) || std::ferror(file_.get()); }

 private:
  Result readLine();
  Result cutQuoted();
  void cutAt(size_t end);
  bool isDelimiter(char c) const { return delimiters_.find(c) != std::string::npos; }

  File file_;
  std::string delimiters_;
  std::string line_;  // what is left of the current line
  std::string token_;
  char cutDelimiter_ = '\0';
  bool quoteStart_ = false;
  bool apostrophes_ = false;
};

}  // namespace qelm
