#include <cstdlib>

#include <qelm/front_end.h>

#include "api/frame.h"
#include "core/files.h"
#include "core/front_end_files.h"
#include "core/installation.h"
#include "core/message_catalogue.h"
#include "core/modify_info.h"
#include "core/numbers.h"

using namespace qelm;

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
    const FirstLine first = readFirstLine(file, max);
    putText(line, first.text);
    return first.result;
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
