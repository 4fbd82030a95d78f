#include "sim/families/statistics.h"

namespace sim {
namespace {

constexpr size_t kHeaderLength = 16;
constexpr size_t kPieceLength = 30720;

// The length of each kind's result.
std::map<int, size_t> kindsOf(const Profile& profile) {
  if (profile.model() == KX220) return {{Statistics::kAll, 7864}};
  if (profile.model() == KX330) {
    if (!profile.lu128()) return {{Statistics::kAll, 67904}, {0x01, 3088}};
    return {{Statistics::kAll, 70976}, {0x01, 3088}, {0x80, 3088}};
  }
  return {{0x00, 64},  {0x01, 49168}, {0x02, 32},   {0x03, 10896}, {0x04, 32},
          {0x05, 160}, {0x06, 10816}, {0x08, 64},   {0x09, 64},    {0x0A, 48},
          {0x0B, 32},  {0x0D, 32},    {0x0E, 1232}, {0x0F, 32},    {0x40, 10848}};
}

Image withPageHeader(Image result) {
  result.put8(0, 0xF7);
  result.put16(2, std::ssize(result) - 4);
  return result;
}

}  // namespace

Statistics::Statistics(Array& array) : profile_(array.profile()) {
  for (auto& images : images_) {
    for (const auto& [kind, length] : kindsOf(profile_)) images[kind].resize(length);
  }
  array.onDiagnostic(0xF7, [this](const Command& command) { return answer(command.data); });
}

void Statistics::setCommands(int controller, int lu, const Commands& commands) {
  const auto put = [&](int kind, size_t countsAt, size_t hitsAt) {
    Image& result = image(controller, kind);
    result.put32(countsAt, commands.reads);
    result.put32(countsAt + 4, commands.writes);
    result.put32(hitsAt, commands.readHits);
    result.put32(hitsAt + 4, commands.writeHits);
  };
  switch (profile_.model()) {
    case KX220: return put(kAll, 40 + 16 * lu, 1064 + 48 * lu);
    case KX330: {
      const size_t entry = 48 * (lu % 64);
      const size_t table = lu < 64 ? 64 : 63072;
      put(kAll, table + entry, table + entry + 12);
      return put(lu < 64 ? 0x01 : 0x80, 16 + entry, 28 + entry);
    }
    case KX440: return put(0x01, 16 + 96 * lu, 24 + 96 * lu);
  }
}

Reply Statistics::answer(const Image& request) {
  if (profile_.model() == KX220) return withPageHeader(image(request.bit(5, 7)));

  const int kind = request.u8(5);
  if (kind == (profile_.lu128() ? 0xFF : 0xFE)) return invalidFieldInData();
  const Image& whole = image(request.bit(11, 7), kind == 0xFE ? kAll : kind);
  Image piece(kHeaderLength);
  piece.put8(9, kind);
  piece.append(whole.slice(kHeaderLength + request.u16(8) * kPieceLength, kPieceLength));
  return withPageHeader(piece);
}

}  // namespace sim
