// Keyed files: the run-time's meaning (buffer, position, current record, holds, errors) over a
// storage engine table.
#include "platform/store/file.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/store/engine.h"
#include "platform/store/registry.h"
#include "platform/system/home.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/record.h"

namespace rt {
namespace {

// Where the data file of DOS name `dos_name` lies: under the home, ".DAT" added when the name
// has no extension.
std::string data_file_path(std::string_view dos_name) {
  std::string name(dos_name);
  size_t slash = name.find_last_of("\\/");
  size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot == std::string::npos) name += ".DAT";
  return home_path(name).string();
}

// Rows read ahead per search while a cache is requested.
constexpr uint32_t kFirstReadAhead = 12;
constexpr uint32_t kReadAhead = 32;

double& interval() {
  static double seconds = kDefaultWaitInterval;
  return seconds;
}

void sleep_hundredths(int64_t hundredths) {
  struct timespec ts {
    static_cast<time_t>(hundredths / 100), static_cast<long>(hundredths % 100) * 10'000'000L
  };
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

HoldSleeper& sleeper() {
  static HoldSleeper s = sleep_hundredths;
  return s;
}

// Calls `attempt` until it returns true, every twentieth of a second (on the hold sleeper) for
// at most `seconds`; false when the time ran out first.
template <typename Attempt>
bool retry_for(double seconds, Attempt attempt) {
  const int64_t start = monotonic_hundredths();
  const int64_t limit = static_cast<int64_t>(seconds * 100 + 0.5);
  while (!attempt()) {
    int64_t waited = monotonic_hundredths() - start;
    if (waited >= limit) return false;
    sleeper()(std::min<int64_t>(5, limit - waited));
  }
  return true;
}

bool report(const Status& s) {
  if (s.ok()) {
    clear_error();
    return true;
  }
  set_error(s.code, s.text);
  return false;
}

bool& read_only_seen() {
  static bool seen = false;
  return seen;
}

// Never destroyed: files declared at namespace scope leave it during the program's exit.
std::vector<File*>& declared() {
  static auto* files = new std::vector<File*>;
  return *files;
}

}  // namespace

void set_wait_interval(double seconds) {
  interval() = seconds < 0 ? kDefaultWaitInterval : seconds;
  clear_error();
}
double wait_interval() { return interval(); }

void set_hold_sleeper(HoldSleeper s) { sleeper() = s ? s : sleep_hundredths; }

std::string cannot_save_text(const std::string& read_only_path) {
  return "Changes cannot be saved: " + read_only_path + " is read-only";
}

bool read_only_data_seen() { return read_only_seen(); }

File* declared_file(const std::string& path) {
  for (File* f : declared()) {
    if (f->path() == path) return f;
  }
  return nullptr;
}

// Where the sequential position stands. At: between records, inclusive both ways at (image,
// lo) going forward and (image, hi) going back. On: on the record (image, lo), exclusive.
struct File::Cursor {
  enum Where { Start, End, At, On };
  int key = -1;  // -1: record-number order
  Where where = Start;
  std::string image;
  uint32_t lo = 0;
  uint32_t hi = 0;
  bool position_known = true;  // `position` is the key position of the On record
  uint32_t position = 0;
  // Rows read ahead beyond the position in one direction (while a cache is requested).
  std::vector<Row> ahead;
  size_t ahead_next = 0;
  bool ahead_forward = true;

  // The engine's search for the record beyond this position in direction `forward`; unbounded
  // at an edge.
  Bound bound(bool forward) const {
    Bound b;
    b.key = key;
    if (where == At || where == On) {
      b.unbounded = false;
      b.inclusive = where == At;
      b.image = image;
      b.recno = forward || where == On ? lo : hi;
    }
    return b;
  }

  // At the start (position 0, known) or the end (position unknown) of an order.
  static Cursor edge(int key, Where where) {
    Cursor c;
    c.key = key;
    c.where = where;
    c.position_known = where == Start;
    return c;
  }
};

File::File(FileDef def, Record& buffer, std::vector<const KeyDef*> keys)
    : def_(std::move(def)),
      buffer_(buffer),
      keys_(std::move(keys)),
      cursor_(std::make_unique<Cursor>()) {
  declared().push_back(this);
}

File::~File() {
  shut();  // without touching the error state, which may be gone at the program's exit
  auto& d = declared();
  d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

const std::string& File::prefix() const { return buffer_.prefix(); }
uint32_t File::memo_max() const { return buffer_.memo_max(); }

std::string File::path() const { return data_file_path(def_.dos_name); }

void File::set_name(std::string dos_name) {
  close();
  def_.dos_name = std::move(dos_name);
  clear_error();
}

TableSpec File::spec() const {
  TableSpec s;
  s.record_size = buffer_.size();
  for (const KeyDef* k : keys_) {
    s.key_signatures.push_back(key_signature(*k));
    s.unique.push_back(k->unique());
  }
  // A record that declares no fields leaves the columns to the file (the engine's default).
  if (!buffer_.fields().empty()) {
    s.columns = record_columns(buffer_.fields(), buffer_.size(), def_.dates, def_.times);
  }
  s.memo_max = buffer_.memo_max();
  s.view = def_.view;
  return s;
}

Images File::images_of(const char* data) const {
  Images out;
  out.reserve(keys_.size());
  for (const KeyDef* k : keys_) out.push_back(key_image(*k, data));
  return out;
}

std::vector<bool> File::keys_kept() const {
  const auto same = [this](const KeyPart& p) {
    return p.offset + p.size <= current_data_.size() &&
           std::memcmp(buffer_.data() + p.offset, current_data_.data() + p.offset, p.size) == 0;
  };
  std::vector<bool> kept;
  kept.reserve(keys_.size());
  for (const KeyDef* k : keys_) {
    bool all_same = std::all_of(k->parts.begin(), k->parts.end(), same);
    for (const RecordTest& t : k->left_out_when) all_same = all_same && same(t.field);
    kept.push_back(all_same);
  }
  return kept;
}

// --- Opening and closing -------------------------------------------------------------------

void File::open_as(bool exclusive) {
  if (table_) {
    set_error(kFileAlreadyOpen);
    return;
  }
  std::unique_ptr<Table> t;
  Status s = engine().open(path(), spec(), exclusive, &t);
  if (!s.ok()) {
    set_error(s.code, s.text);
    return;
  }
  table_ = std::move(t);
  if (table_->read_only()) read_only_seen() = true;
  exclusive_ = exclusive;
  *cursor_ = Cursor{};
  current_ = 0;
  clear_error();
}

void File::open() { open_as(true); }
void File::share() { open_as(false); }
bool File::is_open() const { return table_ != nullptr; }
bool File::is_exclusive() const { return table_ && exclusive_; }
bool File::is_read_only() const { return table_ && table_->read_only(); }

bool File::ensure_open() {
  if (table_) return true;
  open_as(false);
  return table_ != nullptr;
}

void File::create() {
  if (!def_.create_when_missing()) {
    set_error(kNoCreateAttribute);
    return;
  }
  if (table_) {
    set_error(kFileAlreadyOpen);
    return;
  }
  report(engine().create(path(), spec()));
}

void File::shut() {
  if (table_) {
    if (held_) table_->release_hold(held_);
    table_->end_batch();
    table_.reset();
  }
  held_ = 0;
  hold_armed_ = false;
  current_ = 0;
  exclusive_ = false;
}

void File::close() {
  shut();
  clear_error();
}

void File::remove() {
  close();
  report(engine().remove(path()));
}

bool File::outdated() const { return engine().outdated(path()); }

void File::build(const std::function<void(uint32_t done, uint32_t total)>& progress) {
  if (table_ && !exclusive_) {
    set_error(kExclusiveRequired);
    return;
  }
  const bool was_open = table_ != nullptr;
  if (was_open) close();
  Status s = engine().rebuild(
      path(), spec(),
      [this](const std::string& data) {
        if (data.size() < buffer_.size()) {
          std::string padded = data;
          padded.resize(buffer_.size(), '\0');
          return images_of(padded.data());
        }
        return images_of(data.data());
      },
      progress);
  if (was_open) open_as(true);
  if (!s.ok() || !was_open) report(s);
}

void File::copy_into(Engine& target) {
  close();
  std::unique_ptr<Table> from, to;
  Status s = engine().open(path(), spec(), true, &from);  // no station writes meanwhile
  if (s.ok()) s = target.create(path(), spec());
  if (s.ok()) s = target.open(path(), spec(), true, &to);
  if (s.ok()) s = to->begin_batch(5000, 0);
  uint32_t copied = 0, counted = 0;
  Bound after;  // record order from the start, then after the last row read
  std::vector<Row> rows;
  while (s.ok()) {
    s = from->find_many(after, true, true, 1000, &rows);
    if (s.code == kRecordNotAvailable) {
      s = {};
      break;
    }
    for (size_t i = 0; s.ok() && i < rows.size(); ++i) {
      const Row& row = rows[i];
      std::string data = row.data;
      data.resize(std::max(data.size(), size_t{buffer_.size()}), '\0');
      s = to->restore(row.recno, row, images_of(data.data()));
      ++copied;
    }
    if (!rows.empty()) after = Bound{-1, false, false, "", rows.back().recno};
  }
  if (s.ok()) s = to->end_batch();
  if (s.ok()) s = to->count(&counted);
  if (s.ok() && counted != copied) {
    s = {kStoreError, path() + ": " + std::to_string(copied) + " records read but " +
                          std::to_string(counted) + " in the copy"};
  }
  report(s);
}

// --- Positioning ---------------------------------------------------------------------------

bool File::known_key(const KeyDef* key, int* index) {
  if (!key) {
    *index = -1;
    return true;
  }
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      *index = static_cast<int>(i);
      return true;
    }
  }
  set_error(kStoreError, "Key " + key->name + " is not a key of file " + def_.label);
  return false;
}

void File::set_start(const KeyDef* key) {
  int k;
  if (!ensure_open() || !known_key(key, &k)) return;
  *cursor_ = Cursor::edge(k, Cursor::Start);
  clear_error();
}

void File::set_end(const KeyDef* key) {
  int k;
  if (!ensure_open() || !known_key(key, &k)) return;
  *cursor_ = Cursor::edge(k, Cursor::End);
  clear_error();
}

void File::set_at(const KeyDef& key) { set_at(key, 0); }

void File::set_at(const KeyDef& key, uint32_t pointer) {
  int k;
  if (!ensure_open() || !known_key(&key, &k)) return;
  std::optional<std::string> image = value_image(key, buffer_.data());
  if (!image) {
    *cursor_ = Cursor::edge(k, Cursor::Start);  // a blank value lies before every entry of the key
  } else {
    // With a pointer, both ways stop at it; without one, the whole value lies ahead either way.
    uint32_t hi = pointer ? pointer : UINT32_MAX;
    *cursor_ = Cursor{k, Cursor::At, *image, pointer, hi, false, 0, {}, 0, true};
  }
  clear_error();
}

void File::set_at_pointer(uint32_t pointer) {
  if (!ensure_open()) return;
  *cursor_ = Cursor{-1, Cursor::At, "", pointer, pointer, false, 0, {}, 0, true};
  clear_error();
}

// Finds the next record in the cursor's order, leaving the cursor alone.
bool File::find_step(bool forward, bool with_data, Row* row) {
  const Cursor& c = *cursor_;
  if ((c.where == Cursor::Start && !forward) || (c.where == Cursor::End && forward)) {
    return report({kRecordNotAvailable, standard_error_text(kRecordNotAvailable)});
  }
  return report(table_->find(c.bound(forward), forward, with_data, row));
}

void File::skip(int32_t count) {
  if (!ensure_open()) return;
  const bool forward = count > 0;
  for (int64_t n = count < 0 ? -int64_t{count} : count; n > 0; --n) {
    Row row;
    if (!find_step(forward, false, &row)) {
      if (error_code() != kRecordNotAvailable) return;
      int k = cursor_->key;
      *cursor_ = Cursor::edge(k, forward ? Cursor::End : Cursor::Start);
      break;
    }
    Cursor& c = *cursor_;
    uint32_t pos = c.position + (forward ? 1 : -1);
    bool known = c.position_known;
    c = Cursor{c.key, Cursor::On, row.image, row.recno, row.recno, known, pos, {}, 0, true};
  }
  clear_error();
}

// --- Reading -------------------------------------------------------------------------------

bool File::load(const Row& row) {
  if (row.data.size() != buffer_.size()) {
    set_error(kStoreError, path() + ": record " + std::to_string(row.recno) + " holds " +
                               std::to_string(row.data.size()) + " bytes, not " +
                               std::to_string(buffer_.size()));
    return false;
  }
  std::memcpy(buffer_.data(), row.data.data(), row.data.size());
  buffer_.memo = row.memo.substr(0, buffer_.memo_max());
  current_ = row.recno;
  current_data_ = row.data;
  return true;
}

bool File::acquire(uint32_t recno, double timeout) {
  Status s;
  retry_for(timeout, [&] {
    s = table_->try_hold(recno);
    return s.code != kRecordHeld;  // held elsewhere is the one failure worth waiting out
  });
  if (!s.ok()) return report(s);
  if (held_ && held_ != recno) table_->release_hold(held_);
  held_ = recno;
  hold_armed_ = false;
  return true;
}

// After a find under an armed hold: takes the hold, then re-reads the record, which another
// station may have changed before it let go.
bool File::read_held(Row* row) {
  double timeout = hold_timeout_ > 0 ? hold_timeout_ : interval();
  hold_armed_ = false;  // the hold is spent on this read, whether it gets the record or not
  if (!acquire(row->recno, timeout)) return false;
  std::string image = row->image;
  if (!report(table_->get(row->recno, row))) {
    table_->release_hold(row->recno);
    held_ = 0;
    return false;
  }
  row->image = image;
  return true;
}

// The next row in the cursor's order: read ahead while a cache is requested (the first batch
// small, since a browse page is a dozen rows; then larger), else one search per read.
bool File::next_row(bool forward, Row* row) {
  Cursor& c = *cursor_;
  if (c.ahead_next < c.ahead.size() && c.ahead_forward == forward) {
    *row = std::move(c.ahead[c.ahead_next++]);
    return true;
  }
  if (!cache_) return find_step(forward, true, row);
  const uint32_t batch = c.ahead.empty() ? kFirstReadAhead : kReadAhead;
  c.ahead.clear();
  c.ahead_next = 0;
  if (c.where == Cursor::Start && !forward) return find_step(false, true, row);
  if (c.where == Cursor::End && forward) return find_step(true, true, row);
  std::vector<Row> rows;
  if (!report(table_->find_many(c.bound(forward), forward, true, batch, &rows))) return false;
  *row = std::move(rows[0]);
  c.ahead = std::move(rows);
  c.ahead_next = 1;
  c.ahead_forward = forward;
  return true;
}

bool File::read_step(bool forward) {
  if (!ensure_open()) return false;
  for (;;) {
    Row row;
    if (!next_row(forward, &row)) return false;
    if (hold_armed_ && !read_held(&row)) {
      if (error_code() != kRecordNotFound) {
        cursor_->ahead.clear();  // retried by a fresh search
        return false;
      }
      hold_armed_ = true;  // deleted meanwhile: read on to the next record, holding it
      continue;
    }
    if (!load(row)) return false;
    Cursor& c = *cursor_;
    c.where = Cursor::On;
    c.image = row.image;
    c.lo = c.hi = row.recno;
    c.position += forward ? 1 : -1;
    clear_error();
    return true;
  }
}

void File::next() { read_step(true); }

void File::next_entries(uint32_t limit, std::vector<KeyEntry>* entries) {
  entries->clear();
  if (!ensure_open()) return;
  Cursor& c = *cursor_;
  if (c.where == Cursor::End) {
    set_error(kRecordNotAvailable);
    return;
  }
  std::vector<Row> rows;
  if (!report(table_->find_many(c.bound(true), true, false, limit, &rows))) return;
  entries->reserve(rows.size());
  for (Row& row : rows) entries->push_back({row.recno, std::move(row.image)});
  c.ahead.clear();  // read ahead from where the position was
  c.where = Cursor::On;
  c.image = entries->back().image;
  c.lo = c.hi = entries->back().pointer;
  c.position += static_cast<uint32_t>(entries->size());
}

const std::string& File::position_image() const {
  static const std::string none;
  return cursor_->where == Cursor::On ? cursor_->image : none;
}
void File::previous() { read_step(false); }

// True when no record lies beyond the position in direction `forward` (or on an error, which
// stays set).
bool File::at_edge(bool forward) {
  if (!ensure_open()) return true;
  Row row;
  bool found = find_step(forward, false, &row);
  if (!found && error_code() != kRecordNotAvailable) return true;
  clear_error();
  return !found;
}

bool File::eof() { return at_edge(true); }
bool File::bof() { return at_edge(false); }

void File::get(const KeyDef& key) {
  int k;
  if (!ensure_open() || !known_key(&key, &k)) return;
  std::optional<std::string> image = value_image(key, buffer_.data());
  if (!image) {
    set_error(kRecordNotFound);
    return;
  }
  Row row;
  if (!report(table_->get_by_image(k, *image, &row))) return;
  if (hold_armed_ && !read_held(&row)) return;
  if (load(row)) clear_error();
}

void File::get(uint32_t pointer) {
  if (!ensure_open()) return;
  Row row;
  if (pointer == 0) {
    set_error(kRecordNotFound);
    return;
  }
  if (!report(table_->get(pointer, &row))) return;
  if (hold_armed_ && !read_held(&row)) return;
  if (load(row)) clear_error();
}

// --- Writing -------------------------------------------------------------------------------

bool File::write_guard(uint32_t recno) {
  if (retry_for(interval(), [&] { return !table_->held_elsewhere(recno); })) return true;
  set_error(kRecordHeld);
  return false;
}

void File::add() {
  if (!ensure_open()) return;
  cursor_->ahead.clear();  // rows read ahead may be what this write changes
  Row row;
  row.data.assign(buffer_.data(), buffer_.size());
  row.memo = buffer_.memo.substr(0, buffer_.memo_max());
  uint32_t recno = 0;
  if (!report(table_->insert(row, images_of(buffer_.data()), def_.reuse(), &recno))) return;
  current_ = recno;
  current_data_ = row.data;
  cursor_->position_known = false;
}

void File::put() {
  if (!ensure_open()) return;
  cursor_->ahead.clear();  // rows read ahead may be what this write changes
  if (current_ == 0) {
    set_error(kRecordNotAvailable);
    return;
  }
  if (!write_guard(current_)) return;
  Row row;
  row.recno = current_;
  row.data.assign(buffer_.data(), buffer_.size());
  row.memo = buffer_.memo.substr(0, buffer_.memo_max());
  if (!report(table_->update(row, images_of(buffer_.data()), keys_kept()))) return;
  current_data_ = row.data;
  cursor_->position_known = false;
}

void File::erase() {
  if (!ensure_open()) return;
  cursor_->ahead.clear();  // rows read ahead may be what this write changes
  if (current_ == 0) {
    set_error(kRecordNotAvailable);
    return;
  }
  if (!write_guard(current_)) return;
  if (!report(table_->erase(current_, def_.reuse()))) return;
  if (held_ == current_) {
    table_->release_hold(held_);
    held_ = 0;
  }
  current_ = 0;
  cursor_->position_known = false;
}

void File::clear_pointer() {
  current_ = 0;
  clear_error();
}

void File::begin_batch(uint32_t step, uint32_t expected) {
  if (ensure_open()) report(table_->begin_batch(step, expected));
}

void File::end_batch() {
  if (table_) {
    report(table_->end_batch());
  } else {
    clear_error();
  }
}

void File::cancel_batch() {
  if (!table_) {
    clear_error();
    return;
  }
  cursor_->ahead.clear();  // rows read ahead may hold the writes taken back
  cursor_->position_known = false;
  current_ = 0;
  report(table_->cancel_batch());
}

// --- Holding -------------------------------------------------------------------------------

void File::hold(double timeout) {
  if (!ensure_open()) return;
  hold_armed_ = true;
  hold_timeout_ = timeout;
  clear_error();
}

void File::release() {
  if (table_ && held_) table_->release_hold(held_);
  held_ = 0;
  hold_armed_ = false;
  clear_error();
}

uint32_t File::held() const { return held_; }

// --- Facts ---------------------------------------------------------------------------------

uint32_t File::records() {
  if (!ensure_open()) return 0;
  uint32_t n = 0;
  report(table_->count(&n));
  return n;
}

uint32_t File::key_position() {
  if (!ensure_open()) return 0;
  clear_error();
  if (current_ == 0) return 0;
  Cursor& c = *cursor_;
  const bool on_current = c.where == Cursor::On && c.lo == current_;
  if (on_current && c.position_known) return c.position;
  std::string image;
  if (c.key >= 0) {
    std::optional<std::string> im = key_image(*keys_[c.key], current_data_.data());
    if (!im) return 0;  // the record is not in this key
    image = *im;
  }
  uint32_t before = 0;
  if (!report(table_->count_before(c.key, image, current_, &before))) return 0;
  if (on_current) {
    c.position_known = true;
    c.position = before + 1;
  }
  return before + 1;
}

bool File::duplicate(const KeyDef& key) {
  int k;
  if (!ensure_open() || !known_key(&key, &k)) return false;
  clear_error();
  if (!key.unique()) return false;
  std::optional<std::string> image = key_image(key, buffer_.data());
  if (!image) return false;
  bool dup = false;
  report(table_->duplicate(k, *image, current_, &dup));
  return dup;
}

bool File::duplicate() {
  for (const KeyDef* k : keys_) {
    if (duplicate(*k)) return true;
    if (error_code() != kNoError) return false;
  }
  return false;
}

void File::request_cache(const KeyDef&, double) {
  cache_ = true;
  clear_error();
}

void File::release_cache() {
  cache_ = false;
  cursor_->ahead.clear();
  clear_error();
}

void File::clear(int how) {
  if (how < 0) {
    buffer_.clear_low();
  } else if (how > 0) {
    buffer_.clear_high();
  } else {
    buffer_.clear();
  }
  buffer_.memo.clear();
  clear_error();
}

int test_data_file(std::string_view dos_name) {
  const Status s = engine().probe(data_file_path(dos_name));
  if (s.ok()) {
    clear_error();
  } else {
    set_error(s.code, s.text);
  }
  return s.code;
}

int test_open(std::string_view dos_name) {
  std::string path = home_path(dos_name).string();
  // No descriptor is opened: closing one would drop the engine's own locks on a data file.
  if (::access(path.c_str(), R_OK) == 0) {
    clear_error();
    return kNoError;
  }
  int err = errno;
  if (err == ENOENT || err == ENOTDIR) {
    set_error(kFileNotFound);
    return kFileNotFound;
  }
  set_error(kAccessDenied, path + ": " + std::strerror(err));
  return kAccessDenied;
}

}  // namespace rt
