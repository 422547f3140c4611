// Memory tables: an ordered list of rows in memory with an entry buffer and a current entry.
//
// Works as the run-time's memory tables do: the table has one entry buffer (`entry`); get copies
// a row into it, add and put copy it into the table. Rows are numbered from 1. The current entry
// is the row last got or added (0 when there is none); put and remove act on it.
//
// Keys are given as key extractors: callables that take a row and return something ordered, a
// single field or a std::tuple of several (`[](const Tag& t) { return t.pointer; }`,
// `[](const Proc& p) { return std::tie(p.proc, p.level); }`). A table kept in one key's order
// (add_sorted, sort) can be searched by that key with get(key).
//
// Every operation sets the run-time's error state: 0 on success, 30 "ENTRY NOT FOUND" when a
// number or key value is not in the table (the entry buffer is then left as it was).
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/value/error.h"

namespace rt {

template <class Row>
class MemTable {
 public:
  // The entry buffer.
  Row entry{};

  size_t count() const { return rows_.size(); }
  // The number of the current entry: the row last got or added, 0 when none.
  size_t current() const { return current_; }

  // Adds the entry buffer (or `row`) at the end; it becomes current.
  void add() { add_at(rows_.size() + 1); }
  void add(const Row& row) {
    entry = row;
    add();
  }
  // Adds the entry buffer at `position` (1-based; 0 counts as 1, past the end adds at the end).
  void add_at(size_t position) {
    position = std::clamp<size_t>(position, 1, rows_.size() + 1);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position - 1), entry);
    current_ = position;
    clear_error();
  }
  // Adds the entry buffer in the order of `key`, after the rows with an equal key, into a table
  // kept in that order.
  template <std::invocable<const Row&> Key>
  void add_sorted(Key key) {
    auto it = std::upper_bound(rows_.begin(), rows_.end(), entry, by(key));
    entry_at(it);
  }
  template <std::invocable<const Row&> Key>
  void add_sorted(const Row& row, Key key) {
    entry = row;
    add_sorted(key);
  }

  // Copies row `number` (1-based) into the entry buffer and makes it current. False with error
  // 30 when there is no such row.
  bool get(size_t number) {
    if (number < 1 || number > rows_.size()) return not_found();
    entry = rows_[number - 1];
    current_ = number;
    clear_error();
    return true;
  }
  // Finds the first row whose `key` equals the entry buffer's, in a table kept in `key`'s order
  // (binary search), copies it into the entry buffer and makes it current. False with error 30
  // when none matches.
  template <std::invocable<const Row&> Key>
  bool get(Key key) {
    size_t number = position(key, entry);
    return number ? get(number) : not_found();
  }
  // The number of the first row whose `key` equals `probe`'s in a table kept in `key`'s order,
  // 0 when none. Changes nothing.
  template <std::invocable<const Row&> Key>
  size_t position(Key key, const Row& probe) const {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), probe, by(key));
    if (it == rows_.end() || std::invoke(key, *it) != std::invoke(key, probe)) return 0;
    return static_cast<size_t>(it - rows_.begin()) + 1;
  }
  // The number of the first row for which `pred` holds (any order), 0 when none.
  template <std::predicate<const Row&> Pred>
  size_t find_if(Pred pred) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), pred);
    return it == rows_.end() ? 0 : static_cast<size_t>(it - rows_.begin()) + 1;
  }

  // Replaces the current entry with the entry buffer. Error 30 when there is no current entry.
  bool put() {
    if (current_ == 0 || current_ > rows_.size()) return not_found();
    rows_[current_ - 1] = entry;
    clear_error();
    return true;
  }
  // Removes the current entry (or row `number`); afterwards there is no current entry. Error 30
  // when there is no such row.
  bool remove() { return remove(current_); }
  bool remove(size_t number) {
    if (number < 1 || number > rows_.size()) return not_found();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(number - 1));
    current_ = 0;
    clear_error();
    return true;
  }

  // Sorts the rows by `key` (ascending, stable) or by a less-than comparison; no current entry.
  template <std::invocable<const Row&> Key>
  void sort(Key key) {
    std::stable_sort(rows_.begin(), rows_.end(), by(key));
    current_ = 0;
    clear_error();
  }
  template <class Less>
  requires std::predicate<Less, const Row&, const Row&>
  void sort_with(Less less) {
    std::stable_sort(rows_.begin(), rows_.end(), less);
    current_ = 0;
    clear_error();
  }

  // Replaces the rows with `rows`, moved in (a table rebuilt at once); no current entry.
  void assign(std::vector<Row> rows) {
    rows_ = std::move(rows);
    current_ = 0;
    clear_error();
  }

  // Empties the table (the entry buffer keeps its contents).
  void free() {
    rows_.clear();
    rows_.shrink_to_fit();
    current_ = 0;
    clear_error();
  }

  // Read access without moving the current entry: row `number` (1-based; must exist).
  const Row& at(size_t number) const { return rows_.at(number - 1); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  template <class Key>
  static auto by(Key key) {
    return [key](const Row& a, const Row& b) { return std::invoke(key, a) < std::invoke(key, b); };
  }
  void entry_at(typename std::vector<Row>::iterator it) {
    size_t position = static_cast<size_t>(it - rows_.begin()) + 1;
    rows_.insert(it, entry);
    current_ = position;
    clear_error();
  }
  bool not_found() {
    set_error(kEntryNotFound);
    return false;
  }

  std::vector<Row> rows_;
  size_t current_ = 0;
};

}  // namespace rt
