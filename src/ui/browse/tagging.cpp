// Tagging in the browse: one row with grey + - *, every record that passes the filter with Alt-T
// and Alt-F, none with Alt-U.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/screens.h"
#include "platform/store/key.h"
#include "platform/value/error.h"
#include "ui/browse/browse_engine.h"
#include "ui/browse/tag_set.h"

namespace ui::detail {

namespace {

constexpr char kSpinner[] = {'\xB3', '/', '\xC4', '\\'};  // │ / ─ \ in code page 437

// Records a pass that reads no record takes from the key's index per search.
constexpr uint32_t kEntriesPerRead = 1000;

// The busy window on display rows 23 to 25.
rt::ScreenDesc working_window() {
  return {.rows = 3,
          .cols = 80,
          .row = 23,
          .col = 1,
          .colour = 0x4F,
          .fields = {rt::text(1, 50, "Working!")}};
}

}  // namespace

// The buffer's record as the browse's key orders it; a record left out of the key (none the
// browse shows) orders first.
std::string Browse::image_in_key() const {
  return rt::key_image(key_, file_.buffer().data()).value_or(std::string());
}

void Browse::tag_row(TagOp op) {
  if (!read_current_row()) return;
  const uint32_t pointer = file_.pointer();
  const bool tagged = ctx::is_tagged(pointer);
  if (op == kUntag || (op == kFlip && tagged)) {
    ctx::remove_tag(pointer);
  } else if (!tagged) {
    ctx::add_tag(pointer, image_in_key());
  }
  page_.remake(current_);
  draw_row(current_);
  file_.clear();
}

// The records the pass over the view takes, in key order, each with its image in the browse's
// key; the spinner of the busy window turns meanwhile. With nothing to test on a record (no
// filter in force, no range end) and the view in the browse's own key, the key's index alone
// gives them: no record is read.
std::vector<ctx::TagEntry> Browse::records_passing() {
  const rt::Position at = rt::screen_origin();
  const auto spin = [at](size_t step) {
    rt::show(at.row, at.col + 58, std::string(1, kSpinner[step % 4]));
  };
  std::vector<ctx::TagEntry> passed;
  file_.clear(-1);
  ctx::TAG_SET.entry = {};
  // The pass reads what the page would: the view's key, from the start of the range.
  const rt::KeyDef& key = page_.key();
  if (d_.range_start) {
    d_.range_start();
    file_.set_at(key);
  } else {
    file_.set_start(&key);
  }
  const bool by_own_key = &key == &key_;
  const bool filtered = d_.filter && (!d_.filter_in_force || d_.filter_in_force());
  if (by_own_key && !filtered && !d_.in_range) {
    std::vector<rt::KeyEntry> entries;
    for (size_t step = 0;; ++step) {
      file_.next_entries(kEntriesPerRead, &entries);
      if (rt::error_code() != 0) break;
      spin(step);
      rt::refresh();
      for (rt::KeyEntry& e : entries) passed.push_back({e.pointer, std::move(e.image)});
    }
    return passed;
  }
  for (size_t step = 0;; ++step) {
    file_.next();
    if (rt::error_code() != 0) break;
    spin(step);
    if (step % 64 == 0) rt::refresh();
    if (d_.in_range && !d_.in_range()) break;
    if (d_.filter && !d_.filter()) continue;
    // Read in the browse's own key, each row comes with its image: no need to make it again.
    passed.push_back({file_.pointer(), by_own_key ? file_.position_image() : image_in_key()});
  }
  return passed;
}

// The pass collects the records in key order and the set is rebuilt sorted by pointer once at the
// end: inserting each record into the sorted set would cost a move of the set per record.
void Browse::tag_all(TagOp op) {
  if (op != kFlip) ctx::TAG_SET.free();
  if (op != kUntag) {
    rt::open_screen(working_window());
    std::vector<ctx::TagEntry> passed = records_passing();
    const auto in_pointer_order = [](const ctx::TagEntry& a, const ctx::TagEntry& b) {
      return a.pointer < b.pointer;
    };
    std::sort(passed.begin(), passed.end(), in_pointer_order);
    std::vector<ctx::TagEntry> result;
    if (op == kTag) {
      result = std::move(passed);
    } else {  // flip: what was tagged or passed, but not both
      std::vector<ctx::TagEntry> before(ctx::TAG_SET.begin(), ctx::TAG_SET.end());
      std::set_symmetric_difference(before.begin(), before.end(), passed.begin(), passed.end(),
                                    std::back_inserter(result), in_pointer_order);
    }
    ctx::TAG_SET.assign(std::move(result));
    rt::close_screen();
  }
  // The tag column of every row changes, Alt-U included.
  rebuild();
}

}  // namespace ui::detail
