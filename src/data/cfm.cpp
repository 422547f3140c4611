// The file manager: activations, file checks, exits, registration and giving files up around
// external programs.
#include "data/cfm.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "data/context.h"
#include "data/file_error.h"
#include "data/file_numbers.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace {

constexpr int kLevels = 99;
constexpr int kRebuildColour = 0x4E;  // yellow on red
// The manager's own name: its exit closes everything.
constexpr const char* kManagerName = "C_FILMGR";

// A file the manager can reach by number: registered with CFM_SETFILE, or met by CFM_CHECK
// without registration (the report set-up files that start-up opens), which gets a number
// above every registered one.
struct KnownFile {
  int number;
  rt::String<12> label;
  rt::File* file;
};

std::vector<KnownFile>& known_files() {
  static std::vector<KnownFile> files;
  return files;
}

std::function<void(const std::string&)>& message_hook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void cfm_message(const std::string& text) {
  if (message_hook()) {
    message_hook()(text);
  } else {
    std::cerr << text << '\n';
  }
}

rt::String<12> upper12(std::string_view text) { return rt::String<12>(rt::upper(text)); }

KnownFile* known_by_number(int number) {
  for (KnownFile& k : known_files())
    if (k.number == number) return &k;
  return nullptr;
}

KnownFile* known_by_label(const rt::String<12>& label) {
  for (KnownFile& k : known_files())
    if (k.label == label) return &k;
  return nullptr;
}

void remember(rt::File& file, const rt::String<12>& label, int number) {
  if (KnownFile* k = known_by_number(number)) {
    *k = KnownFile{number, label, &file};
  } else {
    known_files().push_back(KnownFile{number, label, &file});
  }
}

void remember_unregistered(rt::File& file, const rt::String<12>& label) {
  if (KnownFile* k = known_by_label(label)) {
    k->file = &file;  // the file the caller works on now
    return;
  }
  int highest = 0;
  for (const KnownFile& k : known_files()) highest = std::max(highest, k.number);
  remember(file, label, highest + 1);
}

size_t registered_entry(const rt::String<12>& label) {
  return Q_CFM_File.find_if([&](const CfmFile& f) { return f.label == label; });
}

// The number by which C_FILMGR reaches the file labelled `label`; 0 when the manager knows no
// such file.
int number_of(const rt::String<12>& label) {
  if (size_t n = registered_entry(label)) return Q_CFM_File.at(n).fileno;
  const KnownFile* k = known_by_label(label);
  return k ? k->number : 0;
}

// The label under which file `number` is registered (or was met).
rt::String<12> label_of(int number) {
  if (size_t n = Q_CFM_File.find_if([&](const CfmFile& f) { return f.fileno == number; }))
    return Q_CFM_File.at(n).label;
  const KnownFile* k = known_by_number(number);
  return k ? k->label : rt::String<12>();
}

// The progress line shown while the keys of `label` are rebuilt.
rt::ScreenDesc rebuild_window(const std::string& label) {
  return {.rows = 1,
          .cols = 80,
          .row = 25,
          .col = 1,
          .colour = kRebuildColour,
          .fields = {rt::text(1, 1, rt::center("Rebuilding Key Files For " + label, 80))}};
}

// Rebuilds the keys and opens the file shared again. False (after the fatal stop) when either
// fails.
bool rebuild(rt::File& file, const std::string& label) {
  const bool shown = rt::screen_started();
  if (shown) {
    rt::open_screen(rebuild_window(label));
    rt::refresh();
  }
  file.build();
  if (rt::error_code() == 0) file.share();
  const int code = rt::error_code();
  const std::string text = rt::error_text();
  if (shown) rt::close_screen();
  rt::set_error(code, text);
  if (code != 0) {
    data::stop_on_file_error(label);
    return false;
  }
  return true;
}

// Creates the file empty and opens it shared. False (after the fatal stop) when either fails.
bool create(rt::File& file, const std::string& label) {
  file.create();
  if (rt::error_code() == 0) file.share();
  if (rt::error_code() != 0) {
    data::stop_on_file_error(label);
    return false;
  }
  return true;
}

// The end of the program: every file the manager knows is closed and the chain emptied.
void close_everything() {
  for (const KnownFile& k : known_files()) k.file->close();
  Q_CFM_Use.free();
  Q_CFM_Proc.free();
}

}  // namespace

int CFM_INIT(std::string_view name) {
  Q_CFM_Proc.entry = CfmProc{};
  const rt::String<12> proc = upper12(name);
  for (int level = 1; level <= kLevels; ++level) {
    const rt::String<2> text = cfm_level_text(level);
    if (Q_CFM_Proc.find_if([&](const CfmProc& p) { return p.proc == proc && p.level == text; }))
      continue;
    Q_CFM_Proc.entry = CfmProc{proc, text, static_cast<int16_t>(Q_CFM_Proc.count())};
    Q_CFM_Proc.add();
    return level;
  }
  return 0;
}

void CFM_CHECK(rt::File& file, std::string_view label_given, int level, std::string_view name) {
  const std::string label = rt::upper(label_given);
  if (label.starts_with("XX")) return;
  const rt::String<12> key(label);

  bool creatable = false;
  if (size_t n = registered_entry(key)) {
    Q_CFM_File.get(n);
    if (Q_CFM_File.entry.status == 0) Q_CFM_File.entry.status = 1;
    creatable = Q_CFM_File.entry.create == 1;
    Q_CFM_File.put();
  } else {
    remember_unregistered(file, key);
  }

  Q_CFM_Use.sort(cfm_use_label);
  CfmUse probe;
  probe.label = key;
  const bool in_use = Q_CFM_Use.position(cfm_use_label, probe) != 0;

  file.share();
  switch (rt::error_code()) {
    case rt::kNoError:
      break;
    case rt::kFileAlreadyOpen:
      if (in_use) {
        rt::clear_error();
        return;
      }
      cfm_message("CFM ERROR: " + label + " opened outside of CFM. ");
      rt::clear_error();
      break;
    case rt::kRebuildKeys:
      if (!rebuild(file, label)) return;
      break;
    case rt::kFileNotFound:
      // A file that may not be created stays closed; the code stays for the caller to see.
      if (creatable && !create(file, label)) return;
      break;
    default:
      data::stop_on_file_error(label);
      return;
  }
  Q_CFM_Use.entry = CfmUse{upper12(name), cfm_level_text(level), key};
  Q_CFM_Use.add_sorted(cfm_use_label);
}

void CFM_EXIT(std::string_view name_given, int level) {
  const rt::String<12> name = upper12(name_given);
  if (name == rt::String<12>(kManagerName)) {
    close_everything();
    return;
  }

  Q_CFM_Use.sort(cfm_use_proc);
  CfmUse probe;
  probe.proc = name;
  size_t k = Q_CFM_Use.position(cfm_use_proc, probe);
  while (k != 0 && k <= Q_CFM_Use.count()) {
    const CfmUse& use = Q_CFM_Use.at(k);
    if (use.proc != name || cfm_level_number(use.level) < level) {
      ++k;
      continue;
    }
    const int number = number_of(use.label);
    if (number == 0) {
      rt::fatal("Q_CFM_Exit: File Missing in Q_CFM_File");
    } else {
      C_FILMGR(3, number);
    }
    Q_CFM_Use.remove(k);
  }

  const rt::String<2> text = cfm_level_text(level);
  const size_t entry =
      Q_CFM_Proc.find_if([&](const CfmProc& p) { return p.proc == name && p.level == text; });
  if (entry == 0) {
    rt::fatal("Q_CFM_Exit: Proc Missing in Q_CFM_Proc");
    return;
  }
  Q_CFM_Proc.remove(entry);
}

void CFM_SETFILE(rt::File& file, std::string_view label, int number) {
  CfmFile entry;
  entry.label = upper12(label);
  entry.status = 0;
  entry.create = number < 0 ? 1 : 0;
  entry.fileno = static_cast<uint8_t>(number < 0 ? -number : number);
  Q_CFM_File.entry = entry;
  Q_CFM_File.add();
  remember(file, entry.label, entry.fileno);
}

void C_FILMGR(int action, int number) {
  ctx::HelpContext help("PC", "Internal");
  if (action == 0) {
    if (number != 0) return;
    CFM_INIT("PC");
    for (const data::ManagedFile& managed : data::managed_files()) {
      const bool creatable = managed.file->def().create_when_missing();
      CFM_SETFILE(*managed.file, managed.label(), creatable ? -managed.number : managed.number);
    }
    Q_CFM_File.sort(cfm_file_label);
    return;
  }

  KnownFile* known = known_by_number(number);
  if (!known) return;
  rt::File& file = *known->file;
  switch (action) {
    case 1: {
      const CfmSave saved = Q_CFM_Save.entry;
      CFM_CHECK(file, label_of(number).clip(), cfm_level_number(saved.level), saved.proc.clip());
      if (saved.pointer > 0 && file.is_open()) file.get(static_cast<uint32_t>(saved.pointer));
      break;
    }
    case 2:
      Q_CFM_Save.entry.pointer = static_cast<int32_t>(file.pointer());
      // The storage layer reports a name only for an open file; the indication says whether it is.
      CFM_OPEN_INDICATION = file.is_open() ? 1 : 0;
      break;
    case 3:
      file.close();
      break;
    default:
      break;
  }
}

void CFM_SAVE() {
  std::vector<int> numbers;
  for (size_t i = 1; i <= Q_CFM_Use.count(); ++i) {
    Q_CFM_Use.get(i);
    const int number = number_of(Q_CFM_Use.entry.label);
    Q_CFM_Save.entry =
        CfmSave{Q_CFM_Use.entry.proc, Q_CFM_Use.entry.level, static_cast<uint8_t>(number), 0};
    C_FILMGR(2, number);
    Q_CFM_Save.add();
    numbers.push_back(number);
  }
  // Closed only once every pointer is taken: a file may be in use by two activations.
  for (int number : numbers) C_FILMGR(3, number);
  Q_CFM_Use.free();
}

void CFM_REOPEN() {
  for (size_t i = 1; i <= Q_CFM_Save.count(); ++i) {
    Q_CFM_Save.get(i);
    C_FILMGR(1, Q_CFM_Save.entry.fileno);
  }
  Q_CFM_Save.free();
}

void set_cfm_message(std::function<void(const std::string&)> hook) {
  message_hook() = std::move(hook);
}

void cfm_reset() {
  Q_CFM_Proc.free();
  Q_CFM_File.free();
  Q_CFM_Use.free();
  Q_CFM_Save.free();
  Q_CFM_Proc.entry = CfmProc{};
  Q_CFM_File.entry = CfmFile{};
  Q_CFM_Use.entry = CfmUse{};
  Q_CFM_Save.entry = CfmSave{};
  CFM_OPEN_INDICATION = 0;
  known_files().clear();
}

CfmActivation::CfmActivation(std::string_view name) : name_(name), level_(CFM_INIT(name)) {}

CfmActivation::~CfmActivation() { CFM_EXIT(name_, level_); }

void CfmActivation::check(rt::File& file) { check(file, file.label()); }

void CfmActivation::check(rt::File& file, std::string_view label) {
  CFM_CHECK(file, label, level_, name_);
}
