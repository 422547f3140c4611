// Internal to the form engine: one running form, its state and the steps of its field loop. The
// parts live in form.cpp (start, the field loop, its keys, the field actions and the end) and
// form_write.cpp (the write, the number of a new record and what another station's changes leave).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/context.h"
#include "platform/screen/driver.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/layout.h"
#include "platform/value/variables.h"
#include "ui/form/form.h"

namespace ui::detail {

class FormEngine final : public Form {
 public:
  explicit FormEngine(const FormDesc& desc);

  // Runs the form once.
  void run();

  int request() const override { return op_; }
  void refuse(std::string_view message = {}, const rt::Var* field = nullptr) override;
  void select(const rt::Var& field) override;
  void show(const rt::Var& field) override;
  rt::Value typed(const rt::Var& field) const override;
  void keep_status(const rt::Value& text) override;

 private:
  // A file form's record: its number, bytes and memo.
  struct Snapshot {
    uint32_t pointer = 0;
    std::string bytes;
    std::string memo;
  };
  enum class Recheck { kSame, kChanged, kGone, kHeld, kFailed };

  bool file_form() const { return desc_.file != nullptr; }
  int field_number(const rt::Var& field) const;  // 0: not an input field of the form
  static constexpr int first_data_field() { return 2; }
  bool valid_layout() const;
  bool is_stop(int field) const;
  const FieldAction* action_of(int field) const;
  const FieldKey* field_key_of(int field, int code) const;

  // --- form.cpp ---------------------------------------------------------------------------
  void start();
  bool pass();  // one pass of the field loop; false when the form ends
  void set_status();
  void run_display();
  void show_all();
  void field_help();
  // Draws the hints of field `field`; returns the cells they covered, for hide_hints().
  using CoveredCells = std::vector<std::pair<rt::Position, rt::Cell>>;
  CoveredCells show_hints(int field) const;
  static void hide_hints(const CoveredCells& covered);
  void set_alerts();
  bool on_key();
  bool on_form_key(bool had_typing);
  void check_while_completing();
  void help_editor(bool had_typing);
  void file_status(bool had_typing);
  void escape(bool had_typing);
  void up(bool had_typing);
  void go_back();
  void leave(bool had_typing);
  bool has_changes() const;
  Snapshot shown_record(bool* refused = nullptr) const;
  void section(bool had_typing);
  bool complete();
  bool completing_refused();
  void run_field_key(const FieldKey& field_key, bool had_typing);
  void stay_with_typing(bool had_typing);
  void stay_refused(int field);
  void begin_completing();
  void stop_completing();
  bool on_field();
  bool on_first_field();
  bool on_data_field();
  bool on_last_field();
  bool on_pause_field();
  void abandon();
  void end();

  // --- form_write.cpp ---------------------------------------------------------------------
  bool write();
  void add_record();
  void show_moved_number();
  Recheck recheck(const Snapshot& edited);
  bool refuse_write(Recheck why, const Snapshot& edited);
  std::string put_back_changes(const Snapshot& edited);
  void finish_write();
  Snapshot take_snapshot() const;
  void put_back(const Snapshot& snapshot) const;

  const FormDesc& desc_;
  std::vector<int> numbers_;  // field number of each entry of desc_.screen.fields (0: no input)
  int count_ = 0;             // input fields
  int last_ = 0;              // the last-field sentinel
  int level_ = 0;
  int caller_request_ = 0;
  int op_ = 0;  // the write operation
  bool completing_ = false;
  int expected_ = 0;
  rt::String<30> saved_status_;
  bool message_kept_ = false;
  int key_before_ = 0;
  int key_ = 0;  // the key that ended the field (0: passed by completing), F2/F7 as Ctrl-Enter/Esc
  int field_ = 0;
  int next_ = 1;
  bool refused_ = false;      // the last check called refuse()
  bool keep_typing_ = false;  // the field stays with its typed text: do not redisplay it
  // The field the loop goes back to shows typing from before an alerted key, which the loop's
  // own change flag no longer sees: Esc still undoes it.
  bool typing_kept_ = false;
  bool ended_ = false;
  int64_t moved_to_ = 0;          // the number an add took in place of the one shown (0: none)
  bool wait_after_save_ = false;  // the request is carried out; the next key ends the form
  std::array<char, rt::kAliasBufferSize> aliases_{};
  std::optional<ctx::HelpContext> help_;
  Snapshot original_;
  // The record as the form showed it when it last came from the file (as shown_record() reads
  // it); an add or change showing another has changes to lose.
  Snapshot unchanged_;
};

}  // namespace ui::detail
