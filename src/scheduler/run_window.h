// The small window the schedule runs and batches show while they work: what they read and what
// they changed, redisplayed after every record, and the keys that stop them.
#pragma once

#include <cstdint>
#include <string>

namespace scheduler {

class RunWindow {
 public:
  // `title` on the first line, then "Records" and `changed_label` ("Marked", "Deleted" ...) with
  // their counts, and "ESC" = "Halt".
  RunWindow(std::string title, std::string changed_label);
  ~RunWindow();
  RunWindow(const RunWindow&) = delete;
  RunWindow& operator=(const RunWindow&) = delete;

  void counted(bool changed);  // one more record read (and changed), shown at once
  int32_t read() const { return read_; }
  int32_t changed() const { return changed_; }

  // True when the user pressed Esc, Ctrl-Esc or F7 since the last call (other keys are dropped).
  // Never waits.
  static bool stop_key();

 private:
  std::string title_, label_;
  int32_t read_ = 0;
  int32_t changed_ = 0;
};

}  // namespace scheduler
