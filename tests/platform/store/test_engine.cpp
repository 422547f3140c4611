// The store engine of tests: a wrapper over the real engine's tables.
#include "platform/store/test_engine.h"

#include <sqlite3.h>

#include <optional>

#include "platform/store/sqlite_engine.h"

namespace rt_test {

// Lets a test choose a write that fails and watch the SQL that runs, while the work itself goes on
// to the wrapped engine. open() wraps each table it gets in a FaultTable that shares one
// WriteFault with the engine, so fail_write() also reaches tables already open. Row writes ask
// take_fault() before the inner table; reads, batch calls and holds go straight through. Observing
// takes another path: SQLite runs on_connect() for new connections, which sets a trace that calls
// the one process-wide observer.
struct WriteFault {
  // Writes still to come up to and including the failing one; 0 means none is due.
  int countdown = 0;
  int result = 0;
  int system_errno = 0;
};

namespace {

using rt::Status;

// A function-local static, since SQLite's plain C callbacks carry no pointer to the engine here.
std::function<void(const std::string&)>& observer() {
  static std::function<void(const std::string&)> o;
  return o;
}

int on_statement(unsigned, void*, void* statement, void*) {
  // The check matters: connections traced earlier keep their trace after stop_observing() has
  // emptied the observer. sqlite3_sql() gives the text as prepared, with placeholders and not the
  // bound values.
  if (observer()) observer()(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

// Run by SQLite for every new connection while observing.
int on_connect(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, on_statement, nullptr);
  // Any other result would make the opening of the connection fail.
  return SQLITE_OK;
}

void stop_observing() {
  observer() = nullptr;
  // SQLite's mutexes must be made before an extension can be taken back, even one never given.
  sqlite3_initialize();
  // Affects later connections only; those already open are silenced by the emptied observer.
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(on_connect));
}

class FaultTable : public rt::Table {
 public:
  FaultTable(std::unique_ptr<rt::Table> inner, std::string path, std::shared_ptr<WriteFault> fault)
      : inner_(std::move(inner)), path_(std::move(path)), fault_(std::move(fault)) {}

  Status find(const rt::Bound& b, bool forward, bool data, rt::Row* row) override {
    return inner_->find(b, forward, data, row);
  }
  Status find_many(const rt::Bound& b, bool forward, bool data, uint32_t limit,
                   std::vector<rt::Row>* rows) override {
    return inner_->find_many(b, forward, data, limit, rows);
  }
  Status get(uint32_t recno, rt::Row* row) override { return inner_->get(recno, row); }
  Status get_by_image(int key, const std::string& image, rt::Row* row) override {
    return inner_->get_by_image(key, image, row);
  }
  Status count_before(int key, const std::string& image, uint32_t recno, uint32_t* count) override {
    return inner_->count_before(key, image, recno, count);
  }
  Status duplicate(int key, const std::string& image, uint32_t except, bool* dup) override {
    return inner_->duplicate(key, image, except, dup);
  }
  Status count(uint32_t* count) override { return inner_->count(count); }

  Status insert(const rt::Row& row, const rt::Images& images, bool reuse,
                uint32_t* recno) override {
    // Asked before the inner table is touched, so the call counts down even where the inner table
    // would itself have refused the row.
    if (std::optional<Status> f = take_fault()) return *f;
    return inner_->insert(row, images, reuse, recno);
  }
  Status update(const rt::Row& row, const rt::Images& images,
                const std::vector<bool>& kept) override {
    if (std::optional<Status> f = take_fault()) return *f;
    return inner_->update(row, images, kept);
  }
  Status erase(uint32_t recno, bool reuse) override {
    if (std::optional<Status> f = take_fault()) return *f;
    return inner_->erase(recno, reuse);
  }
  Status restore(uint32_t recno, const std::optional<rt::Row>& row,
                 const rt::Images& images) override {
    if (std::optional<Status> f = take_fault()) return *f;
    return inner_->restore(recno, row, images);
  }
  // Batch calls do not count down: a fault set for the second write means the second row written,
  // however the batches fall.
  Status begin_batch(uint32_t step, uint32_t expected) override {
    return inner_->begin_batch(step, expected);
  }
  Status end_batch() override { return inner_->end_batch(); }
  Status cancel_batch() override { return inner_->cancel_batch(); }

  bool read_only() const override { return inner_->read_only(); }
  Status try_hold(uint32_t recno) override { return inner_->try_hold(recno); }
  void release_hold(uint32_t recno) override { inner_->release_hold(recno); }
  bool held_elsewhere(uint32_t recno) override { return inner_->held_elsewhere(recno); }

 private:
  // The status of this write when it is the one chosen to fail.
  std::optional<Status> take_fault() {
    WriteFault& f = *fault_;
    // The first test stops the decrement at 0, so a fault strikes once. With countdown 2, the next
    // write makes it 1 and goes through, the one after makes it 0 and fails, and later ones go
    // through again.
    if (f.countdown <= 0 || --f.countdown > 0) return std::nullopt;
    return rt::sqlite_status(path_, f.result, f.system_errno);
  }

  std::unique_ptr<rt::Table> inner_;
  std::string path_;
  std::shared_ptr<WriteFault> fault_;
};

}  // namespace

// inner_ must be bound before installed_ puts this engine in place, or it would refer to this
// engine and each call would recurse. Members are made in the order the class declares them, so
// keep that order.
TestEngine::TestEngine()
    : inner_(rt::engine()), fault_(std::make_shared<WriteFault>()), installed_(*this) {}

// The shared fault is overwritten, not just let go, so that tables still open see it cleared.
TestEngine::~TestEngine() {
  *fault_ = WriteFault{};
  stop_observing();
}

// Replaces a fault still waiting and starts the count afresh.
void TestEngine::fail_write(int nth, int result, int system_errno) {
  *fault_ = {nth, result, system_errno};
}

void TestEngine::observe_statements(std::function<void(const std::string& sql)> o) {
  if (!o) {
    stop_observing();
    return;
  }
  observer() = std::move(o);
  // Registering the same entry point again does nothing, so a second call just swaps the observer.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(on_connect));
}

Status TestEngine::open(const std::string& path, const rt::TableSpec& spec, bool exclusive,
                        std::unique_ptr<rt::Table>* table) {
  std::unique_ptr<rt::Table> inner;
  Status s = inner_.open(path, spec, exclusive, &inner);
  // On failure the caller's table pointer is left as it was.
  if (s.ok()) *table = std::make_unique<FaultTable>(std::move(inner), path, fault_);
  return s;
}

Status TestEngine::create(const std::string& path, const rt::TableSpec& spec) {
  return inner_.create(path, spec);
}

Status TestEngine::remove(const std::string& path) { return inner_.remove(path); }

Status TestEngine::probe(const std::string& path) { return inner_.probe(path); }

// Goes straight to the wrapped engine, so rows written by a rebuild do not count down.
Status TestEngine::rebuild(const std::string& path, const rt::TableSpec& spec,
                           const rt::ImageFn& images, const rt::Progress& progress) {
  return inner_.rebuild(path, spec, images, progress);
}

bool TestEngine::outdated(const std::string& path) { return inner_.outdated(path); }

}  // namespace rt_test
