// Key images: byte strings whose memcmp order is the key's order.
#include "platform/store/key.h"

#include <algorithm>
#include <cstring>

#include "platform/value/decimal.h"
#include "platform/value/text.h"

namespace rt {
namespace {

bool all_blank(const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (p[i] != ' ' && p[i] != '\0') return false;
  }
  return true;
}

// Suits integers only: a text field filled with spaces is not zero here, and a Real of -0 has its
// sign bit set, so part_blank tests those types differently.
bool all_zero(const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (p[i] != '\0') return false;
  }
  return true;
}

// A signed little-endian integer of `n` bytes as big-endian with the sign bit flipped.
void append_signed(std::string& out, const char* p, int n) {
  for (int i = n - 1; i >= 0; --i) {
    unsigned char b = static_cast<unsigned char>(p[i]);
    // Flipping the top bit puts negatives before positives under memcmp: a Short of -2 (FE FF
    // stored) becomes 7F FE, and 1 (01 00 stored) becomes 80 01.
    if (i == n - 1) b ^= 0x80;
    out.push_back(static_cast<char>(b));
  }
}

void append_u64_be(std::string& out, uint64_t v) {
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void append_real(std::string& out, const char* p) {
  double d;
  std::memcpy(&d, p, 8);
  // Otherwise the two zeros would give the images 7F FF... and 80 00..., so a look-up by value for
  // one would miss the other.
  if (d == 0) d = 0;  // -0 sorts with +0
  uint64_t bits;
  std::memcpy(&bits, &d, 8);
  // Negative reals have every bit inverted, since a larger magnitude must sort earlier; others
  // only gain the top bit. So -2.0 gives 3F FF..., -1.0 gives 40 0F... and 1.0 gives BF F0....
  bits = (bits & (1ull << 63)) ? ~bits : bits | (1ull << 63);
  append_u64_be(out, bits);
}

void append_text(std::string& out, const char* p, size_t n, bool fold) {
  for (size_t i = 0; i < n; ++i) {
    out.push_back(fold ? upper(p[i]) : p[i]);
  }
}

bool part_blank(const KeyPart& part, const char* p) {
  switch (part.type) {
    case Type::String:
    case Type::Picture:
    case Type::Group:
      return all_blank(p, part.size);
    case Type::Decimal:
      return decimal_units(p, part.digits) == 0;
    case Type::Real: {
      double d;
      std::memcpy(&d, p, 8);
      return d == 0;
    }
    default:
      return all_zero(p, part.size);
  }
}

// The little-endian unsigned value of an integer field of up to four bytes.
uint32_t field_bits(const KeyPart& field, const char* p) {
  uint32_t v = 0;
  // Starts at the highest byte, so 41 00 yields 0x41; of a wider field only the low four bytes
  // count.
  for (int i = std::min<int>(field.size, 4) - 1; i >= 0; --i) {
    v = (v << 8) | static_cast<unsigned char>(p[i]);
  }
  return v;
}

bool passes(const RecordTest& test, const char* record) {
  const char* p = record + test.field.offset;
  switch (test.kind) {
    case RecordTest::kAnyBitSet:
      return (field_bits(test.field, p) & test.bits) != 0;
    case RecordTest::kNotBlank:
      return !part_blank(test.field, p);
  }
  return false;
}

}  // namespace

std::optional<std::string> key_image(const KeyDef& key, const char* record) {
  // One passing test is enough to leave the record out, before its value is looked at.
  for (const RecordTest& test : key.left_out_when) {
    if (passes(test, record)) return std::nullopt;
  }
  return value_image(key, record);
}

std::optional<std::string> value_image(const KeyDef& key, const char* record) {
  if (key.blanks_left_out()) {
    bool blank = true;
    // A single component that is not blank keeps the record in the key.
    for (const KeyPart& part : key.parts) blank = blank && part_blank(part, record + part.offset);
    if (blank) return std::nullopt;
  }
  // Each component adds a fixed number of bytes, so images of one key are equally long and later
  // components line up without separators.
  std::string out;
  const bool fold = key.case_insensitive();
  for (const KeyPart& part : key.parts) {
    const char* p = record + part.offset;
    switch (part.type) {
      case Type::String:
      case Type::Picture:
      case Type::Group:
        append_text(out, p, part.size, fold);
        break;
      case Type::Byte:
        // Taken unflipped, so a Byte sorts as unsigned, 0 to 255.
        out.push_back(p[0]);
        break;
      case Type::Short:
        append_signed(out, p, 2);
        break;
      case Type::Long:
        append_signed(out, p, 4);
        break;
      case Type::Real:
        append_real(out, p);
        break;
      case Type::Decimal:
        // The same sign flip on the 64-bit units: -1 gives 7F FF...FF, 0 gives 80 00...00.
        append_u64_be(out, static_cast<uint64_t>(decimal_units(p, part.digits)) ^ (1ull << 63));
        break;
    }
  }
  return out;
}

// The text is compared with the one stored in the file, so changing its format, or the numbering
// of Type or RecordTest::Kind, makes existing keys need a rebuild.
std::string key_signature(const KeyDef& key) {
  std::string s = key.name + ":" + std::to_string(key.flags);
  for (const KeyPart& part : key.parts) {
    const int values[] = {part.offset, part.size, static_cast<int>(part.type), part.digits};
    for (size_t i = 0; i < std::size(values); ++i) {
      s.push_back(i == 0 ? ',' : '/');
      s.append(std::to_string(values[i]));
    }
  }
  for (const RecordTest& test : key.left_out_when) {
    const KeyPart& f = test.field;
    s += ";out " + std::to_string(test.kind) + "/" + std::to_string(f.offset) + "/" +
         std::to_string(f.size) + "/" + std::to_string(static_cast<int>(f.type)) + "/" +
         std::to_string(test.bits);
  }
  return s;
}

}  // namespace rt
