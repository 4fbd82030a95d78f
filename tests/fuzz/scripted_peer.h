// A peer that speaks from a script: an array's controllers on the LAN or on serial lines, or a mail
// server. It needs no thread and no port, so a run is fast and always takes the same course.
//
// The script is a list of parts. Each connection to a scripted host takes the next part, which the
// peer sends at once and then ends; so the library reads exactly what the part holds, whatever it
// sends itself, and the peer keeps what it sends. No part left: the connection is refused.
//
// On a scripted serial line, each request to open the link takes the next part. The peer answers
// each whole message of the library with the bytes that the library reads next from the part: 6
// after a link request, else one message as its header describes it. Where the part holds too few,
// it sends nothing, and the library's wait for the answer runs out at once. The library must read
// each answer whole, and wait for no more, before it speaks again. A line is never hung up, so the
// next part still reaches it. The peer may also grant each link request itself; then a
// part holds what a connection on the LAN would carry, and no part left refuses the link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelm::fuzz {

// Where the scripted peer listens: addresses that no real host has.
inline constexpr const char* kScriptedHosts[] = {"192.0.2.1", "192.0.2.2"};

// The device of the serial line to each controller, a pseudo-terminal.
const std::string& scriptedLine(int controller);

// Until the next script. The parts must outlive their use.
enum class Links { FromParts, Granted };
void setScript(std::vector<std::string_view> parts, Links links = Links::FromParts);

// Ends the run with a finding unless the library has closed its connection, and every serial link
// that the peer opened; then forgets the script.
void endScript();

// What the library has sent on the last connection.
const std::string& receivedOnConnection();

// For the linker's connect of the harness: whether the address is a scripted host, and giving the
// descriptor the next part.
bool isScriptedHost(std::string_view address);
int connectScripted(int fd);

}  // namespace qelm::fuzz
