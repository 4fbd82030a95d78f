// One line of the unit registry: "name; group; LAN; KX440; DUAL; ON; host0; host1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <qelm/registry.h>

namespace qelm {

// A line is read as its first 299 characters.
inline constexpr size_t kRegistryLineSize = 300;

// Nothing for an over-long field or an unknown keyword.
std::optional<UnitParam> parseLine(std::string_view line);

// Without the newline.
std::string formatLine(const UnitParam& record);

// Whether the record's line would read back as the same record.
bool survivesRewrite(const UnitParam& record);

// Whether both records name the same array, reached in the same way.
bool isSameConnection(const UnitParam& a, const UnitParam& b);

}  // namespace qelm
