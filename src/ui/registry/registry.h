// Procedures called by name: each subsystem registers one table naming its procedures with their
// entry functions, help identifiers and readable descriptions; callers (menus above all) call
// them by name. The bottom of the screen layer: it knows no screen, no file and no other
// procedure.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Arguments are handed by reference in the order written; a procedure may change them.
using Arguments = std::vector<std::string>;

// A procedure's entry function: a plain procedure, one that takes arguments, or a function that
// also returns a number (PRNT_FILE returns 1 when it printed).
class Entry {
 public:
  constexpr Entry(void (*plain)()) : plain_(plain) {}                        // NOLINT
  constexpr Entry(void (*with_args)(Arguments&)) : with_args_(with_args) {}  // NOLINT
  constexpr Entry(int32_t (*function)(Arguments&)) : function_(function) {}  // NOLINT

  // Runs the entry; plain procedures and those without a result give 0.
  int32_t operator()(Arguments& args) const;

 private:
  void (*plain_)() = nullptr;
  void (*with_args_)(Arguments&) = nullptr;
  int32_t (*function_)(Arguments&) = nullptr;
};

struct Procedure {
  std::string_view name;  // upper case, at most 12 characters: "CONTU"
  Entry entry;
  std::string_view help;  // the help identifier of the procedure's screen, "" for none
  // What the name stands for, for those who read or extend the program: "name list: contacts by
  // last name" (what the user calls it, then what it does).
  std::string_view description;
};

// One subsystem's table. Tables are static data: the registry keeps pointers into them.
using ProcedureTable = std::span<const Procedure>;

inline constexpr size_t kMaxProcedureName = 12;

// Adds every row of `table`. A name registered again takes the new row. A row whose name is
// longer than 12 characters or not in upper case, or that has no description, is a fault of the
// program: fatal stop, the row is not registered.
void register_procedures(ProcedureTable table);
// Forgets every registered table and the placeholder (tests start from an empty registry).
void clear_procedures();

// What a call of a name that no table registers runs instead: the screen layer's NOT_BUILT
// (ui/shared/not_built.h), installed with the tables at start-up. Without one such a call is a
// fault of the program: fatal stop with not_built_text(name).
using Placeholder = void (*)(std::string_view name);
void set_placeholder(Placeholder placeholder);

// The row registered for `name` (compared in upper case), or nullptr when it is not built.
const Procedure* find_procedure(std::string_view name);
bool is_built(std::string_view name);

// Every registered row, sorted by name.
std::vector<const Procedure*> registered_procedures();

// Calls the procedure `name` (in any case) with `args` and returns its result (0 for a plain
// procedure). A name no table registers runs the placeholder with the name in upper case and
// returns 0.
int32_t call_procedure(std::string_view name, Arguments& args);
int32_t call_procedure(std::string_view name);

// What the placeholder says of `name`: "CONTU is not built yet".
std::string not_built_text(std::string_view name);

// The names among `names` that would reach the placeholder, upper case, sorted, each once.
std::vector<std::string> unbuilt_procedures(std::span<const std::string> names);

// Tests watch the calls: while an observer is installed every call_procedure() goes to it
// instead of to the procedure (or the placeholder) and returns what the observer returns.
using CallObserver = std::function<int32_t(const std::string& name, Arguments& args)>;
class ScopedCallObserver {
 public:
  explicit ScopedCallObserver(CallObserver observer);
  ~ScopedCallObserver();
  ScopedCallObserver(const ScopedCallObserver&) = delete;
  ScopedCallObserver& operator=(const ScopedCallObserver&) = delete;

 private:
  CallObserver saved_;
};

}  // namespace ui
