#include "convert/wizard/record_dumps.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/text.h"
#include "core/word_table.h"

namespace qelm {
namespace {

constexpr Word kBoards[] = {{0, "NONE"}, {1, "SINGLE"}, {2, "DIFFERENTIAL"}, {3, "ULTRA2"}};
constexpr Word kRates[] = {{0, "STANDARD"}, {255, "ASYNC"}, {50, "5MB"},  {25, "10MB"},
                           {18, "13MB"},    {12, "20MB"},   {11, "33MB"}, {10, "40MB"}};
constexpr Word kTargetModes[] = {
    {QELM_TARGET_SINGLE, "SINGLE"}, {QELM_TARGET_MAPPING, "MAPPING"}, {QELM_TARGET_MULTI, "MULTI"}};

const char* nameOf(Words words, int code) { return wordFor(words, code, "UNKNOWN"); }

// A record's text, which may lack its NUL.
std::string terminated(std::span<const char> field) { return std::string{textOf(field)}; }

void printText(const char* label, std::span<const char> field) {
  std::printf("%s: %s\n", label, terminated(field).c_str());
}

// These two end the line that the caller has begun.
void printHexList(const auto& values) {
  for (const auto value : values) std::printf("%x ", value);
  std::puts("");
}

void printLus(std::span<const unsigned char> lus) {
  for (const int lu : lus) std::printf("%2d ", lu);
  std::puts("");
}

void printOptionWords(const auto& option) {
  std::printf("common = 0x%x, scsi = 0x%x, fibre = 0x%x\n", option.common, option.scsi,
              option.fibre);
}

void printConnectionModes(int number, const int (&modes)[2][2]) {
  std::printf("connect mode %d: %04x %04x %04x %04x\n", number, modes[0][0], modes[0][1],
              modes[1][0], modes[1][1]);
}

void printMapping(char letter, const TargetConfig& config) {
  constexpr size_t kLunsShown = 16;
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    const auto lus = std::span{config.mapping[target].lun}.first(kLunsShown);
    if (std::ranges::all_of(lus, [](int lu) { return lu == QELM_TARGET_NONE; })) continue;
    std::printf("%c: %2d: ", letter, target);
    printLus(lus);
  }
}

}  // namespace

const WZDualConfig* printWZDualConfig(const WZDualConfig* config) {
  std::puts("========= WZDualConfig =============");
  std::printf("startup: %x\ndata_share: %x\n", config->startup_attr, config->data_share);
  std::printf("spare_disk: %x\nconnection_mode: %x\n", config->spare_disk, config->connection_mode);
  printText("serial", config->serial);
  std::printf("port_d_ctl: ");
  for (const char ctl : config->port_d_ctl) std::printf("%2d ", ctl);
  std::printf("\nid_taking_over: %d\n", config->id_taking_over);
  printConnectionModes(1, config->port_cnnct_mode1);
  printConnectionModes(2, config->port_cnnct_mode2);
  std::printf("hp2_support: %d\n", config->hp2_support);
  return config;
}

const WZDriveCapacity* printWZDriveCapacity(const WZDriveCapacity* capacity) {
  std::printf("========WZDriveCapacity============\nrow: ");
  printHexList(capacity->row);
  return capacity;
}

const WZOption* printWZOption(const WZOption* option) {
  std::puts("=========WZOption===================");
  printOptionWords(*option);
  return option;
}

const WZEnhancedOption* printWZEnhancedOption(const WZEnhancedOption* option) {
  std::puts("=========WZEnhancedOption============");
  printOptionWords(*option);
  return option;
}

const WZModeParam* printWZModeParam(const WZModeParam* modes) {
  std::puts("=========WZModeParam=================");
  std::puts("striping: buzzer: lu_size_report: reset: failures");
  std::printf("%d: 0x%x: 0x%x: 0x%x: 0x%x\n", modes->striping, modes->buzzer, modes->lu_size_report,
              modes->reset, modes->failures);
  return modes;
}

const WZInquiry* printWZInquiry(const WZInquiry* inquiry) {
  std::puts("=========WZInquiry===================");
  std::puts("command_que: ansi_version: cache_mode");
  std::printf("0x%x: 0x%x: 0x%x\n", inquiry->command_que, inquiry->ansi_version,
              inquiry->cache_mode);
  printText("vendor", inquiry->vendor);
  printText("product", inquiry->product);
  std::printf("rom_micro: %s,  ", terminated(inquiry->rom_micro).c_str());
  printText("ram_micro", inquiry->ram_micro);
  printText("web_title", inquiry->web_title);
  return inquiry;
}

const WZPortType* printWZPortType(const WZPortType* type) {
  std::puts("========WZPortType=============");
  std::printf("port_type: 0x%x\n", type->port_type);
  for (int port = 0; port < QELM_WZ_PORTS; ++port) {
    const WZPortOption& option = type->port_option[port];
    std::printf("port%d: %x: %x %x %x\n", port, type->port_mode[port], option.common, option.scsi,
                option.fibre);
  }
  return type;
}

const WZRomResponse* printWZRomResponse(const WZRomResponse* response) {
  std::puts("=========WZRomResponse==============");
  std::printf("rom.mode: 0x%x\nrom.port_save_data: ", response->mode);
  printHexList(response->port_save_data);
  return response;
}

const WZControllerOption* printWZControllerOption(const WZControllerOption* option) {
  std::puts("=======WZControllerOption===========");
  std::puts("id_mode: error_out_mode: write_verify_mode");
  std::printf("0x%x: 0x%x: 0x%x\n", option->id_mode, option->error_out_mode,
              option->write_verify_mode);
  std::printf("id: %s %s\n", terminated(option->id_front).c_str(),
              terminated(option->id_rear).c_str());
  return option;
}

const WZLanConfig* printWZLanConfig(const WZLanConfig* lan) {
  std::puts("=========WZLanConfig================");
  std::printf("lan.connect: 0x%x\nlan.dhcp: 0x%x\n", lan->lan_connect, lan->dhcp_mode);
  printText("lan.IP", lan->ip_address);
  printText("lan.subnet", lan->subnet);
  printText("lan.gateway", lan->gateway);
  printText("lan.ether", lan->ether);
  return lan;
}

const WZSyncControl* printWZSyncControl(const WZSyncControl* sync) {
  std::puts("=========WZSyncControl========");
  std::puts("port: type, rate");
  for (int port = 0; port < QELM_WZ_PORTS; ++port) {
    const auto [board, rate] = sync->port_val[port];
    std::printf("%d: %s, %s\n", port, nameOf(kBoards, board), nameOf(kRates, rate));
  }
  return sync;
}

const TargetId* printTID(const TargetId* targets) {
  std::puts("=============TargetId===========");
  std::printf("mode: %s\n", nameOf(kTargetModes, targets->target_id_mode));
  char letter = 'A';
  for (const TargetConfig& config : targets->target_config) {
    switch (targets->target_id_mode) {
      case QELM_TARGET_SINGLE: std::printf("%c: %d\n", letter, config.single); break;
      case QELM_TARGET_MAPPING: printMapping(letter, config); break;
      case QELM_TARGET_MULTI:
        std::printf("%c: ", letter);
        printLus(config.multi);
        break;
      default: break;
    }
    ++letter;
  }
  return targets;
}

}  // namespace qelm
