// Unique identifiers that stay the same from one export to the next: a UUID (version 8, made by
// this program) computed from what names the record, such as "contact/1/42".
#pragma once

#include <string>
#include <string_view>

namespace cli {

// "3f1c0a9e-58b2-8d07-9a4e-0c5d2b7e1f60" for `key`; the same key always gives the same text.
std::string stable_uid(std::string_view key);

}  // namespace cli
