// Keyed data files: records by number, kept in the order of their keys, with a memo each, shared
// between stations with holds. The program's record buffers are read and written through these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/key.h"

namespace rt {

class Record;
class Engine;
class Table;  // the storage engine's side of an open file (platform/store/engine.h)
struct Row;
struct TableSpec;

// Code set for a failure of the storage itself (a full disk, a read-only folder, a damaged file
// that key rebuilding cannot mend, any unexpected engine error). Its text names the file and
// gives the cause in the engine's own words.
inline constexpr int kStoreError = 90;
// Code set when a file cannot be opened exclusively (or shared) because another station has it
// open the other way; text "ACCESS DENIED".
inline constexpr int kAccessDenied = 5;
// Code set for every change refused because this station may only read the data: a read-only
// home, folder or file, or read-only media. Its text is cannot_save_text() of the file or folder
// that cannot be written.
inline constexpr int kCannotSave = 91;
// "Changes cannot be saved: /home/me/.local/share/ordyle/DATA is read-only".
std::string cannot_save_text(const std::string& read_only_path);
// True once a data file of this run could be opened only for reading.
bool read_only_data_seen();

// File attributes.
enum FileFlags : unsigned {
  kSupplied = 0,                 // must exist; a missing file is "FILE NOT FOUND" (2)
  kCreateWhenMissing = 1u << 0,  // the file manager creates it empty; create() is allowed
  kReuse = 1u << 1,              // new records take the lowest deleted number before extending
};

// The declaration of a data file. Its prefix and memo size are those of its record buffer.
struct FileDef {
  std::string label;     // the file manager's name for it: "CONTACTS"
  std::string dos_name;  // "DATA\CON_0001"; ".DAT" is added when the name has no extension
  unsigned flags = kSupplied;
  // The plain name under which other programs read the file's records ("contacts"); "" none.
  std::string view = {};
  // The number fields that hold day numbers and time numbers (their columns show dates and
  // times), by field name: {"DATE1", "DATE2"}.
  std::vector<std::string> dates = {};
  std::vector<std::string> times = {};

  bool create_when_missing() const { return flags & kCreateWhenMissing; }
  bool reuse() const { return flags & kReuse; }
};

// A record as a pass over many records needs it: its number and its image in the order read.
struct KeyEntry {
  uint32_t pointer = 0;
  std::string image;  // empty in record-number order
};

// The default wait for a record held by another station, and the interval in force.
inline constexpr double kDefaultWaitInterval = 60.0;
// Sets how long a holding read, a put and a delete wait for a record that another station
// holds before they fail with 43 (seconds, for every file). -1 resets it to the default.
void set_wait_interval(double seconds);
double wait_interval();

// How waits for held records pass time: by default the thread sleeps `hundredths`; tests install
// one that advances their fake clock (platform/value/clock.h measures the wait). nullptr
// restores the default.
using HoldSleeper = void (*)(int64_t hundredths);
void set_hold_sleeper(HoldSleeper sleeper);

// One data file with its record buffer. Declared once, beside its record layout:
//   rt::File FILE{{"CONTACTS", "DATA\\CON_0001", rt::kCreateWhenMissing | rt::kReuse}, REC,
//                 {&BY_NUMBER, &BY_COMPANY, &BY_LASTNAME, &KNAMNUM, &KZIP}};
//
// Every operation sets the run-time error (error_code(), error_text()): 0 after success.
// A failed operation leaves the record buffer and the memo as they were unless it says
// otherwise. An operation on a file that is not open first opens it shared; when that fails the
// operation fails with the open's error (2 for a missing file, 46 for damaged keys ...). An
// operation that finds the file damaged fails with 46 and marks it, so that its next open
// gives 46 as well, until build() mends it.
//
// Positions: each file has one sequential position in one order (a key, or record numbers).
// set_*() place it; next() reads the first record after it and previous() the last record
// before it, and either leaves the position on the record read. A position set at a key value
// (and record pointer) is inclusive both ways: next() reads the first record at or after it,
// previous() the last record at or before it. Reads by key value or number (get) and writes do
// not move the position. Records added, changed or deleted by anyone are seen by the next read
// (with a read-ahead cache requested: by the next read after a positioning).
//
// Current record: the last record read (by next, previous or get) or added; pointer() gives its
// number and put() / erase() act on it. Its number stays current after a failed read.
//
// Holds: hold() makes the next read hold the record it reads, so no other station can hold,
// change or delete it until release(), close(), erase() or the holder's death. A file holds at
// most one record: a new hold releases the former one. Holds are between stations (between
// File objects, also within one process); reads without a hold never wait for held records.
class File {
 public:
  // `buffer` is the file's record buffer; it must outlive the File. `keys` are the file's keys
  // in their declared order, each a KeyDef that outlives the File.
  File(FileDef def, Record& buffer, std::vector<const KeyDef*> keys);
  ~File();  // closes the file
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  const FileDef& def() const { return def_; }
  const std::string& label() const { return def_.label; }
  const std::string& prefix() const;
  uint32_t memo_max() const;
  const std::vector<const KeyDef*>& keys() const { return keys_; }
  Record& buffer() { return buffer_; }

  // The DOS name (as declared or last set) and where it lies under the program home.
  const std::string& name() const { return def_.dos_name; }
  std::string path() const;
  // Gives the file a new DOS name (the file-set files follow the current set). An open file is
  // closed first.
  void set_name(std::string dos_name);

  // --- Opening and closing -------------------------------------------------------------
  // Opens for this station alone: fails with 5 while another station has it open. 51 when this
  // File is already open; 2 when missing; 46 when its keys must be rebuilt (the file then stays
  // closed; build() mends it).
  void open();
  // Opens shared with other stations (the program's normal way). Errors as open().
  void share();
  bool is_open() const;
  bool is_exclusive() const;
  // True when the open file can only be read here: its writes fail with kCannotSave.
  bool is_read_only() const;
  // Creates the file empty, replacing an existing one, and leaves it closed. 54 when the file
  // is not created when missing; 51 when this File has it open; 5 when another station has it
  // open.
  void create();
  // Commits a batch under way, releases the held record and closes. Closing a closed file does
  // nothing.
  void close();
  // Closes the file and deletes it with its keys, memos and lock file. 2 when it is missing.
  void remove();
  // Rebuilds every key (from the records) and checks the file; a file stored by an earlier
  // build is converted to this build's form on the way. Needs the file open exclusively (63
  // when it is open shared); a closed file is opened exclusively for the rebuild and closed
  // again. A file whose records themselves are damaged gives kStoreError naming the file (and
  // the record and field where one cannot be read). `progress` is told how far it is.
  void build(const std::function<void(uint32_t done, uint32_t total)>& progress = {});
  // True when the file is stored in the form of an earlier build and must be built before use.
  bool outdated() const;
  // Copies the file, as the engine in use has it, into `target` under the same name: made
  // there afresh, every record at its own number with its memo, the counts compared at the
  // end. The file is closed first and opened for this station alone while it is copied.
  // 2 when the file is missing; kStoreError when the counts differ.
  void copy_into(Engine& target);

  // --- Positioning ---------------------------------------------------------------------
  // `key` nullptr means record-number order. A key that is not one of this file's keys fails
  // with kStoreError naming it.
  void set_start(const KeyDef* key = nullptr);  // before the first record
  void set_end(const KeyDef* key = nullptr);    // after the last record
  // At the key value now in the record buffer, also when the buffer's record is one the key
  // leaves out by its record tests (KeyDef::left_out_when).
  void set_at(const KeyDef& key);
  // At the key value now in the buffer and the record pointer `pointer` within that value:
  // next() reads the first record whose (value, number) is at or after (value, pointer), and
  // previous() the last at or before it. An index seek however many records share the value.
  // Pointer 0 means no pointer: the whole value lies ahead both ways, as with set_at(key) — so
  // "pointer - 1" of a row on record 1 must not be passed as 0 to read before that row.
  void set_at(const KeyDef& key, uint32_t pointer);
  // In record-number order at record `pointer`.
  void set_at_pointer(uint32_t pointer);
  // Moves the position `count` records forward (negative: back) without reading; stops at the
  // start or end of the order.
  void skip(int32_t count);

  // --- Reading -------------------------------------------------------------------------
  // Reads the record after (before) the position into the buffer and the memo. With no record
  // left: 33 "RECORD NOT AVAILABLE", the buffer and the position unchanged. A holding read of a
  // record another station holds waits for it (the hold's time-out, else the wait interval),
  // then fails with 43 leaving buffer and position unchanged, so that it can be retried.
  void next();
  void previous();
  // Reads on from the position the number and image of up to `limit` records into `entries`,
  // in the position's order, without the records themselves (from the key's index alone where
  // the engine can): a pass over many records that only needs to know which ones they are. The
  // position moves onto the last one read, as next() would; the buffer, the current record and
  // an armed hold are left as they are. 33 when no record follows (`entries` empty).
  void next_entries(uint32_t limit, std::vector<KeyEntry>* entries);
  // The image in the position's key of the record the position stands on, as the engine found
  // it (empty in record-number order or when the position is not on a record).
  const std::string& position_image() const;
  // True when no record follows (precedes) the position in its order.
  bool eof();
  bool bof();
  // Reads the first record (lowest number) whose value of `key` equals the value in the buffer.
  // 35 when there is none (buffer unchanged). Holds as next().
  void get(const KeyDef& key);
  // Reads record number `pointer`. 35 when there is no such live record (buffer unchanged).
  void get(uint32_t pointer);

  // --- Writing -------------------------------------------------------------------------
  // Each write is committed before it returns; a failed write changes nothing in the file.
  // Adds the buffer (and memo) as a new record, which becomes current: in a reuse file the
  // lowest deleted number, else one above the highest ever given. 40 when a unique key would
  // be duplicated.
  void add();
  // Rewrites the current record with the buffer; its keys follow at once. 33 without a current
  // record; 35 when it was deleted meanwhile; 40 when a unique key would be duplicated; 43 when
  // another station holds it (after the wait interval). No hold is needed.
  void put();
  // Deletes the current record and releases its hold. Errors as put() (not 40). The buffer
  // keeps the deleted record; there is no current record afterwards.
  void erase();
  // Forgets the current record (the form does this before an add).
  void clear_pointer();
  // Batches for long runs of writes (imports): until end_batch() the writes commit every `step`
  // records instead of one by one, so a crash loses at most the step under way. Reads in
  // between see the batch's own writes; other stations see them once committed. `expected` is
  // how many records the batch will likely add, when known: a batch that adds many compared
  // with what the file holds may have its keys built in one go at its end (reads by key in
  // the meantime stay right but slow).
  void begin_batch(uint32_t step = 500, uint32_t expected = 0);
  void end_batch();
  // Takes back the batch's writes not yet committed (all of them when `step` was never reached)
  // and ends the batch; there is no current record afterwards. Without a batch it does nothing.
  void cancel_batch();

  // --- Holding -------------------------------------------------------------------------
  // Arms a hold for the next read (get, next, previous), which spends it whether or not it gets
  // the record. `timeout` seconds is how long that read waits for another station's hold; 0 or
  // less: no time-out of its own, the wait interval applies.
  void hold(double timeout = 0);
  // Releases the record this file holds (and disarms a hold not yet used). Harmless without.
  void release();
  // The number of the record this file holds, 0 when none.
  uint32_t held() const;

  // --- Facts ---------------------------------------------------------------------------
  uint32_t records();                            // live records
  uint32_t pointer() const { return current_; }  // the current record's number, 0 when none
  // The 1-based place of the current record in the order of the position's key (in record
  // order, among live records). Follows next()/previous() for free; after set_at() or get()
  // it costs one count over the key up to the record. 0 without a current record.
  uint32_t key_position();
  // True when the value of unique key `key` in the buffer is held by a record other than the
  // current one (an add or put would fail with 40). Non-unique keys never duplicate.
  bool duplicate(const KeyDef& key);
  // The same over every unique key of the file.
  bool duplicate();

  // Read-ahead: while requested, next() and previous() in a row fetch the records beyond the
  // position a batch at a time (one search per batch, not per record). Rows so read come from
  // the moment of the batch's search; any positioning or write of this file starts afresh, so
  // another station's change is seen from the next positioning on. `fraction` is not used.
  void request_cache(const KeyDef& key, double fraction);
  void release_cache();

  // Clears the buffer (Record::clear, clear_low, clear_high): `how` 0 blanks text and zeroes
  // numbers, -1 lowest, +1 highest values; the memo is emptied.
  void clear(int how = 0);
  // The memo travels in buffer().memo: read with the record, written with it (cut to
  // memo_max()).

 private:
  friend class TransactionLog;
  friend void recover_transaction_log(std::string_view log_name);
  struct Cursor;

  bool ensure_open();
  void shut();
  void open_as(bool exclusive);
  bool known_key(const KeyDef* key, int* index);
  bool find_step(bool forward, bool with_data, Row* row);
  bool at_edge(bool forward);
  bool next_row(bool forward, Row* row);
  bool read_step(bool forward);
  bool read_held(Row* row);
  bool acquire(uint32_t recno, double timeout);
  bool write_guard(uint32_t recno);
  bool load(const Row& row);
  std::vector<std::optional<std::string>> images_of(const char* data) const;
  // Per key, true when the buffer holds the bytes its image is made of as the current record
  // had them when read or written: the put leaves that key's stored image as it is (after the
  // engine has checked that no other station moved it).
  std::vector<bool> keys_kept() const;
  TableSpec spec() const;

  FileDef def_;
  Record& buffer_;
  std::vector<const KeyDef*> keys_;
  std::unique_ptr<Table> table_;
  std::unique_ptr<Cursor> cursor_;
  bool exclusive_ = false;
  uint32_t current_ = 0;
  std::string current_data_;  // the current record's bytes as read or written
  uint32_t held_ = 0;
  bool hold_armed_ = false;
  double hold_timeout_ = 0;
  bool cache_ = false;
};

// Tests whether a file of DOS name `dos_name` can be opened for reading: sets 0 when it can, 2
// when it does not exist, another code (with the system's text) otherwise; returns the code.
int test_open(std::string_view dos_name);
// The same for the data file of DOS name `dos_name` (".DAT" added as for File), wherever the
// engine in use keeps it.
int test_data_file(std::string_view dos_name);

}  // namespace rt
