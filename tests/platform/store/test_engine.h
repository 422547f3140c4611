// The store engine of tests: wraps the engine in use and stands in for it while it lives, failing
// chosen writes as a failing disk does and showing the statements SQLite runs.
//
//   rt_test::TestEngine store;               // before the files under test are opened
//   store.fail_write(1, SQLITE_FULL);        // the next write fails as on a full disk
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/store/engine.h"

namespace rt_test {

struct WriteFault;

class TestEngine : public rt::Engine {
 public:
  TestEngine();            // wraps rt::engine() and puts itself in its place
  ~TestEngine() override;  // puts the wrapped engine back; files opened through it fail no more
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  // The `nth` write from now (1 = the next add, put, delete or restore) to a file opened through
  // this engine fails as SQLite result `result` (SQLITE_FULL, SQLITE_IOERR_FSYNC ...) with the
  // system error `system_errno` beneath it would, through the SQLite engine's own reading of
  // them, and changes nothing. nth 0 clears the fault.
  void fail_write(int nth, int result, int system_errno = 0);

  // Calls `observer` with the text of each statement SQLite runs on a connection opened from now
  // on (each time it starts), until this engine goes or the observer is cleared with nullptr.
  void observe_statements(std::function<void(const std::string& sql)> observer);

  rt::Status open(const std::string& path, const rt::TableSpec& spec, bool exclusive,
                  std::unique_ptr<rt::Table>* table) override;
  rt::Status create(const std::string& path, const rt::TableSpec& spec) override;
  rt::Status remove(const std::string& path) override;
  rt::Status probe(const std::string& path) override;
  rt::Status rebuild(const std::string& path, const rt::TableSpec& spec, const rt::ImageFn& images,
                     const rt::Progress& progress) override;
  bool outdated(const std::string& path) override;

 private:
  rt::Engine& inner_;
  // Shared with the tables opened through this engine, which may outlive it.
  std::shared_ptr<WriteFault> fault_;
  rt::ScopedEngine installed_;
};

}  // namespace rt_test
