// The behaviour shared by record fields and procedure variables: a typed place used like a
// variable.
//
// A Var names fixed bytes through a Ref. Assigning to it stores with the conversions of value.h
// (assigning one Var to another copies the value, converted, never the place); reading it gives
// its text or number. Vars compare like Values (texts blank-padded).
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/value/field.h"
#include "platform/value/value.h"

namespace rt {

class Var {
 public:
  Var(const Var&) = delete;

  Var& operator=(const Value& value) {
    store(ref_, value);
    return *this;
  }
  // Copies the value (converted to this Var's type), not the place.
  Var& operator=(const Var& other) {
    store(ref_, other.value());
    return *this;
  }

  const Ref& ref() const { return ref_; }
  Type type() const { return ref_.type; }
  uint16_t size() const { return ref_.size; }

  Value value() const { return load(ref_); }
  operator Value() const { return value(); }
  // The full text: texts with their trailing blanks, numbers in their plain text form.
  std::string str() const { return value().text(); }
  // The text without trailing blanks.
  std::string clip() const;
  double number() const { return value().number(); }
  // The number truncated toward zero.
  int64_t integer() const { return value().integer(); }
  // True when a text is all blanks or a number is zero.
  bool blank() const;

  friend bool operator==(const Var& a, const Var& b) { return compare(a.ref_, b.ref_) == 0; }
  friend std::weak_ordering operator<=>(const Var& a, const Var& b) {
    return compare(a.ref_, b.ref_);
  }
  friend bool operator==(const Var& a, const Value& b) { return compare(a.value(), b) == 0; }
  friend std::weak_ordering operator<=>(const Var& a, const Value& b) {
    return compare(a.value(), b);
  }

 protected:
  explicit Var(Ref ref) : ref_(ref) {}
  ~Var() = default;

  Ref ref_;
};

}  // namespace rt
