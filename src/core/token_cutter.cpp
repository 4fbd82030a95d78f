/*
 * Reads a text file line by line and cuts tokens from the front of the current line. nextToken()
 * fetches a new line only when line_ is used up, and leaves its result in token_ and cutDelimiter_
 * until the next call. A file must have been opened before.
 */
#include "core/token_cutter.h"

#include <utility>

namespace qelm {

Result TokenCutter::fileOpen(const std::string& path) {
  file_ = openStream(path, "r");
  return file_ ? kSuccess : kCannotOpen;
}

Result TokenCutter::readLine() {
  constexpr size_t kLongestLine = 0x10000;  // whatever has longer ones is no text file
  if (!file_) return kFileIoError;
  Outcome<std::string> line = readTextLine(file_, kLongestLine);
  if (!line) return line.error() == kNoData ? kInvalidFile : line.error();
  line_ = std::move(*line);
  return kSuccess;
}

Result TokenCutter::nextToken() {
  if (line_.empty()) {
    if (Result rc = readLine()) return rc;
  }
  token_.clear();
  // The demand is cleared even when it is not met, so it holds for one token. Delimiters before
  // the quote are not skipped here.
  if (std::exchange(quoteStart_, false) && !line_.starts_with('"')) return kInvalidFile;

  do {
    if (line_.starts_with('"')) return cutQuoted();
    // With a comma as delimiter, ",,a,b" gives two empty cuts and then "a", and "b" stays for the
    // next call.
    cutAt(line_.find_first_of(delimiters_));
  } while (token_.empty() && !line_.empty());
  return kSuccess;
}

void TokenCutter::cutAt(size_t end) {
  const bool delimited = end != std::string::npos;
  token_ = line_.substr(0, end);
  cutDelimiter_ = delimited ? line_[end] : '\0';
  line_.erase(0, delimited ? end + 1 : end);
}

Result TokenCutter::cutQuoted() {
  line_.erase(0, 1);
  const size_t end = line_.find_first_of(apostrophes_ ? "\"\\" : "\"\\'");
  if (end == std::string::npos) return kInvalidFile;
  const std::string_view rest = std::string_view{line_}.substr(end);
  if (rest != "\"" && rest != "\"\n") return kInvalidFile;
  cutDelimiter_ = rest.ends_with('\n') && isDelimiter('\n') ? '\n' : '\0';
  token_ = line_.substr(0, end);
  line_.clear();
  return kSuccess;
}

}  // namespace qelm
