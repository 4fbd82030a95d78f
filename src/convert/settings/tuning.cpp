#include "convert/settings/tuning.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/settings/online_system.h"
#include "pages/settings/tuning.h"

namespace qelm {
namespace {

struct Flag {
  unsigned char OnlineSystemParam::*member;
  int mask;
};

// clang-format off
constexpr Flag kOptionFlags[] = {
    {&OnlineSystemParam::procom,               ModeParam3E39::kProcom},
    {&OnlineSystemParam::warning_report,       ModeParam3E39::kWarningReport},
    {&OnlineSystemParam::hit_guarantee,        ModeParam3E39::kHitGuarantee},
};
constexpr Flag kOption2Flags[] = {
    {&OnlineSystemParam::nx_connect,           ModeParam3E39::kNxConnect},
    {&OnlineSystemParam::auto_reconst,         ModeParam3E39::kAutoReconstruction},
    {&OnlineSystemParam::force_write_through,  ModeParam3E39::kForceWriteThrough},
    {&OnlineSystemParam::change_lu,            ModeParam3E39::kChangeLu},
    {&OnlineSystemParam::multi_stream,         ModeParam3E39::kMultiStream},
    {&OnlineSystemParam::multi_stream_write,   ModeParam3E39::kMultiStreamWrite},
    {&OnlineSystemParam::multi_stream_read,    ModeParam3E39::kMultiStreamRead},
};
constexpr Flag kProcessFlags[] = {
    {&OnlineSystemParam::command_que,          ModeParam3E39::kCommandQueue},
};
constexpr Flag kDebugFlags[] = {
    {&OnlineSystemParam::shutdown_chk1,        ModeParam3E39::kShutdownCheck1},
};
// clang-format on

// The second bit of `error_out` counts only together with the first.
constexpr unsigned char kErrorOutFirstBit = 1;
constexpr unsigned char kErrorOutBothBits = 3;

void readFlags(std::span<const Flag> table, int word, OnlineSystemParam& record) {
  for (const auto [member, mask] : table) record.*member = (word & mask) != 0;
}

int wordOf(std::span<const Flag> table, const OnlineSystemParam& record) {
  int word = 0;
  for (const auto [member, mask] : table) {
    if (record.*member == 1) word |= mask;
  }
  return word;
}

SystemParamCtl readController(const ModeParam3E39& page, int ctl) {
  SystemParamCtl setting{};
  if (page.getCTLConfig(ctl) & ModeParam3E39::kErrorOutInConfig) {
    const bool both = page.getCTLProcessMode2(ctl) & ModeParam3E39::kErrorOutInMode2;
    setting.error_out = both ? kErrorOutBothBits : kErrorOutFirstBit;
  }
  setting.write_verify = (page.getCTLProcessMode(ctl) & ModeParam3E39::kWriteVerify) != 0;
  return setting;
}

void writeController(const ModeParam3E39& page, int ctl, const SystemParamCtl& setting) {
  const bool first = setting.error_out & kErrorOutFirstBit;
  const bool both = (setting.error_out & kErrorOutBothBits) == kErrorOutBothBits;
  page.setCTLConfig(ctl, first ? ModeParam3E39::kErrorOutInConfig : 0);
  page.setCTLProcessMode2(ctl, both ? ModeParam3E39::kErrorOutInMode2 : 0);
  page.setCTLProcessMode(ctl, setting.write_verify == 1 ? ModeParam3E39::kWriteVerify : 0);
}

}  // namespace

ConverterPtr OnlineSystemParamConverter::create(OnlineSystemParam& record) {
  return makePageReader<ModeParam3E39>(kOnlineSystemPage, [&](const ModeParam3E39& page) {
    fillRecord(record);
    readFlags(kOptionFlags, page.getEOptionCommon(), record);
    readFlags(kOption2Flags, page.getEOption2Common(), record);
    readFlags(kProcessFlags, page.getProcessMode2(), record);
    readFlags(kDebugFlags, page.getDebugMode(), record);
    page.getWebTitle(record.web_title);
    for (int ctl = 0; ctl < kControllers; ++ctl) record.ctl[ctl] = readController(page, ctl);
  });
}

Result OnlineSystemParamConverter::checkWebTitle(std::span<const char> field) {
  const std::string_view title = textOf(field.first(field.size() - 1));
  return checkNGChar(title, R"(\'")") ? kSuccess : kInvalidWebTitle;
}

// Whole words go out, so the bits that the record does not name become 0.
ConverterPtr OnlineSystemParamConverter::createWriter(const OnlineSystemParam& record) {
  return makePageWriter<ModeParam3E39>(kOnlineSystemPage, [&](const ModeParam3E39& page) {
    page.setEOptionCommon(wordOf(kOptionFlags, record));
    page.setEOption2Common(wordOf(kOption2Flags, record));
    page.setProcessMode2(wordOf(kProcessFlags, record));
    page.setDebugMode(wordOf(kDebugFlags, record));
    page.setWebTitle(record.web_title);
    for (int ctl = 0; ctl < kControllers; ++ctl) writeController(page, ctl, record.ctl[ctl]);
  });
}

ConverterPtr OnlineTuningParamConverter::create(OnlineTuningParam& record) {
  return makePageReader<ModeParam3E3A>(kOnlineTuningPage, [&](const ModeParam3E3A& page) {
    fillRecord(record);
    record.dir_sweep = static_cast<unsigned char>(page.getDirSweep());
    record.dir_sweep_stop = static_cast<unsigned char>(page.getDirSweepStop());
    for (int lu = 0; lu < QELM_MAX_LUS; ++lu) {
      record.lu[lu].pre_start = static_cast<unsigned char>(page.getPreStart(lu));
    }
  });
}

Result OnlineTuningParamConverter::check(const OnlineTuningParam& record) {
  const bool valid = record.def_mode == QELM_TUNING_DEFAULT_LU
                         ? inRange(record.def_lun, 0, QELM_MAX_LUS - 1)
                         : record.def_mode <= QELM_TUNING_DEFAULT_OTHER;
  return valid ? kSuccess : kInvalidArgument;
}

ConverterPtr OnlineTuningParamConverter::createWriter(const OnlineTuningParam& record) {
  return makePageWriter<ModeParam3E3A>(kOnlineTuningPage, [&](const ModeParam3E3A& page) {
    page.setDefaultMode(record.def_mode);
    if (record.def_mode == QELM_TUNING_DEFAULT_LU) page.setDefaultLu(record.def_lun);
    if (record.def_mode != QELM_TUNING_APPLY) return;
    page.setDirSweep(record.dir_sweep);
    page.setDirSweepStop(record.dir_sweep_stop);
    for (int lu = 0; lu < QELM_MAX_LUS; ++lu) page.setPreStart(lu, record.lu[lu].pre_start);
  });
}

ConverterPtr TuningParamConverter::create(TuningParam& record) {
  return makePageReader<ModeParam3E3B>(kTuningPage, [&](const ModeParam3E3B& page) {
    record = {.reserve_buf_size = static_cast<unsigned char>(page.getReserveBuf()),
              .current_buf_size = static_cast<unsigned char>(page.getCurrentBuf())};
  });
}

Result TuningParamConverter::check(const TuningParam& record) {
  return record.def_mode <= QELM_TUNING_DEFAULT ? kSuccess : kInvalidArgument;
}

ConverterPtr TuningParamConverter::createWriter(const TuningParam& record) {
  return makePageWriter<ModeParam3E3B>(kTuningPage, [&](const ModeParam3E3B& page) {
    page.setDefaultMode(record.def_mode);
    if (record.def_mode == QELM_TUNING_APPLY) page.setReserveBuf(record.reserve_buf_size);
  });
}

}  // namespace qelm
