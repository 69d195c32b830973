#pragma once

#include <utility>

namespace zuph::parse {

/// A `T` on the heap that copies and compares as a `T` does. It keeps a rare large kind from
/// widening the variant that holds it. Only a moved-from box is empty.
template <class T>
class Box {
 public:
  Box() : value_(new T()) {}
  Box(T value) : value_(new T(std::move(value))) {}
  Box(const Box& other) : value_(new T(*other)) {}
  Box(Box&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  ~Box() { delete value_; }

  Box& operator=(Box other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }

  T& operator*() noexcept { return *value_; }
  const T& operator*() const noexcept { return *value_; }
  T* operator->() noexcept { return value_; }
  const T* operator->() const noexcept { return value_; }

  friend bool operator==(const Box& a, const Box& b) { return *a == *b; }

 private:
  T* value_;
};

/// The value itself, whether or not it is boxed; for visitors of a variant.
template <class T>
T& unbox(T& value) noexcept {
  return value;  // NOLINT(bugprone-return-const-ref-from-parameter): visitors pass no temporary.
}
template <class T>
T& unbox(Box<T>& box) noexcept {
  return *box;
}
template <class T>
const T& unbox(const Box<T>& box) noexcept {
  return *box;
}

}  // namespace zuph::parse
