// Java virtual machines, so that calls from Java can take turns with those from C.
#pragma once

#include "bench/comparison.h"

namespace qelm::bench {

// A static method of the front end's class, whose one argument is the name of a unit.
struct JavaMethod {
  const char* name;
  const char* signature;
};

inline constexpr JavaMethod kGetAllInformation{
    "KX_GetAllInformation", "(Ljava/lang/String;)Ltalvoro/str/diskarray/ArrayAllInformation;"};
inline constexpr JavaMethod kGetUnitInformation{
    "KX_GetUnitInformation", "(Ljava/lang/String;)Ltalvoro/str/diskarray/UnitInformation;"};

// Calls the method as Java code does, through the front end's class and the bridge, in the
// machine of this process. It starts once, and its heap has been touched before, as in a front
// end that has run for a while.
Work callingFromJava(JavaMethod method, const char* unit);

// The same in a machine of its own, in a process started for it: as in a front end that has just
// started, its heap is touched for the first time while the calls go on. Each call also waits for
// the other process, which takes some tens of microseconds.
Work callingFromANewMachine(JavaMethod method, const char* unit);

// With this first argument, followed by the method's name, its signature and the unit, the program
// is that process: it serves calls until the connection that it was given ends.
inline constexpr const char* kServeJava = "--serve-java";
void serveJava(JavaMethod method, const char* unit);

}  // namespace qelm::bench
