// Text and number functions of the run-time.
#include "platform/value/text.h"

#include <cmath>
#include <random>

#include "platform/value/picture.h"

namespace rt {
namespace {

// Works on blank-padded byte texts whose callers count positions from 1, so sub and instring turn
// positions into 0-based offsets before they touch the bytes. The justifying functions trim first
// through the two helpers here, then pad or cut to the width. Case is folded one byte at a time by
// the inline upper from the header. Random numbers come from one shared generator, and the picture
// functions hand their parsing and formatting to picture.h.
std::string_view trim_left(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view trim_right(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::mt19937& generator() {
  // Built and seeded on the first call, then shared by random and set_random_seed, so reseeding
  // affects every later draw.
  static std::mt19937 g(std::random_device{}());
  return g;
}

}  // namespace

std::string sub(std::string_view text, int start, int length) {
  int size = static_cast<int>(text.size());
  if (length <= 0) return "";
  int from = start < 0 ? size + start : (start == 0 ? 0 : start - 1);  // 0-based
  // The end is taken before the start is clamped, so positions lying before the text still use up
  // length: on "ABCDE", start -7 and length 4 give from -2, to 2, and the result "AB".
  int to = from + length;                                              // exclusive
  from = std::max(from, 0);
  to = std::min(to, size);
  if (from >= to) return "";
  return std::string(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

std::string clip(std::string_view text) { return std::string(trim_right(text)); }

std::string left(std::string_view text, int width) {
  // Measured before trimming, so the removed leading blanks come back on the right: "  AB" becomes
  // "AB  ".
  if (width < 0) width = len(text);
  std::string out(trim_left(text));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

std::string right(std::string_view text, int width) {
  if (width < 0) width = len(text);
  std::string_view body = trim_right(text);
  if (len(body) >= width) return std::string(body.substr(body.size() - static_cast<size_t>(width)));
  return std::string(static_cast<size_t>(width) - body.size(), ' ') + std::string(body);
}

std::string center(std::string_view text, int width) {
  if (width < 0) width = len(text);
  std::string_view body = trim_right(trim_left(text));
  if (len(body) >= width) return std::string(body.substr(0, static_cast<size_t>(width)));
  // Halving rounds down: "AB" in width 5 has three spare blanks, one before and two after.
  size_t before = (static_cast<size_t>(width) - body.size()) / 2;
  std::string out(before, ' ');
  out += body;
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper(c);
  return out;
}

std::string all(std::string_view pattern, int length) {
  if (pattern.empty() || length < 1) return "";
  std::string out;
  out.reserve(static_cast<size_t>(length));
  while (len(out) < length) out += pattern;
  // Whole copies can overshoot: "abc" for length 5 grows to six characters and is cut to "abcab".
  out.resize(static_cast<size_t>(length));
  return out;
}

int instring(std::string_view needle, std::string_view haystack, int step, int start) {
  if (needle.empty() || step < 1) return 0;
  if (start < 1) start = 1;
  // Only whole needles are tested: "AB" in "XABAB" with step 2 tries offsets 0 and 2, stops at 4,
  // and returns 0, while step 1 returns 2.
  for (size_t at = static_cast<size_t>(start - 1); at + needle.size() <= haystack.size();
       at += static_cast<size_t>(step)) {
    if (haystack.compare(at, needle.size(), needle) == 0) return static_cast<int>(at) + 1;
  }
  return 0;
}

std::string chr(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

// Going through unsigned char keeps codes above 127 from turning negative.
int val(std::string_view text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

int32_t bit_and(int32_t a, int32_t b) { return a & b; }

int32_t bit_shift(int32_t value, int count) {
  // Counts of 32 or more must be handled first, because C++ leaves such shifts undefined.
  if (count >= 32) return 0;
  if (count <= -32) return value < 0 ? -1 : 0;
  if (count >= 0) return static_cast<int32_t>(static_cast<uint32_t>(value) << count);
  return value >> -count;
}

double absolute(double value) { return std::fabs(value); }

int32_t random(int32_t low, int32_t high) {
  // The distribution requires low <= high.
  if (low > high) std::swap(low, high);
  std::uniform_int_distribution<int32_t> pick(low, high);
  return pick(generator());
}

void set_random_seed(uint32_t seed) { generator().seed(seed); }

std::string format(const Value& value, std::string_view picture) {
  return format(Picture::parse(picture), value);
}

Value deformat(std::string_view text, std::string_view picture) {
  Value out;
  if (!parse_input(Picture::parse(picture), text, out)) return Value(0);
  return out;
}

}  // namespace rt
