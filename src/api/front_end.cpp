#include <cstdlib>

#include <qelm/front_end.h>

#include "api/frame.h"
#include "core/file_parser.h"
#include "core/installation.h"
#include "core/message_catalogue.h"
#include "core/modify_info.h"
#include "core/numbers.h"

using namespace qelm;

namespace {

// For a buffer whose size only the caller knows: nothing is written behind the text's NUL.
void putText(char* out, std::string_view text) { copyText({out, text.size() + 1}, text); }

bool canOpen(const std::string& path) { return openStream(path, "r") != nullptr; }

Result checkMarker(std::string_view file, Result missing) {
  const auto path = createFullName(file);
  if (!path) return path.error();
  return canOpen(*path) ? kSuccess : missing;
}

Result readFirstLine(std::string_view file, size_t max, char* out) {
  putText(out, "");
  const auto head = readInstallationFile(file, kCannotOpen, max);
  if (!head) return head.error();
  const auto end = std::ranges::find_if_not(*head, isPlainChar);
  putText(out, {head->begin(), end});
  const bool whole = end == head->end() || *end == '\n';
  return whole && end != head->begin() ? kSuccess : kCannotOpen;
}

Result checkRuntimeVersion(std::string_view version) {
  constexpr size_t kLineSize = 200;
  const auto path = createFullName("check2");
  if (!path) return path.error();
  auto accepted = FileParser::createFileParser(*path);
  for (std::string prefix; accepted && accepted->readLine(prefix, kLineSize);) {
    if (version.starts_with(prefix)) return kSuccess;
  }
  return kRuntimeVersionRefused;
}

}  // namespace

KXResult KX_GetMessageText(int language, KXResult code, char* text) {
  return guarded([&] {
    if (!text) return kInvalidArgument;
    const auto message = getMessageText(language, code);
    if (message) putText(text, *message);
    return message.error();
  });
}

KXResult KX_GetFileText(const char* file, char** text) {
  return guarded([&] {
    if (!file || !text) return kInvalidArgument;
    const auto content = readInstallationFile(file, kCannotOpen);
    if (!content) return content.error();
    *text = null_check(static_cast<char*>(std::malloc(content->size() + 1)));
    putText(*text, *content);
    return kSuccess;
  });
}

KXResult KX_GetFileLine(const char* file, int max, char* line) {
  return apiCall(__func__, {file, max, line}, [&] {
    if (!file || max < 0 || !line) return kInvalidArgument;
    return readFirstLine(file, max, line);
  });
}

KXResult KX_ExistFile(const char* path, int* exists) {
  return guarded([&] {
    if (!path || !exists) return kInvalidArgument;
    *exists = canOpen(path);
    return kSuccess;
  });
}

KXResult KX_ModifyInfo(const char* key, int size, char* value) {
  return apiCall(__func__, {key, size, value}, [&] {
    if (!key || !value || !inRange(size, 1, QELM_MAX_MODIFY_SIZE)) return kInvalidArgument;
    const auto found = ModifyInfoConverter::getModifyInfo(kModifyFile, key, size);
    copyText({value, value + size}, found ? *found : "");
    return found.error();
  });
}

KXResult KX_GetLabelList(KXLabel* table, int* count) {
  return guarded([&] {
    if (!table || !count) return kInvalidArgument;
    std::fill_n(table, QELM_MAX_LABELS, KXLabel{});
    *count = 0;
    const std::string models[] = {"KX330", "KX440"};
    for (const auto& [model, label] :
         ModifyInfoConverter::getLabels(models, sizeof table->newlabel)) {
      KXLabel& entry = table[(*count)++];
      copyText(entry.oldlabel, model);
      copyText(entry.newlabel, label);
    }
    return kSuccess;
  });
}

KXResult KX_JavaVersionCheck(const char* version) {
  return apiCall(__func__, {version},
                 [&] { return version ? checkRuntimeVersion(version) : kInvalidArgument; });
}

KXResult KX_EnvironmentCheck() {
  return guarded([] { return checkMarker("org.txt", kNoEnvironmentMarker); });
}

KXResult KX_MorvikCheck() {
  return guarded([] { return checkMarker("MORVIK", kNoMorvikMarker); });
}
