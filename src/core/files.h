// Opening, reading and writing files so that no error passes unnoticed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/result.h"

namespace qelm {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// fopen, with a descriptor that child processes do not inherit. Null when it fails.
File openStream(const std::string& path, std::string_view mode);

// The same, trying the file's name in lower case next: distribution disks come both ways.
File cfopen(const std::string& path, std::string_view mode);

inline bool canOpen(const std::string& path) { return openStream(path, "r") != nullptr; }

// An output file. A failed write is remembered, so a writer may check fileClose() alone.
class FileCreate {
 public:
  Result fileOpen(const std::string& path, std::string_view mode = "wb");  // kCannotOpen
  Result dataWrite(ByteSpan data);                                         // kFileIoError
  void print(std::string_view text) { static_cast<void>(dataWrite(asBytes(text))); }
  [[gnu::format(printf, 2, 3)]] void printFormat(const char* format, ...);
  Result fileClose();  // kFileIoError unless everything has reached the file

 private:
  File file_;
};

// The file's first `limit` bytes; kCannotOpen or kFileIoError.
Outcome<std::string> readFile(const std::string& path, size_t limit = SIZE_MAX);

// At most `limit` bytes of an open file, from that offset; kFileIoError.
Outcome<std::string> readAt(const File& file, int64_t offset, size_t limit = SIZE_MAX);

// The next line, with its newline if it has one. kNoData at the end of the file; kInvalidFile for a
// line of more than `limit` bytes; kFileIoError.
Outcome<std::string> readTextLine(const File& file, size_t limit);

// Writes a file in place; kCannotOpen, or kFileIoError and no partial file.
Result writeFile(const std::string& path, ByteSpan content);

// Replaces a file in one step, so that neither a full disk nor a crash loses the old content.
// Permissions, owner and a symbolic link to the file stay. kCannotOpen or kFileIoError.
Result replaceFile(const std::string& path, std::string_view content);

// Creates an empty file unless the path exists.
void createIfMissing(const std::string& path);

// Creates the directory when it is missing; true when it is one that its owner may read and write.
bool directoryCheck(const std::string& path);

// The name with its last two characters replaced by the number, as two digits.
std::string directoryGenerator(std::string_view name, int number);

}  // namespace qelm
