// The keys of every layout with their components and attributes, and every file's declaration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/all_files.h"

namespace {

// Holds the declared keys and files of the data layer against two hand-written tables. A row of
// kKeys names its components as text; the test resolves them through the record and compares the
// key's own offsets, sizes, types and digits with the fields found. A row of kFiles ties a file to
// its label, name, flags, buffer and list of keys. The one-letter constants exist to keep the rows
// short, and flags are compared as whole values, so an extra attribute fails just like a missing
// one.
enum Attr : unsigned {
  U = rt::kUnique,          // unique
  D = rt::kDuplicates,      // duplicates allowed
  O = rt::kBlanksLeftOut,   // blank entries left out
  I = rt::kBlanksIncluded,  // blank entries included
  S = rt::kAsStored,        // text compared as stored (the supplied files' keys)
};

// One row of kKeys: the key under test and what its declaration must contain.
struct ExpectedKey {
  const rt::KeyDef* key;
  const char* name;
  // The record in which the component names are looked up; it must be the one the key belongs to,
  // as the same name can stand at another offset elsewhere.
  rt::Record* record;
  // Field names in key order. A group counts as one component: "TIME" in SCH:KDATE1 stands for the
  // whole group, not for TIME1 and TIME2.
  std::vector<const char*> parts;
  unsigned flags;
};

// clang-format off
const ExpectedKey kKeys[] = {
    {&CON::BY_NUMBER,   "CON:BY_NUMBER",   &CON::REC, {"NUMBER"},             U | O},
    {&CON::BY_COMPANY,  "CON:BY_COMPANY",  &CON::REC, {"COMPANY"},            D | I},
    {&CON::BY_LASTNAME, "CON:BY_LASTNAME", &CON::REC, {"LASTNAME"},           D | I},
    {&CON::KNAMNUM,     "CON:KNAMNUM",     &CON::REC, {"NAMNUM"},             D | I},
    {&CON::KZIP,        "CON:KZIP",        &CON::REC, {"ZIP"},                D | O},
    {&COD::KCGRP,       "COD:KCGRP",       &COD::REC, {"SGRP", "CODE"},       U | O},
    {&COD::KCODE,       "COD:KCODE",       &COD::REC, {"CODE"},               D | O},
    {&SCH::KDATE1,      "SCH:KDATE1",      &SCH::REC, {"DATE1", "TIME"},      D | O},
    {&SCH::KDATE2,      "SCH:KDATE2",      &SCH::REC, {"DATE2"},              D | O},
    {&SCH::KPERSON,     "SCH:KPERSON",     &SCH::REC, {"PERSON", "DATE1"},    D | O},
    {&SCH::KACTION,     "SCH:KACTION",     &SCH::REC, {"ACTION", "DATE1"},    D | O},
    {&SCH::KPLAN,       "SCH:KPLAN",       &SCH::REC, {"PLAN", "DATE1"},      D | O},
    {&SCH::KNUMBER,     "SCH:KNUMBER",     &SCH::REC, {"NUMBER", "DATE1"},    D | O},
    {&SCH::KACTIVE,     "SCH:KACTIVE",     &SCH::REC, {"DATE1", "TIME"},      D | O},
    {&SCH::KACTDATE2,   "SCH:KACTDATE2",   &SCH::REC, {"DATE2"},              D | O},
    {&SCH::KACTPERSON,  "SCH:KACTPERSON",  &SCH::REC, {"PERSON", "DATE1"},    D | O},
    {&SCH::KACTACTION,  "SCH:KACTACTION",  &SCH::REC, {"ACTION", "DATE1"},    D | O},
    {&NTC::BY_NOTICE,   "NTC:BY_NOTICE",   &NTC::REC, {"NOTICE_CODE"},        D | O},
    {&NTC::KNOTICE,     "NTC:KNOTICE",     &NTC::REC, {"KNOT"},               U | O},
    {&ZIP::KZIP,        "ZIP:KZIP",        &ZIP::REC, {"ZIP"},                D | O},
    {&FLT::KCODE,       "FLT:KCODE",       &FLT::REC, {"FILECODE", "CODE"},   U | O},
    {&FIL::KFILID,      "FIL:KFILID",      &FIL::REC, {"FILID"},              U | I},
    {&FIL::KNAME,       "FIL:KNAME",       &FIL::REC, {"NAME"},               D | O},
    {&HLP::K_HELP,      "HLP:K_HELP",      &HLP::REC, {"HELPNAME"},           U | O},
    {&VAR::BY_GROUP,    "VAR:BY_GROUP",    &VAR::REC, {"GROUP", "NAME"},      D | I | S},
    {&VAR::BY_NAME,     "VAR:BY_NAME",     &VAR::REC, {"NAME"},               U | I | S},
    {&PRN::BY_NAME,     "PRN:BY_NAME",     &PRN::REC, {"NAME"},               U | I | S},
    {&POR::BY_PORT,     "POR:BY_PORT",     &POR::REC, {"PORT"},               U | I | S},
};
// clang-format on

TEST(Keys, EveryKeyHasItsComponentsAndAttributes) {
  for (const ExpectedKey& e : kKeys) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.key->name, e.name);
    EXPECT_EQ(e.key->flags, e.flags);
    // Stops here on a different count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(e.key->parts.size(), e.parts.size());
    for (size_t i = 0; i < e.parts.size(); ++i) {
      const rt::FieldDef* f = e.record->field(e.parts[i]);
      // A misspelled or removed field gives null, and the comparisons below would dereference it.
      ASSERT_NE(f, nullptr) << e.parts[i];
      // A key part carries its own copy of the field's position and type. If a layout shifts and a
      // key does not follow, the key would be built from the wrong bytes; for SCH:KDATE1 the parts
      // must be the fields DATE1 and then TIME.
      EXPECT_EQ(e.key->parts[i].offset, f->offset) << e.parts[i];
      EXPECT_EQ(e.key->parts[i].size, f->size) << e.parts[i];
      EXPECT_EQ(e.key->parts[i].type, f->type) << e.parts[i];
      EXPECT_EQ(e.key->parts[i].digits, f->digits) << e.parts[i];
    }
  }
}

// Shorthand for the file flags in kFiles. There, no row combines Sup with C: a supplied file is
// not declared as one to create when missing.
enum FileAttr : unsigned { C = rt::kCreateWhenMissing, R = rt::kReuse, Sup = rt::kSupplied };

// One row of kFiles: a file object and everything its declaration must state.
struct ExpectedFile {
  rt::File* file;
  rt::Record* record;
  const char* label;
  // Compared with its exact case, and the declarations do differ: "DATA", "data" and "Data" all
  // occur as the folder.
  const char* dos_name;
  unsigned flags;
  // Keys in declaration order; empty for a file without keys.
  std::vector<const rt::KeyDef*> keys;
};

// The file-set files carry the names of set 1 until the current set's names are formed.
// clang-format off
const ExpectedFile kFiles[] = {
    {&CON::FILE, &CON::REC, "CONTACTS", "DATA\\CON_0001",     C | R,
     {&CON::BY_NUMBER, &CON::BY_COMPANY, &CON::BY_LASTNAME, &CON::KNAMNUM, &CON::KZIP}},
    {&COD::FILE, &COD::REC, "CODES",    "DATA\\COD_0001",     C | R,   {&COD::KCGRP, &COD::KCODE}},
    {&CNT::FILE, &CNT::REC, "CONTROL",  "DATA\\CTL_0001",     C | R,   {}},
    {&SCH::FILE, &SCH::REC, "SCH",      "DATA\\SCH_0001",     C | R,
     {&SCH::KDATE1, &SCH::KDATE2, &SCH::KPERSON, &SCH::KACTION, &SCH::KPLAN, &SCH::KNUMBER,
      &SCH::KACTIVE, &SCH::KACTDATE2, &SCH::KACTPERSON, &SCH::KACTACTION}},
    {&NTC::FILE, &NTC::REC, "NOTICES",  "DATA\\LTR_0001",     C | R,   {&NTC::BY_NOTICE, &NTC::KNOTICE}},
    {&FLT::FILE, &FLT::REC, "FLT",      "DATA\\FLT_0001",     C | R,   {&FLT::KCODE}},
    {&ZIP::FILE, &ZIP::REC, "zip",      "DATA\\zip.DAT",      C | R,   {&ZIP::KZIP}},
    {&FIL::FILE, &FIL::REC, "FIL",      "data\\FIL.DAT",      C | R,   {&FIL::KFILID, &FIL::KNAME}},
    {&CFN::FILE, &CFN::REC, "CFG",      "Data\\CFG.DAT",      C | R,   {}},
    {&HLP::FILE, &HLP::REC, "VHL_Help", "VHL_HELP.DAT",       C | R,   {&HLP::K_HELP}},
    {&TOK::FILE, &TOK::REC, "RP3TOKN",  "data\\RP3TOKN.DAT",  Sup,     {}},
    {&VAR::FILE, &VAR::REC, "VARIABLE", "data\\VARIABLE.DAT", Sup | R, {&VAR::BY_GROUP, &VAR::BY_NAME}},
    {&XME::FILE, &XME::REC, "XME",      "XME.DAT",            Sup,     {}},
    {&CFG::FILE, &CFG::REC, "RP3CNFG",  "data\\rp3cnfg.DAT",  Sup | R, {}},
    {&PRN::FILE, &PRN::REC, "RP3Pntr",  "data\\rp3pntr.DAT",  Sup | R, {&PRN::BY_NAME}},
    {&POR::FILE, &POR::REC, "RP3Port",  "data\\rp3port.DAT",  Sup | R, {&POR::BY_PORT}},
};
// clang-format on

TEST(Files, EveryFileHasItsLabelNameAttributesBufferAndKeys) {
  // Equal counts make a newly declared file fail here until it gets a row; the loop alone would
  // not notice it.
  ASSERT_EQ(std::size(kFiles), data::all_files().size());
  for (const ExpectedFile& e : kFiles) {
    SCOPED_TRACE(e.label);
    EXPECT_EQ(e.file->def().label, e.label);
    EXPECT_EQ(e.file->name(), e.dos_name);
    EXPECT_EQ(e.file->def().flags, e.flags);
    // Addresses are compared, not contents: the file must work on this very record, since the
    // fields used by the program belong to it.
    EXPECT_EQ(&e.file->buffer(), e.record);
    // Compares pointers in order, so the same keys declared in another sequence fail too.
    EXPECT_EQ(e.file->keys(), e.keys);
  }
}

TEST(Files, MemosBelongToContactsScheduleAndLetters) {
  // Equal addresses show that MEMO is another name for the record's memo and not a second copy
  // that could drift apart.
  EXPECT_EQ(&CON::MEMO, &CON::REC.memo);
  EXPECT_EQ(&SCH::MEMO, &SCH::REC.memo);
  EXPECT_EQ(&NTC::MEMO, &NTC::REC.memo);
  EXPECT_EQ(CON::FILE.memo_max(), 3816u);
  EXPECT_EQ(SCH::FILE.memo_max(), 3816u);
  EXPECT_EQ(NTC::FILE.memo_max(), 11448u);
  // 0 is the limit of a file whose records have no memo.
  EXPECT_EQ(COD::FILE.memo_max(), 0u);
}

}  // namespace
