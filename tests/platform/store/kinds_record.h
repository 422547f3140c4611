// A record with a field of every kind, for the tests of the columns each engine stores.
#pragma once

#include <string>

#include "platform/store/file.h"
#include "platform/value/record.h"

namespace rt_test {

// A record with a field of every kind, a group, a field named by an SQL key word and 4 bytes
// that no field declares.
struct Kinds {
  rt::Record REC{"KND", 64, 3816};
  rt::StrField TEXT{REC, "TEXT", 0, 10};
  rt::GroupField PAIR{REC, "PAIR", 10, 14};
  rt::StrField NAME2{REC, "NAME2", 10, 10};
  rt::LongField NUM{REC, "NUM", 20};
  rt::ByteField GROUP{REC, "GROUP", 24};
  rt::ShortField SHORTV{REC, "SHORTV", 25};
  rt::LongField LONGV{REC, "LONGV", 27};
  rt::RealField REALV{REC, "REALV", 31};
  rt::DecimalField AMOUNT{REC, "AMOUNT", 39, 7, 2};
  rt::DecimalField WHOLE{REC, "WHOLE", 43, 7, 0};
  rt::LongField DAY{REC, "DAY", 47};
  rt::LongField CLOCK{REC, "CLOCK", 51};
  rt::StrField PIC{REC, "PIC", 55, 5, rt::Type::Picture};
  rt::KeyDef KTEXT{"KND:KTEXT", {TEXT}, rt::kDuplicates};
  rt::KeyDef KPAIR{"KND:KPAIR", {PAIR}, rt::kDuplicates};
  rt::File FILE{{"KINDS", "DATA\\KND", rt::kCreateWhenMissing, "kinds", {"DAY"}, {"CLOCK"}},
                REC,
                {&KTEXT, &KPAIR}};

  std::string bytes() const { return std::string(REC.data(), REC.size()); }
};

}  // namespace rt_test
