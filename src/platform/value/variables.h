// Procedure variables that own their storage, and Refs to plain C++ numbers.
//
// rt::String<N> and rt::Decimal<D,P> behave like record fields (var.h): assignment converts, a
// copy copies the value into the copy's own bytes. Plain numbers of the procedures (uint8_t,
// int16_t, int32_t, double) are handed to screens and reports through rt::ref(x); the Ref is valid
// as long as the variable lives.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/value/decimal.h"
#include "platform/value/field.h"
#include "platform/value/var.h"

namespace rt {

// STRING(N): N bytes, blank-padded, starting all blanks.
template <uint16_t N>
class String : public Var {
  static_assert(N > 0);

 public:
  String() : Var(Ref{bytes_, Type::String, N}) { std::memset(bytes_, ' ', N); }
  String(const String& other) : String() { std::memcpy(bytes_, other.bytes_, N); }
  // From anything that makes a Value: a text, a number, a field or another variable.
  template <class T>
  requires std::constructible_from<Value, const T&> String(const T& value) : String() {
    store(ref_, Value(value));
  }
  String& operator=(const String& other) {
    std::memcpy(bytes_, other.bytes_, N);
    return *this;
  }
  template <class T>
  requires std::constructible_from<Value, const T&> String& operator=(const T& value) {
    store(ref_, Value(value));
    return *this;
  }

 private:
  char bytes_[N];
};

// DECIMAL(D,P): packed decimal, starting at zero.
template <uint8_t D, uint8_t P>
class Decimal : public Var {
  static_assert(D > 0 && D <= kMaxDecimalDigits && P <= D);

 public:
  Decimal() : Var(Ref{bytes_, Type::Decimal, decimal_bytes(D), D, P}) {
    set_decimal_units(bytes_, D, 0);
  }
  Decimal(const Decimal& other) : Decimal() { std::memcpy(bytes_, other.bytes_, sizeof bytes_); }
  template <class T>
  requires std::constructible_from<Value, const T&> Decimal(const T& value) : Decimal() {
    store(ref_, Value(value));
  }
  Decimal& operator=(const Decimal& other) {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    return *this;
  }
  template <class T>
  requires std::constructible_from<Value, const T&> Decimal& operator=(const T& value) {
    store(ref_, Value(value));
    return *this;
  }

 private:
  char bytes_[decimal_bytes(D)];
};

// Refs to plain numbers and texts of the caller's.
inline Ref ref(uint8_t& x) { return Ref{reinterpret_cast<char*>(&x), Type::Byte, 1}; }
inline Ref ref(int16_t& x) { return Ref{reinterpret_cast<char*>(&x), Type::Short, 2}; }
inline Ref ref(int32_t& x) { return Ref{reinterpret_cast<char*>(&x), Type::Long, 4}; }
inline Ref ref(double& x) { return Ref{reinterpret_cast<char*>(&x), Type::Real, 8}; }
inline Ref ref(Var& v) { return v.ref(); }
// `size` bytes of blank-padded text at `data`.
inline Ref text_ref(char* data, uint16_t size) { return Ref{data, Type::String, size}; }

}  // namespace rt
