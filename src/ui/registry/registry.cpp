// The procedure registry: the registered tables by name, the placeholder and the call observer.
#include "ui/registry/registry.h"

#include <algorithm>
#include <map>

#include "platform/value/error.h"
#include "platform/value/text.h"

namespace ui {
namespace {

// Maps upper case names to rows inside the subsystems' own tables and routes calls made by name. A
// call clips and upper-cases its name, then goes to the observer if one is installed, otherwise to
// the registered row's entry, otherwise to the placeholder, and with none of these ends in a fatal
// stop. Map, placeholder and observer are function-local statics, built on first use. Tables and
// placeholder therefore have to be set before the first call that relies on them.
std::map<std::string, const Procedure*, std::less<>>& registry() {
  static std::map<std::string, const Procedure*, std::less<>> rows;
  return rows;
}

Placeholder& placeholder() {
  static Placeholder current = nullptr;
  return current;
}

CallObserver& observer() {
  static CallObserver current;
  return current;
}

// Comparing with the upper-cased copy lets digits and underscores through: "CFM_MONITOR" passes
// with 11 characters, "Contu" fails.
bool valid_name(std::string_view name) {
  return !name.empty() && name.size() <= kMaxProcedureName && rt::upper(name) == name;
}

}  // namespace

// Each constructor sets one of the three pointers, so the order of these tests does not matter; an
// entry built from a null pointer does nothing and gives 0.
int32_t Entry::operator()(Arguments& args) const {
  if (plain_) {
    plain_();
    return 0;
  }
  if (with_args_) {
    with_args_(args);
    return 0;
  }
  return function_ ? function_(args) : 0;
}

void register_procedures(ProcedureTable table) {
  for (const Procedure& row : table) {
    if (!valid_name(row.name)) {
      rt::fatal("Procedure name \"" + std::string(row.name) +
                "\" must be upper case and at most 12 characters");
      continue;
    }
    if (rt::clip(row.description).empty()) {
      rt::fatal("Procedure " + std::string(row.name) + " has no description");
      continue;
    }
    // The key is a copy but the value is the row's address, so the table must outlive the
    // registry's use of it.
    registry()[std::string(row.name)] = &row;
  }
}

// An installed observer stays, since its ScopedCallObserver puts back the previous one.
void clear_procedures() {
  registry().clear();
  placeholder() = nullptr;
}

void set_placeholder(Placeholder run_instead) { placeholder() = run_instead; }

const Procedure* find_procedure(std::string_view name) {
  // Stored keys are upper case, so the name gets the same treatment first: "contu" finds "CONTU".
  const auto it = registry().find(rt::upper(rt::clip(name)));
  return it == registry().end() ? nullptr : it->second;
}

bool is_built(std::string_view name) { return find_procedure(name) != nullptr; }

std::vector<const Procedure*> registered_procedures() {
  std::vector<const Procedure*> rows;
  rows.reserve(registry().size());
  // The map iterates in key order, which gives the sorting by name.
  for (const auto& [name, row] : registry()) rows.push_back(row);
  return rows;
}

int32_t call_procedure(std::string_view name, Arguments& args) {
  const std::string upper_name = rt::upper(rt::clip(name));
  if (observer()) {
    // A copy, so that an observer that removes itself does not pull the function from under us.
    CallObserver watching = observer();
    return watching(upper_name, args);
  }
  const Procedure* row = find_procedure(upper_name);
  if (!row) {
    if (placeholder()) {
      placeholder()(upper_name);
    } else {
      rt::fatal(not_built_text(upper_name));
    }
    // The caller cannot tell this 0 from the result of a plain procedure.
    return 0;
  }
  return row->entry(args);
}

int32_t call_procedure(std::string_view name) {
  // Whatever the procedure writes into its arguments is dropped here.
  Arguments none;
  return call_procedure(name, none);
}

std::string not_built_text(std::string_view name) {
  return std::string(name) + " is not built yet";
}

std::vector<std::string> unbuilt_procedures(std::span<const std::string> names) {
  std::vector<std::string> out;
  for (const std::string& name : names) {
    if (!is_built(name)) out.push_back(rt::upper(rt::clip(name)));
  }
  std::sort(out.begin(), out.end());
  // unique drops only neighbouring duplicates, so the sort must come first; "contu" and "CONTU"
  // both became "CONTU" above and leave one entry.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The previous observer is saved before the new one goes in, so nested scopes must end in reverse
// order.
ScopedCallObserver::ScopedCallObserver(CallObserver watch) : saved_(std::move(observer())) {
  observer() = std::move(watch);
}

ScopedCallObserver::~ScopedCallObserver() { observer() = std::move(saved_); }

}  // namespace ui
