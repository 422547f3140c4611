// Stable UUIDs from record names.
#include "cli/stable_uid.h"

#include <cstdint>
#include <cstdio>

namespace cli {
namespace {

uint64_t fnv1a(std::string_view text, uint64_t seed) {
  uint64_t hash = seed;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  // The final mixing of splitmix64, so that keys alike give UUIDs unlike.
  hash ^= hash >> 30;
  hash *= 0xbf58476d1ce4e5b9ULL;
  hash ^= hash >> 27;
  hash *= 0x94d049bb133111ebULL;
  return hash ^ (hash >> 31);
}

}  // namespace

std::string stable_uid(std::string_view key) {
  uint64_t high = fnv1a(key, 0xcbf29ce484222325ULL);
  uint64_t low = fnv1a(key, high ^ 0x9e3779b97f4a7c15ULL);
  high = (high & ~0xF000ULL) | 0x8000ULL;      // version 8
  low = (low & ~(3ULL << 62)) | (2ULL << 62);  // the RFC 9562 variant
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

}  // namespace cli
