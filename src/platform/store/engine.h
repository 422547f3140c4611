// The storage engine behind keyed files: tables of numbered records with one ordered image per
// key, and record holds between stations. File (file.h) gives the run-time's meaning to these;
// an engine only stores, orders, counts and locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/columns.h"

namespace rt {

// The outcome of an engine call: a run-time error code (0 success) and its text.
struct Status {
  int code = 0;
  std::string text;
  bool ok() const { return code == 0; }
};

// A stored record.
struct Row {
  uint32_t recno = 0;
  std::string data;
  std::string memo;
  std::string image;  // the image of the key the row was found by (empty in record order)
};

// Key images of one record, one per key in declared order; nullopt: not in that key.
using Images = std::vector<std::optional<std::string>>;

// The shape a table is opened or created with.
struct TableSpec {
  uint32_t record_size = 0;
  std::vector<std::string> key_signatures;  // key_signature() of each key
  std::vector<bool> unique;                 // per key
  // record_columns() of the record: how its fields are stored. Empty when the record declares
  // no fields: a new table then keeps it as one column, and an open table is read and written
  // in the columns stored with it. An open table whose columns (or view) differ from declared
  // ones gives 46, and rebuild() converts it.
  std::vector<Column> columns;
  uint32_t memo_max = 0;  // 0: no limit
  std::string view;       // the plain name other programs read the table by ("" for none)
};

// A place in an order, for find(): `key` -1 is record-number order. Forward finds the smallest
// (image, recno) above the bound, backward the largest below it; `inclusive` lets the bound
// itself match; `unbounded` starts from the very start (forward) or end (backward).
struct Bound {
  int key = -1;
  bool unbounded = true;
  bool inclusive = false;
  std::string image;
  uint32_t recno = 0;
};

class Table {
 public:
  virtual ~Table() = default;

  // The first row beyond `bound` in its direction; code 33 when there is none. With `data`
  // false only recno and image are filled.
  virtual Status find(const Bound& bound, bool forward, bool data, Row* row) = 0;
  // Up to `limit` rows beyond `bound`, in order (read-ahead); 33 when none. With `data` false
  // only recno and image are filled, where the engine can from the key's index alone.
  virtual Status find_many(const Bound& bound, bool forward, bool data, uint32_t limit,
                           std::vector<Row>* rows) = 0;
  // Record `recno`; 35 when there is none.
  virtual Status get(uint32_t recno, Row* row) = 0;
  // The lowest-numbered row whose image of `key` is `image`; 35 when there is none.
  virtual Status get_by_image(int key, const std::string& image, Row* row) = 0;
  // Rows in the key's order before (image, recno), for key positions (-1: record order).
  virtual Status count_before(int key, const std::string& image, uint32_t recno,
                              uint32_t* count) = 0;
  // True in *dup when a row other than `except` has `image` in unique key `key`.
  virtual Status duplicate(int key, const std::string& image, uint32_t except, bool* dup) = 0;
  virtual Status count(uint32_t* count) = 0;

  // Writes; each is committed (or part of an open batch) when it returns, and a failed write
  // leaves the table as it was. 40 for a unique key conflict.
  virtual Status insert(const Row& row, const Images& images, bool reuse, uint32_t* recno) = 0;
  // Rewrites record row.recno (35 when gone). `kept`, per key: true where the caller read the
  // record and left the fields of that key alone, so that its stored image should already be
  // images[i]. An engine may then leave that key's index entries as they are once the same
  // write has checked that they are (another station may have moved them); a wrong guess costs
  // time, never the order. Empty: nothing is known.
  virtual Status update(const Row& row, const Images& images, const std::vector<bool>& kept) = 0;
  virtual Status erase(uint32_t recno, bool reuse) = 0;  // 35 when gone
  // Puts back record `recno` as `row` (nullopt: absent), at that very number (recovery).
  virtual Status restore(uint32_t recno, const std::optional<Row>& row, const Images& images) = 0;
  // Batches: writes in between commit every `step` records and at end_batch(); cancel_batch()
  // rolls back what the batch has not yet committed and ends it. `expected` is how many records
  // the batch will likely add (0: not known); an engine may use it to build its keys in bulk,
  // as long as every commit of the batch leaves a table that reads right and a crash loses
  // nothing committed.
  virtual Status begin_batch(uint32_t step, uint32_t expected) = 0;
  virtual Status end_batch() = 0;
  virtual Status cancel_batch() = 0;

  // True when this station may only read the table: every write gives kCannotSave. Holds, which
  // only guard changes, are granted without locking anything when the lock file is read-only.
  virtual bool read_only() const = 0;

  // Holds (record locks between stations). try_hold gives 43 when another station holds it.
  virtual Status try_hold(uint32_t recno) = 0;
  virtual void release_hold(uint32_t recno) = 0;
  virtual bool held_elsewhere(uint32_t recno) = 0;
};

// Computes the images of a record's bytes (for rebuilding keys).
using ImageFn = std::function<Images(const std::string& data)>;
// Told how far a rebuild is: `done` of `total` records copied.
using Progress = std::function<void(uint32_t done, uint32_t total)>;

class Engine {
 public:
  virtual ~Engine() = default;
  // Opens the table at `path`. 2 when missing; 5 when another station has it open the other
  // way; 46 when its keys must be rebuilt; kStoreError otherwise. A table this station may only
  // read opens shared as read_only(); opening it exclusively gives kCannotSave.
  virtual Status open(const std::string& path, const TableSpec& spec, bool exclusive,
                      std::unique_ptr<Table>* table) = 0;
  // Creates an empty table, replacing any; 5 when another station has it open; kCannotSave in
  // a folder this station may only read. remove() and rebuild() likewise.
  virtual Status create(const std::string& path, const TableSpec& spec) = 0;
  // Deletes the table and everything beside it; 2 when missing.
  virtual Status remove(const std::string& path) = 0;
  // Whether the table at `path` exists: 0 when it does, 2 when it does not, another code (with
  // the cause) when that cannot be told. Opens nothing.
  virtual Status probe(const std::string& path) = 0;
  // Rebuilds the keys of a closed table from its records, in `spec`'s form whatever form the
  // table was stored in (a table of an earlier build, or with other columns, is converted);
  // needs no other station to have it open (5). The old table stays in place until the new one
  // is complete and checked; a record that cannot be read fails the rebuild naming it.
  // `progress`, when given, is told how far it is.
  virtual Status rebuild(const std::string& path, const TableSpec& spec, const ImageFn& images,
                         const Progress& progress) = 0;
  // True when the table at `path` is stored in the form of an earlier build: open() gives 46
  // and rebuild() converts it. False for a table that is missing or cannot be read.
  virtual bool outdated(const std::string& path) = 0;

  // Upkeep of whole tables while other stations keep working (what an office runs at night).
  // Writes a consistent copy of the table at `path`, as it stood at one moment, to `target`
  // (replaced when it exists, never written through a symbolic link). 2 when `path` is missing.
  // An engine without it gives kStoreError saying so.
  virtual Status backup(const std::string& path, const std::string& target);
  // Reads the whole table at `path` and checks its storage and keys: ok when sound, else
  // kStoreError (46 for damaged keys) with what is wrong. 2 when missing. An engine without it
  // gives kStoreError saying so.
  virtual Status check(const std::string& path);
};

// The engine in use: the innermost ScopedEngine's, else the one use_engine() installed, else
// SQLite.
Engine& engine();

// Makes `engine` the one in use for the rest of the run: start-up does this from the settings
// before any file is used.
void use_engine(std::unique_ptr<Engine> engine);

// Puts `engine` in use for this object's life, then the one before it back (tests). Files
// opened meanwhile keep the table they were opened with.
class ScopedEngine {
 public:
  explicit ScopedEngine(Engine& engine);
  ~ScopedEngine();
  ScopedEngine(const ScopedEngine&) = delete;
  ScopedEngine& operator=(const ScopedEngine&) = delete;

 private:
  Engine* previous_;
};

}  // namespace rt
