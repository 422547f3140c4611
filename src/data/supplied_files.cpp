// Writing the supplied files from their compiled-in texts.
#include "data/supplied_files.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/cfg.h"
#include "data/por.h"
#include "data/prn.h"
#include "data/supplied_texts.h"
#include "data/supplied_texts_parse.h"
#include "data/tok.h"
#include "data/var.h"
#include "platform/value/error.h"

namespace data {
namespace {

// Fills the record buffer with the record of number `n` (from 0); false when there is none.
using RecordSource = std::function<bool(size_t n)>;

// Adds the records `source` gives to the new, empty file of `writer`, in one transaction; false
// at the first error.
bool fill(rt::File& writer, const RecordSource& source) {
  writer.create();
  if (rt::error_code()) return false;
  writer.open();
  if (rt::error_code()) return false;
  writer.begin_batch(std::numeric_limits<uint32_t>::max());
  if (rt::error_code()) return false;
  for (size_t n = 0;; ++n) {
    writer.buffer().clear();
    if (!source(n)) break;
    writer.add();
    if (rt::error_code()) return false;
  }
  writer.end_batch();
  if (rt::error_code()) return false;
  writer.close();
  return rt::error_code() == 0;
}

// Creates `file` (a supplied file, which the program itself never creates) through a writer of
// its own that may create it, and adds the records `source` gives. On any failure the partly
// written file is removed and the error, naming the file, is left set.
bool write_file(rt::File& file, const RecordSource& source) {
  int code = 0;
  std::string text;
  {
    rt::FileDef def = file.def();  // the same columns as the file it writes
    def.flags |= rt::kCreateWhenMissing;
    rt::File writer(def, file.buffer(), file.keys());
    if (!fill(writer, source)) {
      code = rt::error_code();
      text = "Installing " + file.name() + ": " + rt::error_text();
      writer.close();
      writer.remove();
    }
  }  // the writer's close sets the error state: report after it
  file.buffer().clear();
  if (code == 0) return true;
  rt::set_error(code, text);
  return false;
}

// Reads one compiled-in text with its reader; a reader's complaint becomes the run-time error.
template <typename Result, typename Reader>
bool read_text(const char* name, Reader reader, Result& result) {
  std::string error;
  if (reader(supplied_text(name), result, error)) return true;
  rt::set_error(rt::kStoreError, std::string("Supplied text ") + name + ": " + error);
  return false;
}

bool install_variables() {
  std::vector<MergeVariable> vars;
  if (!read_text("variables.txt", parse_variables, vars)) return false;
  return write_file(VAR::FILE, [&](size_t n) {
    if (n >= vars.size()) return false;
    VAR::GROUP = vars[n].group;
    VAR::NAME = vars[n].name;
    VAR::DESCRIPTION = vars[n].description;
    return true;
  });
}

bool install_tokens() {
  return write_file(TOK::FILE, [](size_t n) {
    if (n > 0) return false;
    for (int t = 1; t <= TOK::TOKENS; ++t) *TOK::T(t) = TOK::token(t);
    return true;
  });
}

bool install_printers() {
  std::vector<PrinterDefinition> printers;
  if (!read_text("printers.txt", parse_printers, printers)) return false;
  return write_file(PRN::FILE, [&](size_t n) {
    if (n >= printers.size()) return false;
    PRN::NAME = printers[n].name;
    for (int t = 1; t <= PRN::CODES; ++t) {
      const std::string& code = printers[n].token[t];
      int k = PRN::code_of_token(t);
      *PRN::CODE(k) = code;
      *PRN::LEN(k) = static_cast<int64_t>(code.size());
    }
    return true;
  });
}

bool install_ports() {
  std::vector<std::string> ports;
  if (!read_text("ports.txt", parse_ports, ports)) return false;
  return write_file(POR::FILE, [&](size_t n) {
    if (n >= ports.size()) return false;
    POR::PORT = ports[n];
    return true;
  });
}

bool install_report_config() {
  ReportConfig config;
  if (!read_text("report-config.txt", parse_report_config, config)) return false;
  return write_file(CFG::FILE, [&](size_t n) {
    if (n > 0) return false;
    rt::StrField* names[4] = {&CFG::NAME_A, &CFG::NAME_B, &CFG::NAME_C, &CFG::NAME_D};
    rt::StrField* ports[4] = {&CFG::PORT_A, &CFG::PORT_B, &CFG::PORT_C, &CFG::PORT_D};
    CFG::PRINTER = std::string(1, config.default_slot);
    for (int i = 0; i < 4; ++i) {
      *names[i] = config.slots[i].printer;
      *ports[i] = config.slots[i].port;
    }
    return true;
  });
}

struct Supplied {
  rt::File* file;
  bool (*install)();
};

}  // namespace

bool install_supplied_files() {
  const Supplied supplied[] = {{&VAR::FILE, install_variables},
                               {&TOK::FILE, install_tokens},
                               {&PRN::FILE, install_printers},
                               {&POR::FILE, install_ports},
                               {&CFG::FILE, install_report_config}};
  for (const Supplied& s : supplied) {
    int code = rt::test_data_file(s.file->name());
    if (code == rt::kNoError) continue;
    if (code != rt::kFileNotFound) {
      rt::set_error(code, "Installing " + s.file->name() + ": " + rt::error_text());
      return false;
    }
    if (!s.install()) return false;
  }
  rt::clear_error();
  return true;
}

}  // namespace data
