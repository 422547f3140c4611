// The engine in use: chosen once at start-up, overridden for a while by tests.
#include "platform/store/engine.h"

#include "platform/store/file.h"
#include "platform/store/sqlite_engine.h"

namespace rt {
namespace {

// Never destroyed: files declared at namespace scope still close during the program's exit.
std::unique_ptr<Engine>& chosen() {
  static auto* e = new std::unique_ptr<Engine>;
  return *e;
}

Engine*& scoped() {
  static Engine* e = nullptr;
  return e;
}

}  // namespace

Engine& engine() {
  if (scoped()) return *scoped();
  if (!chosen()) chosen() = make_sqlite_engine();
  return *chosen();
}

Status Engine::backup(const std::string&, const std::string&) {
  return {kStoreError, "this database is backed up with its server's own tools (pg_dump)"};
}
Status Engine::check(const std::string&) {
  return {kStoreError, "this database is checked with its server's own tools"};
}

void use_engine(std::unique_ptr<Engine> engine) { chosen() = std::move(engine); }

ScopedEngine::ScopedEngine(Engine& engine) : previous_(scoped()) { scoped() = &engine; }
ScopedEngine::~ScopedEngine() { scoped() = previous_; }

}  // namespace rt
