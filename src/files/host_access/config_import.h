// Gives a KX440 the host access that a "Configuration Information list." describes.
#pragma once

#include <memory>
#include <string>

#include "files/host_access/config_format.h"
#include "files/host_access/configuration.h"
#include "files/line_reader.h"

namespace qelm {

// An object serves one import.
class ConfigFileImportKX440 {
 public:
  // Nothing is written to the array unless the whole file is in order.
  Result getConfigData(Unit& unit, const char* path);

 private:
  void initializeStruct();

  // The sections, in the order of the file.
  Result importStructData();
  Result importCommonInfo();
  Result importPort(HostPort at);
  Result importPortOption(HostPort at);
  Result importHostGroups(HostPort at);
  Result importHostGroup(HostPort at);
  Result importHGName(const HGPortInfo& port, HGInfo& group);
  Result importHGOption1(HGOptionInfo& options);
  Result importHGOption2(HGOptionInfo& options);
  Result importLuMapping(LuMappingHGInfo& mapping);
  Result importFibreSecurity(WWNPortInfo& port);
  Result importHGSecurity(HostPort at);
  Result importNickname(const WWNHGPortInfo& port, WWNHostInfo& host);
  Result importMembership(const HGPortInfo& groups, WWNHostInfo& host);

  // The next line must have this key. Each passes on the code of a failed read.
  Outcome<std::string> takeValue(const char* key, Result mismatch);
  Result takeChoice(const char* key, const config_format::Choice& words, auto& target,
                    Result mismatch);

  // Hands every line before `end` to `use`, and takes `end` too.
  Result forEachLineUntil(const char* end, auto use);

  LineReader reader_{LineReader::Syntax::ItemsWithApostrophes};
  std::unique_ptr<HostConfiguration> config_ = std::make_unique<HostConfiguration>();
  int maxLU_ = 0;
};

}  // namespace qelm
