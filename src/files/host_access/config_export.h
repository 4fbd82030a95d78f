// Writes the KX440's "Configuration Information list.".
#pragma once

#include <memory>
#include <span>
#include <string>

#include "files/constitute_output.h"
#include "files/host_access/config_format.h"
#include "files/host_access/configuration.h"

namespace qelm {

// Supplies the body of the KX440's configuration report, while the base class checks the array,
// writes the header and closes the file. The output functions are nested as the text is: a port
// holds its host groups, and a group its options and its mapping. All of them rely on config_,
// which outputBody() must have filled.
class ConfigConstituteKX440 final : public ConstituteOutput {
 public:
  ConfigConstituteKX440() : ConstituteOutput(config_format::kTitle) {}

 private:
  // Called by outputFile() once the header is written; an error returned here ends the report
  // early.
  Result outputBody() override;

  void outputPort(HostPort at);
  void outputHostGroup(HostGroupId id);
  void outputHGOption(HGOptionInfo& options);
  void outputLuMapping(const LuMappingHGInfo& mapping);
  void outputFibreSecurity(const WWNPortInfo& port);
  void outputLunSecurity(const WWNPermInfo& host);
  void outputHGSecurity(const WWNHGPortInfo& port);

  // The first argument is the number of blanks that the line begins with.
  void putHeading(int indent, const char* text);
  void putLine(int indent, const char* key, const std::string& value);
  void putSwitches(int indent, std::span<const config_format::Switch> switches,
                   const config_format::SwitchWords& words);
  void putEmptyLine() { file().print("\n"); }

  // Held by pointer, so the size of the records does not add to the size of this object.
  std::unique_ptr<HostConfiguration> config_ = std::make_unique<HostConfiguration>();
};

}  // namespace qelm
