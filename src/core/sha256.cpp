/*
 * Computes the SHA-256 digest of a message that lies wholly in memory. The full 64-byte blocks go
 * through compress() where they lie; what is left is padded in a local buffer and compressed last.
 * The eight words of State carry the result from block to block, so the blocks must be taken in
 * message order. Nothing is kept between calls.
 */
#include "core/sha256.h"

#include <algorithm>
#include <bit>

namespace qelm {
namespace {

using State = std::array<uint32_t, 8>;

constexpr size_t kBlockLength = 64;
constexpr size_t kRounds = 64;

// The fractions of the square roots of the first 8 primes, and of the cube roots of the first 64.
constexpr State kInitialState = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
constexpr uint32_t kRoundConstants[kRounds] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2};

void compress(State& state, const uint8_t* block) {
  using std::rotr;

  uint32_t w[kRounds];
  for (size_t t = 0; t < 16; ++t) w[t] = transLong(block + 4 * t);
  // Word t needs the words 2, 7, 15 and 16 places before it, so the table can only be filled
  // upwards.
  for (size_t t = 16; t < kRounds; ++t) {
    const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }

  State working = state;
  for (size_t t = 0; t < kRounds; ++t) {
    // This binds to a copy of `working`, so the assignment at the end of the round cannot disturb
    // a to h while they are being read.
    const auto [a, b, c, d, e, f, g, h] = working;
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const uint32_t t1 =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + choice + kRoundConstants[t] + w[t];
    const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + majority;
    working = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  // `state` still holds the value from before this block, and the sum of both is what the next
  // block starts from.
  for (size_t i = 0; i < state.size(); ++i) state[i] += working[i];
}

}  // namespace

Sha256Digest sha256(ByteSpan message) {
  // Taken before the loop shortens `message`, because the padding must state the length of the
  // whole message, in bits.
  const uint64_t bits = uint64_t{message.size()} * 8;
  State state = kInitialState;
  for (; message.size() >= kBlockLength; message = message.subspan(kBlockLength)) {
    compress(state, message.data());
  }

  // The rest, a 1 bit, zeros and the length make one block or two.
  std::array<uint8_t, 2 * kBlockLength> tail{};
  *std::ranges::copy(message, tail.begin()).out = 0x80;
  // The 0x80 byte and the 8 length bytes need 9 bytes of room. With 55 bytes left, 63 < 64 and one
  // block is enough; with 56, 64 < 64 fails and a second block takes the length.
  const size_t end = message.size() + sizeof bits < kBlockLength ? kBlockLength : tail.size();
  // The count is stored big-endian, its lowest byte at the very end of the last block.
  for (size_t i = 0; i < sizeof bits; ++i) tail[end - 1 - i] = static_cast<uint8_t>(bits >> 8 * i);
  for (size_t at = 0; at < end; at += kBlockLength) compress(state, &tail[at]);

  Sha256Digest digest;
  const Bytes out{digest.data(), static_cast<int>(digest.size())};
  for (int i = 0; i < std::ssize(state); ++i) out.setLong(4 * i, state[i]);
  return digest;
}

}  // namespace qelm
